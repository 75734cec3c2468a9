/*
 * Turns ticks on a list into one request. A subclass creates the list and hands it to addList,
 * which must come before any tick is read; submit then sends at once or waits for the dialog's
 * answer.
 */
#include "Classes/cards/BatchLayer.h"

#include "Classes/core/Core.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

SelectList* BatchLayer::createList(CardKind kind, const cards::CardsOfQuality& cardsOf)
{
    return cards::createList(kind, cards::byQuality(quality::Order::GreenFirst, cardsOf), cards::Picking::Many);
}

void BatchLayer::addList(SelectList* shown, float height)
{
    list = shown;
    page::addList(*this, list, height);
    list->setDelegate(this);
}

void BatchLayer::submit(std::string warning)
{
    if (cards::holdsRareCard(selection()))
        overlay::show(DialogLayer::create(std::move(warning), this, DialogType::TwoButtons));
    else
        sendSelection();
}

void BatchLayer::DialogButtonClicked(int button, int dialogTag)
{
    if (dialogTag == overlay::kAlertTag)
        BaseLayer::DialogButtonClicked(button, dialogTag);
    else if (button == kConfirmButton)
        sendSelection();
}

void BatchLayer::sendSelection()
{
    // The ticks are read afresh here, also after the dialog. An empty selection passes submit
    // without a warning and stops here.
    if (const Vector<Card> ticked = selection(); !ticked.empty())
        send(ticked);
}
