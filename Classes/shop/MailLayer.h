// The player's mail. A tap on a mail that carries a reward claims it.
#pragma once

#include "Classes/core/BaseLayer.h"
#include "engine/ui/ListView.h"

class MailLayer : public BaseLayer {
public:
    static MailLayer* create() { return engine::create<MailLayer>(); }

    void init();
    void onEnter() override;
    /// Leaves the number of unclaimed rewards in the profile, for the home screen.
    void onExit() override;
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

private:
    void loadData();
    void showEmptyNote();
    void touchEvent(engine::Widget* row);
    void delayScrollTop() { listView->scrollToPercent(0, 0.2f, true); }

    engine::ListView* listView = nullptr;
};
