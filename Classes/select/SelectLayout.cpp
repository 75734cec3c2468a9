/*
 * Lays out one section of a list as a grid of cells under a title bar, and handles taps, focus and
 * check marks for them. Records are stored by init, and the cells are built from them on entry. A
 * tap updates the cells first and is then passed to the touch delegate, if there is one.
 */
#include "Classes/select/SelectLayout.h"

#include "Classes/core/Core.h"
#include "Classes/data/Card.h"
#include "Classes/data/Shoes.h"
#include "Classes/widgets/ListParts.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

namespace {

constexpr std::size_t kColumns = 4;
constexpr Vec2 kBottomLeftCell{96, 90};
constexpr Vec2 kCellPitch{150, 160};
constexpr float kPadding = 32 + 20;

// Records that are neither cards nor shoes match no id, so lookups never find them.
bool hasId(Object* record, int id)
{
    if (const auto* card = as<Card>(record))
        return card->id == id;
    const auto* shoes = as<Shoes>(record);
    return shoes && shoes->shoes_id == id;
}

} // namespace

void SelectLayout::init(std::string key, Vector<BaseModel> shown, bool showsFocus)
{
    sectionKey = std::move(key);
    records = std::move(shown);
    focusable = showsFocus;
}

void SelectLayout::onEnter()
{
    Layout::onEnter();
    // A section that enters again keeps its cells. The check for no records also protects the
    // subtraction below, which would wrap around at zero.
    if (records.empty() || !cells.empty())
        return;
    // The distance between the bottom and top rows. Nine records need three rows: (9 - 1) / 4 = 2,
    // times 160 is 320, so the top row stands at y 410 and the bottom one at 90.
    const float rowsSpan = static_cast<float>((records.size() - 1) / kColumns) * kCellPitch.y;
    buildCells(kBottomLeftCell.y + rowsSpan);
    // The cells must be built first, as the first one's height is needed here.
    buildTitleBar(rowsSpan + cells.front()->getHeight());
}

void SelectLayout::buildCells(float topRowY)
{
    for (BaseModel* record : records) {
        // The number of cells so far is the index of the new one. Index 5 gives column 1 and row
        // 1: x 96 + 150 = 246, one pitch below the top row.
        const auto column = static_cast<float>(cells.size() % kColumns);
        const auto row = static_cast<float>(cells.size() / kColumns);
        SelectWidget* cell = buildWidget(record);
        if (!focusable)
            cell->disableFocus();
        cell->onTap([this, cell] { touchEvent(cell); });
        cells.push_back(place(cell, {.at = {kBottomLeftCell.x + column * kCellPitch.x, topRowY - row * kCellPitch.y}}));
    }
}

void SelectLayout::buildTitleBar(float gridHeight)
{
    // The key's first character is left out of the title. An empty key is caught first, because
    // substr(1) would throw on it.
    const std::string title = sectionKey.empty() ? "" : sectionKey.substr(1);
    Label* words = Label::create(title, font::trebuchet(24, {60, 60, 60}));
    constexpr char kCheckAllBox[] = "package/checkAll1.png";
    checkAllBox = CheckBox::create(kCheckAllBox, "package/checkAll2.png");
    // The box's picture carries its words; without it, they stand where it has them, beside where the tick goes.
    if (!textures::load(kCheckAllBox))
        checkAllBox->place(page::rimmedWords("全选", 24), {.at = {30, checkAllBox->getHeight() / 2}});
    ImageView* bar = listParts::createStrip();
    const float middle = bar->getHeight() / 2;
    // The size must be set before the bar is placed, since its position is measured from the
    // section's top.
    setContentSize({windowSize().width, gridHeight + bar->getHeight() + kPadding});
    place(bar, {.at = {getWidth() / 2, getHeight() - middle}});

    bar->place(words, {.at = {20, middle}, .anchor = Anchor::Left});
    bar->place(checkAllBox, {.at = {bar->getWidth() - checkAllBox->getWidth() / 2 - 10, middle}});
    checkAllBox->onChange({this, &SelectLayout::selectedEvent});
    // Applies the choice that was made before the box existed.
    showCheckAll(checkAllShown);
}

void SelectLayout::showCheckAll(bool shown)
{
    checkAllShown = shown;
    if (checkAllBox) {
        checkAllBox->setTouchEnabled(shown);
        checkAllBox->setVisible(shown);
    }
}

void SelectLayout::touchEvent(SelectWidget* tapped)
{
    // With the check-all box shown, a tap toggles the check mark; without it, a tap only moves the
    // focus.
    if (checkAllShown)
        tapped->setChecked(!tapped->isChecked());
    for (SelectWidget* cell : cells)
        cell->setFocused(cell == tapped);
    // Clears the sister sections so that one cell at most has the focus in the whole list. The
    // section must have a parent by now.
    for (SelectLayout* section : getParent()->getChildrenOf<SelectLayout>())
        if (section != this)
            section->focusNone();
    // Told last, so the delegate finds the new check and focus states in place.
    if (touchDelegate)
        touchDelegate->itemTouchEvent(tapped);
}

void SelectLayout::selectedEvent(CheckBox*, bool checked)
{
    for (SelectWidget* cell : cells)
        cell->setChecked(checked);
    if (!touchDelegate)
        return;
    // The delegate gets a single call for the whole section, not one for each cell.
    if (checked)
        touchDelegate->checkAll();
    else
        touchDelegate->checkNone();
}

// Check marks stay as they are, and the delegate is not told.
void SelectLayout::focusNone()
{
    for (SelectWidget* cell : cells)
        cell->setFocused(false);
}

Vector<BaseModel> SelectLayout::getSelections() const
{
    Vector<BaseModel> checked;
    // The result follows the order of the cells; those without a record are left out.
    for (const SelectWidget* cell : cells)
        if (auto* record = cell->getUserObject<BaseModel>(); record && cell->isChecked())
            checked.emplace_back(record);
    return checked;
}

SelectWidget* SelectLayout::findCell(int id) const
{
    const auto found =
        std::ranges::find_if(cells, [=](const SelectWidget* cell) { return hasId(cell->getUserObject(), id); });
    return found == cells.end() ? nullptr : *found;
}

Rect SelectLayout::getWorldRect(int id) const
{
    const SelectWidget* cell = findCell(id);
    return cell ? Rect::around(cell->getPosition(), cell->getContentSize()) : Rect{};
}

// Acts just like a tap, so it also toggles the check mark when the check-all box is shown, and
// informs the delegate. An unknown id changes nothing and gives false.
bool SelectLayout::selectItemBy(int id)
{
    SelectWidget* cell = findCell(id);
    if (cell)
        touchEvent(cell);
    return cell != nullptr;
}
