// A whole match as the server decided it. Team 1 is the player's side.
#pragma once

#include "Classes/core/AnswerDoor.h"
#include "Classes/data/ItemRecords.h"

#include <array>
#include <string>

class Teams : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    std::string team1_name;
    int team1_level = 0;
    int team1_vip_level = 0;
    std::string team2_name;
    int team2_level = 0;
    int team2_vip_level = 0;
};

class Member : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    /// One of his skill ids; 0 when he has none.
    int randomStunt() const;
    /// What he brings to a duel before any skill.
    int power() const;

    int team = 0;
    int card_id = 0;
    std::string card_ico;
    int card_quality = 0;
    int card_pos = 0; ///< 1 to 5 start, 6 to 10 sit on the bench
    int card_level = 0;
    int star = 0;
    std::string card_name;
    int base_attack = 0;
    int base_append = 0;
    std::string stunt_id; ///< skill ids joined by ","
    int scoreTotal = 0;   ///< over all rounds
    int skillCount = 0;
};

/// What both forms of a round say: who meets whom, with which skills, and what each scores.
class Duel : public BaseModel {
public:
    /// Leaves the scores to the subclass.
    void loadFromValue(const engine::Json& json) override;

    std::string pos1; ///< "team-position"
    int member1Pos = 0;
    int skill1 = 0; ///< 0 for none
    std::string s_e1;
    std::array<int, 2> s_e1Values{}; ///< the skill's attack and defence increase
    int score1 = 0;

    std::string pos2;
    int member2Pos = 0;
    int skill2 = 0;
    std::string s_e2;
    std::array<int, 2> s_e2Values{};
    int score2 = 0;
};

class Round2 : public Duel {
public:
    void loadFromValue(const engine::Json& json) override;

    std::string score;
    int win = 0; ///< the team that won the round
};

/// The older form of a round.
class Round : public Duel {
public:
    void loadFromValue(const engine::Json& json) override;

    std::string effect1;
    int effect1Value = 0;
    int baseScore1 = 0; ///< the score without the effect
    std::string effect2;
    int effect2Value = 0;
    int baseScore2 = 0;
};

class Result2 : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    /// Whether the player's side won; a tie is not a win.
    bool score1IsMore() const { return score1 > score2; }

    std::string score;
    std::string add_grade;
    int score1 = 0;
    int score2 = 0;
    int win = 0; ///< rounds won and lost
    int lose = 0;
    int star = -1; ///< stays so for a match without a rating
};

/// The older form of a result.
class Result : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    std::string score;
    int score1 = 0;
    int score2 = 0;
    std::string mvp;
};

class Reward : public BaseModel {
public:
    /// Takes a string of packed items. Of two items of one type the later counts.
    void loadFromValue(const engine::Json& json) override;

    std::string itemText;
    int exp = 0;
    int coin = 0;
    int points = 0;
    int diamond = 0;
    Formula formula;
    Props props;
};

class Replay : public BaseModel {
public:
    /// Adds to the lists, so a record is loaded once.
    void loadFromValue(const engine::Json& json) override;

    Member* getMemberByPos(int position, bool team1) const;

    Teams teams;
    engine::Vector<Member> members;
    engine::Vector<Round2> rounds;
    Result2 result;
    Reward reward;
    engine::Vector<Member> team1Members;
    engine::Vector<Member> team1Starters;
    engine::Vector<Member> team1Bench;
    engine::Vector<Member> team2Members;
    engine::Vector<Member> team2Starters;
    engine::Vector<Member> team2Bench;
    engine::Map<Member> memberMap; ///< by "team-position"
    /// What the fight's answer granted, which the result screen reveals.
    engine::Ref<door::Grant> grant = door::nothingGranted();

private:
    void addMember(Member* member);
    void addRound(Round2* round);
};
