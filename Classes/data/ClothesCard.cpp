/*
 * Merges an answer into a clothes card: first the fields shared with other cards, through Card,
 * then those that clothes add, where an absent key again keeps the stored value.
 */
#include "Classes/data/ClothesCard.h"

#include "Classes/data/Fields.h"

using namespace engine;

void ClothesCard::loadFromValue(const Json& json)
{
    Card::loadFromValue(json);
    fields::whenPresent(json, "name", name);
    fields::whenPresent(json, "pic", pic);
    fields::whenPresent(json, "level", level);
    fields::whenPresent(json, "total_exp", total_exp);
    fields::whenPresent(json, "exp_ratio", exp_ratio);
    fields::whenPresent(json, "total_coin", total_coin);
    fields::whenPresent(json, "team_name", team_name);
    fields::whenPresent(json, "best_player", best_player);
}
