#include "Classes/widgets/Rewards.h"

#include "Classes/core/Overlay.h"
#include "Classes/data/DataCenter.h"
#include "Classes/home/LevelupLayer.h"
#include "Classes/widgets/GetCardLayer.h"
#include "engine/base/Strings.h"

namespace rewards {

bool reveal(const door::Gains& gains, int order)
{
    return !gains.empty() && overlay::show(GetCardLayer::create(gains), order);
}

namespace {

bool open(const door::Gains& gains, door::Sequence sent, int order)
{
    if (GetCardLayer* layer = overlay::show(GetCardLayer::create(gains), order)) {
        layer->setAnswer(sent);
        return true;
    }
    return false;
}

/// Queues the guide of the level that a revealed answer reached. A guide that the answer's own screen queued in its
/// show half stays: the screen's guide follows the profile's, so it is the one that starts.
void queueLevelGuideBehindTheScreens(int level)
{
    std::string& pending = DataCenter::getInstance()->nextGuideName;
    const std::string screens = pending;
    queueLevelGuide(level);
    if (!screens.empty())
        pending = screens;
}

} // namespace

void reveal(door::Grant* grant, int order, engine::Callback<> otherwise)
{
    door::whenTold(grant, [sent = grant ? grant->getSent() : 0, level = grant ? grant->getLevelReached() : 0, order,
                           otherwise](const door::Gains& gains) {
        queueLevelGuideBehindTheScreens(level);
        if ((gains.empty() || !open(gains, sent, order)) && otherwise)
            otherwise();
    });
}

void revealEvenNothing(door::Grant* grant)
{
    door::whenTold(grant, [sent = grant ? grant->getSent() : 0,
                           level = grant ? grant->getLevelReached() : 0](const door::Gains& gains) {
        queueLevelGuideBehindTheScreens(level);
        open(gains, sent, 0);
    });
}

bool showLevelUp(int order)
{
    const DataCenter& store = *DataCenter::getInstance();
    return store.showlevelup && store.selfInfo && overlay::show(LevelupLayer::create(), order);
}

void queueLevelGuide(const engine::Json& data)
{
    // The server names the level only in an answer that raised it.
    if (const engine::Json& reached = data["user_info"]["role_level"]; !reached.isNull())
        queueLevelGuide(reached.textInt());
}

void queueLevelGuide(int level)
{
    constexpr int kAwardStep = 5;
    constexpr int kFirstPromptedAward = 25; // the tutorial leads to the earlier ones
    if (level <= 0)
        return;
    DataCenter& store = *DataCenter::getInstance();
    if (level == 10 || level == 15 || level == 20)
        store.nextGuideName = engine::format("level%d", level);
    else if (level % kAwardStep == 0 && level >= kFirstPromptedAward)
        store.awardLevel = level;
}

void queueLevelUp(const engine::Json& data)
{
    DataCenter& store = *DataCenter::getInstance();
    store.showlevelup = data["user_info"].has("role_level");
    store.givePower = store.showlevelup ? data["give_power"].textInt() : 0;
    queueLevelGuide(data);
}

} // namespace rewards
