// One thing for another: fragments for cards, arena points for goods, shoes for better shoes, a box for its contents.
#include "practice/server/features/Feature.h"

namespace practice {
namespace {

// Each route takes a payment with spend, hands over the return with grant and answers with the
// changes. Fragment and point exchanges take their terms from rows of the exchanges table, while
// shoes and boxes come from the catalogue.
constexpr int kPairsPerCombination = 3;

// Finds the row in the named list whose type the client sent, and refuses if there is none.
const Json& chosenRow(Call& call, const char* list)
{
    const int type = call.form.number("type");
    for (const Json& row : table("exchanges").at(list))
        if (row.at("type") == type)
            return row;
    throw Refusal("没有这个兑换");
}

// The tutorial goes on with one particular card, which a role can ask for once.
Json exchangeFragments(Call& call)
{
    const Json& row = chosenRow(call, "fragments");
    const int type = row.at("type");
    // The row's type is also the ItemType that pays.
    call.spend(ItemType{type}, row.at("cost"));
    // The counter comes last, so it rises only for a guided request on a row with a guided reward.
    // An ordinary exchange does not use up the one chance.
    const bool guided = call.form.numberOr("guide", 0) != 0 && row.contains("guided") &&
                        call.player().counters[concat("guidedExchange/", type)]++ == 0;
    call.grant(itemsOf(row.at(guided ? "guided" : "gives")));
    return call.changes();
}

Json exchangePoints(Call& call)
{
    const Json& row = chosenRow(call, "points");
    if (row.contains("perDay")) {
        int& bought = call.player().today[concat("pointsGoods/", row.at("type").get<int>())];
        // Counts first, then compares: with perDay 2, the third purchase is refused.
        require(++bought <= row.at("perDay").get<int>(), "今日兑换次数已用完");
    }
    call.spend(ItemType::ArenaPoints, row.at("cost"));
    call.grant(itemsOf(row.at("gives")));
    return call.changes();
}

Json combineShoes(Call& call)
{
    const ShoeKind& shoes = lookUp(catalogue().shoes, call.form.number("src_type"), "没有这种球鞋");
    require(shoes.next() != 0, "已经是最高级的球鞋了");
    call.spend({{ItemType::Shoes, shoes.id, kPairsPerCombination}});
    call.grant({{ItemType::Shoes, shoes.next(), 1}});
    return call.changes();
}

Json openBox(Call& call)
{
    const BoxKind& box = lookUp(catalogue().boxes, call.form.number("id"), "没有这种宝箱");
    call.spend({{ItemType::Box, box.id, 1}});
    call.grant(call.dice.pick(box.prizes));
    return call.changes();
}

} // namespace

void addExchanges(Routes& routes)
{
    routes.add("/card/exchange", exchangeFragments);
    routes.add("/points/pointsExchange", exchangePoints);
    routes.add("/card/shoesCombine", combineShoes);
    routes.add("/box/openBox", openBox);
}

} // namespace practice
