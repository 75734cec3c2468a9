// Mail, awards, rankings, the ticker, the album and the activity pages.
#include "Classes/data/DataCenter.h"

#include "Classes/data/RecordList.h"
#include "engine/base/Notifications.h"

using namespace engine;

namespace {

template <class T>
bool hasClaimable(const Vector<T>& awards)
{
    return records::find(awards, &T::status, AwardStatus::Claimable) != nullptr;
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
    records::replace(mails, list);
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
    records::replace(newbieAwards, list);
}

void DataCenter::updateLevelAward(const Json& list)
{
    records::replace(levelAwards, list);
}

void DataCenter::updateTotalLoginAward(const Json& list)
{
    records::replace(totalLoginAwards, list);
}

void DataCenter::updateVipAwards(const Json& data)
{
    if (data.isNull() || !selfInfo)
        return;
    selfInfo->vipInfo.loadFromValue(data["user_info"]);
    vipAwards = records::loadAll<VipAward>(data["vip"]);
    post("vipAwardRedIcon");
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
    for (Broadcast* message : records::loadAll<Broadcast>(list)) {
        if (!records::find(broadcasts, &Broadcast::id, message->id))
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
