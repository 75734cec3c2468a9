/*
 * Fills the rows of the server's lists from JSON. The loaders read their keys whether present or
 * not, so a row must come whole; a partial one would not keep the earlier values. The award
 * classes share one loader for text and status, and each adds the number that its list goes by.
 */
#include "Classes/data/ListRecords.h"

#include "Classes/data/Fields.h"

using namespace engine;

void MailInfo::loadFromValue(const Json& json)
{
    fields::always(json, "id", id);
    fields::always(json, "send_userid", send_userid);
    fields::always(json, "email_ico", email_ico);
    fields::always(json, "email_text", email_text);
    fields::always(json, "is_new", is_new);
    // Claimed is 2 here, but 1 in AwardStatus; the two scales must not be mixed.
    fields::always(json, "award_status", award_status);
    fields::always(json, "award_text", award_text);
    fields::always(json, "send_time", send_time);
}

// Rank and ArenaListItem add nothing of their own, so both lists are read by this loader.
void RankedPlayer::loadFromValue(const Json& json)
{
    fields::always(json, "no", no);
    fields::always(json, "userid", userid);
    fields::always(json, "nickname", nickname);
    fields::always(json, "face", face);
    fields::always(json, "face_quality", face_quality);
    fields::always(json, "star", star);
    fields::always(json, "role_level", role_level);
    fields::always(json, "vip_level", vip_level);
    fields::always(json, "base_attack", base_attack);
    fields::always(json, "base_append", base_append);
}

void Broadcast::loadFromValue(const Json& json)
{
    fields::always(json, "id", id);
    fields::always(json, "content", content);
    fields::always(json, "show_times", show_times);
}

void Award::loadFromValue(const Json& json)
{
    fields::always(json, "award", award);
    // The number is cast unchecked: 1 becomes Claimed, and one beyond 3 is kept without a name.
    // statusSetBy is not touched here; it holds the answer current when the object was made until
    // someone else sets it.
    status = static_cast<AwardStatus>(json["status"].integer());
}

void NewbiewAward::loadFromValue(const Json& json)
{
    // Without this call the row would keep an empty award and the initial status, Claimable.
    Award::loadFromValue(json);
    days = json["days"].integer();
}

void TotalLoginAward::loadFromValue(const Json& json)
{
    Award::loadFromValue(json);
    login_days = json["login_days"].integer();
}

void LevelAward::loadFromValue(const Json& json)
{
    Award::loadFromValue(json);
    level = json["level"].integer();
}

void MesteryItem::loadFromValue(const Json& json)
{
    // The offer sits in a nested object, but next_time stands beside it, at the top of the
    // answer's data.
    const Json& info = json["info"];
    fields::always(info, "open", open);
    fields::always(info, "mys_id", mys_id);
    fields::always(info, "cost_1", cost_1);
    fields::always(info, "gain_1", gain_1);
    fields::always(info, "cost_2", cost_2);
    fields::always(info, "gain_2", gain_2);
    fields::always(info, "open_time", open_time);
    fields::always(json, "next_time", next_time);
}
