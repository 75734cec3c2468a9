/*
 * Shows one team position, drawn from two shared values: index and currentCard, which is null when
 * the position is empty. A page turn or a call from the strip goes through updateInfoWithIndex,
 * which sets both, moves the strip and rebuilds the panel and the cells. A changed role card
 * rebuilds the pages as well. The buttons, the picture and the cells open further screens on top,
 * most of which need a card. In show() the order matters, because later parts measure or use what
 * earlier ones have created.
 */
#include "Classes/team/FormationLayer.h"

#include "Classes/cards/ClothesDetailLayer.h"
#include "Classes/cards/ReplaceClothesLayer.h"
#include "Classes/cards/ReplaceRoleLayer.h"
#include "Classes/cards/ReplaceShoesLayer.h"
#include "Classes/cards/RoleCardDetailLayer.h"
#include "Classes/cards/RoleEnhanceLayer.h"
#include "Classes/cards/RoleEvolveLayer.h"
#include "Classes/cards/RoleTrainLayer.h"
#include "Classes/cards/ShoeDetailLayer.h"
#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/home/TopInfo.h"
#include "Classes/select/SelectClothesWidget.h"
#include "Classes/select/SelectShoesWidget.h"
#include "Classes/team/PlayerPanel.h"
#include "Classes/team/TeamInfo.h"
#include "Classes/team/TeamPositions.h"
#include "Classes/widgets/GuideHooks.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

namespace {

// The values run -1, 1, 2, 3, 4 and then 10 and 11, so a card screen covers the panel, pages,
// cells and buttons, and an equipment screen lies above a card screen.
enum Order {
    kBackgroundOrder = -1,
    kPanelOrder = 1,
    kPagesOrder,
    kCellOrder,
    kButtonOrder,
    kCardScreenOrder = 10,
    kEquipmentScreenOrder
};

constexpr float kHeaderHeight = 110;
constexpr float kStripHeight = 188;
constexpr float kButtonGap = 14;
constexpr float kCellX = 560;
constexpr float kCellPitch = 120 + 24;
constexpr float kPictureScale = 0.72f;

ImageView* buildPicture(const RoleCard* card)
{
    // The null test has to come first, since the second test reads the card. A card whose picture
    // file is not found looks like an empty position.
    if (!card || !files::find(format("draw/cards/%s.png", card->card_ico.c_str())))
        return ImageView::create("team/empty.png");
    ImageView* picture = CommonUtil::buildWholeImage(wholeNumber(card->card_ico), card->card_quality);
    const RoleAdjust* adjust = DataCenter::getInstance()->getAdjustById(card->card_id);
    // A card's own adjustment multiplies the common scale: 1.5 gives 0.72 * 1.5 = 1.08.
    picture->setScale(adjust ? kPictureScale * adjust->scale : kPictureScale);
    return picture;
}

} // namespace

void FormationLayer::init(int firstIndex)
{
    index = firstIndex;
    currentCard = team::cardAt(index);
}

void FormationLayer::onEnter()
{
    Layer::onEnter(); // the listener below is the shield
    listenToTouches({.began = [this](const Touch& touch) {
        // statusHeader is read at each touch, not when the listener is set up, and show() has
        // assigned it before onEnter ends.
        statusHeader->offerPowerTip(touch.location);
        return true;
    }});
    OSNative::umengEvent("enterTeam");
    // By the time this runs, show() has created the buttons that the guide hooks are attached to.
    scheduleOnce(&FormationLayer::registerNotifications, 0.1f);
    show();
}

float FormationLayer::getMiddleHeight()
{
    // What the window leaves between the bottom bar and the strip.
    return windowSize().height - page::kBottomBarHeight - page::kTickerHeight - kHeaderHeight - kStripHeight;
}

