// The albums, and the details of a card that nobody owns.
#include "practice/server/features/Feature.h"

namespace practice {
namespace {

// The albums' numbers for the two kinds of clothes.
constexpr int kAlbumShirt = 1;
constexpr int kAlbumShorts = 2;

Json entry(const CardKind& card)
{
    if (card.type == ItemType::PlayerCard)
        return {
            {"card_id", card.id}, {"card_name", card.name}, {"card_ico", card.picture}, {"card_quality", card.quality}};
    return {{"card_id", card.id},
            {"name", card.name},
            {"pic", card.picture},
            {"quality", card.quality},
            {"type", card.type == ItemType::Shirt ? kAlbumShirt : kAlbumShorts}};
}

// A section for each quality and type, best first. The client keeps the order of ten sections at most.
Json album(std::initializer_list<std::pair<ItemType, const char*>> types)
{
    Json sections;
    for (int quality = kOrange; quality >= kGreen; --quality) {
        const std::string colour = table("cards").at("qualities").at(quality - 1).at("title");
        for (const auto& [type, noun] : types) {
            Json section;
            for (const CardKind* card : catalogue().playing(type, quality))
                section[colour + noun].push_back(entry(*card));
            sections.push_back(std::move(section));
        }
    }
    return sections;
}

Json playerAlbum(Call&)
{
    return album({{ItemType::PlayerCard, "球员"}});
}

Json clothesAlbum(Call&)
{
    return album({{ItemType::Shirt, "球衣"}, {ItemType::Shorts, "球裤"}});
}

Json detail(Call& call, ItemType type)
{
    const CardKind& card = lookUp(catalogue().cards, call.form.number("id"), "没有这张卡牌");
    require(card.type == type, "没有这张卡牌");
    return catalogueRecord(card);
}

Json playerDetail(Call& call)
{
    return detail(call, ItemType::PlayerCard);
}

Json clothesDetail(Call& call)
{
    const bool shirt = call.form.number("type", kAlbumShirt, kAlbumShorts) == kAlbumShirt;
    return detail(call, shirt ? ItemType::Shirt : ItemType::Shorts);
}

} // namespace

void addAlbums(Routes& routes)
{
    routes.add("/card/roleCardMap", playerAlbum, Access::Account);
    routes.add("/card/equipCardMap", clothesAlbum, Access::Account);
    routes.add("/card/roleCardDetail", playerDetail, Access::Account);
    routes.add("/card/equipDetail", clothesDetail, Access::Account);
}

} // namespace practice
