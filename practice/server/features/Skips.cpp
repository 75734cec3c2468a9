// Skipping the playback of a match.
#include "practice/server/features/Feature.h"

namespace practice {
namespace {

constexpr int kFreeFromVip = 6;
constexpr int kSinglePrice = 3;
constexpr int kBundlePrice = 50;
constexpr int kBundleSize = 20;

bool skipsAreFree(const Player& player)
{
    return player.vipLevel >= kFreeFromVip;
}

Json skip(Call& call)
{
    if (!skipsAreFree(call.player()))
        call.spend(ItemType::Skip, 1);
    return call.changes();
}

Json skipForDiamonds(Call& call)
{
    call.spend(ItemType::Diamonds, kSinglePrice);
    return call.changes();
}

Json buyBundle(Call& call)
{
    call.spend(ItemType::Diamonds, kBundlePrice);
    call.grant(ItemType::Skip, kBundleSize);
    return call.changes();
}

// At 0 the client would offer to sell a skip.
void describe(Call& call, Json& info, Scope)
{
    if (skipsAreFree(call.player()))
        info["skip_fight"] = std::max(1, call.player().skips);
}

} // namespace

void addSkips(Routes& routes)
{
    routes.add("/act/skipFight", skip);
    routes.add("/act/buyOneSkip", skipForDiamonds);
    routes.add("/shop/buySkipFight", buyBundle);
    routes.onProfile.push_back(describe);
}

} // namespace practice
