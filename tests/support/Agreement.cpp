/*
 * Sets the game's store, DataCenter, against a practice::Player record and returns one line of
 * text for each difference, so an empty list means agreement. disagreements covers the stored data
 * and badgeDisagreements what the home screen shows; both collect into a Report and compare
 * nothing until the store has its selfInfo. MailCountHeard follows requests by sequence number to
 * learn which mail count the game has really received, a count of the kind badgeDisagreements
 * takes. The two shownOf overloads bring a grant and a reveal layer into one sorted form, so that
 * plain equality compares them.
 */
#include "tests/support/Agreement.h"

#include "Classes/data/DataCenter.h"
#include "Classes/data/Fragments.h"
#include "Classes/data/GetHandle.h"
#include "Classes/data/RecordList.h"
#include "Classes/data/Vip.h"
#include "Classes/widgets/GetCardLayer.h"
#include "engine/base/Strings.h"
#include "engine/scene/Label.h"
#include "practice/server/model/Growth.h"
#include "tests/support/Scenery.h"
#include "tests/support/Target.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <ostream>
#include <set>

using engine::format;
using practice::countIn;

namespace drive {
namespace {

class Report {
public:
    void compare(const std::string& what, long long stored, long long saved)
    {
        if (stored != saved)
            lines.push_back(format("%s: the store has %lld, the server %lld", what.c_str(), stored, saved));
    }
    void note(std::string line) { lines.push_back(std::move(line)); }

