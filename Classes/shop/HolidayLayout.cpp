/*
 * Lays out a page of fixed texts and pictures each time it is entered: a backdrop, then a scroll
 * area with the date and points, two draw buttons and a ranking, then the title with the purse.
 * The class keeps no pointer to any of these nodes, so nothing on the page is updated after show()
 * has run.
 */
#include "Classes/shop/HolidayLayout.h"

#include "Classes/core/Core.h"
#include "Classes/shop/ShopFrame.h"

using namespace engine;

namespace {

// Returns the plate so that callers can place children in its own coordinates.
Node* addPlate(Node& area, Vec2 at)
{
    return area.place(ImageView::create("act_holiday/nameBg.png"), {.at = at});
}

void buildStanding(Node& area)
{
    constexpr float kColumn = 546;
    area.place(Sprite::create("act_holiday/jzsj.png"), {.at = {kColumn, 674}});
    Node* date = addPlate(area, {kColumn, 636});
    date->place(Label::create("5月4日", font::trebuchet(26)), {.at = date->getCentre()});
    area.place(Sprite::create("act_holiday/dqjf.png"), {.at = {kColumn, 594}});
    area.place(Label::create("10", font::trebuchet(32)), {.at = {kColumn, 556}});
}

/// A button under a plate that says what it costs.
void buildDraw(Node& area, float x, const char* icon, const char* cost, const ButtonPictures& button)
{
    Node* plate = addPlate(area, {x, 504});
    const float line = plate->getHeight() / 2;
    plate->place(Sprite::create(icon), {.at = {16, line}});
    // Anchored at its left edge, so a longer cost grows away from the icon: "360" and "11:23:30"
    // both start at 50.
    plate->place(Label::create(cost, font::trebuchet(24)), {.at = {50, line}, .anchor = Anchor::Left});
    page::addButton(area, button, {x, 446}, {});
}

Widget* buildRankingRow(int rank, float width)
{
    Layout* row = Layout::create({width, 70});
    const float line = row->getHeight() / 2;
    const TextStyle style = font::trebuchet(24, shop::kInk);
    row->place(Label::create(format("%d %s", rank, "冷泉澈"), style), {.at = {40, line}, .anchor = Anchor::Left});
    row->place(Label::create(format("积分: %d", random::below(1000)), style),
               {.at = {400, line}, .anchor = Anchor::Left});
    return row;
}

void buildRanking(Node& area)
{
    constexpr int kRanks = 20;
    Node* panel = area.place(ImageView::create("act_holiday/bg.png"), {.at = {area.getWidth() / 2, 176}});
    const Size size = panel->getContentSize();
    panel->place(Sprite::create("act_holiday/tiao.png"),
                 {.at = {size.width / 2, size.height - 2}, .anchor = Anchor::Bottom});

    // Eight less each way and an offset of 4 leave a rim of 4 on all sides: a panel of 600 by 300
    // would hold a list of 592 by 292.
    ListView* list = panel->place(ListView::create({size.width - 8, size.height - 8}), {.at = {4, 4}});
    list->setBounces(true);
    for (int rank = 1; rank <= kRanks; ++rank)
        list->addItem(buildRankingRow(rank, list->getWidth()));
}

} // namespace

void HolidayLayout::onEnter()
{
    ActivityPage::onEnter();
    show();
}

void HolidayLayout::show()
{
    // Placed on the page itself and not in the scroll area, so it stays still while the area
    // scrolls.
    place(Sprite::create("act_holiday/bg.jpg"), {.at = windowSize().centre()});

    ScrollView& area = *addScrollArea();
    area.place(Sprite::create("act_holiday/ren.png"), {.at = {area.getWidth() / 2, 540}});
    area.place(Sprite::create("act_holiday/dj.png"), {.at = {126, 566}});
    buildStanding(area);
    buildDraw(area, 130, "act_holiday/clock.png", "11:23:30",
              {"act_holiday/mfc01.png", "act_holiday/mfc02.png", "免费抽"});
    buildDraw(area, 500, "home/diamond.png", "360", {"act_holiday/zsc01.png", "act_holiday/zsc02.png", "钻石抽"});
    buildRanking(area);

    // Needs the node that addTitle() returns, hence the nested call.
    addPurseAndRules(*addTitle("act_holiday/titleText.png"), {});
}
