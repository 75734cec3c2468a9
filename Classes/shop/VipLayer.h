// What each VIP level gives, a page per level: a gift pack that is claimed once, and the privileges.
#pragma once

#include "Classes/core/BaseLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"

#include <map>

class VipAward;

class VipLayer : public BaseLayer {
public:
    /// Opens at the page with that index.
    static VipLayer* create(int level) { return engine::create<VipLayer>(level); }

    void init(int level);
    void onEnter() override;
    void onExit() override;
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

    /// The frame, without header and pages.
    void show();
    /// The header and the pages, from the store.
    void loadPages();

private:
    void load();
    void vipLevelChanged();

    void buildHeader();
    engine::Layout* buildPage(const VipAward& award, bool first);
    void buildGifts(engine::Node& box, const VipAward& award, bool first);
    engine::Widget* buildFirstRechargeIcon();
    void buildClaimButton(engine::Node& box, const VipAward& award);
    void buildPrivileges(engine::Node& box, const VipAward& award);

    void describeGift(const std::string& packed);
    void openFirstRecharge();
    void openRecharge();
    void markClaimed(int level);

    engine::Node* header = nullptr;
    engine::PageView* pageView = nullptr;
    /// By level.
    std::map<int, engine::Button*> claimButtons;
    int startingPage = 0;
};
