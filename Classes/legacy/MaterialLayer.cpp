/*
 * Builds two panels, one for each kind of fragment, that differ by their Look and share all code.
 * A panel shows the stock, lets the player pick one of four teams, and sends the exchange request
 * with the screen as an argument. The reply is handled in parseData, which stores the new user
 * data and has both panels count again, since they read their stock from DataCenter and keep no
 * number of their own.
 */
#include "Classes/legacy/MaterialLayer.h"

#include "Classes/compound/CompoundBoard.h"
#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/widgets/ListParts.h"
#include "Classes/widgets/PageFrame.h"
#include "Classes/widgets/Row.h"

using namespace engine;

namespace {

constexpr int kPrice = 15;

// The id goes into the request. The picture is the number in the names of the team's two icon
// files: 7 gives icon7.png when chosen and icon7-1.png when not.
struct Team {
    int id;
    int picture;
};

/// In two rows of two.
constexpr std::array<Team, 4> kTeams{{{60009, 7}, {60005, 3}, {60010, 6}, {60004, 5}}};

} // namespace

/// The exchange of one kind of fragment.
class MaterialLayer::Panel : public ImageView {
public:
    // What sets one panel apart from the other. leftX and rowY are measured in the node that holds
    // the teams, so they have to change together with teamsOnTray.
    struct Look {
        ItemCode fragment;
        const char* heading;
        const char* stockIcon;
        const char* priceIcon;
        /// Whether the teams are placed on their tray, or on the panel. The right column mirrors the left.
        bool teamsOnTray;
        float leftX;
        std::array<float, 2> rowY;
    };

    void init(const Look& look, MaterialLayer* owner)
    {
        fragment = look.fragment;
        screen = owner;
        setPicture("material/image1.png");
        place(Sprite::create(look.heading), {.at = {getWidth() / 2, 360}});
        buildStock(look);
        buildTeams(look);
        buildButton(look);
        // Comes last, as it writes to the label and hangs its badge on the button, which the
        // builders above create.
        showCount();
    }

    void showCount()
    {
        constexpr int kBadgeTag = 123;
        const int owned = DataCenter::getInstance()->getFragmentCountByType(fragment);
        stockLabel->setText(std::to_string(owned));
        // The old badge goes first, so that a refresh neither stacks badges nor leaves one behind
        // when the stock no longer pays for an exchange.
        exchangeButton->removeChildByTag(kBadgeTag);
        // The badge counts whole exchanges: 47 fragments at 15 apiece give 3, while 14 give 0 and
        // so no badge.
        if (const int affordable = owned / kPrice; affordable != 0)
            exchangeButton->place(CommonUtil::buildCountIcon(affordable),
                                  {.at = {exchangeButton->getWidth() - 12, exchangeButton->getHeight() - 12},
                                   .order = 2,
                                   .tag = kBadgeTag,
                                   .scale = 0.8f});
    }

private:
    void buildStock(const Look& look)
    {
        place(Sprite::create(look.stockIcon), {.at = {252, 300}, .anchor = Anchor::Left});
        place(Label::create("拥有", font::trebuchet(24, listParts::kInk)), {.at = {316, 314}, .anchor = Anchor::Left});
        stockLabel =
            place(Label::create("", font::trebuchet(26, {255, 0, 0})), {.at = {316, 288}, .anchor = Anchor::Left});
    }

    void buildTeams(const Look& look)
    {
        Node* tray = place(ImageView::create("material/image3.png"), {.at = getCentre() - Vec2{0, 15}});
        Node* holder = look.teamsOnTray ? tray : this;
        for (std::size_t i = 0; i < kTeams.size(); ++i) {
            // Even indexes stand on the left and odd ones on the right, and i / 2 picks the row:
            // index 3 stands at getWidth() - leftX in the second row.
            const float x = i % 2 == 0 ? look.leftX : holder->getWidth() - look.leftX;
            teamButtons[i] = holder->place(ImageView::create(), {.at = {x, look.rowY[i / 2]}});
            teamButtons[i]->onTap([this, i] { chooseTeam(kTeams[i].id); });
        }
        // No team has the id 0, so this gives all four buttons, created without a picture, the one
        // for not being chosen.
        chooseTeam(0);
    }

    void buildButton(const Look& look)
    {
        // Without its picture the button keeps the picture's room, its words left of the price as drawn there.
        constexpr ButtonPictures kExchange{"material/icon10.png", "material/icon10-1.png", "兑换"};
        auto* button = Button::create(kExchange.normal, kExchange.pressed);
        page::wordsWithoutPicture(*button, kExchange, {220, 62}, {68, 31});
        exchangeButton = place(button, {.at = {getWidth() / 2, 50}});
        exchangeButton->onTap({this, &Panel::exchange});
        Row price(*exchangeButton, {124, exchangeButton->getHeight() / 2});
        price.add(Sprite::create(look.priceIcon));
        price.add(Label::create(std::to_string(kPrice), font::trebuchet(24)), 6);
    }

    void chooseTeam(int id)
    {
        teamId = id;
        // Repaints all four buttons, so the former choice loses its mark without having to be
        // remembered.
        for (std::size_t i = 0; i < kTeams.size(); ++i)
            teamButtons[i]->setPicture(
                format("material/icon%d%s.png", kTeams[i].picture, kTeams[i].id == id ? "" : "-1"));
    }

    void exchange()
    {
        // 0 means that no team has been chosen yet, and then no request is sent.
        if (teamId == 0)
            return Toast::show("请先选择球队");
        GameRequest::getInstance()->excFormula(static_cast<int>(fragment), teamId, screen);
    }

    MaterialLayer* screen = nullptr;
    ItemCode fragment = ItemCode::None;
    int teamId = 0;
    std::array<ImageView*, kTeams.size()> teamButtons{};
    Button* exchangeButton = nullptr;
    Label* stockLabel = nullptr;
};

void MaterialLayer::onEnter()
{
    static constexpr Panel::Look kShirts{ItemCode::PurpleShirtFragment,
                                         "material/font1.png",
                                         "material/icon12.png",
                                         "material/icon13.png",
                                         true,
                                         120,
                                         {130, 44}};
    static constexpr Panel::Look kShorts{ItemCode::PurpleShortsFragment,
                                         "material/font2.png",
                                         "material/icon1.png",
                                         "material/icon8.png",
                                         false,
                                         208,
                                         {222, 138}};

    BaseLayer::onEnter();
    page::addTitle(*this, "material/font3.png");
    ListView* list =
        addRulesList(*this, "蓝色装备满级后可以升为紫色装备，需要消耗配方及材料。配方和材料缺少时，需要消耗钻石才能合成"
                            "。合成得到的装备是从当前装备所属球队里随机一个特定球员的装备。");
    shirtPanel = engine::create<Panel>(kShirts, this);
    shortsPanel = engine::create<Panel>(kShorts, this);
    list->addItem(shirtPanel);
    list->addItem(shortsPanel);
}

void MaterialLayer::parseData(const std::string&, const std::string& tag, const Json& json)
{
    if (tag != "excFormula")
        return;

    // The counts below read what this stores, so it has to come first. Both panels are set once
    // onEnter has run.
    DataCenter::getInstance()->updateSelfInfo(json["data"]["user_info"]);
    shirtPanel->showCount();
    shortsPanel->showCount();
    Toast::show("兑换成功");
}
