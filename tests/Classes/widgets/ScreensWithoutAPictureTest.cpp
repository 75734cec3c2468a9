// Screens on art that lacks a picture that their dialog, close button, tile, toast, title, strip or list rows are laid
// out by: a player can still read their words and leave them, by taps.
#include "Classes/cards/RoleEnhanceLayer.h"
#include "Classes/compound/AssignExchangeLayer.h"
#include "Classes/compound/ExchangeLayer.h"
#include "Classes/compound/ScoreExchange.h"
#include "Classes/core/DialogLayer.h"
#include "Classes/core/ExitPrompt.h"
#include "Classes/core/Overlay.h"
#include "Classes/core/Toast.h"
#include "Classes/core/WaitDialog.h"
#include "Classes/data/Card.h"
#include "Classes/data/DataCenter.h"
#include "Classes/data/Profile.h"
#include "Classes/home/CreateLayer.h"
#include "Classes/home/LoginLayer.h"
#include "Classes/legacy/LoginPopup.h"
#include "Classes/legacy/MaterialLayer.h"
#include "Classes/match/ReplayLayer5.h"
#include "Classes/shop/FirstPayLayout.h"
#include "Classes/shop/LotteryLayer.h"
#include "Classes/shop/MailLayer.h"
#include "Classes/shop/MonthLayer.h"
#include "Classes/shop/RechargeLayer.h"
#include "Classes/shop/TopBar.h"
#include "Classes/shop/VipLayer.h"
#include "Classes/team/ArrangeLayer.h"
#include "Classes/team/FormationLayer.h"
#include "Classes/team/StrategyLayer.h"
#include "desktop/Launch.h"
#include "tests/Classes/home/HomeTest.h"
#include "tests/Classes/match/MatchTest.h"
#include "tests/Classes/stages/StagesTest.h"
#include "tests/support/GameTest.h"
#include "tests/support/ThinnedArt.h"

using namespace engine;
using drive::Target;

namespace {

enum class Player { None, Fresh, Veteran };

class ScreensWithoutAPicture;

/// One row: with `gone` missing, `open` shows a screen and returns it; its `words` can be read, a tap at `leave`
/// reaches what leaves it, and then `left` holds.
struct Row {
    const char* gone;
    Player player;
    std::function<Node*(ScreensWithoutAPicture&)> open;
    std::vector<std::string> words;
    /// Nothing: the screen goes by itself.
    std::function<std::optional<Vec2>(Node& screen)> leave;
    std::function<bool(ScreensWithoutAPicture&, Node& screen)> left = [](auto&, Node& screen) {
        return !screen.isRunning();
    };
};

class ScreensWithoutAPicture : public GameTest, public testing::WithParamInterface<Row> {
protected:
    ScreensWithoutAPicture() : art(desktop::resourceFolder({}), {GetParam().gone})
    {
        options.resources = art.getFolder();
        allowMissing(GetParam().gone);
        // A tile measures the design's lock when its frame is missing.
        allowMissing("instance/s*_1.png");
    }

    void SetUp() override
    {
        GameTest::SetUp();
        if (GetParam().player == Player::Fresh)
            signInFresh();
        else if (GetParam().player == Player::Veteran)
            signInVeteran();
        else
            director().replaceScene(Scene::create());
        wait(0.1f);
    }

    drive::ThinnedArt art;

public:
    /// What a tapped strip icon asked for.
    struct Pages : Object, TopBarDelegate {
        void itemClick(const std::string& name) override { asked = name; }
        std::string asked;
    };
    Ref<Pages> pages = makeRef<Pages>();
    /// Diamonds, when the screen opened.
    int diamonds = 0;
};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << "without " << row.gone;
}

/// Empty when nothing matches.
Rect worldBox(const Target& target)
{
    const Node* node = target.find();
    return node ? node->getWorldBox() : Rect{};
}

bool onScreen(const Rect& box)
{
    const Rect window{{}, windowSize()};
    return !box.isEmpty() && window.contains(box.origin) && window.contains({box.right(), box.top()});
}

/// Where the node's words are drawn: a button's title lies on its middle, and its room may be larger.
Rect wordsBox(const Node& node)
{
    const Rect box = node.getWorldBox();
    const auto* button = dynamic_cast<const Button*>(&node);
    if (!button || button->getTitleSize().width == 0)
        return box;
    const float scale = box.size.width / button->getWidth();
    const Size size{button->getTitleSize().width * scale, button->getTitleSize().height * scale};
    return {box.centre() - Vec2{size.width / 2, size.height / 2}, size};
}

