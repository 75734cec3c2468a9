// Mail, awards, rankings, the ticker, the album and the activity pages.
#include "Classes/data/DataCenter.h"

#include "Classes/data/RecordList.h"
#include "engine/base/Notifications.h"

#include <unordered_set>

using namespace engine;

namespace {

template <class T>
bool hasClaimable(const Vector<T>& awards)
{
    return records::find(awards, &T::status, AwardStatus::Claimable) != nullptr;
}

/// A status that a newer answer set than the record's (a claim that came first) stays.
template <class T, class Status, class Value>
void keepNewerStatus(T& record, Status status, const Value& knownStatus, door::Sequence knownSetBy)
{
    if (knownSetBy > record.statusSetBy) {
        record.*status = knownStatus;
        record.statusSetBy = knownSetBy;
    }
}

/// Replaces the list, but a status that a newer answer set stays.
template <class T, class Key, class Status>
void replaceKeepingNewerStatus(Vector<T>& stored, Key key, Status status, const Json& list)
{
    Vector<T> fresh = records::loadAll<T>(list);
    const auto places = records::firstPlaces(stored, key);
    for (T* record : fresh) {
        const auto place = places.find(record->*key);
        if (const T* known = place == places.end() ? nullptr : stored[place->second].get())
            keepNewerStatus(*record, status, known->*status, known->statusSetBy);
    }
    stored = std::move(fresh);
}

/// The same, but the record stored first under a key that the answer lists again takes the answer's values in place,
/// rather than a new record taking its place: a long list fetched again is mostly what it was, and making it anew
/// costs an allocation or more for each record. Whoever holds such a record sees the change. The records' loading
/// must set every value.
template <class T, class Key, class Status>
void reloadKeepingNewerStatus(Vector<T>& stored, Key key, Status status, const Json& list)
{
    const auto places = records::firstPlaces(stored, key);
    std::vector<bool> reloaded(stored.size());
    const Ref<T> read = makeRef<T>(); // each element, for its key
    Vector<T> fresh;
    fresh.reserve(list.items().size());
    for (const Json& element : list.items()) {
        read->loadFromValue(element);
        const auto place = places.find(read.get()->*key);
        T* known = place == places.end() ? nullptr : stored[place->second].get();
        if (known && !reloaded[place->second]) {
            reloaded[place->second] = true;
            const auto knownStatus = known->*status;
            const door::Sequence knownSetBy = known->statusSetBy;
            *known = *read;
            keepNewerStatus(*known, status, knownStatus, knownSetBy);
            fresh.emplace_back(known);
            continue;
        }
        // A key that the answer lists more than once: a record of its own, as the first one found was.
        Ref<T> record = makeRef<T>(*read);
        if (known)
            keepNewerStatus(*record, status, known->*status, known->statusSetBy);
        fresh.push_back(std::move(record));
    }
    stored = std::move(fresh);
}

template <class T, class Key>
void replaceAwards(Vector<T>& awards, Key key, const Json& list)
{
    replaceKeepingNewerStatus(awards, key, &T::status, list);
}

template <class T, class Key>
void claim(Vector<T>& awards, Key key, int value)
{
    if (T* award = records::find(awards, key, value); award && door::takes(award->statusSetBy))
        award->status = AwardStatus::Claimed;
}

/// A group's key starts with the index of the element that it came from, so that sorting keeps the answer's order.
template <class T>
void replaceAlbum(Groups<T>& album, const Json& data)
{
    if (data.isNull())
        return;
    album.clear();
    for (std::size_t index = 0; index < data.items().size(); ++index) {
        for (const auto& [title, entries] : data.at(index).members())
            album[std::to_string(index) + title] = records::loadAll<T>(entries);
    }
}

} // namespace

void DataCenter::updateMailList(const Json& list)
{
    if (list.isNull())
        return;
    reloadKeepingNewerStatus(mails, &MailInfo::id, &MailInfo::award_status, list);
}

void DataCenter::claimMail(int id)
{
    if (MailInfo* mail = getMailById(id); mail && door::takes(mail->statusSetBy))
        mail->award_status = MailInfo::kClaimed;
}

