// The base of the screens on which the player ticks cards to part with, by levelling or by sale. It asks before rare
// cards go.
#pragma once

#include "Classes/cards/CardLists.h"
#include "Classes/core/BaseLayer.h"

class BatchLayer : public BaseLayer, public SelectLayoutTouchDelegate {
public:
    void itemTouchEvent(SelectWidget*) override { showSelection(selection()); }
    void checkAll() override { showSelection(selection()); }
    void checkNone() override { showSelection(selection()); }
    void DialogButtonClicked(int button, int dialogTag) override;

protected:
    /// The list of cards to tick, green first.
    static SelectList* createList(CardKind kind, const cards::CardsOfQuality& cardsOf);
    void addList(SelectList* shown, float height);
    /// Sends the ticked cards, after the warning if they call for it. Does nothing when none is ticked.
    void submit(std::string warning);

    virtual void showSelection(const engine::Vector<Card>& ticked) = 0;
    virtual void send(const engine::Vector<Card>& ticked) = 0;

private:
    engine::Vector<Card> selection() const { return list->getSelections<Card>(); }
    void sendSelection();

    SelectList* list = nullptr;
};
