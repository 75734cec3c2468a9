// Reading and buying stamina.
#include "practice/server/features/Feature.h"

namespace practice {
namespace {

constexpr const char* kBoughtToday = "staminaBought";
constexpr int kFirstPrice = 50;
constexpr int kPriceRise = 10;

int purchasesLeft(const Player& player)
{
    return std::max(0, 1 + player.vipLevel - countIn(player.today, kBoughtToday));
}

int price(const Player& player)
{
    return kFirstPrice + kPriceRise * countIn(player.today, kBoughtToday);
}

Json nextRestore(Call& call)
{
    return {{"current_power", call.player().stamina}, {"next_restore_time", call.player().nextStaminaTime()}};
}

Json buy(Call& call)
{
    Player& player = call.player();
    require(purchasesLeft(player) > 0, "今日购买次数已用完", Code::NoStaminaPurchases);
    require(player.stamina < Player::kFullStamina, "体力已经满了");
    call.spend(ItemType::Diamonds, price(player));
    player.stamina = Player::kFullStamina;
    ++player.today[kBoughtToday];
    return call.changes();
}

void describe(Call& call, Json& info, Scope)
{
    info["today_buy_power"] = purchasesLeft(call.player());
    info["power_stone"] = price(call.player());
}

} // namespace

void addStamina(Routes& routes)
{
    routes.add("/user/powerNextRestore", nextRestore);
    routes.add("/user/buyPower", buy);
    routes.onProfile.push_back(describe);
}

} // namespace practice
