/*
 * Reads another view of a player: the totals from "u_info" and the fielded cards from "team". Each
 * entry of the team is read into a PlayerCardInfo, which then copies the common part into the card
 * that it holds, so code that works on cards can use it. The flat fields are the source and the
 * card is a copy, refreshed on each load.
 */
#include "Classes/data/PlayerInfo.h"

#include "Classes/data/Fields.h"
#include "Classes/data/RecordList.h"

using namespace engine;

void PlayerTotalInfo::loadFromValue(const Json& json)
{
    fields::always(json, "face", face);
    fields::always(json, "face_quality", face_quality);
    fields::always(json, "star", star);
    fields::always(json, "role_level", role_level);
    fields::always(json, "nickname", nickname);
    fields::always(json, "t_atk", t_atk);
    fields::always(json, "t_def", t_def);
    fields::always(json, "vip_level", vip_level);
    fields::always(json, "t_sheet", t_sheet);
    fields::always(json, "t_chapter", t_chapter);
    fields::always(json, "t_elite", t_elite);
}

void PlayerCardInfo::loadFromValue(const Json& json)
{
    fields::always(json, "card_name", card_name);
    fields::always(json, "card_ico", card_ico);
    fields::always(json, "card_level", card_level);
    fields::always(json, "card_quality", card_quality);
    fields::always(json, "card_pos", card_pos);
    fields::always(json, "star", star);
    fields::always(json, "t_atk", t_atk);
    fields::always(json, "t_def", t_def);
    fields::always(json, "v_rate", v_rate);
    fields::always(json, "v_atk", v_atk);
    fields::always(json, "v_def", v_def);
    fields::always(json, "best_jacket", best_jacket);
    fields::always(json, "best_jacket_name", best_jacket_name);
    fields::always(json, "best_pants", best_pants);
    fields::always(json, "best_pants_name", best_pants_name);
    fields::always(json, "j_id", j_id);
    fields::always(json, "j_pic", j_pic);
    fields::always(json, "j_quality", j_quality);
    fields::always(json, "j_level", j_level);
    fields::always(json, "j_star", j_star);
    fields::always(json, "p_id", p_id);
    fields::always(json, "p_pic", p_pic);
    fields::always(json, "p_quality", p_quality);
    fields::always(json, "p_level", p_level);
    fields::always(json, "p_star", p_star);
    fields::always(json, "shoes_id", shoes_id);
    // Must stay last: it copies the fields read above, and run earlier it would hand on the values
    // from before this load.
    fillCard();
}

// Copies one way, so a later change to the flat fields reaches the card only through another call.
// The card must already exist, as it is used without a check. The v_ values and the clothes and
// shoes stay in this record alone.
void PlayerCardInfo::fillCard()
{
    card->card_pos = card_pos;
    card->card_level = card_level;
    card->card_quality = card_quality;
    card->card_name = card_name;
    card->card_ico = card_ico;
    card->star = star;
    // The names differ on the two sides: t_atk goes to base_attack and t_def to base_append.
    card->base_attack = t_atk;
    card->base_append = t_def;
}

void PlayerInfo::loadFromValue(const Json& json)
{
    totalInfo.loadFromValue(json["u_info"]);
    // The team is appended to the list, where Guide replaces its steps, so use a fresh object to
    // hold one answer's team.
    records::append(cards, records::loadAll<PlayerCardInfo>(json["team"]));
}
