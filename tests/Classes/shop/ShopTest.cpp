/*
 * Signs the veteran in, drops the requests of the sign-in and starts recording analytics calls, so
 * that a shop test sees only what it causes itself. The helpers then act through the game's own
 * controls or compare the client's store with the practice server's player.
 */
#include "tests/Classes/shop/ShopTest.h"

#include "Classes/core/Core.h"

using namespace engine;

void ShopTest::SetUp()
{
    GameTest::SetUp();
    signInVeteran();
    server().clearRequests();
    analytics::setObserver([this](const std::string& call) { reported.push_back(call); });
}

void ShopTest::TearDown()
{
    // The observer captures this fixture, so it has to go before the fixture does.
    analytics::setObserver({});
    GameTest::TearDown();
}

void ShopTest::openActivity(const std::string& pageKey)
{
    tap("image=home/tab_activity.png");
    tap("image=" + pageKey + "/icon.png");
    wait(1);
}

void ShopTest::doubleTap(const Target& target, Where where)
{
    expect(target, where);
    driver().scrollTo(target);
    wait(1);
    const Vec2 at = expect(target, where)->getWorldBox().centre();
    // Both taps go to the place measured beforehand, so the second still lands there if the first
    // moved or removed the target.
    driver().tap(at);
    wait(0.25f);
    driver().tap(at);
    settle(where);
}

void ShopTest::setDiamonds(int count)
{
    server().editPlayer([=](practice::Player& player) { player.diamonds = count; });
    store().updateSelfInfo(Json::parse(format(R"({"stone":"%d"})", count)));
}

ShopTest::Texts ShopTest::sent(const std::string& path, std::string_view key)
{
    Texts values;
    for (const practice::ReceivedRequest& request : server().requests(path))
        values.push_back(CommonUtil::valueForKeyInData(request.body, key));
    return values;
}

void ShopTest::expectAgreement(Where where)
{
    const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "agreement");
    const practice::Player player = server().player();
    EXPECT_EQ(store().selfInfo->stone, player.diamonds);
    EXPECT_EQ(store().selfInfo->silver_coin, player.coins);
    EXPECT_EQ(store().roleCards.size() + store().shirtCards.size() + store().shortsCards.size(), player.cards.size());
}
