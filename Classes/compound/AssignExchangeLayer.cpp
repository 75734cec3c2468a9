/*
 * Lists the offers for one kind of card, grouped under headings, with two trades in each row.
 * Entering requests the offers, and a tap on a trade sends the offer's id. Answers are first put
 * into the store by storeAnswer; parseData then builds the rows again from there. No row keeps
 * numbers of its own to update.
 */
#include "Classes/compound/AssignExchangeLayer.h"

#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/widgets/ListParts.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

namespace {

constexpr float kTextX = 130;

/// One of the two trades in an offer's row.
struct Trade {
    // A fraction of the row's height: in a row 200 high, 0.75 puts the fragment trade at 150 and
    // 0.25 the formula trade at 50.
    float heightInRow;
    ButtonPictures button;
    const char* caption;
    const char* words;
};

constexpr Trade kForFragment{0.75f, {"mall/bt_3.png", "mall/bt_4.png"}, "mall/assignFragText.png", "换碎片"};
constexpr Trade kForFormula{0.25f, {"mall/bt_1.png", "mall/bt_2.png"}, "mall/formulaText.png", "换配方"};

void addTrade(Node& row, const Trade& trade, std::string terms, Callback<Widget*> tapped)
{
    const float y = trade.heightInRow * row.getHeight();
    row.place(Label::create(std::move(terms), font::trebuchet(20, listParts::kInk)),
              {.at = {kTextX, y}, .anchor = Anchor::Left});
    Button* button = page::addButton(row, trade.button, {506, y}, std::move(tapped));
    page::addCaption(*button, trade.caption, trade.words, {0, 5});
}

} // namespace

void AssignExchangeLayer::init(CardKind offered)
{
    // Indexed by the kind, so the order must be that of CardKind: player, shirt, shorts.
    constexpr const char* kTitles[] = {"mall/roleTitle.png", "mall/shirtTitle.png", "mall/shortTitle.png"};
    kind = offered;
    buildPage(kTitles[static_cast<int>(kind)]);
}

void AssignExchangeLayer::onEnter()
{
    BaseLayer::onEnter();
    showWaitDialog();
    GameRequest::getInstance()->assignUI(assignType(), this);
}

void AssignExchangeLayer::show()
{
    // The old rows go first, since show also runs after a trade and would otherwise add the offers
    // a second time.
    clearRows();
    for (const auto& [group, offers] : DataCenter::getInstance()->getAssignMap(kind)) {
        addHeading(group);
        for (AssignUIItem* offer : offers)
            addOffer(offer);
    }
}

void AssignExchangeLayer::addOffer(AssignUIItem* offer)
{
    // The callback holds a Ref, so the offer stays alive until its row is filled, even if the
    // store lets go of it before that.
    ImageView* row = addRow();
    // A long list of offers builds the rows near the screen only.
    fillWhenSeen(*row, [this, row, offer = Ref<AssignUIItem>(offer)] { fillOffer(*row, *offer); });
}

void AssignExchangeLayer::fillOffer(ImageView& row, const AssignUIItem& offer)
{
    const float middle = row.getHeight() / 2;
    row.place(Sprite::create("mall/split.png"), {.at = {kTextX, middle}, .anchor = Anchor::Left});
    row.place(createCardIcon(createCardPicture(kind, offer.card_ico), offer.f_name, 22), {.at = {66, middle}});

    // With need_normal 5, my_normal 12 and my_frag 1 the terms read "5碎片换1特殊碎片,碎片12 特殊1". The
    // callbacks copy the ids, because they run long after the reference to the offer has ended.
    addTrade(row, kForFragment,
             format("%d碎片换1特殊碎片,碎片%d 特殊%d", offer.need_normal, offer.my_normal, offer.my_frag),
             [this, id = offer.id] { GameRequest::getInstance()->assignFrag(assignType(), id, this); });
    addTrade(row, kForFormula,
             format("%d碎片换1配方,碎片%d 配方%d", offer.need_normal2, offer.my_normal, offer.my_formula),
             [this, id = offer.id, fid = offer.fid] {
                 GameRequest::getInstance()->assignFormula(assignType(), id, fid, this);
             });
}

void AssignExchangeLayer::storeAnswer(const std::string&, const std::string& tag, const Json& json)
{
    DataCenter& store = *DataCenter::getInstance();
    if (tag == "assignExchangeUI") {
        // The first answer brings the whole list in its "data". A trade's answer changes some of
        // the offers and is passed on whole, and its profile is stored as well.
        store.updateAssignDatas(kind, json["data"]);
    } else if (tag == "assignExchangeFrag" || tag == "assignExchangeFormula") {
        store.updateSelfInfo(json["data"]["user_info"]);
        store.updateSomeAssignDatas(kind, json);
        post("assignFragChanged");
    }
}

void AssignExchangeLayer::parseData(const std::string&, const std::string& tag, const Json&)
{
    if (tag == "assignExchangeFrag" || tag == "assignExchangeFormula")
        Toast::show("合成成功");
    // A trade changes the counts written in the rows, so its answer rebuilds the list just as the
    // first one does.
    if (tag == "assignExchangeUI" || tag == "assignExchangeFrag" || tag == "assignExchangeFormula")
        show();
}