/// Words that stand in for a button's missing picture lie on whatever is behind it, so they need a rim to be read.
bool rimmedIfStandingIn(const Node& words)
{
    const auto* button = dynamic_cast<const Button*>(&words);
    if (button && button->getShownPicture().empty())
        return button->getTitleOutlineWidth() > 0;
    const auto* label = dynamic_cast<const Label*>(&words);
    const auto* owner = words.getParent() ? dynamic_cast<const Button*>(words.getParent()) : nullptr;
    if (label && owner && owner->getShownPicture().empty())
        return label->getOutlineWidth() > 0;
    return true;
}

/// The point of a piece that a screen places at (x, y) on a node with that picture.
Vec2 on(const std::string& picture, Vec2 at)
{
    return worldBox("image=" + picture).origin + at;
}

/// Where a title plate's close button stands.
Vec2 closeOnPlate()
{
    const Rect plate = worldBox("image=recharge/t.png");
    return plate.origin + Vec2{plate.size.width - 40, 2 * plate.size.height / 3 - 12};
}

Vec2 dialogButton(int index, bool single = false)
{
    return {index == 1 ? 458 : windowSize().width / 2 - (single ? 0 : 20), 184};
}

/// The strip of the activity panel, where the panel puts it, with three pages.
Node* strip(ScreensWithoutAPicture& test)
{
    TopBar* bar = TopBar::create({"act_newbie", "act_power", "act_level"});
    bar->setDelegate(test.pages.get());
    const Size window = windowSize();
    return runningScene()->place(bar, {.at = {window.width / 2, window.height - 56 - 68}});
}

/// Where the strip's icon at that place stands: the strip's list begins 36 from the left, with icons 110 wide and
/// 16 apart.
Vec2 stripIcon(Node& bar, int index)
{
    return {36 + 55 + static_cast<float>(index) * 126, bar.getWorldBox().centre().y};
}

std::function<bool(ScreensWithoutAPicture&, Node&)> asks(std::string page)
{
    return [page](ScreensWithoutAPicture& test, Node&) { return test.pages->asked == page; };
}

Node* recharge(ScreensWithoutAPicture& test)
{
    return test.open(RechargeLayer::create());
}

Vec2 priceOf(Node& screen, int yuan)
{
    return screen.getChildByTag(yuan)->getWorldBox().centre();
}

/// Taps a tab of the bottom bar and waits for its screen.
std::function<Node*(ScreensWithoutAPicture&)> tab(std::string name, std::string screen)
{
    return [name, screen](ScreensWithoutAPicture& test) {
        test.tap("image:home/tab_" + name);
        return test.waitFor("class:" + screen);
    };
}

/// A tap on the words, which a button shows in place of its picture.
std::function<std::optional<Vec2>(Node&)> tapWords(std::string words)
{
    return [words](Node&) { return worldBox("text=" + words).centre(); };
}

std::function<bool(ScreensWithoutAPicture&, Node&)> opens(std::string screen)
{
    return [screen](ScreensWithoutAPicture&, Node&) { return GameTest::sees("class:" + screen); };
}

/// An opaque backing inside the screen covers the window, so that the screen beneath stays hidden.
bool hidesTheWindow(ScreensWithoutAPicture&, Node& screen)
{
    const Rect window{{}, windowSize()};
    return std::ranges::any_of(GameTest::findAll<ColorLayer>(&screen), [&](const ColorLayer* ground) {
        const Rect backing = ground->getWorldBox();
        return ground->getOpacity() == 255 && backing.contains(window.origin) &&
               backing.contains({window.right(), window.top()});
    });
}

bool asksToBuyTen(ScreensWithoutAPicture&, Node&)
{
    return GameTest::sees("class:DialogLayer > text=确定花费10元购买100钻石?");
}

