// The three award lists (levels, days played, a newcomer's first days), and which activity pages are open.
#include "practice/server/features/Feature.h"
#include "practice/server/features/Gift.h"
#include "practice/server/features/Vip.h"

namespace practice {
namespace {

// Serves three award lists with one piece of code: a row of kLists names the table, the path, the
// client's key and the rule that decides whether a step is earned. Listing and claiming both build
// a Gift from a table row, so they judge an award alike. The newcomer's list also depends on the
// day stored when the role was created.
constexpr const char* kFirstDay = "firstDay";

// 1 on the day the role was created.
int age(const Player& player)
{
    // A role created on day 20000 is 3 on day 20002.
    return player.day - countIn(player.counters, kFirstDay) + 1;
}

struct AwardList {
    const char* name;    // in the table
    const char* path;    // of the claim; the list's is the same followed by "List"
    const char* stepKey; // what the client calls the number that an award is earned at
    GiftStatus (*statusAt)(const Player&, int step);

    // The key joins list and step, as in award/levels/10, so equal steps in different lists stay
    // apart. A changed step in the table therefore makes a new key.
    Gift gift(const Player& player, const Json& row) const
    {
        const int step = row.at("at");
        return {concat("award/", name, "/", step), itemsOf(row.at("items")), statusAt(player, step)};
    }

    Json list(Call& call) const
    {
        Json records;
        for (const Json& row : table("awards").at(name)) {
            const Gift award = gift(call.player(), row);
            records.push_back({{stepKey, bareNumber(row.at("at"))},
                               {"award", pack(award.items)},
                               {"status", bareNumber(static_cast<int>(award.status(call.player())))}});
        }
        return records;
    }

    // The form's id is the step itself, not a position in the list. A number that matches no row
    // is refused.
    Json claim(Call& call) const
    {
        for (const Json& row : table("awards").at(name))
            if (row.at("at") == call.form.number("id"))
                return gift(call.player(), row).claim(call);
        throw Refusal("没有这个奖励");
    }
};

// A newcomer's award can be had on its own day only: on day 3, step 3 is ready, step 4 is Later,
// and step 2 has been missed.
constexpr AwardList kLists[] = {
    {"levels", "/user/levelAward", "level",
     [](const Player& player, int level) { return readyIf(player.level() >= level); }},
    {"loginDays", "/user/totalLoginAward", "login_days",
     [](const Player& player, int days) { return readyIf(player.loginDays >= days); }},
    {"newcomer", "/user/newUserAward", "days",
     [](const Player& player, int day) { return day > age(player) ? GiftStatus::Later : readyIf(day == age(player)); }},
};

Json openPages(Call& call)
{
    const Player& player = call.player();
    // Reads the last row as the last day, so the newcomer rows must stay in ascending order.
    return {{"new_login_gift", age(player) <= table("awards").at("newcomer").back().at("at")},
            {"restore_power", true},
            {"level_reward", true},
            {"first_pay_gift", firstPayGift(player).status(player) != GiftStatus::Claimed},
            {"mys_store", true},
            {"festival_act", true}};
}

} // namespace

void addAwards(Routes& routes)
{
    for (const AwardList& awards : kLists) {
        // Capturing by reference is sound because kLists has static storage and outlives the
        // routes.
        routes.add(concat(awards.path, "List"), [&awards](Call& call) { return awards.list(call); });
        routes.add(awards.path, [&awards](Call& call) { return awards.claim(call); });
    }
    routes.add("/act/actButton", openPages);
    // Whole days since 1970, the same count as player.day, which age subtracts this from.
    routes.onNewRole.push_back(
        [](Call& call) { call.player().counters[kFirstDay] = static_cast<int>(call.now / Call::kSecondsPerDay); });
}

} // namespace practice
