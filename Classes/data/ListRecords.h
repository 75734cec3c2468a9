// The rows of the lists that the server sends: mail, rankings, the ticker, awards, and the mystery store's offer.
#pragma once

#include "Classes/core/AnswerDoor.h"
#include "Classes/data/BaseModel.h"

#include <string>

class MailInfo : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    int id = 0;
    int send_userid = 0; ///< 0 for the system
    std::string email_ico;
    std::string email_text;
    bool is_new = false;
    int award_status = 0; ///< 0 no attachment, 1 claimable, 2 claimed
    std::string award_text;
    int send_time = 0;
    door::Sequence statusSetBy = door::current(); ///< the answer that last set the status

    static constexpr int kClaimed = 2;
};

class RankedPlayer : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    int no = 0;
    int userid = 0;
    std::string nickname;
    std::string face;
    int face_quality = 0;
    int star = 0;
    int role_level = 0;
    int vip_level = 0;
    int base_attack = 0;
    int base_append = 0;
};

class Rank : public RankedPlayer {};
class ArenaListItem : public RankedPlayer {};

class Broadcast : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    int id = 0;
    std::string content;
    int show_times = 0;
};

enum class AwardStatus { Claimable = 0, Claimed = 1, NotReached = 2, NotDue = 3 };

/// Unlike nearly everything else, the three award lists send their numbers as JSON integers.
class Award : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    std::string award; ///< packed items
    AwardStatus status = AwardStatus::Claimable;
    door::Sequence statusSetBy = door::current(); ///< the answer that last set the status
};

class NewbiewAward : public Award {
public:
    void loadFromValue(const engine::Json& json) override;

    int days = 0;
};

class TotalLoginAward : public Award {
public:
    void loadFromValue(const engine::Json& json) override;

    int login_days = 0;
};

class LevelAward : public Award {
public:
    void loadFromValue(const engine::Json& json) override;

    int level = 0;
};

/// Two articles and their prices, each a packed item.
class MesteryItem : public BaseModel {
public:
    /// Takes the answer's data.
    void loadFromValue(const engine::Json& json) override;

    int open = 0;
    int mys_id = 0;
    std::string cost_1;
    std::string gain_1;
    std::string cost_2;
    std::string gain_2;
    int open_time = 0;
    int next_time = 0; ///< 0 when the next refresh is unknown
};
