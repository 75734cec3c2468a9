/*
 * Builds the compounding page and keeps its board up to date. addTo puts the title on the screen,
 * then a list with the rules and the board as its items. The board has the card's slot, three
 * priced material slots and a total, all without numbers until showNeeds fills them. The screen
 * supplies the taps, adds further slots and decides when to load, show or clear; the board works
 * out no prices itself.
 */
#include "Classes/compound/CompoundBoard.h"

#include "Classes/core/Fonts.h"
#include "Classes/data/Profile.h"
#include "Classes/widgets/IconParts.h"
#include "Classes/widgets/ListParts.h"
#include "Classes/widgets/PageFrame.h"
#include "Classes/widgets/Row.h"
#include "Classes/widgets/TitleSprite.h"

using namespace engine;

namespace {

// The tags let removeItem find the two pictures again without keeping pointers to them.
constexpr int kLargePictureTag = 12;
constexpr int kItemIconTag = 13;

Label* createText(std::string text = {})
{
    return Label::create(std::move(text), font::trebuchet(24));
}

const char* folderOf(CardKind kind)
{
    // Every kind but the shirt ends up as shorts, so this is meant for clothes only.
    return kind == CardKind::Shirt ? "shirts" : "shorts";
}

void addTitle(Node& screen)
{
    TitleSprite* title = page::addTitle(screen, "compound/font1.png");
    if (!title)
        return;
    Row purse(*title, {432, title->getHeight() / 2});
    purse.add(Sprite::create("home/diamond.png"));
    // The number of diamonds is read once, when the title is built; the label doesn't follow later
    // changes.
    purse.add(BitmapLabel::create(font::kNumbers, std::to_string(profileValue(&SelfInfo::stone))));
}

} // namespace

ListView* addRulesList(Node& screen, std::string rules)
{
    constexpr float kInset = 8;
    page::addBackground(screen);
    // The inset counts on both sides: a window 640 wide gives a list of 624 that starts at 8.
    ListView* list =
        screen.place(listParts::createList({windowSize().width - 2 * kInset, page::contentHeight() - 2 * kInset}, 18),
                     {.at = {kInset, page::kBottomBarHeight + kInset}});

    ImageView* note = ImageView::create("strategy/kuang4.png");
    note->place(Label::create(std::move(rules), font::trebuchet(22, listParts::kInk, {538, 138})),
                {.at = {56, 152}, .anchor = Anchor::TopLeft});
    // The rules become the first item, so whatever the caller adds to the returned list comes
    // below them.
    list->addItem(note);
    return list;
}

void CompoundBoard::Slot::addIcon(std::string_view picture, float scale, int tag) const
{
    // Removing by tag first makes a second icon with the same tag replace the first instead of
    // covering it.
    button->removeChildByTag(tag);
    button->place(Sprite::create(picture), {.at = button->getCentre(), .tag = tag, .scale = scale});
}

void CompoundBoard::Slot::addCount()
{
    Node* badge = button->place(ImageView::create("compound/image4.png"), {.at = {134, 110}, .order = 1});
    count = badge->place(Label::create("", font::trebuchet(22)), {.at = badge->getCentre()});
}

void CompoundBoard::Slot::addPrice()
{
    Row row(*button, {52, 152});
    row.add(Sprite::create("home/diamond.png"));
    price = row.add(createText(), 4);
}

// Needs addCount beforehand, as the label is null until then; showPrice needs addPrice in the same
// way. Owning 3 of 5 reads "3/5", and owning more than needed isn't cut down.
void CompoundBoard::Slot::showCount(int owned, int needed) const
{
    count->setText(format("%d/%d", owned, needed));
}

void CompoundBoard::Slot::showPrice(int diamonds) const
{
    price->setText(format("%d/个", diamonds));
}

// Only for slots that have both labels, such as those of addPricedSlot.
void CompoundBoard::Slot::clearNeeds() const
{
    count->setText("");
    price->setText("");
}

CompoundBoard* CompoundBoard::addTo(Node& screen, const Plan& plan, const Taps& taps)
{
    addTitle(screen);
    auto* board = engine::create<CompoundBoard>(plan, taps);
    addRulesList(screen, plan.rules)->addItem(board);
    return board;
}

