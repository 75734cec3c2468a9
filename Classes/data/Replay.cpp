/*
 * Turns the server's account of a match into records that can be played back. The replay reads the
 * team names first, then files the members by side and position, then takes the rounds in, and
 * last the result and the reward. A round finds its two members by position and adds its scores
 * and skills to their totals, so the members have to be in place before the first round. Packed
 * texts are split into numbers as they are loaded.
 */
#include "Classes/data/Replay.h"

#include "Classes/data/Fields.h"
#include "Classes/data/ItemType.h"
#include "Classes/data/RecordList.h"
#include "Classes/data/Saturate.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace {

constexpr int kLastStarter = 5;
constexpr int kLastSubstitute = 10;

// The scoreboard lies in the same object as the two teams, so other keys do turn up here. They
// give 0, which addMember keeps out of both sides.
int teamNumber(std::string_view key)
{
    if (key == "team1")
        return 1;
    return key == "team2" ? 2 : 0;
}

// The team half is read and dropped, because the caller already knows the side: "1-7" sets the
// position to 7.
void unpackPosition(std::string_view teamAndPosition, int& position)
{
    int team = 0;
    fields::unpackPair(teamAndPosition, '-', team, position);
}

// A round may name a position that no member holds; its score then counts for nobody. Skill 0 adds
// to the score but not to the skill count.
void credit(Member* member, int score, int skill)
{
    if (!member)
        return;
    member->scoreTotal = saturatedSum(member->scoreTotal, score);
    if (skill != 0)
        ++member->skillCount;
}

} // namespace

void Teams::loadFromValue(const Json& json)
{
    fields::always(json, "team1_name", team1_name);
    fields::always(json, "team1_level", team1_level);
    fields::always(json, "team1_vip_level", team1_vip_level);
    fields::always(json, "team2_name", team2_name);
    fields::always(json, "team2_level", team2_level);
    fields::always(json, "team2_vip_level", team2_vip_level);
}

void Member::loadFromValue(const Json& json)
{
    fields::always(json, "card_id", card_id);
    fields::always(json, "card_ico", card_ico);
    fields::always(json, "stunt_id", stunt_id);
    fields::always(json, "card_quality", card_quality);
    fields::always(json, "card_pos", card_pos);
    fields::always(json, "card_level", card_level);
    fields::always(json, "star", star);
    fields::always(json, "card_name", card_name);
    fields::always(json, "base_attack", base_attack);
    fields::always(json, "base_append", base_append);
}

int Member::randomStunt() const
{
    const auto stunts = split(stunt_id, ',');
    return stunts.empty() ? 0 : wholeNumber(stunts[random::below(static_cast<int>(stunts.size()))]);
}

int Member::power() const
{
    return saturatedSum(base_attack, base_append);
}

void Duel::loadFromValue(const Json& json)
{
    fields::always(json, "pos1", pos1);
    fields::always(json, "pos2", pos2);
    fields::always(json, "skill1", skill1);
    fields::always(json, "skill2", skill2);
    fields::always(json, "s_e1", s_e1);
    fields::always(json, "s_e2", s_e2);
    // Unpacking works on the texts read above, so it has to come after them.
    unpackPosition(pos1, member1Pos);
    unpackPosition(pos2, member2Pos);
    fields::unpackPair(s_e1, ',', s_e1Values[0], s_e1Values[1]);
    fields::unpackPair(s_e2, ',', s_e2Values[0], s_e2Values[1]);
}

void Round2::loadFromValue(const Json& json)
{
    Duel::loadFromValue(json);
    fields::always(json, "win", win);
    fields::always(json, "score", score);
    // The two scores come packed in one text: "12,9" gives score1 12 and score2 9.
    fields::unpackPair(score, ',', score1, score2);
}

void Round::loadFromValue(const Json& json)
{
    Duel::loadFromValue(json);
    fields::always(json, "effect1", effect1);
    fields::always(json, "effect2", effect2);
    fields::always(json, "score1", score1);
    fields::always(json, "score2", score2);
    effect1Value = wholeNumber(effect1);
    effect2Value = wholeNumber(effect2);
    // The server's score includes the effect, so a score of 120 with the effect "20" has a base of
    // 100.
    baseScore1 = saturatedDifference(score1, effect1Value);
    baseScore2 = saturatedDifference(score2, effect2Value);
}

void Result2::loadFromValue(const Json& json)
{
    fields::always(json, "score", score);
    fields::always(json, "add_grade", add_grade);
    fields::whenPresent(json, "star", star);
    fields::unpackPair(score, ':', score1, score2);
    // Unlike the score, this text is not kept: "3:2" leaves win 3 and lose 2.
    fields::unpackPair(json["win_lose"].text(), ':', win, lose);
}

void Result::loadFromValue(const Json& json)
{
    fields::always(json, "score", score);
    fields::always(json, "mvp", mvp);
    fields::unpackPair(score, ':', score1, score2);
}

void Reward::loadFromValue(const Json& json)
{
    itemText = json.text();
    for (const std::string& packed : split(itemText, ',')) {
        // Item types without a case below leave their trace in itemText alone.
        const ItemType item = ItemType::parse(packed);
        switch (item.type) {
        case ItemCode::Coin: coin = item.count; break;
        case ItemCode::Diamond: diamond = item.count; break;
        case ItemCode::Exp: exp = item.count; break;
        case ItemCode::ArenaPoints: points = item.count; break;
        case ItemCode::Formula:
            formula.fid = item.id;
            formula.num = item.count;
            break;
        case ItemCode::Props:
            props.pid = item.id;
            props.num = item.count;
            break;
        default: break;
        }
    }
}

void Replay::loadFromValue(const Json& json)
{
    teams.loadFromValue(json["teaminfos"]["scoreboard"]);
    for (const auto& [key, players] : json["teaminfos"].members()) {
        for (Member* member : records::loadAll<Member>(players)) {
            // addMember files by team, so this has to be set before the call.
            member->team = teamNumber(key);
            addMember(member);
        }
    }
    for (Round2* round : records::loadAll<Round2>(json["fight"]))
        addRound(round);
    result.loadFromValue(json["result"]);
    reward.loadFromValue(json["reward"]);
}

Member* Replay::getMemberByPos(int position, bool team1) const
{
    // With two members at one position the first loaded is found; with none the result is null.
    return records::find(team1 ? team1Members : team2Members, &Member::card_pos, position);
}

void Replay::addMember(Member* member)
{
    members.emplace_back(member);
    // Team 1, position 3 is stored as "1-3". A later member with the same key replaces the earlier
    // one here, while the lists keep both.
    memberMap[format("%d-%d", member->team, member->card_pos)] = member;
    if (member->team == 0)
        return;

    const bool team1 = member->team == 1;
    (team1 ? team1Members : team2Members).emplace_back(member);
    // A position outside 1 to 10 leaves the member in his side's full list, but neither among the
    // starters nor on the bench.
    if (member->card_pos < 1 || member->card_pos > kLastSubstitute)
        return;
    if (member->card_pos <= kLastStarter)
        (team1 ? team1Starters : team2Starters).emplace_back(member);
    else
        (team1 ? team1Bench : team2Bench).emplace_back(member);
}

void Replay::addRound(Round2* round)
{
    rounds.emplace_back(round);
    // The first position is looked up in team 1 and the second in team 2, whatever team the
    // position text names.
    credit(getMemberByPos(round->member1Pos, true), round->score1, round->skill1);
    credit(getMemberByPos(round->member2Pos, false), round->score2, round->skill2);
}
