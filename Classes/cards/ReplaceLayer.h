// What the screens share on which the player picks who takes a position, or what a player wears: a list to pick one
// from, a button to look at the pick, and a button to send it.
#pragma once

#include "Classes/core/BaseLayer.h"
#include "Classes/data/Card.h"
#include "Classes/select/SelectList.h"
#include "Classes/widgets/PageFrame.h"

class ReplaceLayer : public BaseLayer, public SelectLayoutTouchDelegate {
public:
    static constexpr ButtonPictures kReplacePictures{"replace/th01.png", "replace/th02.png", "替换"};
    static constexpr ButtonPictures kWearPictures{"replace/zb01.png", "replace/zb02.png", "装备"};

    void onEnter() override;
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void itemTouchEvent(SelectWidget* cell) override { picked = cell->getUserObject<BaseModel>(); }

protected:
    struct Traits {
        const char* title;
        const char* requestTag;
        const char* sendHook;
    };

    /// The ordinary cards of the kind but the current one, if there is one, orange first.
    static SelectList* listCards(CardKind kind, const Card* current);

    virtual Traits traits() const = 0;
    virtual SelectList* buildList() const = 0;
    /// Whether the pick takes something's place; otherwise the button reads "wear".
    virtual bool replacesSomething() const = 0;
    virtual engine::Node* buildDetail(BaseModel* pick) const;
    virtual void send(BaseModel* pick) = 0;
    virtual void applyAnswer(const std::string& body, const engine::Json& data) = 0;

private:
    void showPick();
    void sendPick();
    void close();

    engine::Ref<BaseModel> picked;
};
