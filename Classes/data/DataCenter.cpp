// The store's life, the session and the profile.
#include "Classes/data/DataCenter.h"

#include "Classes/data/Fragments.h"
#include "Classes/data/GetHandle.h"
#include "Classes/data/RecordList.h"

using namespace engine;

namespace {

Ref<DataCenter> instance;

} // namespace

DataCenter* DataCenter::getInstance()
{
    // Built on first use, so a call after destroyInstance starts a new, empty session; pointers to
    // the former store do not lead to this one.
    if (!instance)
        instance = makeRef<DataCenter>();
    return instance;
}

void DataCenter::destroyInstance()
{
    instance = nullptr;
}

DataCenter::DataCenter()
{
    for (const FragmentKind& kind : fragmentKinds())
        fragCostMap[kind.code] = kind.exchangeCost;
    loadGuides();
    loadNameHeads();
    loadAdjusts();
}

void DataCenter::forgetOtherPlayer()
{
    const std::pair entering{loginUid, currentServer ? currentServer->server : ""};
    // The new pair is stored before the comparison, so entering again with the same user and
    // server clears nothing, while the same user on another server clears once.
    if (std::exchange(lastEntered, entering) == entering)
        return;
    // Assigns the GameState base alone, so the store's own members, such as token and tips,
    // survive.
    static_cast<GameState&>(*this) = {};
}

ServerInfo* DataCenter::getServerById(std::string_view id) const
{
    return records::find(servers, &ServerInfo::server, id);
}

void DataCenter::updateSelfInfo(const Json& userInfo)
{
    if (!selfInfo)
        selfInfo = makeRef<SelfInfo>();
    // Called while selfInfo still holds the former values; the next line overwrites them.
    GetHandle::getInstance()->noteTotals(userInfo);
    selfInfo->loadFromValue(userInfo);
}

void DataCenter::updateUserData(const Json& data)
{
    // The cards go in before the profile, so a listener to "topInfoChange" finds them stored
    // already.
    for (const CardKind kind : {CardKind::Role, CardKind::Shirt, CardKind::Shorts})
        addSomeCards(kind, data[traitsOf(kind).answerKey]);
    updateSelfInfo(data["user_info"]);
}

void DataCenter::updateChallengeTimes(const Json& times)
{
    // A null leaves the count alone, whereas a 0 is stored as a count.
    if (selfInfo && !times.isNull())
        selfInfo->set("arena_challenge_times", selfInfo->arena_challenge_times, times.integer());
}

void DataCenter::updateBuyArenaTimes(const Json& times)
{
    if (selfInfo && !times.isNull())
        selfInfo->set("today_buy_arena", selfInfo->today_buy_arena, times.integer());
}
