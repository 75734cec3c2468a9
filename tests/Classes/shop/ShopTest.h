#pragma once

#include "Classes/data/DataCenter.h"
#include "tests/support/GameTest.h"

/// The veteran role (VIP 3, with its first-recharge gift still waiting), on the home screen.
class ShopTest : public GameTest {
public:
    using Texts = std::vector<std::string>;

    static DataCenter& store() { return *DataCenter::getInstance(); }

    void openShop() { tap("image=home/tab_mall.png"); }
    /// Opens the panel and turns to the page with that key.
    void openActivity(const std::string& pageKey);
    void confirm() { tap("image:talk/qd01"); }
    void decline() { tap("image:talk/sl01"); }
    /// Two taps on the target's place, a quarter of a second apart, as a hasty player makes them.
    void doubleTap(const Target& target, Where where = Where::current());
    /// Changes the role's diamonds, on the server and in the store.
    void setDiamonds(int count);

    /// What each request to the path has sent under the key.
    Texts sent(const std::string& path, std::string_view key);
    /// The store and the server hold the same diamonds, coins and number of cards.
    void expectAgreement(Where where = Where::current());

    /// The analytics calls since the sign-in.
    Texts reported;

protected:
    void SetUp() override;
    void TearDown() override;
};
