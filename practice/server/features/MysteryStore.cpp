// The mystery store: two goods a day, each sold once. An offer's id is its day.
#include "practice/server/features/Feature.h"

namespace practice {
namespace {

// The table holds a list of offers that repeats in order, one per day, with a cost and a gain for
// each slot. The showing and the buying routes both look goods up through goodOfTheDay, so they
// agree within a day.
constexpr int kGoods = 2;

const Json& goodOfTheDay(const Player& player, int slot)
{
    const Json& offers = table("mysteryStore");
    // With 5 offers, day 12 shows row 2. Slots count from 1.
    return offers.at(player.day % offers.size()).at(slot - 1);
}

Json showOffer(Call& call)
{
    const std::int64_t day = call.player().day;
    Json info{{"open", true}, {"mys_id", day}, {"open_time", day * Call::kSecondsPerDay}};
    for (int slot = 1; slot <= kGoods; ++slot) {
        const Json& good = goodOfTheDay(call.player(), slot);
        info[concat("cost_", slot)] = pack(itemsOf(good.at("cost")));
        info[concat("gain_", slot)] = pack(itemsOf(good.at("gain")));
    }
    return {{"info", info}, {"next_time", (day + 1) * Call::kSecondsPerDay}};
}

Json buy(Call& call)
{
    Player& player = call.player();
    const int slot = call.form.number("type", 1, kGoods);
    // A screen left open past the change of day would otherwise buy goods it never showed.
    require(call.form.number("mys_id") == player.day, "商店已经换了新货，请重新打开");
    // Each slot has its own counter for today, so buying one leaves the other on sale.
    require(++player.today[concat("mysteryBought/", slot)] == 1, "这件物品已经兑换过了");
    const Json& good = goodOfTheDay(player, slot);
    call.spend(itemsOf(good.at("cost")));
    call.grant(itemsOf(good.at("gain")));
    return call.changes();
}

} // namespace

void addMysteryStore(Routes& routes)
{
    routes.add("/shop/mysStore", showOffer);
    routes.add("/shop/mysStoreExchange", buy);
}

} // namespace practice
