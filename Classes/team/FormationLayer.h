// The team tab: one position at a time, with its player, what he wears, and the ways to the screens that change them.
// The pages, the strip, the panel and the cells always show the same position. The screen itself sends no request.
#pragma once

#include "Classes/core/BaseLayer.h"
#include "Classes/data/RoleCard.h"
#include "engine/ui/PageView.h"

class ClothesCard;
class SelectClothesWidget;
class SelectShoesWidget;
class TeamInfo;
class TopInfo;

class FormationLayer : public BaseLayer {
public:
    /// Index i is position i + 1.
    static FormationLayer* create(int index) { return engine::create<FormationLayer>(index); }

    void init(int firstIndex);
    void onEnter() override;

    // For the strip.
    void swith2Index(int target);
    /// Lets the player choose who stands on that position.
    void openReplacementAt(int target);

private:
    static float getMiddleHeight();
    float getMiddleY() const;

    void show();
    void showTeam();
    void delaySwitch();
    void showButtons();
    void showRole();
    void showPage();
    engine::Layout* buildPage(RoleCard* card);
    void showTextInfo();
    void showClothes();
    SelectClothesWidget* addClothesCell(CardKind kind, float y, bool best);

    void updateInfoWithIndex(int target);
    void registerNotifications();
    void registerGuideHooks();
    void cardInfoUpdated();

    template <class Screen>
    void openForCard();
    template <class Screen>
    void openForWearer(Screen* screen);
    void openCardDetail();
    void openReplacement() { openReplacementAt(index); }
    void openClothes(CardKind kind, bool autoClose);
    void openShoes();
    void showAPlayer();
    bool requirePlayer() const;

    engine::Ref<RoleCard> currentCard;
    int index = 0;
    TopInfo* statusHeader = nullptr;
    TeamInfo* strip = nullptr;
    engine::PageView* pageView = nullptr;
    engine::Node* infoPanel = nullptr;
    SelectClothesWidget* shirtCell = nullptr;
    SelectClothesWidget* shortsCell = nullptr;
    SelectShoesWidget* shoesCell = nullptr;
    engine::Button* trainButton = nullptr;
    engine::Button* replaceButton = nullptr;
};