float FormationLayer::getMiddleY() const
{
    const float middle = getMiddleHeight();
    const float buttons = trainButton->getHeight();
    // The lowest 4% of the middle is a gap, the buttons stand above it, and this is the centre of
    // what remains. With a middle of 500 and buttons 60 high it lies (480 - 60) / 2 + 60 + 20 =
    // 290 above the bottom bar. It measures trainButton, so showButtons has to run first.
    return (middle * 0.96f - buttons) / 2 + page::kBottomBarHeight + buttons + middle * 0.04f;
}

void FormationLayer::show()
{
    place(Sprite::create("home/bg4.jpg"), {.at = {320, 0}, .anchor = Anchor::Bottom, .order = kBackgroundOrder});
    statusHeader = TopInfo::addTo(*this);
    showTeam();
    showButtons();
    pageView = place(PageView::create({getWidth(), getMiddleHeight()}),
                     {.at = {0, page::kBottomBarHeight}, .order = kPagesOrder});
    pageView->onTurn([this] { updateInfoWithIndex(pageView->getPageIndex()); });
    showRole();
}

void FormationLayer::showTeam()
{
    const float y = getHeight() - page::kTickerHeight - kHeaderHeight - kStripHeight / 2 - 1;
    strip = place(TeamInfo::create(), {.at = {320, y}, .order = kPagesOrder});
    scheduleOnce(&FormationLayer::delaySwitch, 0.1f);
}

void FormationLayer::delaySwitch()
{
    // Reads index only now, so a page turned during the delay is not undone.
    strip->switchToIndex(index);
}

void FormationLayer::showButtons()
{
    // The name yields both pictures: "train" gives team/btn_train.png and team/btn_train_f.png.
    const auto make = [this](const char* name, const char* words, void (FormationLayer::*action)()) {
        const std::string normal = format("team/btn_%s.png", name);
        Button* button = Button::create(normal, format("team/btn_%s_f.png", name));
        page::wordsWithoutPicture(*button, normal.c_str(), words);
        button->onTap({this, action});
        return button;
    };
    // Two of the buttons are also kept as members, because the guide hooks need them and
    // trainButton's size sets the layout.
    Button* const row[] = {
        trainButton = make("train", "升级", &FormationLayer::openForCard<RoleTrainLayer>),
        make("enhance", "特训", &FormationLayer::openForCard<RoleEnhanceLayer>),
        make("evolve", "升星", &FormationLayer::openForCard<RoleEvolveLayer>),
        replaceButton = make("replace", "替换", &FormationLayer::openReplacement),
    };

    const Size size = trainButton->getContentSize();
    const float base = std::trunc(getMiddleHeight() * 0.04f + page::kBottomBarHeight);
    // Centres four buttons and three gaps, taking trainButton's width for all four. With a width
    // of 640 and buttons 140 wide the row starts at (640 - 42 - 560) / 2 = 19, and the first
    // centre is at 89.
    Vec2 at = Vec2{(getWidth() - 3 * kButtonGap - 4 * size.width) / 2, base} + size.centre();
    for (Button* button : row) {
        place(button, {.at = at, .order = kButtonOrder});
        at.x += kButtonGap + button->getWidth();
    }
}

void FormationLayer::showRole()
{
    showPage();
    showTextInfo();
    showClothes();
}

void FormationLayer::showPage()
{
    pageView->removeAllPages();
    // Empty open positions get a page too, so a page's number is the same as its position's index.
    for (int each = 0; each < team::openCount(); ++each)
        pageView->addPage(buildPage(team::cardAt(each)));
    pageView->scrollToPage(index);
}

Layout* FormationLayer::buildPage(RoleCard* card)
{
    Layout* page = Layout::create();
    // updateInfoWithIndex takes currentCard from here when the page is turned to.
    page->setUserObject(card);
    page->place(buildPicture(card), {.at = pageView->getCentre() + Vec2{100, 0}})
        ->onTap({this, &FormationLayer::openCardDetail});
    return page;
}