MailInfo* DataCenter::getMailById(int id) const
{
    return records::find(mails, &MailInfo::id, id);
}

void DataCenter::delMailById(int id)
{
    records::remove(mails, &MailInfo::id, id);
}

void DataCenter::updateNewbiewAward(const Json& list)
{
    if (list.isNull())
        return;
    replaceAwards(newbieAwards, &NewbiewAward::days, list);
    post("activityRedIconStatus");
}

void DataCenter::updateLevelAward(const Json& list)
{
    if (list.isNull())
        return;
    replaceAwards(levelAwards, &LevelAward::level, list);
    post("activityRedIconStatus");
}

void DataCenter::updateTotalLoginAward(const Json& list)
{
    if (list.isNull())
        return;
    replaceAwards(totalLoginAwards, &TotalLoginAward::login_days, list);
    post("activityRedIconStatus");
}

void DataCenter::updateVipAwards(const Json& data)
{
    if (data.isNull() || !selfInfo)
        return;
    // The list comes with the whole profile, the mail count included.
    updateSelfInfo(data["user_info"]);
    replaceAwards(vipAwards, &VipAward::level, data["vip"]);
    post("vipAwardRedIcon");
}

void DataCenter::claimNewbieAward(int days)
{
    claim(newbieAwards, &NewbiewAward::days, days);
    post("activityRedIconStatus");
}

void DataCenter::claimLevelAward(int level)
{
    claim(levelAwards, &LevelAward::level, level);
    post("activityRedIconStatus");
}

void DataCenter::claimTotalLoginAward(int loginDays)
{
    claim(totalLoginAwards, &TotalLoginAward::login_days, loginDays);
    post("activityRedIconStatus");
}

void DataCenter::claimVipAward(int level)
{
    claim(vipAwards, &VipAward::level, level);
    post("vipAwardRedIcon");
}

void DataCenter::updateFreePowerStatus(int status)
{
    if (!door::takes(freePowerStatusSetBy))
        return;
    freePowerStatus = status;
    post("activityRedIconStatus");
}

NewbiewAward* DataCenter::getNewBieAwardById(int days) const
{
    return records::find(newbieAwards, &NewbiewAward::days, days);
}

LevelAward* DataCenter::getLevelAwardByLevel(int level) const
{
    return records::find(levelAwards, &LevelAward::level, level);
}

VipAward* DataCenter::getVipAwardByLevel(int level) const
{
    return records::find(vipAwards, &VipAward::level, level);
}

bool DataCenter::hasNewbieAward() const
{
    return hasClaimable(newbieAwards);
}

bool DataCenter::hasLevelAward() const
{
    return hasClaimable(levelAwards);
}

bool DataCenter::hasTotalAward() const
{
    return hasClaimable(totalLoginAwards);
}

bool DataCenter::hasVipAward() const
{
    return hasClaimable(vipAwards);
}

void DataCenter::updateRankList(const Json& list)
{
    records::replace(rankList, list);
}

void DataCenter::updateRankItems(const Json& list)
{
    records::replace(rankItems, list);
}

void DataCenter::updateRankRules(const Json& list)
{
    records::replace(rankRules, list);
}

void DataCenter::updateBroadcasts(const Json& list)
{
    std::unordered_set<int> known;
    for (const Broadcast* message : broadcasts)
        known.insert(message->id);
    for (Broadcast* message : records::loadAll<Broadcast>(list)) {
        if (known.insert(message->id).second)
            broadcasts.emplace_back(message);
        maxBroadcastId = std::max(maxBroadcastId, message->id);
    }
}

void DataCenter::updateAlbumRoles(const Json& data)
{
    replaceAlbum(albumRoleMap, data);
}

void DataCenter::updateAlbumClothes(const Json& data)
{
    replaceAlbum(albumClothesMap, data);
}

void DataCenter::updateActivityStatusMap(const Json& data)
{
    if (data.isNull())
        return;
    activityStatusMap.clear();
    for (const auto& [page, status] : data.members())
        activityStatusMap[page] = status.textInt();
}
