// The challenges: a row of rivals, each met at three difficulties. An easy win opens the next rival.
#include "practice/server/features/Feature.h"
#include "practice/server/features/Progress.h"
#include "practice/server/features/Stage.h"

namespace practice {
namespace {

// Keeps one number per challenge, the highest difficulty won, and derives from it which rivals and
// difficulties are open. The list and detail requests show that state, and a play request checks
// it, counts a try, runs the stage and raises the number after a win. Tries are kept apart in the
// player's today. New roles and the arena's computer teams start with easy wins filled in to suit
// their level.
constexpr int kDifficulties = 3;
constexpr int kTriesPerDay = 3;
constexpr int kStamina = 10;
// A match's id is its challenge's id followed by a digit for the difficulty.
constexpr int kIdsPerChallenge = 10;

// Ids start at 1 and table rows at 0. Ids from a request must pass requireOpen first.
const Json& challenge(int id)
{
    return table("challenges").at(id - 1);
}

int challengeCount()
{
    return static_cast<int>(table("challenges").size());
}

std::string wonKey(int id)
{
    return concat("challengeWon/", id);
}

std::string triesKey(int id)
{
    return concat("challengeTries/", id);
}

int difficultiesWon(const Player& player, int id)
{
    return countIn(player.counters, wonKey(id));
}

// Stops at the first challenge without a win: with 1 and 2 won and 3 not, the answer is 3. Once
// all are won it stays at the last one, so the result is a valid id as long as the table has a
// row.
int furthestOpen(const Player& player)
{
    int id = 1;
    while (id < challengeCount() && difficultiesWon(player, id) > 0)
        ++id;
    return id;
}

void requireOpen(const Player& player, int id)
{
    require(id >= 1 && id <= furthestOpen(player), "这个挑战还没有开放");
}

Stage stageAt(int id, int difficulty)
{
    return stageOf(challenge(id).at("matches").at(difficulty - 1), challenge(id).at("name"), kStamina);
}

Json summaryRecord(const Player& player, int id)
{
    const int won = difficultiesWon(player, id);
    return {{"elite_id", id},
            {"elite_name", challenge(id).at("name")},
            {"elite_pic", challenge(id).at("picture")},
            {"times_limit", kTriesPerDay},
            {"fight_times", countIn(player.today, triesKey(id))},
            {"pro", won},
            {"is_win", won == kDifficulties}};
}

// Newest first, which is also where the client puts one that opens later.
Json list(Call& call)
{
    Json records;
    for (int id = furthestOpen(call.player()); id >= 1; --id)
        records.push_back(summaryRecord(call.player(), id));
    return records;
}

// Here the form's eid is a challenge id, whereas play expects the match ids that this answer hands
// out in sub.
Json detail(Call& call)
{
    const int id = call.form.number("eid");
    requireOpen(call.player(), id);
    const int won = difficultiesWon(call.player(), id);
    Json record = summaryRecord(call.player(), id);
    for (int difficulty = 1; difficulty <= kDifficulties; ++difficulty) {
        const Stage stage = stageAt(id, difficulty);
        record["sub"][std::to_string(difficulty)] = {{"elite_id", id * kIdsPerChallenge + difficulty},
                                                     {"gain_exp", stage.exp},
                                                     {"gain_silver_coin", stage.coins},
                                                     {"show_drop", stage.shownDrops()},
                                                     {"power_use", stage.stamina},
                                                     {"is_win", difficulty <= won},
                                                     {"fight", difficulty <= won + 1}};
    }
    return record;
}

// Splits the match id again, so 123 becomes challenge 12 and difficulty 3. With one difficulty
// won, 1 and 2 may be played; the cap at 3 matters once all are won.
Json play(Call& call)
{
    Player& player = call.player();
    const auto [id, difficulty] = std::div(call.form.number("eid"), kIdsPerChallenge);
    requireOpen(player, id);
    int& won = player.counters[wonKey(id)];
    require(difficulty >= 1 && difficulty <= std::min(won + 1, kDifficulties), "请先通过前一个难度");
    // The three difficulties of a challenge share its tries, and a lost match uses one up too.
    require(++player.today[triesKey(id)] <= kTriesPerDay, "今天的挑战次数已经用完");

    const Match match = fight(call, stageAt(id, difficulty));
    if (match.won)
        won = std::max(won, difficulty);
    return battleAnswer(call, match);
}

} // namespace

std::string challengeReached(const Player& player)
{
    return challenge(furthestOpen(player)).at("name");
}

// Stops at the first challenge whose easy match is not below the player's level, which leaves that
// one as the furthest open. It sets the counter to 1 outright and would overwrite a 2 or 3, so it
// suits only roles and teams without progress of their own.
void skipChallengesToLevel(Player& player)
{
    for (int id = 1; id <= challengeCount() && stageAt(id, 1).level < player.level(); ++id)
        player.counters[wonKey(id)] = 1;
}

void addChallenges(Routes& routes)
{
    routes.add("/elitist/wrapInfo", list);
    routes.add("/elitist/copyInfo", detail);
    routes.add("/elitist/fight", play);
    routes.onNewRole.push_back([](Call& call) { skipChallengesToLevel(call.player()); });
}

} // namespace practice