void CompoundBoard::init(const Plan& plan, const Taps& taps)
{
    setPicture("compound/image2.png");
    bigPicture =
        place(ImageView::create("compound/image1.png"), {.at = getCentre() + Vec2{0, plan.pictureAboveCentre}});
    buildTotal();
    page::wordsWithoutPicture(
        *addButton("compound/icon2-1.png", "compound/icon2.png", {getWidth() / 2, 56}, taps.compound),
        "compound/icon2-1.png", "合成");
    itemButton = addButton("compound/icon1.png", "", {getWidth() / 2, plan.itemY}, taps.item);
    page::wordsWithoutPicture(*itemButton, "compound/icon1.png", "+", page::kSignSize);

    constexpr const char* kNames[kMaterialCount] = {"高级面料", "合成纤维", "强化液"};
    // Slots count from 0 and materials from 1, so slot 0 shows material 1. The record's code is
    // read at once, so materials 1 to 3 must be known before a board is built. Each callback
    // copies its own i and reports the slot's index, not the material's number.
    for (int i = 0; i < kMaterialCount; ++i) {
        materialSlots[i] = addPricedSlot(plan.materialsAt[i], kNames[i], [tapped = taps.material, i] { tapped(i); });
        materialSlots[i].addIcon(format("icon/middle/%s.png", findMaterial(i + 1)->code), 0.9f);
    }
}

void CompoundBoard::buildTotal()
{
    Row row(*this, {230, 102});
    row.add(createText("共需"));
    row.add(Sprite::create("compound/icon3.png"), 6);
    // Empty until showNeeds sets it.
    totalLabel = row.add(createText(), 4);
}

Button* CompoundBoard::addButton(std::string_view normal, std::string_view pressed, Vec2 at, Callback<> tapped)
{
    Button* button = place(Button::create(normal, pressed), {.at = at});
    button->onTap(std::move(tapped));
    return button;
}

CompoundBoard::Slot CompoundBoard::addSlot(std::string_view picture, Vec2 at, std::string name, Callback<> tapped)
{
    Button* button = addButton(picture, "", at, std::move(tapped));
    button->setScale(0.8f);
    // The count and the price stay null here; they exist only after addCount and addPrice.
    return {.button = button,
            .name = button->place(createText(std::move(name)), {.at = {button->getWidth() / 2, -18}})};
}

// Has no count or price, so showCount, showPrice and clearNeeds must not be called on it unless
// those labels are added.
CompoundBoard::Slot CompoundBoard::addFormulaSlot(Vec2 at, std::string name, Callback<> tapped)
{
    Slot slot = addSlot("compound/icon1.png", at, std::move(name), std::move(tapped));
    page::wordsWithoutPicture(*slot.button, "compound/icon1.png", "+", page::kSignSize);
    return slot;
}

CompoundBoard::Slot CompoundBoard::addPricedSlot(Vec2 at, std::string name, Callback<> tapped)
{
    Slot slot = addSlot("compound/icon11.png", at, std::move(name), std::move(tapped));
    slot.addCount();
    slot.addPrice();
    return slot;
}

Sprite* CompoundBoard::createLargePicture(CardKind kind, const std::string& code)
{
    return Sprite::create(format("draw/%s/%s.png", folderOf(kind), code.c_str()));
}

Sprite* CompoundBoard::addItem(const ClothesCard& card)
{
    // The small icon is a frame of this sheet, which has to be loaded before the frame is looked
    // up. The large picture is a file of its own.
    frames::addSheet(icon::kSheet);
    itemButton->place(Sprite::createWithFrame(format("%s/%s.png", folderOf(card.getKind()), card.pic.c_str())),
                      {.at = itemButton->getCentre(), .tag = kItemIconTag});
    return bigPicture->place(createLargePicture(card.getKind(), card.pic),
                             {.at = bigPicture->getCentre(), .tag = kLargePictureTag, .scale = 0.3f});
}

// To be called before addItem when another card takes the place, since addItem removes nothing.
void CompoundBoard::removeItem()
{
    itemButton->removeChildByTag(kItemIconTag);
    bigPicture->removeChildByTag(kLargePictureTag);
}

// The total is shown as given and not added up from the prices. Entry i of the materials belongs
// to slot i.
void CompoundBoard::showNeeds(int needStone, const Materials& materials)
{
    totalLabel->setText(std::to_string(needStone));
    for (int i = 0; i < kMaterialCount; ++i) {
        materialSlots[i].showCount(materials[i].num, materials[i].need_num);
        materialSlots[i].showPrice(materials[i].price);
    }
}

void CompoundBoard::clearNeeds()
{
    clearTotal();
    for (const Slot& slot : materialSlots)
        slot.clearNeeds();
}

void CompoundBoard::loadMaterials(Materials& materials, const Json& props)
{
    const auto& listed = props.items();
    // An answer with another number of entries changes nothing, and the materials keep what they
    // had. Otherwise the entries are taken in the order of the list, which thus decides the slot
    // each one appears in.
    if (listed.size() != materials.size())
        return;
    for (int i = 0; i < kMaterialCount; ++i)
        materials[i].loadFromValue(listed[i]);
}