    std::vector<std::string> lines;
};

void compareProfile(const SelfInfo& profile, const practice::Player& truth, Report& report)
{
    report.compare("diamonds", profile.stone, truth.diamonds);
    report.compare("coins", profile.silver_coin, truth.coins);
    report.compare("stamina", profile.current_power, truth.stamina);
    report.compare("level", profile.role_level, truth.level());
    report.compare("experience", profile.total_exp, truth.exp);
    report.compare("VIP level", profile.vip_level, truth.vipLevel);
    report.compare("arena points", profile.points_n, truth.arenaPoints);
    report.compare("training manuals", profile.s_manual, truth.manuals);
    // The counter is a pointer to a member of SelfInfo, so a kind added to fragmentKinds() is
    // compared here with no further change.
    for (const FragmentKind& kind : fragmentKinds())
        report.compare(kind.key, profile.*kind.counter, countIn(truth.fragments, static_cast<int>(kind.code)));
}

void compareCards(const DataCenter& store, const practice::Player& truth, Report& report)
{
    // Remembers every id met in the store, matched or not, for the pass over the server's cards at
    // the end.
    std::set<int> stored;
    const auto compareOne = [&](const Card& card) {
        stored.insert(card.id);
        const auto saved = truth.cards.find(card.id);
        if (saved == truth.cards.end()) {
            report.note(format("card %d (%s) is in the store only", card.id, card.getName().c_str()));
            return;
        }
        const std::string name = format("card %d", card.id);
        report.compare(name + " level", card.getLevel(), practice::levelOf(saved->second));
        report.compare(name + " stars", card.star, saved->second.star);
    };
    engine::Vector<Card> all;
    records::append(all, store.roleCards);
    records::append(all, store.shirtCards);
    records::append(all, store.shortsCards);
    for (const Card* card : all)
        compareOne(*card);
    // The walk over the store cannot notice a card that the store lacks, so this one goes the
    // other way.
    for (const auto& [id, card] : truth.cards)
        if (!stored.contains(id))
            report.note(format("card %d (of kind %d) is on the server only", id, card.kind));
}

void compareItems(DataCenter& store, const practice::Player& truth, Report& report)
{
    // These loops walk the store's own lists, so an item that only the server knows of gives no
    // line.
    for (const Shoes* shoes : store.shoesConfigs)
        report.compare(format("idle shoes %d", shoes->shoes_id), store.getIdleShoeCount(shoes->shoes_id),
                       countIn(truth.idleShoes, shoes->shoes_id));
    for (const Formula* formula : store.formulas)
        report.compare(format("formula %d", formula->fid), formula->num, countIn(truth.formulas, formula->fid));
    for (const Props* material : store.props)
        report.compare(format("material %d", material->pid), material->num, countIn(truth.materials, material->pid));
    for (const BoxItem* box : store.boxes)
        report.compare(format("box %d", box->id), box->num, countIn(truth.boxes, box->id));
}

/// The best star of each task, as the campaign keeps it.
std::map<int, int> savedStars(const practice::Player& truth)
{
    std::map<int, int> stars;
    const auto state = truth.states.find("campaign");
    if (state == truth.states.end())
        return stars;
    // With exceptions turned off, text that is not JSON parses to a discarded value, in which
    // contains() finds nothing, so the result is an empty map. The stars are pairs of task and
    // star: [[3,2],[5,1]] becomes {3: 2, 5: 1}, and a task listed twice keeps its last pair.
    const auto parsed = nlohmann::json::parse(state->second, nullptr, false);
    if (parsed.contains("stars") && parsed["stars"].is_array())
        for (const auto& pair : parsed["stars"])
            stars[pair.at(0).get<int>()] = pair.at(1).get<int>();
    return stars;
}

void compareStages(const DataCenter& store, const practice::Player& truth, Report& report)
{
    const std::map<int, int> stars = savedStars(truth);
    // A task with a negative star is passed over; zero is compared like any other value.
    for (const Task* task : store.tasks)
        if (task->star >= 0)
            report.compare(format("stars of task %d", task->task_id), task->star, countIn(stars, task->task_id));
}

// The member pointer picks the field that tells one award of the list from another, and it ends
// the server's key: the level award for 10 is looked up as "award/levels/10". Both sides are
// reduced to 0 or 1, so a difference reads "award/levels/10 claimed: the store has 1, the server
// 0".
template <class Award>
void compareClaims(const engine::Vector<Award>& awards, int Award::*step, const char* list,
                   const practice::Player& truth, Report& report)
{
    for (const Award* award : awards) {
        const std::string key = format("award/%s/%d", list, award->*step);
        report.compare(key + " claimed", award->status == AwardStatus::Claimed, countIn(truth.counters, key) > 0);
    }
}

/// The kinds that a reveal shows; the currencies, experience and stamina are shown elsewhere.
bool isRevealed(int type)
{
    // The first test is a range, so it depends on the order of the enumerators in ItemCode:
    // whatever is numbered between Shoes and OrangeShortsFragment counts as revealed.
    return (type >= static_cast<int>(ItemCode::Shoes) && type <= static_cast<int>(ItemCode::OrangeShortsFragment)) ||
           type == static_cast<int>(ItemCode::Formula) || type == static_cast<int>(ItemCode::Props) ||
           type == static_cast<int>(ItemCode::Box);
}

/// Whether the store lists an award as claimable that the server has not seen claimed: a list that the game has not
/// asked for again does not hear of an award that has come within reach since.
template <class Award>
bool anyUnclaimed(const engine::Vector<Award>& awards, int Award::*step, const char* counter,
                  const practice::Player& truth)
{
    // The counter here is the whole start of the key with its closing slash, unlike the bare list
    // name that compareClaims takes, because the VIP gifts are counted under "vipGift/" and not
    // under "award/". An empty list gives false.
    return std::ranges::any_of(awards, [&](const Award* award) {
        return award->status == AwardStatus::Claimable &&
               countIn(truth.counters, format("%s%d", counter, award->*step)) == 0;
    });
}

/// The free stamina's status that says a portion is ready.
constexpr int kFreeStaminaReady = 2;

/// Whether the portion of this half of the server's day has been taken. The day's counts are those of the day the
/// player last played.
bool freeStaminaTaken(const practice::Player& truth, std::int64_t serverNow)
{
    // Days and halves are cut from the server's seconds by plain division. For 1748829600 the day
    // is 20241 and 7200 seconds remain, which is below 43200, so the morning's count decides. When
    // the player's day is another one, his counts say nothing about this half and the portion is
    // taken as not given.
    constexpr std::int64_t kDay = 24 * 60 * 60;
    if (truth.day != serverNow / kDay)
        return false;
    return countIn(truth.today, serverNow % kDay < kDay / 2 ? "morningStamina" : "eveningStamina") > 0;
}

} // namespace

std::vector<std::string> badgeDisagreements(const practice::Player& truth, std::optional<int> mailCountTold,
                                            std::int64_t serverNow)
{
    const DataCenter& store = *DataCenter::getInstance();
    Report report;
    if (!store.selfInfo)
        return {};
    if (mailCountTold)
        report.compare("unread mail", store.selfInfo->new_email, *mailCountTold);
    // What follows reads widgets of the home screen, so elsewhere only the stored mail count has
    // been compared.
    if (!Target("class:HomeLayer").find())
        return report.lines;

    constexpr int kLargestShown = 99;
    // Stays 0 when the button or its label is not found, which is the right reading for a player
    // with no mail to look at. If several labels are shown under the button, the last one counts.
    int shown = 0;
    if (engine::Node* mail = Target("image=home/btn_msg.png").find())
        for (engine::Node* node : shownNodes(mail))
            if (const auto* label = engine::as<engine::Label>(node))
                shown = engine::toInt(label->getText());
    // The badge stops at 99, so a told count of 150 is expected to show as 99, while the stored
    // count above must be the full 150.
    if (mailCountTold)
        report.compare("the mail badge", shown, std::min(*mailCountTold, kLargestShown));

    // A dot is lit when its picture is found inside the button; the button may itself be a path of
    // several steps, as for the bottom bar.
    const auto lit = [](const std::string& button) {
        return Target(button + " > image=home/notice3.png").find() != nullptr;
    };
    report.compare("the daily red dot", lit("image=home/btn_daily.png"),
                   anyUnclaimed(store.totalLoginAwards, &TotalLoginAward::login_days, "award/loginDays/", truth));
    report.compare("the VIP red dot", lit("image=home/btn_vip.png"),
                   anyUnclaimed(store.vipAwards, &VipAward::level, "vipGift/", truth));
    // The bottom bar's, which home shows: whatever an activity page has waiting.
    const bool activityDue =
        anyUnclaimed(store.newbieAwards, &NewbiewAward::days, "award/newcomer/", truth) ||
        anyUnclaimed(store.levelAwards, &LevelAward::level, "award/levels/", truth) ||
        (store.freePowerStatus == kFreeStaminaReady && !freeStaminaTaken(truth, serverNow)) ||
        (vip::firstGift() == vip::FirstGift::Claimable && countIn(truth.counters, "firstPayGift") == 0);
    // Four sources share this dot, so a difference here does not tell which of them caused it.
    report.compare("the activity red dot", lit("class:BottomBar > image=home/tab_activity.png"), activityDue);
    return report.lines;
}

// Cards come first, then the items as type:id with their count, for example "card 5; 7:3 x2; ".
std::string Shown::describe() const
{
    std::string text;
    for (const int card : cards)
        text += format("card %d; ", card);
    for (const auto& [item, count] : items)
        text += format("%d:%d x%d; ", item.first, item.second, count);
    return text.empty() ? "nothing" : text;
}

std::ostream& operator<<(std::ostream& out, const Shown& shown)
{
    return out << shown.describe();
}

Shown shownOf(const practice::Granted& granted)
{
    Shown shown{.cards = granted.cards};
    // Grants of kinds that a reveal leaves out are dropped here, or they would look like items
    // missing from the layer.
    for (const auto& [item, count] : granted.items)
        if (isRevealed(static_cast<int>(item.first)))
            shown.items[{static_cast<int>(item.first), item.second}] += count;
    // Equality compares the cards as a sequence, so both overloads sort them; the order in which
    // they were granted or revealed then makes no difference.
    std::ranges::sort(shown.cards);
    return shown;
}

Shown shownOf(const GetCardLayer& reveal)
{
    Shown shown;
    // Nothing is filtered by type, unlike in the overload for grants, so a reveal that listed a
    // currency would differ from its grant. Items repeated under one type and id add up: counts of
    // 2 and 1 become 3. Gains that are neither a Card nor a GetItem are ignored.
    for (BaseModel* gain : reveal.getItems()) {
        if (const auto* card = engine::as<Card>(gain))
            shown.cards.push_back(card->id);
        else if (const auto* item = engine::as<GetItem>(gain))
            shown.items[{static_cast<int>(item->type), item->id}] += item->count;
    }
    std::ranges::sort(shown.cards);
    return shown;
}

std::vector<std::string> disagreements(const practice::Player& truth)
{
    DataCenter& store = *DataCenter::getInstance();
    Report report;
    if (!store.selfInfo)
        return {};
    compareProfile(*store.selfInfo, truth, report);
    compareCards(store, truth, report);
    compareItems(store, truth, report);
    compareStages(store, truth, report);
    // Whether an award can be claimed yet moves with the level and the day, which the list does not hear of; whether
    // it was claimed does not.
    compareClaims(store.levelAwards, &LevelAward::level, "levels", truth, report);
    compareClaims(store.totalLoginAwards, &TotalLoginAward::login_days, "loginDays", truth, report);
    compareClaims(store.newbieAwards, &NewbiewAward::days, "newcomer", truth, report);
    return report.lines;
}

std::optional<int> lastMailCountTold(const std::vector<practice::Granted>& requests)
{
    // Searches from the back, so the requests must come oldest first. With counts of 3, none, 5,
    // none the result is 5.
    const auto told = std::ranges::find_if(requests.rbegin(), requests.rend(), [](const practice::Granted& request) {
        return request.mailCount.has_value();
    });
    return told == requests.rend() ? std::nullopt : told->mailCount;
}

MailCountHeard::MailCountHeard()
{
    // The watch holds a pointer to this object, which is why the destructor must take it away and
    // why the class cannot be copied.
    door::setPassWatch([this](door::Sequence sent, const engine::HttpResponse& response, bool handled) {
        const auto told = awaited.find(sent);
        if (told == awaited.end())
            return;
        // Answers may arrive out of order, and an older one must not replace a newer count. If
        // request 7 told 4 and the answer to request 5 comes later with 6, the count stays 4. An
        // answer that failed or was not handled told the game nothing and leaves the count alone.
        if (handled && response.succeeded && sent >= newest) {
            newest = sent;
            heard = told->second;
        }
        // Erased whether or not the answer counted, since its request is over either way.
        awaited.erase(told);
    });
}

MailCountHeard::~MailCountHeard()
{
    door::setPassWatch({});
}

// Must be called before the answer passes the watch, which ignores numbers it does not find here.
// Grants that tell no count add no entry.
void MailCountHeard::noteActedOn(door::Sequence sent, const std::vector<practice::Granted>& acted)
{
    if (const std::optional<int> told = lastMailCountTold(acted))
        awaited[sent] = *told;
}

int mailsToRead(const practice::Player& truth)
{
    const auto state = truth.states.find("mail");
    if (state == truth.states.end())
        return 0;
    const auto parsed = nlohmann::json::parse(state->second, nullptr, false);
    if (!parsed.contains("letters") || !parsed["letters"].is_array())
        return 0;
    // A letter counts once if it is unread, or if it has an attachment that is not yet claimed; a
    // letter already read therefore still counts while its reward waits. Missing fields read as no
    // attachment, not claimed and not read.
    return static_cast<int>(std::ranges::count_if(parsed["letters"], [](const nlohmann::json& letter) {
        const bool waits = !letter.value("attachment", std::string()).empty() && !letter.value("claimed", false);
        return !letter.value("read", false) || waits;
    }));
}

} // namespace drive
