// The stages of the campaign, the challenge, the activities and the league.
#pragma once

#include "Classes/core/AnswerDoor.h"
#include "Classes/data/BaseModel.h"

#include <string>

class Section : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    int sheet_id = 0;
    std::string s_name;
    std::string s_pic;
};

class Chapter : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    int chapter_id = 0;
    int sheet_id = 0;
    std::string c_name;
    std::string c_pic;
};

/// A campaign stage.
class Task : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    int chapter_id = 0;
    int task_id = 0;
    std::string task_desc;
    std::string task_pic;
    std::string dialog;    ///< the story talk; empty for none
    std::string amination; ///< the server's spelling
    std::string task_reward;
    std::string silver_coin;
    std::string gain_exp;
    std::string drop_goods;
    std::string power_use;
    int exec_times = 0; ///< the executions that complete it
    int fight = 0;      ///< not 0 when it is played as a match
    int task_pro = 0;   ///< the executions done
    int use_stone = 0;  ///< the price of one more execution once none is left
    int left_times = 0;
    int star = -1;
    /// The answer that set the stars last; the server keeps a stage's best, so a match's stars count whenever its
    /// answer comes.
    door::Sequence starSetBy = door::current();
    door::Stamps stamps; ///< of the executions done, their price and what is left

    /// Reads the executions done, their price and what is left, where present.
    void loadProgress(const engine::Json& json);
};

/// The older form of a challenge stage.
class Elite : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    int elite_id = 0;
    std::string elite_name;
    std::string elite_pic;
    int power_use = 0;
    int times_limit = 0;
    int gain_silver_coin = 0;
    int gain_exp = 0;
    std::string show_drop;
    int is_win = 0;
    int star = -1;
};

/// An activity: a group of stages.
class ActOut : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    int wrap_id = 0;
    std::string wrap_name;
    std::string wrap_pic;
    std::string drop_desc;
    int status = 0; ///< 1 when open
    std::string open_time;
    int times = 0; ///< plays left today; set by the store
};

/// A stage of an activity.
class ActInner : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    int act_id = 0;
    std::string act_name;
    std::string act_pic;
    int power_use = 0;
    int times_limit = 0;
    std::string show_drop;
    int wrap_id = 0; ///< its activity; set by the store
};

/// One difficulty of a challenge stage.
class WrapItemInfo : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    int elite_id = 0;
    int gain_exp = 0;
    int gain_silver_coin = 0;
    std::string show_drop;
    int power_use = 0;
    bool is_win = false;
    bool fight = false; ///< may be fought now
};

/// A challenge stage. The list and the stage's details each carry some of it, so it reads only the keys that are
/// present, and of those only the ones that no newer answer has set.
class WrapInfo : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    int elite_id = 0;
    std::string elite_name;
    std::string elite_pic;
    int times_limit = 0;
    int pro = 0;         ///< completion, out of 3
    int fight_times = 0; ///< plays done today
    bool is_win = false;
    WrapItemInfo sub1; ///< easy
    WrapItemInfo sub2; ///< normal
    WrapItemInfo sub3; ///< hard
    door::Stamps stamps;
};

/// A cup of the league. It reads only the keys that are present, and that no newer answer has set.
class LeagueItem : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    int id = 0;
    std::string cup_name;
    std::string pic;
    int times_limit = 0;
    int gain_coin = 0;
    int status = 0; ///< 0 when locked
    int pass = 0;
    int cupLevel = 0; ///< the tier that it was listed under
    door::Stamps stamps;
};

/// The league's progress. Each answer is merged in; no cup is ever removed.
class LeagueInfo : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    LeagueItem* getItemById(int id) const;

    int pro_id = 0;  ///< the cup reached
    int pass_id = 0; ///< the last cup passed
    int reset_times = 0;
    engine::Vector<LeagueItem> items;
    door::Stamps stamps;
};
