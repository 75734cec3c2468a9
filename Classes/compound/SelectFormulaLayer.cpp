/*
 * Lists the formulas that fit one card, or all of them for kAnyCard, and passes on the one chosen.
 * init stores the card's id and builds the page, so it has to run before onEnter, which fills the
 * list through show. Rows are added bare, and fillFormula gives them their contents later.
 */
#include "Classes/compound/SelectFormulaLayer.h"

#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/widgets/ListParts.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

void SelectFormulaLayer::init(int cardId)
{
    equipId = cardId;
    buildPage("compound/formula.png");
}

void SelectFormulaLayer::onEnter()
{
    BaseLayer::onEnter();
    show();
}

void SelectFormulaLayer::show()
{
    const auto fits = [this](const Formula2* formula) { return equipId == kAnyCard || formula->equip_id == equipId; };

    // Entering again runs show again; without this the rows would be listed twice.
    clearRows();
    for (const auto& [group, formulas] : DataCenter::getInstance()->formulas2) {
        // A group without a fitting formula gets no heading. For card 7, a group holding formulas
        // for cards 3 and 5 is skipped whole.
        if (std::ranges::any_of(formulas, fits))
            addHeading(group);
        for (Formula2* formula : formulas)
            if (fits(formula))
                addFormula(formula);
    }
}

// The delayed fill holds a counted reference, which keeps the record alive until the row is
// filled.
void SelectFormulaLayer::addFormula(Formula2* formula)
{
    ImageView* row = addRow();
    row->setTag(formula->fid);
    // A long list of formulas builds the rows near the screen only.
    fillWhenSeen(*row, [this, row, formula = Ref<Formula2>(formula)] { fillFormula(*row, formula); });
}

void SelectFormulaLayer::fillFormula(ImageView& row, Formula2* formula)
{
    const float middle = row.getHeight() / 2;
    Sprite* picture = nullptr;
    for (const CardKind kind : {CardKind::Shirt, CardKind::Shorts})
        if (ItemCode{formula->type} == traitsOf(kind).itemCode)
            picture = createCardPicture(kind, formula->pic);
    row.place(createCardIcon(picture, formula->name, 20), {.at = {70, middle}});
    row.place(Label::create(format("当前拥有:%d", formula->num), font::trebuchet(22, listParts::kInk)),
              {.at = {200, middle}});

    Button* button = page::addButton(row, {"compound/redButton2.png", "compound/redButton1.png"}, {500, middle},
                                     {this, &SelectFormulaLayer::touchEvent});
    button->setUserObject(formula);
    page::addCaption(*button, "compound/selectText.png", "选择");
}

void SelectFormulaLayer::touchEvent(Widget* sender)
{
    // The record is read and posted before the removal, which may release this layer and the
    // button that holds the record.
    post("chooseFormula2", sender->getUserObject());
    removeFromParent();
}
