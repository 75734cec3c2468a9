/*
 * Loads a player card and the state of its training from the server's answers. A card takes over
 * the fields that an answer holds and keeps the rest, so a partial answer can update a stored
 * card. Training data comes in two shapes, and TrainData tells them apart by the keys it finds
 * before it hands each half to its own loader.
 */
#include "Classes/data/RoleCard.h"

#include "Classes/data/Fields.h"

using namespace engine;

void TrainData::loadFromValue(const Json& json)
{
    // One of the two ratios is enough to recognise the shape with both halves side by side.
    if (json["atk"].has("attack_ratio") || json["def"].has("append_ratio")) {
        loadAttack(json["atk"]);
        loadDefence(json["def"]);
        return;
    }
    // In the other shape the trained card is the first in the list, and the level it carries tells
    // which half was trained. The other half stays as it was, and with neither level nothing
    // changes.
    const Json& trained = json["data"]["role_cards"].at(0);
    if (trained.has("atk_apt"))
        loadAttack(trained);
    else if (trained.has("def_apt"))
        loadDefence(trained);
}

void TrainData::loadAttack(const Json& json)
{
    fields::always(json, "attack_ratio", attack_ratio);
    fields::always(json, "atk_apt", atk_apt);
    // Both halves use the keys "eff" and "rate", so what they mean depends on the object passed
    // in.
    fields::always(json, "eff", atkEff);
    fields::always(json, "rate", atkRate);
}

void TrainData::loadDefence(const Json& json)
{
    fields::always(json, "append_ratio", append_ratio);
    fields::always(json, "def_apt", def_apt);
    fields::always(json, "eff", defEff);
    fields::always(json, "rate", defRate);
}

void RoleCard::loadFromValue(const Json& json)
{
    // The base class reads its own part of the same object. An answer with just "card_level"
    // changes the level below and leaves the name, clothes and totals alone.
    Card::loadFromValue(json);
    fields::whenPresent(json, "card_name", card_name);
    fields::whenPresent(json, "card_ico", card_ico);
    fields::whenPresent(json, "init_skill", init_skill);
    fields::whenPresent(json, "best_pos", best_pos);
    fields::whenPresent(json, "card_pos", card_pos);
    fields::whenPresent(json, "card_level", card_level);
    fields::whenPresent(json, "card_total_exp", card_total_exp);
    fields::whenPresent(json, "card_total_coin", card_total_coin);
    fields::whenPresent(json, "base_attack", base_attack);
    fields::whenPresent(json, "base_append", base_append);
    fields::whenPresent(json, "attack_ratio", attack_ratio);
    fields::whenPresent(json, "append_ratio", append_ratio);

    fields::whenPresent(json, "jacket_id", jacket_id);
    fields::whenPresent(json, "pants_id", pants_id);
    fields::whenPresent(json, "shoes_id", shoes_id);
    fields::whenPresent(json, "best_jacket", best_jacket);
    fields::whenPresent(json, "best_jacket_name", best_jacket_name);
    fields::whenPresent(json, "j_isbest", j_isbest);
    fields::whenPresent(json, "best_pants", best_pants);
    fields::whenPresent(json, "best_pants_name", best_pants_name);
    fields::whenPresent(json, "p_isbest", p_isbest);

    fields::whenPresent(json, "t_atk", t_atk);
    fields::whenPresent(json, "b_atk", b_atk);
    fields::whenPresent(json, "j_atk", j_atk);
    fields::whenPresent(json, "x_atk", x_atk);
    fields::whenPresent(json, "l_atk", l_atk);
    fields::whenPresent(json, "z_atk", z_atk);
    fields::whenPresent(json, "t_def", t_def);
    fields::whenPresent(json, "b_def", b_def);
    fields::whenPresent(json, "p_def", p_def);
    fields::whenPresent(json, "x_def", x_def);
    fields::whenPresent(json, "l_def", l_def);
    fields::whenPresent(json, "z_def", z_def);
}