const Row kRows[] = {
    {"talk/qd01.png",
     Player::None,
     [](auto&) { return overlay::show(DialogLayer::create("会话已结束", nullptr, DialogType::OneButton), 20); },
     {"会话已结束", "确定"},
     [](Node&) { return dialogButton(0, true); }},
    {"talk/qd01.png",
     Player::None,
     [](auto&) { return ExitPrompt::toggle("现在退出游戏？"); },
     {"现在退出游戏？", "确定"},
     [](Node&) { return dialogButton(0); },
     [](auto&, Node&) { return director().hasEnded(); }},
    {"talk/sl01.png",
     Player::None,
     [](auto&) { return ExitPrompt::toggle("现在退出游戏？"); },
     {"现在退出游戏？", "算了"},
     [](Node&) { return dialogButton(1); },
     [](auto&, Node& prompt) { return !prompt.isRunning() && !director().hasEnded(); }},
    {"signin/gb01.png",
     Player::Veteran,
     recharge,
     {"30、200、500都有一次首充翻倍", "×"},
     [](Node&) { return closeOnPlate(); }},
    {"signin/gb01.png",
     Player::Veteran,
     [](auto& test) { return test.open(VipLayer::create(3)); },
     {"×"},
     [](Node&) { return closeOnPlate(); }},
    {"signin/gb01.png",
     Player::Veteran,
     [](auto& test) { return test.open(MonthLayer::create()); },
     {"月卡礼包每天可领取以下物品:", "25元每月", "×"},
     [](Node&) {
         return on("month/bg2.png", {516, 824});
     }},
    {"signin/gb01.png",
     Player::Veteran,
     [](auto& test) { return test.open(MailLayer::create()); },
     {"×"},
     [](Node&) {
         return Vec2{windowSize().width - 40, windowSize().height - 56 - 34};
     }},
    {"signin/titleBg.png",
     Player::Veteran,
     [](auto& test) { return test.open(MailLayer::create()); },
     {},
     [](Node&) -> std::optional<Vec2> {
         EXPECT_LT(worldBox("image=message/xx.png").right(), windowSize().width - 40 - Widget::kFingerWidth / 2);
         return Vec2{windowSize().width - 40, windowSize().height - 56 - 34};
     }},
    {"instance/s1_1.png",
     Player::Fresh,
     [](auto& test) {
         test.tap("image:home/tab_battle");
         return test.waitFor("class:SectionLayout#1");
     },
     {},
     [](Node& tile) -> std::optional<Vec2> {
         const std::string& name = DataCenter::getInstance()->sections.front()->s_name;
         EXPECT_TRUE(onScreen(worldBox("class:SectionLayout#1 > text=" + name)));
         EXPECT_EQ(tile.getContentSize(), textures::load("instance/s1_2.png")->getSize());
         return tile.getWorldBox().centre();
     },
     [](auto&, Node&) { return GameTest::sees("class:TaskLayer"); }},
    {"other/toastBg3.png",
     Player::None,
     [](auto& test) {
         Toast::show("充值成功");
         test.wait(0.5f);
         EXPECT_LT((worldBox("text=充值成功").centre() - windowSize().centre()).length(), 1);
         return GameTest::find<Toast>();
     },
     {"充值成功"},
     [](Node&) { return std::nullopt; }},
    {"waitdialog/bg.png",
     Player::None,
     [](auto& test) {
         WaitDialog::show();
         test.wait(0.1f);
         const auto& tips = DataCenter::getInstance()->tips;
         for (const Label* label : GameTest::findAll<Label>())
             EXPECT_TRUE(std::ranges::find(tips, label->getText()) != tips.end() && onScreen(label->getWorldBox()));
         EXPECT_EQ(GameTest::findAll<Label>().size(), 1u);
         return GameTest::find<WaitDialog>();
     },
     {},
     [](Node&) {
         WaitDialog::close();
         return std::nullopt;
     }},
    {"act_level/topbg.png",
     Player::None,
     strip,
     {},
     [](Node& bar) -> std::optional<Vec2> {
         const Rect left = worldBox("image=act_level/left.png");
         const Rect right = worldBox("image=act_level/right.png");
         EXPECT_TRUE(onScreen(left) && onScreen(right) && left.right() < 36 && right.left() > windowSize().width - 36);
         return stripIcon(bar, 2);
     },
     asks("act_level")},
    {"act_power/icon.png",
     Player::None,
     strip,
     {"免费体力"},
     [](Node& bar) { return stripIcon(bar, 1); },
     asks("act_power")},
    {"recharge/100-1.png",
     Player::Veteran,
     recharge,
     {},
     [](Node& screen) -> std::optional<Vec2> {
         std::vector<Rect> boxes;
         for (const int yuan : {10, 30, 100, 200, 500, 1000})
             boxes.push_back(screen.getChildByTag(yuan)->getWorldBox());
         for (std::size_t one = 0; one < boxes.size(); ++one) {
             EXPECT_TRUE(onScreen(boxes[one])) << one;
             for (std::size_t other = one + 1; other < boxes.size(); ++other)
                 EXPECT_TRUE(boxes[one].intersection(boxes[other]).isEmpty()) << one << ' ' << other;
         }
         return priceOf(screen, 10);
     },
     asksToBuyTen},
    {"recharge/10-1_2.png",
     Player::Veteran,
     recharge,
     {},
     [](Node& screen) -> std::optional<Vec2> {
         EXPECT_EQ(screen.getChildByTag(10)->getContentSize(), screen.getChildByTag(100)->getContentSize());
         EXPECT_TRUE(onScreen(worldBox("class:RechargeLayer > text=10元")));
         return priceOf(screen, 10);
     },
     asksToBuyTen},
    {"recharge/bd.png",
     Player::Veteran,
     recharge,
     {},
     [](Node& screen) -> std::optional<Vec2> {
         // The first-purchase mark of 30 stays at its button's top-left corner.
         const Node* thirty = screen.getChildByTag(30);
         const Rect button = thirty->getWorldBox();
         Rect mark;
         for (const Sprite* piece : thirty->getChildrenOf<Sprite>())
             if (piece->getShownPicture() == "recharge/first.png")
                 mark = piece->getWorldBox();
         EXPECT_NEAR(mark.left(), button.left(), 1);
         EXPECT_NEAR(mark.top(), button.top(), 1);
         return priceOf(screen, 10);
     },
     asksToBuyTen},
    {"recharge/t.png",
     Player::Veteran,
     recharge,
     {"30、200、500都有一次首充翻倍"},
     [](Node&) -> std::optional<Vec2> {
         const Rect close = worldBox("class:RechargeLayer > image:signin/gb01");
         EXPECT_GT(close.left(), windowSize().width / 2);
         EXPECT_GT(close.bottom(), windowSize().height - 56 - 157 - 22);
         return close.centre();
     }},
    {"vipAward/3.png",
     Player::Veteran,
     [](auto& test) { return test.open(VipLayer::create(3)); },
     {"vip 3"},
     [](Node&) { return worldBox("class:VipLayer > image:signin/gb01").centre(); }},
    {"vipAward/cz01.png",
     Player::Veteran,
     [](auto& test) { return test.open(VipLayer::create(0)); },
     {"充值"},
     [](Node&) { return worldBox("class:VipLayer > text=充值").centre(); },
     [](auto&, Node&) { return GameTest::sees("class:VipLayer > class:RechargeLayer"); }},
    {"month/txt2.png",
     Player::Veteran,
     [](auto& test) { return test.open(MonthLayer::create()); },
     {"购买月卡", "25元每月"},
     [](Node&) {
         return on("month/bg2.png", {516, 824});
     }},
    {"ladder/titleBg.png",
     Player::Veteran,
     [](auto& test) { return test.open(ScoreExchange::create()); },
     {},
     [](Node&) {
         // The close button keeps to the band's right end, over the popup's right half.
         const Rect close = worldBox("class:ScoreExchange > image:signin/gb01");
         EXPECT_GT(close.left(), windowSize().width / 2);
         EXPECT_GE(close.bottom(), worldBox("class:ScoreExchange > image=ladder/popupBg.png").top() - 1);
         return close.centre();
     }},
    {"month/bg2.png",
     Player::Veteran,
     [](auto& test) { return test.open(MonthLayer::create()); },
     {"月卡礼包每天可领取以下物品:", "25元每月"},
     [](Node& screen) -> std::optional<Vec2> {
         // The dark words lie on a backing of the panel's size, not on the dimmed screen.
         const auto backings = GameTest::findAll<ColorLayer>(&screen);
         EXPECT_EQ(
             std::ranges::count_if(backings,
                                   [](const ColorLayer* layer) {
                                       return layer->getContentSize() == Size{570, 870} && layer->getOpacity() == 255;
                                   }),
             1);
         const Vec2 panel = windowSize().centre() + Vec2{0, 10} - Vec2{285, 435};
         return panel + Vec2{516, 824};
     }},
    {"instance/exe.png",
     Player::Fresh,
     [](auto& test) {
         test.tap("image:home/tab_battle");
         test.tap("class:SectionLayout#1");
         return test.waitFor("class:TaskLayer");
     },
     {"执行"},
     tapWords("执行"),
     // A fight begins with its story.
     opens("TalkLayer")},
    {"mall/cyc01.png",
     Player::Veteran,
     [](auto& test) {
         test.diamonds = profileValue(&SelfInfo::stone);
         Node* shop = test.open(LotteryLayer::create());
         test.driver().scrollTo("text=抽一次");
         return shop;
     },
     {"抽一次"},
     [](Node&) -> std::optional<Vec2> {
         // The words keep clear of the price beneath them, inside the button's room.
         const Node* words = Target("text=抽一次").find();
         const Node* price = Target("text=30").find();
         if (!words || !price)
             return std::nullopt;
         const Rect drawn = wordsBox(*words);
         EXPECT_TRUE(drawn.intersection(price->getWorldBox()).isEmpty());
         const Node* button = dynamic_cast<const Button*>(words) ? words : words->getParent();
         EXPECT_TRUE(button->getWorldBox().contains(drawn.centre()));
         return drawn.centre();
     },
     [](auto& test, Node&) { return profileValue(&SelfInfo::stone) == test.diamonds - 30; }},
    {"mall/czBg.png",
     Player::Veteran,
     [](auto& test) { return test.open(LotteryLayer::create()); },
     {},
     [](Node&) -> std::optional<Vec2> {
         // The ten draws' white words lie on a dark backing of the panel's room, not on the shop's light floor.
         const Node* button = Target("image=mall/cz01.png").find();
         if (!button) {
             ADD_FAILURE() << "no ten draws";
             return std::nullopt;
         }
         const Node& panel = *button->getParent();
         const auto words = panel.getChildrenOf<Label>();
         const auto backings = panel.getChildrenOf<ColorLayer>();
         if (words.empty() || backings.size() != 1) {
             ADD_FAILURE() << backings.size() << " backings under the ten draws' words";
             return std::nullopt;
         }
         const ColorLayer* backing = backings.front();
         EXPECT_EQ(backing->getContentSize(), panel.getContentSize());
         EXPECT_EQ(backing->getOpacity(), 255);
         EXPECT_LT(backing->getColor().r + backing->getColor().g + backing->getColor().b, 3 * 128);
         EXPECT_TRUE(backing->getWorldBox().contains(words.back()->getWorldBox().centre()));
         return button->getWorldBox().centre();
     },
     [](auto& test, Node&) { return !test.server().requests("/shop/drawTenTimes").empty(); }},
    {"mall/btn_role1.png",
     Player::Veteran,
     [](auto& test) {
         test.diamonds = profileValue(&SelfInfo::stone);
         Node* shop = test.open(LotteryLayer::create());
         test.driver().scrollTo("text=人物宝箱");
         return shop;
     },
     {"人物宝箱"},
     [](Node&) -> std::optional<Vec2> {
         // The price stays beside the words, on the button's right, where the picture has them.
         const Node* words = Target("text=人物宝箱").find();
         if (!words)
             return std::nullopt;
         const Node* button = words->getParent();
         const Node* price = button->getChildrenOf<Label>().back();
         EXPECT_EQ(dynamic_cast<const Label*>(price)->getText(), "300");
         EXPECT_NEAR(button->getWidth(), 264, 1);
         EXPECT_GT(price->getWorldBox().left(), words->getWorldBox().right());
         EXPECT_TRUE(button->getWorldBox().contains(price->getWorldBox().centre()));
         return words->getWorldBox().centre();
     },
     [](auto& test, Node&) { return profileValue(&SelfInfo::stone) == test.diamonds - 300; }},
    {"home/tab_team.png",
     Player::Veteran,
     [](auto& test) { return test.waitFor("class:HomeLayer"); },
     {"球队"},
     tapWords("球队"),
     opens("FormationLayer")},
    {"home/btn_bag.png",
     Player::Veteran,
     [](auto& test) { return test.waitFor("class:HomeLayer"); },
     {"背包"},
     tapWords("背包"),
     opens("PackageLayer")},
    {"team/btn_train.png",
     Player::Veteran,
     tab("team", "FormationLayer"),
     {"升级"},
     tapWords("升级"),
     opens("RoleTrainLayer")},
    {"ladder/btn_rule.png",
     Player::Veteran,
     tab("ladder", "VentureLayer"),
     {"规则"},
     tapWords("规则"),
     opens("RankRuleLayer")},
    {"mall/shirtText.png",
     Player::Veteran,
     [](auto& test) { return test.open(ExchangeLayer::create()); },
     {"特定球衣"},
     tapWords("特定球衣"),
     opens("AssignExchangeLayer")},
    {"package/plcs01.png",
     Player::Veteran,
     [](auto& test) {
         test.tap("image:home/btn_bag");
         return test.waitFor("class:PackageLayer");
     },
     {"批量出售"},
     tapWords("批量出售"),
     opens("SellRoleCardLayer")},
    {"material/icon10.png",
     Player::Veteran,
     [](auto& test) { return test.open(MaterialLayer::create()); },
     {"兑换"},
     [](Node&) -> std::optional<Vec2> {
         // The button keeps its picture's room, with its words and its price inside it and apart.
         const Node* words = Target("text=兑换").find();
         if (!words)
             return std::nullopt;
         const Node* button = words->getParent();
         EXPECT_EQ(button->getContentSize(), (Size{220, 62}));
         const Label* price = nullptr;
         for (const Label* label : button->getChildrenOf<Label>())
             if (label->getText() == "15")
                 price = label;
         if (!price)
             return std::nullopt;
         EXPECT_TRUE(button->getWorldBox().contains(price->getWorldBox().centre()));
         EXPECT_TRUE(wordsBox(*words).intersection(price->getWorldBox()).isEmpty());
         return worldBox("class:MaterialLayer > image:signin/gb01").centre();
     }},
    {"account/dl01.png",
     Player::None,
     [](auto& test) { return test.open(LoginPopup::create()); },
     {"登录"},
     [](Node&) { return worldBox("class:LoginPopup > image:signin/gb01").centre(); }},
    // The role's creation lies over the login screen.
    {"start/bg.jpg",
     Player::None,
     [](auto&) {
         director().replaceScene(LoginLayer::createScene());
         return overlay::show(CreateLayer::create());
     },
     {},
     [](Node&) { return std::nullopt; },
     hidesTheWindow},
    // The invitation to choose a server stands at the right end of the button's picture.
    {"start/btn_server.png",
     Player::None,
     [](auto& test) {
         director().replaceScene(LoginLayer::createScene());
         test.tap("image=start/qq.png");
         test.waitFor("text=点击选区");
         return GameTest::find<LoginLayer>();
     },
     {"点击选区"},
     [](Node&) { return worldBox("class:LoginLayer > class:Button#1").centre(); },
     opens("ServerListLayer")},
};

} // namespace

