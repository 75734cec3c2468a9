/*
 * Lists the cards in the order of their positions and swaps two of them with two taps. The first
 * tap stores the row's card id in sourceId and reveals the swap buttons of the other rows; the
 * second sends the request. storeAnswer then reloads the moved cards, and parseData clears
 * sourceId and builds the list anew.
 */
#include "Classes/team/ArrangeLayer.h"

#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/select/SelectRoleWidget.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

namespace {

bool cardPosComparisonLess(const RoleCard* a, const RoleCard* b)
{
    return a->card_pos < b->card_pos;
}

void addValue(Node& row, const char* picture, float y, int value)
{
    const Sprite* icon = row.place(spriteOrBlank(picture), {.at = {146, y}, .anchor = Anchor::Left});
    page::placeAfter(icon, Label::create(std::to_string(value), font::trebuchet(28, {20, 20, 20})), 4);
}

} // namespace

void ArrangeLayer::init()
{
    page::addTitle(*this, "train/title.png");
    page::addBackground(*this);
    cardList = page::addRowList(*this, 10);
}

void ArrangeLayer::onEnter()
{
    BaseLayer::onEnter();
    loadList();
}

void ArrangeLayer::loadList()
{
    cardList->removeAllItems();
    Vector<RoleCard> cards = DataCenter::getInstance()->getRoleCards(true);
    std::ranges::sort(cards, cardPosComparisonLess);
    for (RoleCard* card : cards)
        cardList->addItem(buildRow(card));
}

/// The row and its swap button both bear the card's id as their tag.
Widget* ArrangeLayer::buildRow(RoleCard* card)
{
    ImageView* row = ImageView::create("team/image2.png");
    row->setTag(card->id);
    row->onTap([this, row] { chooseSource(row); });
    // A long team builds the rows near the screen only; one built once a source is chosen offers the swap at once.
    fillWhenSeen(*row, [this, row, card = Ref<RoleCard>(card)] {
        // The filler holds the card by a Ref, so the card stays alive even if the row is filled
        // long after loadList has returned.
        row->place(SelectRoleWidget::create(card), {.at = {66, 98}})->showInTeam(false);
        addValue(*row, "ladder/att.png", 124, card->base_attack);
        addValue(*row, "ladder/def.png", 74, card->base_append);
        // sourceId is read when the row is filled, not when it is created: with source 12, row 12
        // gets a hidden button and row 15 a visible one.
        page::placeButton(*row, {"team/icon2.png", "team/icon2-2.png", "交换"},
                          {.at = {514, 100}, .tag = card->id, .hidden = sourceId == 0 || sourceId == card->id})
            ->onTap([this, id = card->id] { swapWith(id); });
    });
    return row;
}

void ArrangeLayer::chooseSource(ImageView* row)
{
    // Once a source is chosen, taps on other rows are ignored until parseData resets sourceId.
    if (sourceId != 0)
        return;
    sourceId = row->getTag();
    row->setPicture("team/image1.png");
    row->setTouchEnabled(false);
    // A row that is not filled yet has no button to find here; it decides for itself when it is
    // filled.
    for (const Widget* other : cardList->getItems())
        for (Button* swap : other->getChildrenOf<Button>())
            swap->setVisible(other != row);
}

void ArrangeLayer::swapWith(int destinationId)
{
    GameRequest::getInstance()->switchPos(sourceId, destinationId, this);
    WaitDialog::show();
}

void ArrangeLayer::storeAnswer(const std::string&, const std::string& tag, const Json& json)
{
    if (tag != "switchPos")
        return;
    DataCenter& store = *DataCenter::getInstance();
    // A position that a newer answer has set stays.
    for (const Json& moved : json["data"]["role_cards"].items())
        if (RoleCard* card = store.getRoleById(moved["id"].textInt()))
            card->reload(moved);
    // Posted once after the loop, so observers find every moved card already reloaded.
    post("oneRoleChange");
    store.updateSelfInfo(json["data"]["user_info"]);
}

void ArrangeLayer::parseData(const std::string&, const std::string& tag, const Json&)
{
    if (tag != "switchPos")
        return;
    // Cleared before the rebuild, since a row filled with the old source would show its swap
    // button at once.
    sourceId = 0;
    loadList();
}
