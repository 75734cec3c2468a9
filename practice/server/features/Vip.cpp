#include "practice/server/features/Vip.h"

#include "practice/server/features/Feature.h"

namespace practice {
namespace {

// By level, from 0: the client opens the page whose index is the role's level.
const Json& levels()
{
    return table("vip").at("levels");
}

int topLevel()
{
    return static_cast<int>(levels().size()) - 1;
}

int payFor(int level)
{
    return levels().at(level).at("pay");
}

Gift levelGift(const Player& player, int level)
{
    return {concat("vipGift/", level), itemsOf(levels().at(level).at("items")), readyIf(player.vipLevel >= level)};
}

std::string privileges(int level)
{
    std::string text =
        concat("每天可购买体力", level + 1, "次|每天可购买竞技场次数", level + 1, "次|每天可兑换银币", level + 5, "次");
    for (int reached = 0; reached <= level; ++reached)
        if (levels().at(reached).contains("unlocks"))
            text += "|" + levels().at(reached).at("unlocks").get<std::string>();
    return text;
}

Json list(Call& call)
{
    Json records;
    for (int level = 0; level <= topLevel(); ++level) {
        const Gift gift = levelGift(call.player(), level);
        records.push_back({{"level", level},
                           {"reward", pack(gift.items)},
                           {"privilege", privileges(level)},
                           {"status", gift.status(call.player())}});
    }
    return {{"vip", records}, {"user_info", call.profile(Scope::Changes)}};
}

Json claimLevelGift(Call& call)
{
    return levelGift(call.player(), call.form.number("level", 0, topLevel())).claim(call);
}

void describe(Call& call, Json& info, Scope)
{
    const Player& player = call.player();
    const int next = std::min(player.vipLevel + 1, topLevel());
    info["next_vip"] = next;
    info["next_pay"] = payFor(next);
    info["vip_rate"] = 100 * std::min(player.totalPay, payFor(next)) / payFor(next);

    const GiftStatus first = firstPayGift(player).status(player);
    info["first_vip_gift"] = first == GiftStatus::Claimed ? 2 : first == GiftStatus::Ready ? 1 : 0;
}

// The page promises one of five players, besides the fixed gifts.
Json claimFirstPayGift(Call& call)
{
    Gift gift = firstPayGift(call.player());
    gift.items.push_back(call.dice.pick(itemsOf(table("vip").at("firstPayPlayers"))));
    return gift.claim(call);
}

} // namespace

void recordPayment(Player& player, int yuan)
{
    player.totalPay += yuan;
    while (player.vipLevel < topLevel() && player.totalPay >= payFor(player.vipLevel + 1))
        ++player.vipLevel;
}

Gift firstPayGift(const Player& player)
{
    return {"firstPayGift", itemsOf(table("vip").at("firstPayGift")), readyIf(player.totalPay > 0)};
}

void addVip(Routes& routes)
{
    routes.add("/pay/vipPriv", list);
    routes.add("/pay/getVipReward", claimLevelGift);
    routes.add("/pay/firstPayGift", claimFirstPayGift);
    routes.onProfile.push_back(describe);
}

} // namespace practice
