/*
 * Lays the sections out as tiles on turning pages and opens a tapped one through the hub. The
 * sections are shared data: they are requested only when there are none yet, and otherwise the map
 * is shown at once. Showing it measures the block of tiles, fills the pages, scrolls to the page
 * of the player's current section and draws the page dots.
 */
#include "Classes/stages/SectionLayer.h"

#include "Classes/stages/BattleLayer.h"
#include "Classes/stages/SectionLayout.h"
#include "Classes/stages/StageParts.h"
#include "Classes/widgets/GuideHooks.h"

#include <array>

using namespace engine;

namespace {

constexpr int kTilesPerPage = SectionLayout::kDesigns;
constexpr float kTileGap = 8;
constexpr float kDotSpacing = 24;
constexpr int kFirstSection = 1;

/// Rows of two, three and two tiles.
struct TileBlock {
    Size size;
    std::array<Vec2, kTilesPerPage> corners;
};

// Works upwards from the bottom row. If design 6 were 100 high and design 3 were 120, the middle
// row would start at 108 and the top row at 236. Designs 6, 3 and 1 stand for the heights of their
// rows.
TileBlock measureBlock()
{
    const auto width = [](int design) { return SectionLayout::sizeOfDesign(design).width; };
    const auto height = [](int design) { return SectionLayout::sizeOfDesign(design).height; };
    const float middleY = height(6) + kTileGap;
    const float topY = middleY + height(3) + kTileGap;
    const float thirdX = width(3) + width(4) + 2 * kTileGap;
    // The middle row with its three tiles gives the block's width. The corners are in design
    // order, so design 1 is corner 0; the top row comes first.
    return {{thirdX + width(5), topY + height(1)},
            {{{0, topY},
              {width(1) + kTileGap, topY},
              {0, middleY},
              {width(3) + kTileGap, middleY},
              {thirdX, middleY},
              {0, 0},
              {width(6) + kTileGap, 0}}}};
}

} // namespace

void SectionLayer::onEnter()
{
    Layer::onEnter();
    listenToTouches({.began = [this](const Touch& touch) { return claimsTouch(touch); }});
    if (DataCenter::getInstance()->sections.empty()) {
        WaitDialog::show();
        GameRequest::getInstance()->sectionList(this);
    } else {
        show();
    }
    // The guide can be hooked before the sections have arrived, since firstTile is read when the
    // guide asks for it and not now.
    guide::hook(
        *this, {"sectionPosReq", "sectionPosRes", "section1"}, [this] { return firstTile; },
        [this] { openSection(kFirstSection); });
}

bool SectionLayer::claimsTouch(const Touch& touch) const
{
    const Vec2 point = toLocal(touch.location) - getCentre();
    const Rect content = BattleLayer::getMiddleRect();
    log("point=(%f,%f)", point.x, point.y);
    log("rect=(%f,%f,%f,%f)", content.left(), content.bottom(), content.size.width, content.size.height);
    log("contains:%d", content.contains(point));
    return point.x >= 0 && point.y >= 0 && !content.contains(point);
}

void SectionLayer::storeAnswer(const std::string&, const std::string& tag, const Json& json)
{
    if (tag == "sectionList")
        DataCenter::getInstance()->updateSections(json["data"]);
}

void SectionLayer::parseData(const std::string&, const std::string& tag, const Json&)
{
    if (tag != "sectionList" || !isRunning())
        return;
    WaitDialog::close();
    show();
}

void SectionLayer::show()
{
    const TileBlock block = measureBlock();
    pageView =
        place(PageView::create({getWidth(), BattleLayer::getWholeMiddleHeight()}), {.at = {0, page::kBottomBarHeight}});
    pageView->onTurn({this, &SectionLayer::handlePageIndicator});
    // Puts the middle of the block in the middle of a page; the page dots use the same origin for
    // their height.
    origin = pageView->getCentre() - block.size.centre();

    const Vector<Section>& sections = DataCenter::getInstance()->sections;
    Layout* panel = nullptr;
    int pageInProgress = 0;
    for (int index = 0; index < std::ssize(sections); ++index) {
        // A page begins at index 0, 7, 14 and so on, so panel is set before the first tile is
        // placed. Index 9 becomes corner 2 of the second page.
        if (index % kTilesPerPage == 0)
            panel = addPanel();
        Section* section = sections[index];
        auto* tile =
            panel->place(SectionLayout::create(section), {.at = origin + block.corners[index % kTilesPerPage]});
        // One handler serves all the tiles and finds its section through this object.
        tile->setUserObject(section);
        tile->onTap({this, &SectionLayer::touchEvent});
        // Measured before the scroll below, while the first page is still in place.
        if (index == 0)
            firstTile = tile->getWorldBox();
        // Without a match the map stays on page 0.
        if (section->sheet_id == stages::profile().plan_sheet_id)
            pageInProgress = index / kTilesPerPage;
    }
    pageView->scrollToPage(pageInProgress);
    handlePageIndicator();
}

Layout* SectionLayer::addPanel()
{
    Layout* panel = Layout::create(pageView->getContentSize());
    panel->place(Sprite::create("instance/bg.png"), {.at = panel->getCentre() - Vec2{0, 6}});
    pageView->addPage(panel);
    return panel;
}

// Redraws all the dots after a turn, centred on the page: three of them stand 24 to the left, in
// the middle and 24 to the right.
void SectionLayer::handlePageIndicator()
{
    // The exchange empties the member before the old dots are removed, so it keeps no pointer to a
    // removed node.
    for (Node* dot : std::exchange(dots, {}))
        dot->removeFromParent();
    const int pages = static_cast<int>(pageView->getPages().size());
    Vec2 at{getWidth() / 2 - static_cast<float>(pages - 1) * kDotSpacing / 2, page::kBottomBarHeight + origin.y + 10};
    for (int index = 0; index < pages; ++index, at.x += kDotSpacing) {
        const char* picture = index == pageView->getPageIndex() ? "instance/page1.png" : "instance/page2.png";
        if (Sprite* dot = place(Sprite::create(picture), {.at = at}))
            dots.push_back(dot);
    }
    CommonUtil::playEffect("sound/nextPage.wav");
}

// Sections up to the one in progress open. A tap on a later one does nothing, so the ids have to
// rise in the order of play.
void SectionLayer::touchEvent(Widget* tile)
{
    const int sectionId = tile->getUserObject<Section>()->sheet_id;
    if (sectionId <= stages::profile().plan_sheet_id)
        openSection(sectionId);
}

// The hub loads the section. Without a hub around this page, the call does nothing.
void SectionLayer::openSection(int sectionId)
{
    if (BattleLayer* hub = BattleLayer::of(*this))
        hub->loadSection(sectionId);
}
