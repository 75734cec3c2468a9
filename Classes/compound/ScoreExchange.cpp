/*
 * Runs a popup in which points are traded for goods. Entering builds the title band and then a
 * list from a fixed table; a row's button sends its type through buy, with this layer as the
 * receiver of the answer. storeAnswer puts the answer into the store, and parseData shows the new
 * total. As parseData reads that total from the profile and not from the answer, it relies on the
 * store having been updated first.
 */
#include "Classes/compound/ScoreExchange.h"

#include "Classes/core/Core.h"
#include "Classes/data/GetHandle.h"
#include "Classes/data/Profile.h"
#include "Classes/widgets/ListParts.h"
#include "Classes/widgets/PageFrame.h"
#include "Classes/widgets/Row.h"

using namespace engine;

// The type is sent to the server and also picks both pictures: type 3 shows ladder/icon3.png and
// ladder/item3.png. Renumbering an entry therefore changes its looks as well as what is bought.
struct ScoreExchange::Goods {
    int type;
    const char* name; ///< in its picture
    int price;
    // Null when there is no limit to show, and the row then carries the name alone. The text is
    // for display; nothing in this class counts purchases.
    const char* limit = nullptr;
    float iconScale = 1;
};

namespace {

CharMapLabel* createNumber(int number)
{
    return CharMapLabel::create(std::to_string(number), "ladder/numbers.png", {26, 35});
}

} // namespace

void ScoreExchange::onEnter()
{
    BaseLayer::onEnter();
    addChild(ColorLayer::create({0, 0, 0, 150}), -1);

    ImageView* band = ImageView::create("ladder/titleBg.png");
    // The band stands on the popup's top edge, so lowering the popup by half the band's height
    // centres the two together. With a band 80 high, the popup's centre lies 40 below the
    // screen's.
    Node* popup =
        place(ImageView::create("ladder/popupBg.png"), {.at = windowSize().centre() - Vec2{0, band->getHeight() / 2}});
    place(band, {.at = popup->getPosition() + Vec2{0, popup->getHeight() / 2}, .anchor = Anchor::Bottom});
    page::backingWithoutPicture(*popup, "ladder/popupBg.png", page::kSandShade);
    page::backingWithoutPicture(*band, "ladder/titleBg.png", page::kNavyShade);
    fillTitleBand(*band);
    buildList(*popup);
}

void ScoreExchange::fillTitleBand(Node& band)
{
    const float middle = band.getHeight() / 2;
    Row title(band, {34, middle});
    title.add(page::pictureOrWords("ladder/titleText.png", "我的积分", 30, page::kGoldInk));
    pointsLabel = title.add(createNumber(profileValue(&SelfInfo::points_n)), 10);
    page::addButton(band, page::kCloseButton, {band.getWidth() - 40, middle}, [this] { removeFromParent(); });
}

void ScoreExchange::buildList(Node& popup)
{
    static constexpr Goods kGoods[] = {
        {1, "体力60", 100, "每天2次"}, {2, "特训手册", 20, "每天5次"},    {3, "紫色球员碎片×5", 50},
        {4, "紫色球衣碎片×5", 50},     {5, "紫色球裤碎片×5", 50},         {6, "二级球鞋", 60},
        {7, "小经验卡×3", 60},         {8, "强化液", 30, nullptr, 0.76f},
    };
    // Taking 16 off each dimension and starting at 8, 8 leaves a margin of 8 on every side.
    ListView* list =
        popup.place(listParts::createList({popup.getWidth() - 16, popup.getHeight() - 16}, 10), {.at = {8, 8}});
    for (const Goods& goods : kGoods)
        list->addItem(buildRow(goods));
}

Widget* ScoreExchange::buildRow(const Goods& goods)
{
    constexpr Vec2 kNameAt{148, 100};
    constexpr Vec2 kFrameAt{68, 68};
    ImageView* row = ImageView::create("ladder/listItemBg.png");
    Node* frame = row->place(ImageView::create("ladder/exchangeItemBg.png"), {.at = kFrameAt});
    frame->place(Sprite::create(format("ladder/icon%d.png", goods.type)),
                 {.at = frame->getCentre(), .scale = goods.iconScale});

    Row name(*row, kNameAt);
    name.add(page::pictureOrWords(format("ladder/item%d.png", goods.type), goods.name, 26));
    if (goods.limit)
        name.add(Label::create(goods.limit, font::trebuchet(24, listParts::kInk)), 10);

    // Sixty below the name, so the price line starts at 148, 40.
    Row price(*row, kNameAt - Vec2{0, 60});
    price.add(Sprite::create("ladder/star.png"));
    price.add(page::pictureOrWords("ladder/text.png", "所需积分", 26), 20);
    price.add(createNumber(goods.price), 8);

    page::addButton(*row, {"ladder/btn_exc1.png", "ladder/btn_exc2.png", "兑换"}, {490, row->getHeight() / 2},
                    [this, type = goods.type] { buy(type); });
    return row;
}

void ScoreExchange::buy(int type)
{
    showWaitDialog();
    GameRequest::getInstance()->pointsExchange(type, this);
}

void ScoreExchange::storeAnswer(const std::string&, const std::string& tag, const Json& json)
{
    if (tag != "pointsExchange")
        return;
    // The store is updated before the event goes out, so that a listener reading the profile finds
    // the new values.
    GetHandle::getInstance()->updateGet(json);
    post("scoreChange");
}

void ScoreExchange::parseData(const std::string&, const std::string& tag, const Json&)
{
    if (tag != "pointsExchange")
        return;
    pointsLabel->setText(std::to_string(profileValue(&SelfInfo::points_n)));
    Toast::show("兑换成功");
}
