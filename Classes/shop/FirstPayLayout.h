// The gift pack for the first recharge. What it shows is fixed here; what a claim grants is the server's.
#pragma once

#include "Classes/shop/ActivityPage.h"
#include "engine/ui/Button.h"

class FirstPayLayout : public ActivityPage {
public:
    static FirstPayLayout* create() { return engine::create<FirstPayLayout>(); }

    void onEnter() override;
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

private:
    void show();
    void buildGifts(engine::Node& area);
    void claimOrRecharge();
    void showClaimed();
    /// The activity panel, which holds the page view that holds this page.
    engine::Node* panel() const { return getParent()->getParent(); }

    engine::Button* claimButton = nullptr;
};
