// What the shop sells for diamonds: draws, boxes that open at once, and coins.
#include "practice/server/features/Feature.h"

namespace practice {
namespace {

constexpr const char* kTenDraws = "tenDraws";
constexpr const char* kGuidedDraws = "guidedDraws";
constexpr const char* kExchangedToday = "coinExchanges";
constexpr int kDrawsPerSurePurple = 10;
constexpr int kCoinsPerExchange = 20000;

const Json& offer(const std::string& name)
{
    return table("shop").at(name);
}

// Each of an offer's prizes is drawn by itself, with its chance in percent.
void drawPrizes(Call& call, const Json& row)
{
    Items prizes;
    for (const Json& prize : row.at("prizes")) {
        const bool lucky = call.dice.chance(prize.value("chance", 100));
        std::ranges::copy(parseItems(prize.value(lucky ? "items" : "otherwise", "")), std::back_inserter(prizes));
    }
    call.grant(prizes);
}

Json buy(Call& call, const std::string& name)
{
    call.spend(ItemType::Diamonds, offer(name).at("price"));
    drawPrizes(call, offer(name));
    return call.changes();
}

int drawsUntilSurePurple(const Player& player)
{
    return kDrawsPerSurePurple - countIn(player.counters, kTenDraws) % kDrawsPerSurePurple;
}

// The tutorial's draw is free, once, and holds the player whom the next guide asks for.
Json drawTen(Call& call)
{
    auto& counters = call.player().counters;
    call.form.number("type", 1, 2);
    const bool guided = call.form.numberOr("guide", 0) == 1;
    const Json& row = offer("tenDraw");
    if (!guided || ++counters[kGuidedDraws] > 1)
        call.spend(ItemType::Diamonds, row.at("price"));

    const bool purple = drawsUntilSurePurple(call.player()) == 1 || call.dice.chance(row.at("purpleChance"));
    ++counters[kTenDraws];
    call.grant(itemsOf(row.at(purple ? "purple" : "plain")));
    call.grant(itemsOf(row.at(guided ? "guided" : "plain")));
    drawPrizes(call, row);
    return call.changes();
}

Json buyClothesBox(Call& call)
{
    const ItemType type{
        call.form.number("type", static_cast<int>(ItemType::Shirt), static_cast<int>(ItemType::Shorts))};
    return buy(call, type == ItemType::Shirt ? "shirtBox" : "shortsBox");
}

int exchangesLeft(const Player& player)
{
    return 5 + player.vipLevel - countIn(player.today, kExchangedToday);
}

int exchangePrice(const Player& player)
{
    return 10 * (1 + countIn(player.today, kExchangedToday));
}

Json exchangeForCoins(Call& call)
{
    require(exchangesLeft(call.player()) > 0, "今天的兑换次数已经用完");
    call.spend(ItemType::Diamonds, exchangePrice(call.player()));
    call.grant(ItemType::Coins, kCoinsPerExchange);
    ++call.player().today[kExchangedToday];
    return call.changes();
}

void describe(Call& call, Json& info, Scope)
{
    info["draw_left"] = drawsUntilSurePurple(call.player());
    info["exc_stone"] = exchangePrice(call.player());
    info["exc_coin"] = kCoinsPerExchange;
    info["exc_times"] = exchangesLeft(call.player());
}

} // namespace

void addShop(Routes& routes)
{
    routes.add("/shop/drawTenTimes", drawTen);
    routes.add("/shop/drawShoes", [](Call& call) { return buy(call, "shoes"); });
    routes.add("/shop/roleBox", [](Call& call) { return buy(call, "playerBox"); });
    routes.add("/shop/eqBox", buyClothesBox);
    routes.add("/shop/coinExc", exchangeForCoins);
    routes.onProfile.push_back(describe);
}

} // namespace practice