void FormationLayer::showTextInfo()
{
    if (infoPanel)
        infoPanel->removeFromParent();
    infoPanel = place(PlayerPanel::create(currentCard),
                      {.at = {0, getMiddleY()}, .anchor = Anchor::Left, .order = kPanelOrder});
}

void FormationLayer::showClothes()
{
    // Removes the old cells by their type; the three members are assigned anew below. Code that
    // holds a cell across this call would be left with one that is off the screen.
    for (EquipmentWidget* cell : getChildrenOf<EquipmentWidget>())
        cell->removeFromParent();
    const float y = getMiddleY();
    // The shorts are on the middle line, the shirt 144 above and the shoes 144 below. An empty
    // position never gets the highlight.
    shortsCell = addClothesCell(CardKind::Shorts, y, currentCard && currentCard->p_isbest != 0);
    shirtCell = addClothesCell(CardKind::Shirt, y + kCellPitch, currentCard && currentCard->j_isbest != 0);

    Shoes* shoes = currentCard ? DataCenter::getInstance()->getShoesById(currentCard->shoes_id) : nullptr;
    // Without shoes the cell is still made, with null data, so that a tap on it can lead to the
    // choice of a pair.
    shoesCell = SelectShoesWidget::create(shoes);
    shoesCell->setShowNameBg(shoes != nullptr);
    shoesCell->setShowCount(false);
    place(shoesCell, {.at = {kCellX, y - kCellPitch}, .order = kCellOrder})->onTap({this, &FormationLayer::openShoes});
}

SelectClothesWidget* FormationLayer::addClothesCell(CardKind kind, float y, bool best)
{
    ClothesCard* worn =
        currentCard ? DataCenter::getInstance()->getClothesById(kind, currentCard->wornId(kind)) : nullptr;
    SelectClothesWidget* cell = SelectClothesWidget::create(worn);
    cell->setType(kind);
    cell->setShowNameBg(worn != nullptr);
    cell->setShowOnStatus(false);
    place(cell, {.at = {kCellX, y}, .order = kCellOrder})->onTap([=, this] { openClothes(kind, false); });
    if (best)
        CommonUtil::addRoundAnimateOnNode(cell);
    return cell;
}

void FormationLayer::swith2Index(int target)
{
    // Scrolls to index rather than target: if target has no page, index is unchanged and the view
    // stays where it is.
    updateInfoWithIndex(target);
    pageView->scrollToPage(index);
}

void FormationLayer::updateInfoWithIndex(int target)
{
    // A turn reported for the position already shown ends here, without the sound or a rebuild.
    if (target == index)
        return;
    CommonUtil::playEffect("sound/nextPage.wav");
    // The page is looked up before anything is assigned, so that index and currentCard change
    // together or not at all.
    const Layout* page = pageView->getPage(target);
    if (!page)
        return;
    index = target;
    // The card comes from the page, not from the team data, which is why cardInfoUpdated has to
    // rebuild the pages after a change.
    currentCard = page->getUserObject<RoleCard>();
    strip->switchToIndex(index);
    showTextInfo();
    showClothes();
}

void FormationLayer::registerNotifications()
{
    observe("oneRoleChange", &FormationLayer::cardInfoUpdated);
    observe("oneShirtChange", [this](Object* changed) {
        if (as<ShirtCard>(changed))
            showClothes();
    });
    observe("oneShortChange", [this](Object* changed) {
        if (as<ShortsCard>(changed))
            showClothes();
    });
    registerGuideHooks();
}

