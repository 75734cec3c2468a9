/*
 * Plays a match and records it as JSON for the client to replay. Both teams are lined up first,
 * with each side's ratings already reduced by the other's tactics. The duels then run by position,
 * adding to each side's total and ball count, and the final scores are taken from these only after
 * the last duel. Dice decide nothing but whether a skill fires.
 */
#include "practice/server/model/Match.h"

#include "practice/server/core/Text.h"
#include "practice/server/model/Growth.h"

namespace practice {
namespace {

// The strength is the card's own, while attack and defence are what remains after the rival's
// tactics.
struct Athlete {
    const Card* card = nullptr;
    Strength strength;
    int attack = 0;
    int defence = 0;
};

// Holds a reference to the owner and pointers to its cards, so the player must outlive the side
// and keep those cards meanwhile.
struct Side {
    int number = 0;
    const Player& owner;
    std::map<int, Athlete> byPosition;
    int total = 0;
    int balls = 0;
};

// What one side brings to a duel. A side with nobody at the position brings the defaults.
struct Effort {
    std::string place = "0-0";
    int skill = 0;
    int skillAttack = 0;
    int skillDefence = 0;
    int score = 0;
};

Side lineUp(int number, const Player& owner, const Player& rival)
{
    // A rating of 250 against rival tactics of 20 percent becomes 200. The floor of 1 lets even
    // the weakest player beat an empty position, which scores 0.
    const auto hindered = [&](const Rating& rating, TacticEffect effect) {
        return std::max(1, rating.total() * (100 - tacticPercent(rival, effect)) / 100);
    };
    Side side{number, owner};
    for (const Card* card : owner.team()) {
        const Strength strength = strengthOf(owner, *card);
        side.byPosition[card->position] = {card, strength, hindered(strength.attack, TacticEffect::RivalAttack),
                                           hindered(strength.defence, TacticEffect::RivalDefence)};
    }
    return side;
}

Effort effortAt(const Side& side, int position, Dice& dice)
{
    const auto found = side.byPosition.find(position);
    if (found == side.byPosition.end())
        return {};

    const Athlete& athlete = found->second;
    Effort effort{.place = concat(side.number, "-", position)};
    // The dice are rolled only for a filled position. A skill that does not fire leaves its id and
    // both bonuses at 0.
    if (dice.chance(athlete.strength.skillChance)) {
        effort.skill = kindOf(*athlete.card).skill;
        // The bonus is a percentage of the reduced rating: attack 200 with a skill attack of 25
        // adds 50.
        effort.skillAttack = athlete.attack * athlete.strength.skillAttack / 100;
        effort.skillDefence = athlete.defence * athlete.strength.skillDefence / 100;
    }
    // Attack and defence are simply added; neither is set against the rival's.
    effort.score = athlete.attack + athlete.defence + effort.skillAttack + effort.skillDefence;
    return effort;
}

Json duel(Side& home, Side& away, int position, Dice& dice)
{
    Json round;
    const auto play = [&](Side& side) {
        const Effort effort = effortAt(side, position, dice);
        round[concat("pos", side.number)] = effort.place;
        round[concat("skill", side.number)] = effort.skill;
        round[concat("s_e", side.number)] = concat(effort.skillAttack, ",", effort.skillDefence);
        side.total += effort.score;
        return effort.score;
    };
    // The home side goes first, which fixes the order in which dice are used.
    const int homeScore = play(home);
    const int awayScore = play(away);
    // An equal score gives the ball to the away side.
    Side& winner = homeScore > awayScore ? home : away;
    ++winner.balls;
    round["score"] = concat(homeScore, ",", awayScore);
    round["win"] = winner.number;
    return round;
}

// Both sides write into the same object, so every key carries the side's number. The attack and
// defence shown are the reduced ones, without skills.
void introduce(Json& teams, const Side& side)
{
    const std::string team = concat("team", side.number);
    Json& scoreboard = teams["scoreboard"];
    scoreboard[team + "_name"] = side.owner.nickname;
    scoreboard[team + "_level"] = side.owner.level();
    scoreboard[team + "_vip_level"] = side.owner.vipLevel;

    Json& members = teams[team] = Json::array();
    for (const auto& [position, athlete] : side.byPosition) {
        const CardKind& kind = kindOf(*athlete.card);
        members.push_back({{"card_id", kind.id},
                           {"card_ico", kind.picture},
                           {"card_quality", kind.quality},
                           {"card_name", kind.name},
                           {"stunt_id", kind.skill},
                           {"card_pos", position},
                           {"card_level", levelOf(*athlete.card)},
                           {"star", athlete.card->star},
                           {"base_attack", athlete.attack},
                           {"base_append", athlete.defence}});
    }
}

// Each surplus ball adds a tenth, rounded as the client's tally rounds it.
int finalScore(const Side& side, const Side& rival)
{
    // A total of 1005 with three surplus balls gains 3015 / 10 = 301; dividing first would give
    // 300. The side with fewer balls loses nothing.
    return side.total + std::max(0, side.balls - rival.balls) * side.total / 10;
}

} // namespace

Match playMatch(const Player& homeRole, const Player& awayRole, Dice& dice)
{
    Side home = lineUp(1, homeRole, awayRole);
    Side away = lineUp(2, awayRole, homeRole);
    // Only the home team must have players. An empty away team is allowed and loses every duel.
    require(!home.byPosition.empty(), "先安排球员上场吧");

    Match match;
    introduce(match.replay["teaminfos"], home);
    introduce(match.replay["teaminfos"], away);
    // A position that neither side fills has no duel and no entry in the replay.
    for (int position = 1; position <= Player::kPositions; ++position)
        if (home.byPosition.contains(position) || away.byPosition.contains(position))
            match.replay["fight"].push_back(duel(home, away, position, dice));

    const int homeScore = finalScore(home, away);
    const int awayScore = finalScore(away, home);
    match.won = homeScore > awayScore;
    // Three stars need a rival without a ball and two need more balls than the rival. A win on
    // total score alone, such as one at 5 balls each, earns one.
    if (match.won)
        match.stars = away.balls == 0 ? 3 : home.balls > away.balls ? 2 : 1;
    match.replay["result"] = {{"score", concat(homeScore, ":", awayScore)},
                              {"win_lose", concat(home.balls, ":", away.balls)}};
    return match;
}

} // namespace practice
