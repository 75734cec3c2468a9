/*
 * Writes match records out as the JSON text of a battle and parses that text into a Replay. json()
 * joins teams, rounds and result by way of the toJson overloads, and load() hands the text to the
 * parser, so even the oddest record reaches the Replay through its parsing. The table of odd
 * records names only what is odd about each; whatever one leaves out has the defaults of
 * MatchRecord.
 */
#include "tests/support/Replays.h"

#include "engine/base/Strings.h"

#include <algorithm>
#include <climits>

using namespace engine;

namespace drive {
namespace {

using Player = MatchRecord::Player;
using Round = MatchRecord::Round;

// The power is split into two parts that add up to it again: 100 becomes 75 and 25, and 50 becomes
// 38 and 12. Neither part has the opposite sign, so even INT_MIN does not overflow. The picture
// goes in unescaped and must hold no quote or backslash.
std::string toJson(const Player& player)
{
    return format(R"({"card_id":"%d","card_ico":"%s","card_quality":"%d","card_pos":"%d","card_level":"10","star":"2",)"
                  R"("card_name":"球员%d","base_attack":"%d","base_append":"%d","stunt_id":"1"})",
                  player.cardId, player.picture.c_str(), player.quality, player.position, player.position,
                  player.power - player.power / 4, player.power / 4);
}

std::string toJson(const Round& round)
{
    // Position 3 of team 1 is written as 1-3, but position 0 as 0-0, without the team's number. A
    // skill is split by thirds: 100 becomes 67 and 33.
    const auto side = [](int team, int position, int skill) {
        return format(R"("pos%d":"%d-%d","skill%d":"%d","s_e%d":"%d,%d")", team, position == 0 ? 0 : team, position,
                      team, skill, team, skill - skill / 3, skill / 3);
    };
    return format(R"({%s,%s,"win":"%d","score":"%d,%d"})", side(1, round.position1, round.skill1).c_str(),
                  side(2, round.position2, round.skill2).c_str(), round.win, round.score1, round.score2);
}

// The overloads for one item must stand above this template: lookup by argument does not reach
// into an unnamed namespace. No items give [].
template <class Item>
std::string toJson(const std::vector<Item>& items)
{
    std::string list;
    for (const Item& item : items)
        list += (list.empty() ? "" : ",") + toJson(item);
    return "[" + list + "]";
}

} // namespace

std::vector<Player> MatchRecord::team(int count, int firstPicture)
{
    // Qualities run 4, 3, 2, 1 and start over, so the fifth player has 4 again. Pictures count up:
    // team(10, 26) takes 26 to 35.
    std::vector<Player> players;
    for (int index = 0; index < count; ++index)
        players.push_back(
            {.position = index + 1, .quality = 4 - index % 4, .picture = std::to_string(firstPicture + index)});
    return players;
}

MatchRecord MatchRecord::fullMatch()
{
    // A round's score here is the default power of 100 plus the skill, as in 190 with 90. The
    // totals are set by hand, not summed: the rounds of team 1 add up to 1315, not 1578.
    MatchRecord match{
        .team1 = team(10, 26),
        .team2 = team(10, 11),
        .rounds = {{1, 1, 1, 190, 140, 90, 40},
                   {2, 2, 2, 100, 160, 0, 60},
                   {3, 3, 1, 110, 100, 10},
                   {4, 4, 2, 100, 100},
                   {5, 5, 1, 200, 100, 100},
                   {6, 6, 1, 130, 100, 30},
                   {7, 7, 1, 115, 100, 15},
                   {8, 8, 2, 100, 100},
                   {9, 9, 1, 170, 100, 70},
                   {10, 10, 2, 100, 100}},
        .score1 = 1578,
        .score2 = 1100,
    };
    match.team1[0].cardId = 40007;
    match.team2[0].cardId = 40101;
    return match;
}

std::string MatchRecord::json() const
{
    // Any winner but 1 counts against team 1: two rounds with the winners 0 and 7 give 0:2, and
    // fullMatch() gives 6:4.
    const auto wins = std::ranges::count(rounds, 1, &Round::win);
    // A negative star leaves the key out altogether.
    const std::string rating = star < 0 ? "" : format(R"(,"star":"%d")", star);
    return format(R"({"teaminfos":{"scoreboard":{"team1_name":"海港飞鱼","team1_level":"30","team2_name":"北岭苍狼",)"
                  R"("team2_level":"28"},"team1":%s,"team2":%s},"fight":%s,)"
                  R"("result":{"score":"%d:%d","win_lose":"%td:%td"%s},"reward":"%s"})",
                  toJson(team1).c_str(), toJson(team2).c_str(), toJson(rounds).c_str(), score1, score2, wins,
                  std::ssize(rounds) - wins, rating.c_str(), reward.c_str());
}

Ref<Replay> MatchRecord::load() const
{
    auto replay = makeRef<Replay>();
    replay->loadFromValue(Json::parse(json()));
    return replay;
}

const std::vector<OddReplay>& oddReplays()
{
    const auto team = [](int count) { return MatchRecord::team(count); };
    // Built on the first call and kept until the program ends, so the reference stays good. Empty
    // braces inside a list stand for a default item: {{}, {}} as a team is two players on position
    // 1. The round {0, 1, 2} is nobody against position 1, won by team 2.
    static const std::vector<OddReplay> table{
        {"FullMatch", MatchRecord::fullMatch()},
        {"NoRounds", {.rounds = {}}},
        {"NoMembers", {.team1 = {}, .team2 = {}, .rounds = {{}, {6, 6}}}},
        {"NothingAtAll", {.team1 = {}, .team2 = {}, .rounds = {}, .score1 = 0, .score2 = 0, .star = -1, .reward = ""}},
        {"NoTeam2Starter", {.team2 = {{.position = 6}}, .rounds = {{1, 0}, {0, 6, 2}}}},
        {"NoTeam1", {.team1 = {}, .rounds = {{0, 1, 2}}, .score1 = 0}},
        {"RoundNamingNobody", {.rounds = {{0, 0}, {}}}},
        {"RoundNamingAnEmptyPosition", {.rounds = {{1, 3}, {4, 1, 2}, {5, 5}}}},
        {"BenchRoundWithoutBenches", {.rounds = {{7, 7}, {}}}},
        {"StarterAfterTheBench", {.team1 = team(6), .team2 = team(6), .rounds = {{6, 6}, {1, 1, 2}, {6, 1}}}},
        {"PositionsOutOfRange",
         {.team1 = {{.position = 0}, {}, {.position = 11}, {.position = -3}},
          .team2 = {{}, {.position = 21}},
          .rounds = {{11, 21}, {21, 1}, {1, INT_MAX}}}},
        {"TwoPlayersOnOnePosition", {.team1 = {{}, {}}}},
        {"TwoPlayersOnOneBenchPlace", {.team1 = {{}, {.position = 6}, {.position = 6}}, .rounds = {{6, 1}, {6, 1}}}},
        // Where icons are found by tag, these positions of team 1 reach into team 2.
        {"PositionNamingAnOpponent", {.team2 = team(6), .rounds = {{11, 6}, {106, 1}}}},
        {"TwoZeroTotals", {.team1 = {{.power = 0}}, .team2 = {{.power = 0}}, .rounds = {{1, 1, 1, 0, 0}}}},
        {"PowerlessWithSkills", {.team1 = {{.power = 0}}, .team2 = {{.power = 0}}, .rounds = {{1, 1, 2, 0, 3, 5, 5}}}},
        {"NegativePowers", {.team1 = {{.power = -50}}, .team2 = {{.power = 20}}, .rounds = {{1, 1, 1, -5, 3, -9}}}},
        {"HugeNumbers",
         {.team1 = {{.power = INT_MAX}},
          .team2 = {{.power = INT_MAX}},
          .rounds = {{1, 1, 1, INT_MAX, 1, INT_MAX, INT_MAX}, {}},
          .score1 = INT_MAX}},
        {"LowestNumbers",
         {.team1 = {{.power = INT_MIN}},
          .team2 = {{.power = INT_MIN}},
          .rounds = {{1, 1, 1, INT_MIN, INT_MIN, INT_MIN, 1}, {1, 1, 2, INT_MIN, 1, 1, INT_MIN}},
          .score1 = INT_MIN,
          .score2 = INT_MIN,
          .star = INT_MAX,
          .reward = "4:0:-2147483648,1:0:-2147483648"}},
        {"AbsentWinner", {.rounds = {{1, 0, 2}, {0, 1, 1}}}},
        {"NoWinner", {.rounds = {{1, 1, 0, 9, 1}, {1, 1, 7, 4, 3}}}},
        {"SkillOnAnAbsentSide", {.rounds = {{1, 0, 1, 7, 0, 0, 30}, {0, 1, 2, 0, 7, 30, 0}}}},
        {"EleventhBall", {.rounds = std::vector<Round>(12)}},
        {"Tie", {.rounds = {{1, 1, 1}, {1, 1, 2}}, .score1 = 200, .score2 = 200}},
        {"UnknownQualityAndPicture",
         {.team1 = {{.quality = 0, .picture = "none"}},
          .team2 = {{.quality = 9, .picture = "999"}},
          .rounds = {{1, 1, 1, 7, 6, 5, 5}}}},
    };
    return table;
}

} // namespace drive
