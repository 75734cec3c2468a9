/*
 * Lists the prepared cards and writes the tapped one's id through the opener's pointer. confirm
 * reads that same int, so a value already in it when the page opens counts as a choice. init must
 * come before the page enters the stage, because onEnter builds the list from what it stored.
 */
#include "Classes/cards/MaterialPicker.h"

#include "Classes/cards/CardLists.h"
#include "Classes/core/Core.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

void MaterialPicker::init(CardKind listed, const SelectSections& titled, int* result)
{
    kind = listed;
    chosenId = result;
    // The list takes a key's first byte for its place in the order.
    for (const auto& [title, candidates] : titled)
        sections["1" + title] = candidates;
}

void MaterialPicker::onEnter()
{
    Layer::onEnter();
    page::addTitle(*this, cards::pickerTitle(kind));
    page::addBackground(*this, page::kListBackground);
    SelectList* list = cards::createList(kind, sections, cards::Picking::One);
    page::addList(*this, list);
    list->setDelegate(this);

    Node* bar = page::addBottomBar(*this, page::kListBar);
    page::addBarButton(*bar, {"replace/xz01.png", "replace/xz02.png", "选择"}, bar->getWidth() / 2,
                       {this, &MaterialPicker::confirm});
}

void MaterialPicker::itemTouchEvent(SelectWidget* cell)
{
    if (const auto* card = cell->getUserObject<Card>())
        *chosenId = card->id;
}

void MaterialPicker::confirm()
{
    // Zero means that nothing is chosen; the page then stays open.
    if (*chosenId == 0)
        return Toast::show("请选择材料卡牌");
    // Comes before the removal, which may destroy this object.
    handOver(*chosenId);
    removeFromParent();
}
