#include "practice/server/model/Catalogue.h"

#include "practice/server/core/Tables.h"

namespace practice {
namespace {

constexpr int kFirstSkill = 50001;
constexpr int kSkillsPerType = 4;

// What shirts and shorts do not share. A team's ids follow from these and its row in the table.
struct Garment {
    ItemType type;
    const char* noun;
    int firstCard;
    int firstSpecificFormula;
    int firstTeamFormula;
};

constexpr Garment kGarments[] = {
    {ItemType::Shirt, "球衣", 10001, 71001, 73001},
    {ItemType::Shorts, "球裤", 20001, 72001, 74001},
};

const Json& qualityRow(int quality)
{
    return table("cards").at("qualities").at(quality - 1);
}

CardKind playingCard(int id, ItemType type, int quality)
{
    const Json& row = qualityRow(quality);
    return {.id = id, .type = type, .quality = quality, .startExp = row.at("exp"), .price = row.at("price")};
}

// A row stands for one player in each of his qualities, under consecutive ids.
void addPlayer(Catalogue& all, const Json& row)
{
    int id = row.at("id");
    for (int quality = row.at("qualities").at(0); quality <= row.at("qualities").at(1); ++quality, ++id) {
        const int percent = qualityRow(quality).at("ratio");
        CardKind& kind = all.cards[id] = playingCard(id, ItemType::PlayerCard, quality);
        kind.name = row.at("name");
        kind.picture = row.at("picture");
        kind.team = row.at("team");
        kind.bestPosition = row.at("position");
        kind.description = all.teams.at(kind.team).name + "队的" + kind.bestPosition + "，" +
                           row.at("style").get<std::string>() + "。";
        kind.skillType = row.at("skill");
        kind.skill = kFirstSkill + (static_cast<int>(kind.skillType) - 1) * kSkillsPerType + quality - 1;
        kind.attackRatio = row.at("attack").get<int>() * percent / 100;
        kind.defenceRatio = row.at("defence").get<int>() * percent / 100;
    }
}

std::string starOf(int team)
{
    for (const Json& row : table("players"))
        if (row.at("team") == team)
            return row.at("name");
    return {};
}

// Each quality has a hundred ids of its own, which run through the teams.
void addKit(Catalogue& all, const Team& team, int index, const Garment& garment, bool hasTeamFormula)
{
    for (int quality = kGreen; quality <= kOrange; ++quality) {
        const int id = garment.firstCard + qualityRow(quality).at("clothesIds").get<int>() + index;
        CardKind& kind = all.cards[id] = playingCard(id, garment.type, quality);
        kind.name = team.name;
        kind.picture = team.picture;
        kind.team = team.id;
        kind.description = team.name + "队的比赛" + garment.noun + "。";
        kind.bestPlayer = starOf(team.id);
    }
    const int specific = garment.firstSpecificFormula + index;
    all.formulas[specific] = {specific, true, garment.type, team.id, team.name + garment.noun};
    if (const int id = garment.firstTeamFormula + index; hasTeamFormula)
        all.formulas[id] = {id, false, garment.type, team.id, team.name + "队" + garment.noun};
}

void addCards(Catalogue& all)
{
    for (const Json& row : table("teams")) {
        const int index = static_cast<int>(all.teams.size());
        const Team& team =
            all.teams[row.at("id")] = {row.at("id"), row.at("name"), row.at("division"), row.at("picture")};
        for (const Garment& garment : kGarments)
            addKit(all, team, index, garment, row.value("teamFormula", false));
    }
    for (const Json& row : table("players"))
        addPlayer(all, row);
    for (const Json& row : table("cards").at("special"))
        all.cards[row.at("id")] = {.id = row.at("id"),
                                   .type = row.at("type"),
                                   .use = row.at("use"),
                                   .name = row.at("name"),
                                   .description = row.at("description"),
                                   .picture = row.at("picture"),
                                   .quality = row.at("quality"),
                                   .startExp = row.at("exp"),
                                   .price = row.at("price")};
}

void addShoes(Catalogue& all)
{
    for (const Json& row : table("items").at("shoes")) {
        for (int grade = 1; grade <= ShoeKind::kTopGrade; ++grade) {
            const int id = shoeId(grade, row.at("effect"));
            all.shoes[id] = {id, grade, row.at("effect"), row.at("percent").at(grade - 1)};
        }
    }
}

void addGoods(Catalogue& all)
{
    for (const Json& row : table("items").at("materials"))
        all.materials[row.at("id")] = {row.at("id"),          row.at("name"),   row.at("picture"),
                                       row.at("description"), row.at("needed"), row.at("price")};
    for (const Json& row : table("items").at("boxes")) {
        BoxKind& box =
            all.boxes[row.at("id")] = {row.at("id"), row.at("name"), row.at("description"), row.at("quality")};
        for (const Json& prize : row.at("prizes"))
            box.prizes.push_back(itemsOf(prize));
    }
    for (const Json& row : table("tactics"))
        all.tactics[row.at("id")] = {row.at("id"), row.at("name"), row.at("description"), row.at("effect")};
}

} // namespace

const CardKind& Catalogue::card(ItemType type, std::string_view name, int quality) const
{
    for (const auto& [id, kind] : cards)
        if (kind.type == type && kind.name == name && kind.quality == quality)
            return kind;
    throw std::out_of_range("The catalogue has no such card as " + std::string(name) + ".");
}

const CardKind& Catalogue::clothes(ItemType type, int team, int quality) const
{
    return card(type, teams.at(team).name, quality);
}

std::vector<const CardKind*> Catalogue::playing(ItemType type, int quality) const
{
    std::vector<const CardKind*> found;
    for (const auto& [id, kind] : cards)
        if (kind.type == type && kind.quality == quality && kind.use == CardUse::Play)
            found.push_back(&kind);
    return found;
}

const Catalogue& catalogue()
{
    static const Catalogue loaded = [] {
        Catalogue all;
        addCards(all);
        addShoes(all);
        addGoods(all);
        return all;
    }();
    return loaded;
}

} // namespace practice
