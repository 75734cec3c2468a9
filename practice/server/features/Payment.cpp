// Recharging and the month card. No real money is involved: the desktop host stands for the payment platform, and
// tells the "/platform/" routes what its player has bought there.
#include "practice/server/features/Payment.h"

#include "practice/server/core/Realms.h"
#include "practice/server/features/Feature.h"
#include "practice/server/features/Mail.h"
#include "practice/server/features/Vip.h"

namespace practice {
namespace {

constexpr int kAmounts[] = {10, 30, 100, 200, 500, 1000};
constexpr int kDoubledOnce[] = {30, 200, 500};
constexpr int kDiamondsPerYuan = 10;
constexpr int kLargestTopUp = 1000;

constexpr const char* kMonthCardEnd = "monthCardEnd"; // the first day without it
constexpr int kMonthCardDays = 30;

enum class Settlement { Paid = 0, BalanceTooLow = 1004 };

// Enters the role that a request names by "openid" and "sid". Gives whether the platform has vouched for the key.
bool enterPayer(Call& call)
{
    const std::string& account = call.form.text("openid");
    const std::string& key = call.form.text("openkey");
    const auto known = call.world.platformKeys.find(account);
    const bool vouched = known != call.world.platformKeys.end();
    require(!key.empty() && (!vouched || known->second == key), "支付凭证无效");
    call.enter({account, Realm{call.form.number("sid", 1, std::size(kRealms))}});
    return vouched;
}

// The platform issues the keys, so its first purchase for an account is what tells the server that account's key.
void enterPlatformCustomer(Call& call)
{
    enterPayer(call);
    call.world.platformKeys[call.key().account] = call.form.text("openkey");
}

Json topUp(Call& call)
{
    const int yuan = call.form.number("amount", 1, kLargestTopUp);
    enterPlatformCustomer(call);
    return {{"balance", platformBalanceOf(call) += yuan}};
}

// Both the counter's name and the profile's key.
std::string paidKey(int yuan)
{
    return concat("pay_", yuan);
}

// It carries no profile: the client celebrates the answer in which it first sees the new total, and asks for that next.
Json settle(Call& call)
{
    const int yuan = call.form.number("amount");
    require(std::ranges::count(kAmounts, yuan) == 1, "没有这个充值金额");
    const int available = enterPayer(call) ? platformBalanceOf(call) : 0;
    if (available < yuan)
        return {{"ret", Settlement::BalanceTooLow}, {"ban", yuan - available}, {"msg", "余额不足"}};

    platformBalanceOf(call) -= yuan;
    const bool doubled =
        std::ranges::count(kDoubledOnce, yuan) == 1 && std::exchange(call.player().counters[paidKey(yuan)], 1) == 0;
    call.grant(ItemType::Diamonds, yuan * kDiamondsPerYuan * (doubled ? 2 : 1));
    recordPayment(call.player(), yuan);
    return {{"ret", Settlement::Paid}};
}

int monthCardDaysLeft(const Player& player)
{
    return std::max(0, countIn(player.counters, kMonthCardEnd) - player.day);
}

const Json& monthCardGift()
{
    return table("vip").at("monthCardGift");
}

void mailMonthCardGift(Call& call)
{
    if (monthCardDaysLeft(call.player()) > 0)
        sendMail(call, "这是今天的月卡礼包。", monthCardGift());
}

Json buyMonthCard(Call& call)
{
    enterPlatformCustomer(call);
    Player& player = call.player();
    const int daysLeft = monthCardDaysLeft(player);
    player.counters[kMonthCardEnd] = player.day + daysLeft + kMonthCardDays;
    if (daysLeft == 0)
        mailMonthCardGift(call);
    return {};
}

void describe(Call& call, Json& info, Scope)
{
    for (const int yuan : kDoubledOnce)
        info[paidKey(yuan)] = countIn(call.player().counters, paidKey(yuan));
    const int days = monthCardDaysLeft(call.player());
    info["month_card"] = {{"type", days > 0}, {"award", pack(itemsOf(monthCardGift()))}, {"days_remain", days}};
}

} // namespace

int& platformBalanceOf(Call& call)
{
    return call.shared<int>("balance/" + call.key().account);
}

void addPayment(Routes& routes)
{
    routes.add("/platform/topUp", topUp, Access::Open);
    routes.add("/platform/monthCard", buyMonthCard, Access::Open);
    routes.add("/msdk/payResult", settle, Access::Open);
    routes.add("/pay/payResult", [](Call& call) { return call.changes(); });
    routes.onNewDay.push_back(mailMonthCardGift);
    routes.onProfile.push_back(describe);
}

} // namespace practice
