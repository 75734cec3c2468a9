/*
 * Stores an answer's profile and player cards and shows how far the team's totals moved. The
 * totals are read before and after the store is updated, and each difference that isn't zero pops
 * up as a text on the running scene. The announcing functions post events and leave the store as
 * it is.
 */
#include "Classes/cards/TeamChange.h"

#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"

using namespace engine;

namespace {

constexpr int kLabelOrder = 21;
constexpr float kLabelOffset = 36;

Action popUp()
{
    return sequence(ease(Ease::SineInOut, parallel(scaleTo(0.6f, 1), fadeIn(0.6f))), delay(1), removeSelf());
}

void showChange(const char* stat, std::int64_t change, float aboveCentre, const Action& motion)
{
    Scene* scene = runningScene();
    if (change == 0 || !scene)
        return;
    const bool gain = change > 0;
    // The sign is written apart from the number, hence the absolute value: a change of -50 in
    // attack reads "进攻- 50".
    const std::string text = format("%s%c %lld", stat, gain ? '+' : '-', static_cast<long long>(std::abs(change)));
    scene
        ->place(
            BitmapLabel::create(gain ? "team/green.fnt" : "team/red.fnt", text),
            {.at = windowSize().centre() + Vec2{0, aboveCentre}, .order = kLabelOrder, .scale = 0.01f, .opacity = 0})
        ->run(motion);
}

} // namespace

namespace teamChange {

void apply(const Json& data)
{
    DataCenter* store = DataCenter::getInstance();
    const std::int64_t attackBefore = store->totalAttack();
    const std::int64_t defenceBefore = store->totalDefence();
    store->updateSelfInfo(data["user_info"]);
    store->updateSomeRoleCards(data["role_cards"]);

    const std::int64_t attack = store->totalAttack() - attackBefore;
    const std::int64_t defence = store->totalDefence() - defenceBefore;
    const Action motion = popUp();
    showChange("进攻", attack, kLabelOffset, motion);
    // One pop-up lasts 0.6 s of growing plus 1 s of rest, so defence follows attack after 0.8 s.
    // When attack didn't change there is nothing to wait for and defence starts at once.
    showChange("防守", defence, -kLabelOffset, sequence(delay(attack == 0 ? 0 : motion.duration() / 2), motion));
}

void announcePlayer(int id)
{
    if (RoleCard* player = DataCenter::getInstance()->getRoleById(id))
        post("oneRoleChange", player);
}

void announceWearer(const std::string& body)
{
    announcePlayer(toInt(CommonUtil::valueForKeyInData(body, "role_card")));
    announceTotals();
}

void announceTotals()
{
    post("attackDefenceChange");
}

} // namespace teamChange