void FormationLayer::registerGuideHooks()
{
    guide::hook(*this, "team-train", trainButton, {this, &FormationLayer::openForCard<RoleTrainLayer>});
    guide::hook(*this, "team-replace", replaceButton, {this, &FormationLayer::openReplacement});
    // The cells are replaced whenever the position changes.
    guide::hook(
        *this, "teamShirt", [this] { return shirtCell->getWorldBox(); },
        [this] {
            // Comes first because openClothes shows only a notice while the current position is
            // empty.
            showAPlayer();
            openClothes(CardKind::Shirt, true);
        });
    guide::hook(
        *this, "teamShort", [this] { return shortsCell->getWorldBox(); },
        [this] {
            showAPlayer();
            openClothes(CardKind::Shorts, true);
        });
    guide::hook(
        *this, "teamShoes", [this] { return shoesCell->getWorldBox(); },
        [this] {
            showAPlayer();
            openShoes();
        });
    // Indices start at 0, so index 1 is the second position.
    guide::hook(
        *this, "card2Pos", [this] { return strip->getRectOfIndex(1); }, [this] { strip->touchIndex(1); });
    guide::hook(
        *this, "card3Pos", [this] { return strip->getRectOfIndex(2); }, [this] { strip->touchIndex(2); });
}

/// Also with the current position empty: a swap changes the other pages.
void FormationLayer::cardInfoUpdated()
{
    // The index stays, but another card may stand there now, so it is looked up again before
    // everything is redrawn.
    currentCard = team::cardAt(index);
    showRole();
}

template <class Screen>
void FormationLayer::openForCard()
{
    // On an empty position the button does nothing.
    if (currentCard)
        addChild(Screen::create(currentCard), kCardScreenOrder);
}

template <class Screen>
void FormationLayer::openForWearer(Screen* screen)
{
    // Reads currentCard without a test, so callers must have passed requirePlayer. The id is set
    // before the screen is added, so the screen has it when it enters.
    screen->setRoleId(currentCard->id);
    addChild(screen, kEquipmentScreenOrder);
}

void FormationLayer::openCardDetail()
{
    if (currentCard)
        openForCard<RoleCardDetailLayer>();
    else
        openReplacement();
}

void FormationLayer::openReplacementAt(int target)
{
    // A locked position gets only an explanation. For an open one the card may be null, and setPos
    // counts from 1, so index 2 is passed as 3.
    if (!team::isOpen(target)) {
        team::explainLock(target);
        return;
    }
    place(ReplaceRoleLayer::create(team::cardAt(target)), {.order = kCardScreenOrder})->setPos(target + 1);
}

/// The tutorial's clothes and shoes steps dress the player on the screen, and the team screen opens on the first
/// position: if the player has moved his cards since and it is empty, they turn to the first one that holds a player,
/// rather than wait for ever behind "no player here".
void FormationLayer::showAPlayer()
{
    // swith2Index sets currentCard, which ends the loop at the first card found. If no slot holds
    // one, currentCard stays null and the step that follows shows the notice of requirePlayer.
    for (int each = 0; !currentCard && each < team::slotCount(); ++each)
        if (team::cardAt(each))
            swith2Index(each);
}

bool FormationLayer::requirePlayer() const
{
    // The notice is given here, so a caller just returns on false.
    if (!currentCard)
        Toast::show("请先选择上阵队员");
    return currentCard != nullptr;
}

/// With `autoClose` a detail screen gives way to the screen that its button opens, which the tutorial relies on.
void FormationLayer::openClothes(CardKind kind, bool autoClose)
{
    if (!requirePlayer())
        return;
    // The cell's data decides: with something worn its details open, with null the choice of a
    // replacement.
    if (ClothesCard* worn = (kind == CardKind::Shirt ? shirtCell : shortsCell)->getData()) {
        ClothesDetailLayer* detail = ClothesDetailLayer::create(worn);
        detail->setAutoClose(autoClose);
        openForWearer(detail);
    } else {
        openForWearer(ReplaceClothesLayer::create(kind, nullptr));
    }
}

void FormationLayer::openShoes()
{
    if (!requirePlayer())
        return;
    if (Shoes* worn = shoesCell->getData())
        openForWearer(ShoeDetailLayer::create(worn, true));
    else
        openForWearer(ReplaceShoesLayer::create(nullptr));
}
