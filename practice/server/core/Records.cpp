/*
 * Turns cards, items and players into the JSON objects that the client reads. cardRecord() starts
 * from a player's or a piece of clothing's record and adds the keys that both share.
 * wholeProfile() and changedProfile() start from the same plain counts and fill their sections
 * with the same helpers, so a section looks alike in both. Players come in as const and are only
 * read; the catalogue supplies names, pictures and descriptions.
 */
#include "practice/server/core/Records.h"

#include "practice/server/core/Routes.h"
#include "practice/server/model/Growth.h"

namespace practice {
namespace {

// By item type, from the first fragment on.
constexpr const char* kFragmentKeys[] = {
    "green_role_card_fragment", "blue_role_card_fragment", "purple_role_card_fragment", "orange_role_card_fragment",
    "general_jacket_fragment",  "general_pants_fragment",  "purple_jacket_fragment",    "purple_pants_fragment",
    "orange_jacket_fragment",   "orange_pants_fragment",
};

// Team 0 stands for no team and gives an empty name; it is not looked up, as at() throws for an id
// that is not there.
std::string teamName(const CardKind& kind)
{
    return kind.team == 0 ? "" : catalogue().teams.at(kind.team).name;
}

// The side ends each key: "atk" gives "t_atk", "b_atk", "x_atk", "l_atk" and "z_atk". The clothes
// key is passed whole because its first letter differs, "j_atk" for attack and "p_def" for
// defence.
void addRating(Json& record, const std::string& side, const char* clothesKey, const Rating& rating)
{
    record["t_" + side] = rating.total();
    record["b_" + side] = rating.base;
    record[clothesKey] = rating.clothes;
    record["x_" + side] = rating.shoes;
    record["l_" + side] = rating.level;
    record["z_" + side] = rating.tactics;
}

// Holds only the keys peculiar to player cards; cardRecord() adds the others. The best shirt and
// the best shorts are both those of the card's own team, so one team id and name fill both pairs
// of keys.
Json playerRecord(const Player& owner, const Card& card)
{
    const CardKind& kind = kindOf(card);
    const Strength strength = strengthOf(owner, card);
    Json record{
        {"card_name", kind.name},
        {"card_ico", kind.picture},
        {"card_pos", card.position},
        {"card_level", levelOf(card)},
        {"card_total_exp", card.exp},
        {"card_total_coin", salePrice(card)},
        {"jacket_id", card.shirt},
        {"pants_id", card.shorts},
        {"shoes_id", card.shoes},
        {"init_skill", kind.skill},
        {"best_pos", kind.bestPosition},
        {"base_attack", strength.attack.base},
        {"base_append", strength.defence.base},
        {"attack_ratio", attackRatio(card)},
        {"append_ratio", defenceRatio(card)},
        {"best_jacket", kind.team},
        {"best_jacket_name", teamName(kind)},
        {"j_isbest", strength.wearsBestShirt},
        {"best_pants", kind.team},
        {"best_pants_name", teamName(kind)},
        {"p_isbest", strength.wearsBestShorts},
        {"v_rate", strength.skillChance},
        {"v_atk", strength.skillAttack},
        {"v_def", strength.skillDefence},
    };
    addRating(record, "atk", "j_atk", strength.attack);
    addRating(record, "def", "p_def", strength.defence);
    return record;
}

// The chance "v_rate" carries the bonus for shirts and shorts alike, while only one of the other
// two does: "v_atk" for a shirt, "v_def" for shorts.
Json clothesRecord(const Card& card)
{
    const CardKind& kind = kindOf(card);
    const int bonus = clothesSkillBonus(kind);
    return {
        {"name", kind.name},
        {"pic", kind.picture},
        {"level", levelOf(card)},
        {"total_exp", card.exp},
        {"exp_ratio", 100},
        {"total_coin", salePrice(card)},
        {"team_name", teamName(kind)},
        {"best_player", kind.bestPlayer},
        {"v_rate", bonus},
        {"v_atk", kind.type == ItemType::Shirt ? bonus : 0},
        {"v_def", kind.type == ItemType::Shorts ? bonus : 0},
    };
}

// Experience is given both as a total and within the level. If level 5 began at 1000 and level 6
// at 1500, a player with 1200 would have a span of 500, a progress of 200 and a rate of 40. The
// two thresholds must differ, because the span is a divisor.
Json plainCounts(const Player& player)
{
    const int level = player.level();
    const int span = expForRoleLevel(level + 1) - expForRoleLevel(level);
    // Capped, so that "c_exp" never passes "n_exp" and the rate stays at 100 or below however much
    // experience the player has.
    const int progress = std::min(span, player.exp - expForRoleLevel(level));
    Json info{
        {"total_exp", player.exp},
        {"next_level_exp", expForRoleLevel(level + 1)},
        {"n_exp", span},
        {"c_exp", progress},
        {"level_rate", 100 * progress / span},
        {"battle_card_num", player.openPositions()},
        {"vip_level", player.vipLevel},
        {"total_pay", player.totalPay},
        {"silver_coin", player.coins},
        {"stone", player.diamonds},
        {"points_n", player.arenaPoints},
        {"s_manual", player.manuals},
        {"skip_fight", player.skips},
        {"current_power", player.stamina},
        {"next_restore_time", player.nextStaminaTime()},
    };
    info.update(faceRecord(player));
    return info;
}

// Counts the item type up in step with kFragmentKeys, so the keys must stand in the order of the
// enum's fragment types, without gaps. A type put in between would shift every count after it to
// the wrong key. All the keys are written, whether or not the player has such fragments.
void addFragments(Json& info, const Player& player)
{
    int type = static_cast<int>(ItemType::GreenPlayerFragment);
    for (const char* key : kFragmentKeys)
        info[key] = countIn(player.fragments, type++);
}

void addShoes(Json& info, const Player& player)
{
    // Set to an empty object first, so that a player without idle shoes gets {} and not a missing
    // key.
    Json& shoes = info["free_shoes"] = Json::object();
    for (const auto& [id, count] : player.idleShoes)
        shoes[std::to_string(id)] = bareNumber(count);
}

// The "props" key comes into being with the first material; a player without any gets no such key.
void addMaterials(Json& info, const Player& player)
{
    for (const auto& [id, count] : player.materials)
        info["props"][std::to_string(id)] = materialRecord(catalogue().materials.at(id), count);
}

// Keyed by the id as text, like the materials, and likewise without a "box" key when there are no
// boxes.
void addBoxes(Json& info, const Player& player)
{
    for (const auto& [id, count] : player.boxes) {
        const BoxKind& box = catalogue().boxes.at(id);
        info["box"][std::to_string(id)] = {
            {"id", id}, {"name", box.name}, {"sort", box.quality}, {"num", count}, {"desc", box.description}};
    }
}

// A specific formula is stored from "formula_new" and revealed from "formula2". A team formula has one key for both.
void addFormula(Json& info, int id, int count, bool gained)
{
    const FormulaKind& formula = catalogue().formulas.at(id);
    const Json record = formulaRecord(formula, count);
    // A team formula sits in an object under its id, a specific one in a list under its team's
    // division.
    if (!formula.specific) {
        info["formula"][std::to_string(id)] = record;
        return;
    }
    const std::string& group = catalogue().teams.at(formula.team).division;
    // The list needs no setting up: push_back turns a null value into an array.
    info["formula_new"][group].push_back(record);
    if (gained)
        info["formula2"][group].push_back(record);
}

} // namespace

// Every type other than shirts and shorts falls to "role_cards".
const char* cardListKey(ItemType type)
{
    return type == ItemType::Shirt ? "jacket_cards" : type == ItemType::Shorts ? "pants_cards" : "role_cards";
}

// The type of the card's kind decides which keys come first; the ones added below are the same for
// players and clothes. The owner counts for a player card's strength, but for clothes only as
// "userid".
Json cardRecord(const Player& owner, const Card& card)
{
    const CardKind& kind = kindOf(card);
    Json record = kind.type == ItemType::PlayerCard ? playerRecord(owner, card) : clothesRecord(card);
    record["id"] = card.id;
    record["userid"] = owner.id;
    record["card_id"] = kind.id;
    record["card_quality"] = kind.quality;
    record["card_desc"] = kind.description;
    record["type"] = kind.use;
    record["star"] = card.star;
    record["exp_exchange"] = expPassedOn(kind);
    return record;
}

Json cardRecords(const Player& owner, const std::vector<const Card*>& cards)
{
    // Starts as an array, so that no cards give [] and not null.
    Json records = Json::array();
    for (const Card* card : cards)
        records.push_back(cardRecord(owner, *card));
    return records;
}

// Gives a throwaway player a new card of this kind and describes that, so the values are those of
// a card just added. The id would mean nothing outside that player, so it is taken out.
Json catalogueRecord(const CardKind& kind)
{
    Player nobody;
    Json record = cardRecord(nobody, nobody.addCard(kind.id));
    record.erase("id");
    return record;
}

Json formulaRecord(const FormulaKind& formula, int owned)
{
    // The picture and "equip_id" are those of the blue clothes of the same type and team, although
    // "sort" says purple.
    const CardKind& blue = catalogue().clothes(formula.makes, formula.team, kBlue);
    Json record{{"fid", formula.id}, {"pic", blue.picture}, {"name", formula.name}, {"type", formula.makes},
                {"sort", kPurple},   {"equip_id", blue.id}, {"num", owned}};
    // For a team formula this overwrites "type", set above from the item type, with 1 for a shirt
    // and 2 otherwise, and adds three keys that a specific formula does not have.
    if (!formula.specific)
        record.update({{"type", formula.makes == ItemType::Shirt ? 1 : 2},
                       {"team_id", formula.team},
                       {"need_num", 1},
                       {"price", 0}});
    return record;
}

Json materialRecord(const MaterialKind& material, int owned)
{
    return {
        {"pid", material.id}, {"pic", material.picture},     {"name", material.name},  {"desc", material.description},
        {"num", owned},       {"need_num", material.needed}, {"price", material.price}};
}

Json faceRecord(const Player& player)
{
    const auto team = player.team();
    // front() must not be called on an empty team, so a player without one gets a fixed green
    // face.
    if (team.empty())
        return {{"face", 1}, {"face_quality", kGreen}, {"star", 0}};
    const CardKind& kind = kindOf(*team.front());
    return {{"face", kind.picture}, {"face_quality", kind.quality}, {"star", team.front()->star}};
}

Json wholeProfile(const Player& player)
{
    Json info = plainCounts(player);
    info["userid"] = player.id;
    info["nickname"] = player.nickname;
    info["role_level"] = player.level();
    // These helpers share one signature and can run in a loop; addFormula() takes one formula at a
    // time and has its own.
    for (const auto add : {addFragments, addShoes, addMaterials, addBoxes})
        add(info, player);
    // Not marked as gained, so "formula2" stays out and entering the game reveals nothing.
    for (const auto& [id, count] : player.formulas)
        addFormula(info, id, count, false);
    return info;
}

// Compares two states of the same player. A section is left out when its map is equal in both;
// when a single count differs, the whole section is built again from the later state.
Json changedProfile(const Player& before, const Player& after)
{
    Json info = plainCounts(after);
    // Only a rise counts; an equal level leaves the key out.
    if (after.level() > before.level())
        info["role_level"] = after.level();
    if (after.fragments != before.fragments)
        addFragments(info, after);
    if (after.idleShoes != before.idleShoes)
        addShoes(info, after);
    if (after.materials != before.materials)
        addMaterials(info, after);
    if (after.boxes != before.boxes)
        addBoxes(info, after);
    for (const auto& [id, count] : after.formulas)
        if (const int had = countIn(before.formulas, id); count != had)
            addFormula(info, id, count, count > had);
    return info;
}

} // namespace practice
