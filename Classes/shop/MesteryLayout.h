// The mystery store: a top-grade and a high-grade good, which the server replaces from time to time.
#pragma once

#include "Classes/core/DialogButtonDelegate.h"
#include "Classes/data/ListRecords.h"
#include "Classes/shop/ActivityPage.h"
#include "Classes/widgets/PageFrame.h"
#include "engine/scene/Label.h"

class MesteryLayout : public ActivityPage, public DialogButtonDelegate {
public:
    static MesteryLayout* create() { return engine::create<MesteryLayout>(); }

    void init();
    void onEnter() override;
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void DialogButtonClicked(int button, int dialogTag) override;

private:
    /// The server's numbers for the two goods.
    enum class Grade { Top = 1, High = 2 };
    enum class Question { Purchase, Recharge };

    bool explainsShortage(const std::string& tag) const override;

    void show();
    engine::Button* addGoodButton(engine::Node& area, Grade grade, const ButtonPictures& pictures, float y);
    void showOffer(const engine::Json& data);
    void confirmPurchase(Grade grade);
    void ask(Question question, std::string text);
    void openRecharge();

    engine::Button* superButton = nullptr;
    engine::Button* topButton = nullptr;
    engine::Label* timeLabel = nullptr;
    /// Null until the offer has arrived.
    engine::Ref<MesteryItem> mesteryItem;
    Grade exchangeType = Grade::Top;
    Question dialogMode = Question::Purchase;
};