TEST_P(ScreensWithoutAPicture, CanBeReadAndLeft)
{
    const Row& row = GetParam();
    const Ref<Node> screen = row.open(*this);
    ASSERT_TRUE(screen);
    shot("open");
    for (const std::string& words : row.words) {
        const Node& shown = *expect("text=" + words);
        EXPECT_TRUE(onScreen(wordsBox(shown))) << words;
        EXPECT_TRUE(rimmedIfStandingIn(shown)) << words;
    }
    const std::optional<Vec2> at = row.leave(*screen);
    if (at) {
        wait(0.7f);
        driver().tap(*at);
    }
    if (!director().hasEnded())
        wait(1.5f);
    EXPECT_TRUE(row.left(*this, *screen))
        << "still there after a tap at " << (at ? at->x : 0) << ' ' << (at ? at->y : 0);
}

INSTANTIATE_TEST_SUITE_P(Pictures, ScreensWithoutAPicture, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) {
                             std::string name = std::to_string(info.index) + "_" + info.param.gone;
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

namespace {

/// A game played on a copy of the art without the pictures named.
template <class Base>
class WithoutPictures : public Base {
protected:
    explicit WithoutPictures(std::vector<std::string> gone) : art(desktop::resourceFolder({}), std::move(gone))
    {
        this->options.resources = art.getFolder();
        for (const std::string& picture : art.getRemoved())
            this->allowMissing(picture);
    }

    drive::ThinnedArt art;
};

class RowsWithoutTheirPicture : public WithoutPictures<GameTest> {
protected:
    RowsWithoutTheirPicture()
        : WithoutPictures({"strategy/kuang2.png", "strategy/kuang3.png", "strategy/kuang4.png", "team/image2.png",
                           "mall/assignItemBg.png", "enhance/image2.png", "ladder/listItemBg.png", "mall/lan.png",
                           "mall/zi.png", "mall/cheng.png", "mall/shirtIcon.png", "mall/shortIcon.png", "mall/tiao.png",
                           "home/purple.png"})
    {
    }

    /// The rows do not overlap, and each holds what it carries.
    void expectApart(Node& screen)
    {
        const ListView* list = find<ListView>(&screen);
        ASSERT_TRUE(list);
        ASSERT_GT(list->getItems().size(), 2u);
        std::optional<Rect> above;
        for (const Widget* row : list->getItems()) {
            const Rect box = row->getBoundingBox();
            EXPECT_GT(box.size.height, 0);
            if (above) {
                EXPECT_LE(box.top(), above->bottom());
            }
            above = box;
            for (const Node* child : row->getChildren())
                EXPECT_TRUE(Rect({}, row->getContentSize()).contains(child->getPosition()));
        }
    }
};

} // namespace

TEST_F(RowsWithoutTheirPicture, KeepTheRoomOfWhatTheyCarry)
{
    signInVeteran();
    Node* tactics = open(StrategyLayer::create());
    wait(0.5f);
    shot("tactics");
    expectApart(*tactics);
    tactics->removeFromParent();

    Node* positions = open(ArrangeLayer::create());
    wait(0.5f);
    shot("positions");
    expectApart(*positions);
    // A row that is tapped is still found where its card is.
    tap("class:ArrangeLayer > class:SelectRoleWidget");
    expect("class:ArrangeLayer > image:team/icon2");
    positions->removeFromParent();

    // An offer's two trades keep their own lines, one above the other.
    Node* offers = open(AssignExchangeLayer::create(CardKind::Shirt));
    wait(0.5f);
    shot("offers");
    expectApart(*offers);
    const Node* forFragment = expect("class:AssignExchangeLayer > image=mall/bt_3.png#1");
    const Node* forFormula = expect("class:AssignExchangeLayer > image=mall/bt_1.png#1");
    EXPECT_GE(forFragment->getWorldBox().bottom(), forFormula->getWorldBox().top());
    // A row and its card's frame keep their pictures' rooms, and the name plate keeps to the frame's foot.
    EXPECT_EQ(forFragment->getParent()->getContentSize(), (Size{600, 140}));
    const Node* plate = expect("class:AssignExchangeLayer > image=mall/textBg.png#1");
    EXPECT_EQ(plate->getParent()->getContentSize(), (Size{108, 108}));
    EXPECT_LT(plate->getWorldBox().top(), plate->getParent()->getWorldBox().centre().y);
    offers->removeFromParent();

    // A training keeps its diamond button on the right of the manual one.
    Node* training = open(RoleEnhanceLayer::create(DataCenter::getInstance()->roleCards.front().get()));
    wait(0.5f);
    shot("training");
    expectApart(*training);
    // Its items keep their picture's room, which their pieces are placed in.
    const auto items = find<ListView>(training)->getItems();
    for (std::size_t item = 1; item < items.size(); ++item)
        EXPECT_EQ(items.at(item)->getContentSize(), (Size{600, 310})) << item;
    EXPECT_GT(expect("class:RoleEnhanceLayer > image=enhance/icon2.png#1")->getWorldBox().left(),
              expect("class:RoleEnhanceLayer > image=enhance/icon1.png#1")->getWorldBox().right());
    training->removeFromParent();

    // A good's buy button stands beside its frame.
    Node* goods = open(ScoreExchange::create());
    wait(0.5f);
    shot("goods");
    expectApart(*goods);
    const Rect frame = expect("class:ScoreExchange > image=ladder/exchangeItemBg.png#1")->getWorldBox();
    EXPECT_NEAR(expect("class:ScoreExchange > image=ladder/btn_exc1.png#1")->getWorldBox().centre().y, frame.centre().y,
                1);
    goods->removeFromParent();

    // An offer's count and button stay below the piece it offers, and a specific exchange's button below its icon.
    ASSERT_TRUE(open(ExchangeLayer::create()));
    wait(0.5f);
    shot("shelves");
    const Node* shorts = expect("class:ExchangeLayer > image=mall/short1.png");
    const Rect piece = shorts->getWorldBox();
    const Rect count = shorts->getParent()->getChildrenOf<Label>().front()->getWorldBox();
    const Rect buy = shorts->getParent()->getChildrenOf<Button>().front()->getWorldBox();
    EXPECT_LE(count.top(), piece.bottom());
    EXPECT_LE(buy.centre().y, count.bottom());
    EXPECT_NEAR(buy.centre().x, piece.centre().x, 1);
    // Every frame of the shelves, and each specific exchange's icon, keeps its picture's room.
    for (const char* piece : {"short1", "short2", "shirt1", "shirt2", "role1", "role2", "role3"})
        EXPECT_EQ(
            expect(std::string("class:ExchangeLayer > image=mall/") + piece + ".png")->getParent()->getContentSize(),
            (Size{108, 108}))
            << piece;
    const Node* shirtCaption = expect("class:ExchangeLayer > image=mall/shirtText.png");
    const Rect shirtIcon = shirtCaption->getParent()->getParent()->getWorldBox();
    EXPECT_EQ(shirtIcon.size, (Size{108, 108}));
    EXPECT_EQ(expect("class:ExchangeLayer > image=mall/shortText.png")->getParent()->getParent()->getContentSize(),
              (Size{108, 108}));
    EXPECT_LE(shirtCaption->getParent()->getWorldBox().top(), shirtIcon.bottom() + 1);
    // A shelf's heading keeps its indent from the screen's edge, on a strip of its picture's room.
    const Node* heading = expect("class:ExchangeLayer > text=球员");
    EXPECT_NEAR(heading->getWorldBox().left(), 12, 1);
    EXPECT_EQ(heading->getParent()->getContentSize(), (Size{640, 48}));
}

namespace {

class CupsWithoutTheirPicture : public WithoutPictures<StagesTest> {
protected:
    CupsWithoutTheirPicture() : WithoutPictures({"league/image1.png", "league/font1.png"}) {}
};

} // namespace

TEST_F(CupsWithoutTheirPicture, TheListStillScrollsToTheNextCup)
{
    signInVeteran();
    openPage("qgls");
    wait(1);
    const auto cup = [](int id) -> Widget* {
        ListView* list = find<ListView>();
        for (Widget* row : list ? list->getItems() : Vector<Widget>{})
            if (row->getTag() == id)
                return row;
        return nullptr;
    };
    ASSERT_TRUE(cup(1));
    tap(cup(1)->getWorldBox().centre());
    finishMatch();
    wait(1);
    shot("cups");
    ASSERT_EQ(store().leagueInfo.pass_id, 1);
    // The next cup's row stands at the top of the list, one margin below its edge.
    ASSERT_TRUE(cup(2));
    EXPECT_NEAR(find<ListView>()->getWorldBox().top() - cup(2)->getWorldBox().top(), 8, 2);
    // A locked row keeps its name where a row with its picture has it, beside the portrait.
    ASSERT_TRUE(cup(3));
    const Node* name = expect("text=" + store().leagueInfo.getItemById(3)->cup_name);
    EXPECT_NEAR(name->getWorldBox().left() - cup(3)->getWorldBox().left(), 130, 2);
    // Each row keeps its picture's room, on a ground of its level's shade for its white words, and the level's ribbon
    // keeps its room too and shows the level's name.
    for (int id : {1, 2, 3}) {
        EXPECT_EQ(cup(id)->getContentSize(), (Size{610, 120})) << id;
        EXPECT_EQ(cup(id)->getChildrenOf<ColorLayer>().size(), 1u) << id;
    }
    driver().scrollTo("text=一级联赛");
    shot("ribbon");
    const Widget* ribbon = find<ListView>()->getItems().front();
    EXPECT_EQ(ribbon->getContentSize(), (Size{400, 48}));
    EXPECT_EQ(expect("class:ListView > text=一级联赛")->getParent(), ribbon);
}

namespace {

class ShoesWithoutTheirFrames : public WithoutPictures<GameTest> {
protected:
    ShoesWithoutTheirFrames()
        : WithoutPictures({"home/green.png", "home/blue.png", "home/purple.png", "home/orange.png"})
    {
    }
};

} // namespace

TEST_F(ShoesWithoutTheirFrames, KeepTheirRoomWithTheButtonBelow)
{
    signInVeteran();
    tap("image=home/tab_mall.png");
    tap("image:mall/tab_evolve");
    settle();
    shot("shoes");
    const auto buttons = findAll<Button>(expect("class:EvolveShoesLayer"));
    int combinable = 0;
    for (const Button* button : buttons) {
        if (button->getShownPicture() != "mall/btn_evolve.png")
            continue;
        ++combinable;
        const Node& frame = *button->getParent();
        EXPECT_EQ(frame.getContentSize(), (Size{108, 108}));
        EXPECT_NEAR(button->getPosition().y, 54 - 114, 1);
    }
    EXPECT_GT(combinable, 0);
}

namespace {

class StripWithoutItsPicture : public WithoutPictures<MatchTest> {
protected:
    StripWithoutItsPicture() : WithoutPictures({"replay/skill/01.png"}) {}
};

} // namespace

TEST_F(StripWithoutItsPicture, KeepsItsFlashAndBurstUnderTheWindowsTop)
{
    open(ReplayLayer5::create(Match{.rounds = {{}, {}, {}}}.load()));
    const Node* flash = waitFor("image=replay/skill/02.png");
    ASSERT_TRUE(flash);
    const Node* burst = expect("image=replay/skill/03.png");
    shot("strip");
    // The strip hangs from the window's top with its picture's room, and the flash and the burst keep to its middle.
    const float top = windowSize().height;
    EXPECT_NEAR(flash->getWorldBox().centre().y, top - 90 + 20, 1);
    EXPECT_NEAR(burst->getWorldBox().centre().y, top - 90, 1);
    EXPECT_NEAR(burst->getWorldBox().centre().x, windowSize().width / 2, 1);
}

namespace {

class ServersWithoutTheirPicture : public WithoutPictures<HomeTest> {
protected:
    ServersWithoutTheirPicture() : WithoutPictures({"serverlist/btn_long.png"}) {}
};

} // namespace

TEST_F(ServersWithoutTheirPicture, KeepRowsThatCanBeTappedAndRead)
{
    logInAtPlatform();
    tap("image=start/btn_server.png");
    wait(0.5f);
    shot("servers");
    const ListView* list = find<ListView>(expect("class:ServerListLayer"));
    ASSERT_TRUE(list);
    ASSERT_GT(list->getItems().size(), 1u);
    int icons = 0;
    for (const Widget* row : list->getItems()) {
        EXPECT_NEAR(row->getWidth(), list->getWidth(), 1);
        EXPECT_GE(row->getHeight(), Widget::kFingerWidth);
        const Label* name = row->getChildrenOf<Label>().front();
        for (const ImageView* icon : row->getChildrenOf<ImageView>()) {
            ++icons;
            EXPECT_FALSE(icon->getBoundingBox().meets(name->getBoundingBox())) << name->getText();
        }
    }
    EXPECT_GT(icons, 0);
    // A row is tapped where it stands, and OK makes its server the current one.
    const Widget* last = list->getItems().at(1);
    const std::string chosen = last->getUserObject<ServerInfo>()->s_name;
    ASSERT_NE(store().currentServer->s_name, chosen);
    tap(last->getWorldBox().centre());
    tap("image=serverlist/btn_ok.png");
    waitForNo("class:ServerListLayer");
    EXPECT_EQ(store().currentServer->s_name, chosen);
}

namespace {

class FirstGiftWithoutItsPictures : public WithoutPictures<GameTest> {
protected:
    FirstGiftWithoutItsPictures() : WithoutPictures({"act_firstRecharge/bt01.png", "act_firstRecharge/bt03.png"}) {}
};

} // namespace

TEST_F(FirstGiftWithoutItsPictures, AClaimedGiftNoLongerOffersTheRecharge)
{
    signInVeteran();
    FirstPayLayout* page = open(FirstPayLayout::create());
    wait(0.5f);
    const auto* button = dynamic_cast<const Button*>(expect("text=充值领礼包"));
    ASSERT_TRUE(button);
    page->parseData("", "getFirstPayGift", Json::parse("{}"));
    EXPECT_EQ(button->getTitle(), "已领取");
    EXPECT_FALSE(button->isTouchEnabled());
}
