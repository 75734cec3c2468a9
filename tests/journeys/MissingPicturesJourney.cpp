// A new player on art that lacks some of its pictures, as art brought from elsewhere may.
#include "Classes/cards/RoleCardDetailLayer.h"
#include "Classes/cards/RoleEvolveLayer.h"
#include "Classes/core/SettingKeys.h"
#include "Classes/home/MainLayer.h"
#include "Classes/widgets/GuideLayer.h"
#include "desktop/Launch.h"
#include "engine/platform/TextInput.h"
#include "tests/Classes/cards/CardsTest.h"
#include "tests/Classes/stages/StagesTest.h"
#include "tests/support/ThinnedArt.h"

#include <set>

using namespace engine;

namespace {

/// A new role that follows the tutorial.
class GuidedPlay : public StagesTest {
protected:
    /// Does what the tutorial asks, and taps whatever covers the screen away.
    void play()
    {
        wait(0.5f);
        for (const char* screen : {"ReplayLayer5", "FormationLayer"})
            if (sees(std::string("class:") + screen))
                seen.insert(screen);
        if (sees("class:ReplayLayer5"))
            finishMatch(); // through the result screen
        else if (GuideLayer* guide = find<GuideLayer>(); guide && !sees("class:GetCardLayer"))
            follow(*guide);
        else
            tap({320, 140});
    }

    void follow(GuideLayer& guide)
    {
        wait(2.5f); // for the step's delay, its target and its words
        if (!sees("class:GuideLayer"))
            return;
        // The hole of a target without its picture may be a mere point; a tap there goes through.
        ASSERT_FALSE(guide.isWaitingForTarget()) << guide.getGuide().name << " waits for its target";
        tap(guide.getTouchRect().centre());
    }

    std::set<std::string> seen;
};

class MissingPicturesJourney : public GuidedPlay {
protected:
    MissingPicturesJourney() : art(desktop::resourceFolder({}), {.percent = 20, .keepSignIn = true}, kArtSeed)
    {
        options.resources = art.getFolder();
        allowMissing("*");
    }

    static constexpr std::uint32_t kArtSeed = 5;
    drive::ThinnedArt art;
};

/// The bar under the team's card list, which the tutorial's first world sends a player from, is missing.
class TutorialWithoutTheListBar : public GuidedPlay {
protected:
    TutorialWithoutTheListBar() : art(desktop::resourceFolder({}), {"replace/bottomBarBg.png"})
    {
        options.resources = art.getFolder();
        allowMissing("replace/bottomBarBg.png");
    }

    drive::ThinnedArt art;
};

} // namespace

TEST_F(MissingPicturesJourney, ANewRoleFollowsTheGuidesThroughAMatchToTheTeam)
{
    ASSERT_GT(std::ssize(art.getRemoved()), art.getPictureCount() / 6);
    signInFresh(true);
    for (int move = 0; move < 60 && !seen.contains("FormationLayer") && !HasFatalFailure(); ++move)
        play();
    EXPECT_EQ(seen, (std::set<std::string>{"ReplayLayer5", "FormationLayer"}));
    shot("team");
}

TEST_F(TutorialWithoutTheListBar, PutsTheNewPlayerInTheTeamAndLevelsHimUp)
{
    signInFresh(true);
    // The levelling screen sends from the same bar as the team's list.
    const auto sent = [this](const char* path) { return !server().requests(path).empty(); };
    for (int move = 0; move < 120 && !sent(kPlayers.trainPath) && !HasFatalFailure(); ++move)
        play();
    EXPECT_TRUE(sent("/card/roleCardPosReplace")) << "the tutorial did not get the new player into the team";
    EXPECT_TRUE(sent(kPlayers.trainPath)) << "the tutorial did not level the new player up";
}

namespace {

class RoomsWithoutAPicture;
using Check = std::function<bool(RoomsWithoutAPicture&)>;

/// The skill-movie switch of the settings popup, after its close and gift-code buttons.
constexpr char kMovieSwitch[] = "class:SettingLayer > class:Button#3";

/// A button of the screen, and what tells that a tap on it did what it does with all the art.
struct Press {
    std::string button;
    Check done;
};

/// With the pictures `gone`, `open` brings a veteran to a screen. Each press is tried on the screen opened afresh: its
/// button lies whole in the window, and a tap on it does what it does with all the art. The words that the targets
/// `backed` show keep the ground that the missing picture gave them.
struct Room {
    std::vector<std::string> gone;
    std::function<void(RoomsWithoutAPicture&)> open;
    std::vector<Press> presses;
    std::vector<std::string> backed = {};
    /// What else the missing picture's room keeps in place, before any tap.
    Check shaped = [](auto&) { return true; };
};

/// One press of one room.
struct Trial {
    const Room* room;
    std::size_t press;
};

void PrintTo(const Trial& trial, std::ostream* out)
{
    *out << trial.room->presses[trial.press].button << " without " << trial.room->gone.front();
}

class RoomsWithoutAPicture : public CardsTest, public testing::WithParamInterface<Trial> {
protected:
    RoomsWithoutAPicture() : art(desktop::resourceFolder({}), GetParam().room->gone)
    {
        options.resources = art.getFolder();
        for (const std::string& picture : GetParam().room->gone)
            allowMissing(picture);
    }

    drive::ThinnedArt art;

public:
    using CardsTest::cellOf;
    using CardsTest::give;
    using CardsTest::idle;
    using CardsTest::openBag;
    using CardsTest::pick;
    using CardsTest::slotOf;

    void openDetail(const Card* card)
    {
        openBag("role");
        pick(cellOf(card));
        tap("image:package/info01");
    }

    void openEvolve()
    {
        give(kPlayers.blue);
        openDetail(idle(kPlayers.blue));
        tap("image=team/btn_evolve.png");
    }

    /// Ticks the sale's first card, which is green and sells without asking.
    void openSale()
    {
        openBag("role");
        tap("image=package/plcs01.png");
        tap("class:SellRoleCardLayer > class:SelectRoleWidget");
    }

    /// Scrolled to the offer with the button.
    void openShop(const std::string& button)
    {
        tap("image=home/tab_mall.png");
        waitFor(button);
        driver().scrollTo(button);
    }

    void openExchange()
    {
        tap("image=home/tab_mall.png");
        tap("image:mall/tab_exchange");
        settle();
    }

    bool asked(const std::string& path) { return !server().requests(path).empty(); }

    /// A player card of the catalogue, which the player does not own.
    Ref<RoleCard> catalogueCard;
};

Check opens(std::string screen)
{
    return [screen](RoomsWithoutAPicture&) { return GameTest::sees("class:" + screen); };
}

Check asks(std::string path)
{
    return [path](RoomsWithoutAPicture& test) { return test.asked(path); };
}

Check shows(std::string words)
{
    return [words](RoomsWithoutAPicture&) { return GameTest::sees("text=" + words); };
}

/// An opaque backing inside the screen covers the node: what lies beneath the screen stays hidden behind it.
Check hides(std::string screen, std::string covered)
{
    return [screen, covered](RoomsWithoutAPicture& test) {
        const Rect box = test.expect(covered)->getWorldBox();
        return std::ranges::any_of(GameTest::findAll<ColorLayer>(test.expect("class:" + screen)),
                                   [&](ColorLayer* ground) {
                                       const Rect backing = ground->getWorldBox();
                                       return ground->getOpacity() == 255 && backing.contains(box.origin) &&
                                              backing.contains({box.right(), box.top()});
                                   });
    };
}

/// Every cell of the kind keeps the room of its frame.
Check framed(std::string cell)
{
    return [cell](auto&) {
        const auto cells = drive::Target("class:" + cell).findAll();
        return !cells.empty() && std::ranges::all_of(cells, [](const Node* each) {
            return each->getContentSize() == Size{108, 108};
        });
    };
}

/// Taps the tab of the main scene's bar.
std::function<void(RoomsWithoutAPicture&)> mainTab(std::string name)
{
    return [name](RoomsWithoutAPicture& test) { test.tap("image:home/tab_" + name); };
}

/// Taps a button of the arena's page.
std::function<void(RoomsWithoutAPicture&)> arenaButton(std::string button)
{
    return [button](RoomsWithoutAPicture& test) {
        test.tap("image:home/tab_ladder");
        test.tap(button);
    };
}

/// The panel's close button, which takes it away.
Press closing(std::string panel)
{
    return {"class:" + panel + " > image:signin/gb01", [panel](auto&) { return !GameTest::sees("class:" + panel); }};
}

/// The main scene's tabs other than home, and the page that each opens.
std::vector<Press> tabsOfTheBar()
{
    return {{"image=home/tab_team.png", opens("FormationLayer")},
            {"image=home/tab_battle.png", opens("BattleLayer")},
            {"image=home/tab_ladder.png", opens("VentureLayer")},
            {"image=home/tab_activity.png", opens("ActivityLayer")},
            {"image=home/tab_mall.png", opens("MallLayer")}};
}

/// The bag's four tabs, and their pages.
std::vector<Press> tabsOfTheBag(const char* inside)
{
    const std::string tab = std::string("class:PackageLayer > class:Tab > ") + inside;
    return {{tab + "#1", opens("RoleListLayer")},
            {tab + "#2", opens("ClothesListLayer")},
            {tab + "#3", opens("ShoesListLayer")},
            {tab + "#4", opens("ItemListLayer")}};
}

/// Without the picture, the shop's button does what it does.
Room offer(std::string gone, std::string button, std::string path)
{
    return {{std::move(gone)},
            [button](RoomsWithoutAPicture& test) { test.openShop(button); },
            {{button, asks(std::move(path))}}};
}

const Room kRooms[] = {
    // The main scene's bar, and each of its tabs.
    {{"home/tabBg.png"}, [](auto&) {}, tabsOfTheBar()},
    {{"home/tabBg.png"}, mainTab("team"), {{"image=home/tab_home.png", opens("HomeLayer")}}},
    {{"home/tab_home.png"}, mainTab("team"), {{"text=主页", opens("HomeLayer")}}},
    {{"home/tab_battle.png"}, [](auto&) {}, {{"text=比赛", opens("BattleLayer")}}},
    {{"home/tab_ladder.png"}, [](auto&) {}, {{"text=竞技场", opens("VentureLayer")}}},
    {{"home/tab_activity.png"}, [](auto&) {}, {{"text=活动", opens("ActivityLayer")}}},
    {{"home/tab_mall.png"}, [](auto&) {}, {{"text=商城", opens("MallLayer")}}},
    // The team's list for a position, and the tutorial's first world, send from the same bar.
    {{"replace/bottomBarBg.png"},
     [](auto& test) {
         MainLayer::current()->showTeamInfo(0);
         test.tap("image:btn_replace");
         test.pick(test.cellOf(test.idle(kPlayers.blue)));
     },
     {{"image=replace/th01.png", asks("/card/roleCardPosReplace")},
      {"image=replace/xq01.png", opens("ReplaceRoleLayer > class:RoleCardDetailLayer")}}},
    // The card's detail, for a card outside the team, one in it, a shirt and one from the catalogue.
    {{"detail/bottomBarBg.png"},
     [](auto& test) { test.openDetail(test.idle(kPlayers.blue)); },
     {{"image=team/btn_train.png", opens("RoleTrainLayer")},
      {"image=team/btn_enhance.png", opens("RoleEnhanceLayer")},
      {"image=team/btn_evolve.png", opens("RoleEvolveLayer")}}},
    {{"detail/bottomBarBg.png"},
     [](auto& test) { test.openDetail(DataCenter::getInstance()->getRoleByPos(1)); },
     {{"class:RoleCardDetailLayer > image=team/btn_replace.png", opens("ReplaceRoleLayer")}}},
    {{"detail/bottomBarBg.png"},
     [](auto& test) {
         const RoleCard* wearer = DataCenter::getInstance()->getRoleByPos(1);
         MainLayer::current()->showTeamInfo(0);
         test.tap(
             test.slotOf(DataCenter::getInstance()->getCardById(CardKind::Shirt, wearer->wornId(CardKind::Shirt))));
     },
     {{"class:ShirtCardDetailLayer > image=team/btn_replace.png", opens("ReplaceShirtLayer")},
      {"image=team/btn_evolve.png", opens("ShirtEvolveLayer")},
      {"image=team/btn_train.png", opens("ShirtTrainLayer")},
      // The team wears no blue shirt, the only kind that compounds.
      {"image=team/compound1.png", shows("目前只有蓝色普通球队队服可以合成")}}},
    {{"detail/bottomBarBg.png"},
     [](auto& test) {
         test.catalogueCard = makeRef<RoleCard>(*DataCenter::getInstance()->getRoleByPos(1));
         test.catalogueCard->id = 0;
         test.open(RoleCardDetailLayer::create(test.catalogueCard.get()));
     },
     {{"image=detail/gb01.png", [](auto&) { return !GameTest::sees("class:RoleCardDetailLayer"); }}}},
    // The team screen spaces its buttons by the first one's size.
    {{"team/btn_train.png"},
     [](auto& test) { test.tap("image:home/tab_team"); },
     {{"class:FormationLayer > text=升级", opens("RoleTrainLayer")},
      {"class:FormationLayer > image=team/btn_enhance.png", opens("RoleEnhanceLayer")},
      {"class:FormationLayer > image=team/btn_evolve.png", opens("RoleEvolveLayer")},
      {"class:FormationLayer > image=team/btn_replace.png", opens("ReplaceRoleLayer")}}},
    {{"team/btn_train.png"},
     [](auto& test) { test.openDetail(test.idle(kPlayers.blue)); },
     {{"class:RoleCardDetailLayer > text=升级", opens("RoleTrainLayer")}}},
    // The star upgrade.
    {{"evolve/opBg.png"},
     [](auto& test) { test.openEvolve(); },
     {{"image=evolve/tj01.png", opens("RoleEvolveSelectLayer")},
      {"image=evolve/bt01.png", shows("需要材料卡才能进化")}},
     {"text:1张蓝色0星"}},
    {{"evolve/tj01.png"},
     [](auto& test) { test.openEvolve(); },
     {{"class:RoleEvolveLayer > text=+",
       [](auto& test) {
           // The chosen card's picture fills the slot as it fills the slot's picture.
           test.tap("class:RoleEvolveSelectLayer > class:SelectRoleWidget");
           test.tap("class:RoleEvolveSelectLayer > image=replace/xz01.png");
           for (Button* slot : GameTest::findAll<Button>(GameTest::find<RoleEvolveLayer>()))
               if (slot->getTitle() == "+" && !slot->getChildrenOf<Sprite>().empty())
                   return std::abs(slot->getChildrenOf<Sprite>().front()->getBoundingBox().size.width - (96 - 16)) < 1;
           return false;
       }}}},
    {{"evolve/bt01.png"},
     [](auto& test) { test.openEvolve(); },
     {{"class:RoleEvolveLayer > text=爆发", shows("需要材料卡才能进化")}}},
    // The arena: its bottom bar, its standing, its rows and its buttons.
    {{"ladder/bottomBg.png"},
     mainTab("ladder"),
     {{"image=ladder/btn_rankList.png", opens("RankListLayer")},
      {"image=ladder/btn_rule.png", opens("RankRuleLayer")},
      {"image=ladder/btn_buy.png", shows("是否花费50钻石购买10次挑战机会？")}},
     {"text=今日剩余挑战次数", "text=还可额外购买"}},
    {{"ladder/bg.png"}, mainTab("ladder"), {{"image=ladder/exchange1.png", opens("ScoreExchange")}}, {"text=积 分"}},
    {{"ladder/itemBg.png"},
     mainTab("ladder"),
     {{"image=ladder/btn_challenge.png", asks("/arena/arenaFight")},
      {"image=ladder/btn_place.png", [](auto&) { return !GameTest::sees("text=千名之外"); }},
      {"class:LadderWidget", opens("PlayerInfoLayer")}}},
    // A match is played over the screen that started it.
    {{"replay/repBg.jpg"},
     mainTab("ladder"),
     {{"image=ladder/btn_challenge.png#1", hides("ReplayLayer5", "class:VentureLayer")}}},
    {{"ladder/btn_rankList.png", "ladder/btn_buy.png", "ladder/exchange1.png", "ladder/btn_challenge.png"},
     mainTab("ladder"),
     {{"text=排行榜", opens("RankListLayer")},
      {"text=购买", shows("是否花费50钻石购买10次挑战机会？")},
      {"text=积分兑换", opens("ScoreExchange")},
      {"text=挑战", asks("/arena/arenaFight")}}},
    // The points exchange.
    {{"ladder/popupBg.png"},
     [](auto& test) {
         test.tap("image:home/tab_ladder");
         test.tap("image=ladder/exchange1.png");
     },
     {{"image=ladder/btn_exc1.png#1", asks("/points/pointsExchange")},
      {"image=ladder/btn_exc1.png#8", asks("/points/pointsExchange")},
      {"class:ScoreExchange > image:signin/gb01", [](auto&) { return !GameTest::sees("class:ScoreExchange"); }}}},
    {{"ladder/listItemBg.png"},
     [](auto& test) {
         test.tap("image:home/tab_ladder");
         test.tap("image=ladder/exchange1.png");
     },
     {{"image=ladder/btn_exc1.png#1", asks("/points/pointsExchange")}},
     {},
     [](auto& test) {
         // A row keeps its picture's room, so that the goods stand where they stand on it.
         return test.expect("image=ladder/btn_exc1.png#1")->getParent()->getContentSize() == Size{576, 136};
     }},
    // Words stand in for the words and numbers of pictures: the exchange's goods and points, the medals' ranks and the
    // rules' ranges of ranks.
    {{"ladder/item1.png", "ladder/text.png", "ladder/titleText.png"},
     arenaButton("image=ladder/exchange1.png"),
     {{"image=ladder/btn_exc1.png#1", asks("/points/pointsExchange")}},
     {},
     [](auto&) {
         return GameTest::sees("class:ScoreExchange > text=体力60") &&
                GameTest::sees("class:ScoreExchange > text=所需积分") &&
                GameTest::sees("class:ScoreExchange > text=我的积分");
     }},
    {{"ranklist/1.png", "ranklist/2.png"},
     arenaButton("image=ladder/btn_rankList.png"),
     {closing("RankListLayer")},
     {},
     [](auto&) {
         return GameTest::sees("class:RankListWidget#1 > text=1") && GameTest::sees("class:RankListWidget#2 > text=2");
     }},
    {{"rankrule/1.png", "rankrule/4.png"},
     arenaButton("image=ladder/btn_rule.png"),
     {closing("RankRuleLayer")},
     {},
     [](auto&) {
         return GameTest::sees("class:RankRuleLayer > text=第1名") && GameTest::sees("class:RankRuleLayer > text=4-10名");
     }},
    {{"ladder/titleBg.png"},
     [](auto& test) {
         test.tap("image:home/tab_ladder");
         test.tap("image=ladder/exchange1.png");
     },
     {{"class:ScoreExchange > image:signin/gb01", [](auto&) { return !GameTest::sees("class:ScoreExchange"); }}},
     {},
     [](auto& test) {
         return test.expect("class:ScoreExchange > image=ladder/titleText.png")->getParent()->getContentSize() ==
                Size{600, 76};
     }},
    // The bag and its strip, and the bulk sale.
    {{"album/bg.png"},
     [](auto& test) { test.openBag("role"); },
     {{"image=package/plcs01.png", opens("SellRoleCardLayer")},
      {"class:RoleListLayer > class:SelectRoleWidget", opens("MenuLayer")}},
     {"text=出售此卡获得"}},
    {{"album/bg.png"},
     [](auto& test) { test.openSale(); },
     {{"image=package/cs01.png", asks("/card/roleCardSell")}},
     {"text:出售卡牌"}},
    {{"package/cs01.png"}, [](auto& test) { test.openSale(); }, {{"text=出售", asks("/card/roleCardSell")}}},
    {{"package/checkAll1.png"},
     [](auto& test) {
         test.openBag("role");
         test.tap("image=package/plcs01.png");
     },
     {{"class:SellRoleCardLayer > text=全选",
       [](auto&) { return GameTest::sees("text:出售卡牌") && !GameTest::sees("text=出售卡牌0张  获得"); }}}},
    // The bag's tabs, without the bar's picture, their frames or their titles.
    {{"instance/tabBg.png"}, [](auto& test) { test.tap("image=home/btn_bag.png"); }, tabsOfTheBag("class:ImageView")},
    {{"instance/tab3.png", "instance/tab4.png"},
     [](auto& test) { test.tap("image=home/btn_bag.png"); },
     tabsOfTheBag("class:ImageView")},
    {{"package/clothes.png"},
     [](auto& test) { test.tap("image=home/btn_bag.png"); },
     {{"class:PackageLayer > text=服装", opens("ClothesListLayer")}}},
    {{"package/role.png", "package/shoes.png", "package/dj.png"},
     [](auto& test) { test.tap("image=home/btn_bag.png"); },
     {{"class:PackageLayer > text=球鞋", opens("ShoesListLayer")},
      {"class:PackageLayer > text=道具", opens("ItemListLayer")},
      {"class:PackageLayer > text=球员",
       [](auto& test) {
           test.tap("class:PackageLayer > text=道具");
           test.tap("class:PackageLayer > text=球员");
           return GameTest::sees("class:RoleListLayer");
       }}}},
    // The album, on its ground and in its cells' frames, and the bag on its ground.
    {{"package/bg2.jpg"},
     [](auto& test) { test.tap("image=home/btn_album.png"); },
     {{"class:SelectWidget_roleAlbum#1", asks("/card/roleCardDetail")}},
     {},
     hides("AlbumLayer", "class:HomeLayer")},
    {{"home/green.png", "home/blue.png", "home/orange.png"},
     [](auto& test) { test.tap("image=home/btn_album.png"); },
     {{"class:SelectWidget_roleAlbum#1", asks("/card/roleCardDetail")}},
     {},
     framed("SelectWidget_roleAlbum")},
    {{"home/green.png", "home/blue.png", "home/orange.png"},
     [](auto& test) {
         test.tap("image=home/btn_album.png");
         test.tap("image=package/shoes.png");
     },
     {{"class:SelectWidget_shoesAlbum#1", opens("ShoeDetailLayer")}},
     {},
     framed("SelectWidget_shoesAlbum")},
    {{"package/bg.jpg"},
     [](auto& test) { test.openBag("role"); },
     {{"class:RoleListLayer > class:SelectRoleWidget", opens("MenuLayer")}},
     {},
     hides("PackageLayer", "class:RoleListLayer > class:SelectRoleList")},
    // A card's detail and the bulk sale lie over the bag, on grounds of their own.
    {{"signin/bg.png"},
     [](auto& test) { test.openDetail(test.idle(kPlayers.blue)); },
     {{"image=team/btn_train.png", opens("RoleTrainLayer")}},
     {},
     hides("RoleCardDetailLayer", "class:RoleListLayer > class:SelectRoleList")},
    {{"replace/bg.png"},
     [](auto& test) { test.openSale(); },
     {{"image=package/cs01.png", asks("/card/roleCardSell")}},
     {},
     hides("SellRoleCardLayer", "class:RoleListLayer > class:SelectRoleList")},
    // The mail, with and without rewards.
    {{"message/t1.png"},
     [](auto& test) { test.tap("image=home/btn_msg.png"); },
     {{"image=message/lj.png", asks("/act/emailAward")},
      {"class:MailWidget#2", [](auto& test) { return !test.asked("/act/emailAward"); }},
      {"class:MailWidget#3", [](auto& test) { return !test.asked("/act/emailAward"); }}}},
    {{"message/t3.png"},
     [](auto& test) { test.tap("image=home/btn_msg.png"); },
     {{"class:MailWidget#1", asks("/act/emailAward")}}},
    // The shop's offers, without their panels, and their buttons without their pictures.
    offer("mall/czBg.png", "image=mall/cz01.png", "/shop/drawTenTimes"),
    offer("mall/cz01.png", "text=超值10连抽", "/shop/drawTenTimes"),
    offer("mall/roleBox.png", "image=mall/btn_role1.png", "/shop/roleBox"),
    offer("mall/shirtBox.png", "image=mall/shirtBox2.png", "/shop/eqBox"),
    offer("mall/shortBox.png", "image=mall/shortBox1.png", "/shop/eqBox"),
    {{"mall/shirtBox2.png", "mall/shortBox1.png"},
     [](auto& test) { test.openShop("text=球裤宝箱"); },
     {{"text=球衣宝箱", asks("/shop/eqBox")}, {"text=球裤宝箱", asks("/shop/eqBox")}}},
    {{"mall/qxbg.png"},
     [](auto& test) { test.openShop("image=mall/icon2.png"); },
     {{"image=mall/cyc01.png", asks("/shop/drawShoes")}, {"image=mall/icon2.png", asks("/shop/coinExc")}}},
    offer("mall/icon2.png", "text=兑换", "/shop/coinExc"),
    // The fragment exchange without its shelves' frames, and the specific exchange without its rows and card frames.
    {{"mall/lan.png", "mall/zi.png", "mall/cheng.png", "mall/shirtIcon.png", "mall/shortIcon.png"},
     [](auto& test) { test.openExchange(); },
     {{"image=mall/lan01.png#1", asks("/card/exchange")},
      {"class:ExchangeLayer > image=mall/bt_3.png#2", opens("AssignExchangeLayer")}}},
    {{"mall/assignItemBg.png", "home/purple.png"},
     [](auto& test) {
         test.openExchange();
         test.tap("class:ExchangeLayer > image=mall/bt_3.png#1");
     },
     {{"class:AssignExchangeLayer > image=mall/bt_3.png#1", asks("/frag/excFrag")},
      {"class:AssignExchangeLayer > image=mall/bt_1.png#1", asks("/frag/excFormula")}}},
    offer("mall/image2.png", "image=mall/btn_buy.png", "/shop/buySkipFight"),
    offer("mall/btn_buy.png", "text=购买", "/shop/buySkipFight"),
    // Words and a drawn disc stand in for the words and marks of pictures: the draws left to a purple card, the VIP
    // marks of the headers and of the VIP screen, the red dots of the buttons and tabs, and the battle tab's flame.
    {{"mall/t2.png"},
     [](auto& test) { test.openShop("image=mall/cz01.png"); },
     {{"image=mall/cz01.png", asks("/shop/drawTenTimes")}},
     {},
     [](auto&) {
         return GameTest::sees(format("text=再买 %d 次必得紫色卡牌", DataCenter::getInstance()->selfInfo->draw_left));
     }},
    {{"home/vip.png", "home/vipNumbers.png"},
     [](auto&) {},
     {{"image=home/btn_vip.png", opens("VipLayer")}},
     {},
     [](auto&) {
         return GameTest::sees("class:TopInfo > text=VIP") &&
                GameTest::sees(format("class:TopInfo > text=%d", DataCenter::getInstance()->selfInfo->vip_level));
     }},
    {{"home/vip.png", "home/vipNumbers.png"},
     [](auto& test) { test.openShop("image=mall/cz01.png"); },
     {{"image=mall/cz01.png", asks("/shop/drawTenTimes")}},
     {},
     [](auto&) {
         return GameTest::sees("class:MallTopInfo > text=VIP") &&
                GameTest::sees(format("class:MallTopInfo > text=%d", DataCenter::getInstance()->selfInfo->vip_level));
     }},
    {{"fonts/number.fnt.png", "vipAward/3.png", "vipAward/4.png"},
     [](auto& test) { test.tap("image=home/btn_vip.png"); },
     {{"class:VipLayer > image:signin/gb01", [](auto&) { return !GameTest::sees("class:VipLayer"); }}},
     {},
     [](auto& test) {
         // In the system's font, which needs no picture.
         return as<Label>(test.expect("text=vip 3")) && as<Label>(test.expect("text=vip 4"));
     }},
    {{"home/notice3.png", "home/notice1.png", "home/notice2.png"},
     [](auto&) {},
     {{"image=home/btn_msg.png", opens("MailLayer")}},
     {},
     [](auto& test) {
         // The mail's count, the VIP gifts and the bottom bar's tabs each have a dot due, and the battle tab its flame.
         return !GameTest::findAll<DrawNode>(test.expect("image=home/btn_msg.png")).empty() &&
                !GameTest::findAll<DrawNode>(test.expect("image=home/btn_vip.png")).empty() &&
                !GameTest::findAll<DrawNode>(test.expect("class:BottomBar")).empty() &&
                !GameTest::findAll<DrawNode>(test.expect("image=home/tab_battle.png")).empty();
     }},
    {{"recharge/first.png"},
     [](auto& test) {
         test.tap("image=home/btn_vip.png");
         test.tap("image:vipAward/cz01");
     },
     {{"image=recharge/30-1.png", shows("确定花费30元购买300钻石?")}},
     {},
     [](auto&) { return GameTest::count("class:RechargeLayer > text=首充翻倍") == 3; }},
    // The settings popup. The switch shows its state by where its knob lies, between the words on either side of it,
    // which stay alone.
    {{"setting/on.png", "setting/off.png"},
     [](auto& test) { test.tap("image=home/btn_set.png"); },
     {{kMovieSwitch,
       [](auto& test) {
           Node* movieSwitch = test.expect(kMovieSwitch);
           const auto look = GameTest::findAll<ColorLayer>(movieSwitch);
           const bool knobAtOff =
               look.size() == 2 && look[1]->getWorldBox().centre().x < movieSwitch->getWorldBox().centre().x;
           return !settings().getBool(setting::kShowSkillMovies, true) && knobAtOff &&
                  GameTest::count("class:SettingLayer > text=关") == 1 &&
                  GameTest::count("class:SettingLayer > text=开") == 1;
       }}}},
    {{"setting/shuru.png"},
     [](auto& test) { test.tap("image=home/btn_set.png"); },
     {{"class:SettingLayer > class:EditBox", [](auto&) { return textInput::focused(); }}}},
    {{"setting/yy02.png", "setting/yy01.png", "setting/yx02.png", "setting/yx01.png"},
     [](auto& test) { test.tap("image=home/btn_set.png"); },
     {{"class:SettingLayer > class:CheckBox#1",
       [](auto&) {
           return !settings().getBool(setting::kMusic, true) && GameTest::sees("class:CheckBox > text=音乐关") &&
                  GameTest::sees("class:CheckBox > text=音效开");
       }},
      {"class:SettingLayer > class:CheckBox#2",
       [](auto&) {
           return !settings().getBool(setting::kEffects, true) && GameTest::sees("class:CheckBox > text=音效关");
       }}}},
};

std::vector<Trial> allTrials()
{
    std::vector<Trial> trials;
    for (const Room& room : kRooms)
        for (std::size_t press = 0; press < room.presses.size(); ++press)
            trials.push_back({&room, press});
    return trials;
}

bool wholeOnScreen(const Rect& box)
{
    // The main scene's tabs stand this far below the window's foot, with all the art too.
    constexpr float kSlack = 4;
    const Size window = windowSize();
    const Rect reach{{-kSlack, -kSlack}, {window.width + 2 * kSlack, window.height + 2 * kSlack}};
    return !box.isEmpty() && reach.contains(box.origin) && reach.contains({box.right(), box.top()});
}

/// Whether an opaque backing lies under the words' middle, among the children of the nodes that hold them.
bool onBacking(const Node& words)
{
    const Vec2 middle = words.getWorldBox().centre();
    for (const Node* holder = words.getParent(); holder; holder = holder->getParent())
        for (const ColorLayer* backing : holder->getChildrenOf<ColorLayer>())
            if (backing->getOpacity() == 255 && backing->getWorldBox().contains(middle))
                return true;
    return false;
}

} // namespace

TEST_P(RoomsWithoutAPicture, KeepTheirButtonsOnTheScreenAndWorking)
{
    const Room& room = *GetParam().room;
    const Press& press = room.presses[GetParam().press];
    room.open(*this);
    settle();
    wait(1); // for popups to grow to their size
    shot("open");
    if (GetParam().press == 0) {
        for (const std::string& words : room.backed)
            EXPECT_TRUE(onBacking(*expect(words))) << words << " lie on what is beneath";
        EXPECT_TRUE(room.shaped(*this));
    }
    const Node* node = waitFor(press.button);
    ASSERT_TRUE(node) << press.button;
    driver().scrollTo(press.button); // a list's row may lie below its foot
    const Rect box = node->getWorldBox();
    EXPECT_TRUE(wholeOnScreen(box)) << press.button << " lies at " << box.left() << ' ' << box.bottom() << ", "
                                    << box.size.width << " by " << box.size.height;
    tap(press.button);
    settle();
    EXPECT_TRUE(press.done(*this)) << press.button;
}

INSTANTIATE_TEST_SUITE_P(Pictures, RoomsWithoutAPicture, testing::ValuesIn(allTrials()),
                         [](const testing::TestParamInfo<Trial>& info) {
                             const Room& room = *info.param.room;
                             std::string name = std::to_string(&room - std::begin(kRooms)) + "_" + room.gone.front() +
                                                "_" + std::to_string(info.param.press);
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

namespace {

class ScreensOverAnother;

/// With the picture `gone`, `open` lays a screen or popup of the class over another screen. Within `room`, where the
/// picture would lie, the screen beneath must not show.
struct Cover {
    const char* gone;
    std::function<void(ScreensOverAnother&)> open;
    std::string screen;
    std::function<Rect(Node& screen)> room;
};

void PrintTo(const Cover& cover, std::ostream* out)
{
    *out << cover.screen << " without " << cover.gone;
}

class ScreensOverAnother : public StagesTest, public testing::WithParamInterface<Cover> {
protected:
    ScreensOverAnother() : art(desktop::resourceFolder({}), {GetParam().gone})
    {
        options.resources = art.getFolder();
        allowMissing(GetParam().gone);
    }

    void SetUp() override
    {
        StagesTest::SetUp();
        signInVeteran();
    }

    drive::ThinnedArt art;

public:
    using StagesTest::openSection;
};

/// Whether an opaque backing inside the screen, which is drawn over all that the screen lies over, fills the room.
bool filled(Node& screen, const Rect& room)
{
    const Rect inside = room.intersection({{}, windowSize()});
    return std::ranges::any_of(GameTest::findAll<ColorLayer>(&screen), [&](const ColorLayer* backing) {
        for (const Node* node = backing; node != screen.getParent(); node = node->getParent())
            if (node->getOpacity() != 255)
                return false;
        const Rect box = backing->getWorldBox();
        return box.contains(inside.origin) && box.contains({inside.right(), inside.top()});
    });
}

/// The screen covers the window.
Rect wholeWindow(Node&)
{
    return {{}, windowSize()};
}

/// The screen is the node that shows the picture.
Rect itself(Node& screen)
{
    return screen.getWorldBox();
}

/// The room of the node that the screen lays its missing picture on, which has the picture's room.
std::function<Rect(Node&)> groundOf(std::string gone)
{
    return [gone](Node& screen) {
        const std::optional<Size> room = textures::roomOf(gone);
        for (Node* node : GameTest::findAll<Node>(&screen))
            if (!as<ColorLayer>(node) && room && node->getContentSize() == *room)
                return node->getWorldBox();
        return Rect{};
    };
}

std::function<void(ScreensOverAnother&)> tapping(std::vector<std::string> targets)
{
    return [targets](ScreensOverAnother& test) {
        for (const std::string& target : targets)
            test.tap(target);
    };
}

const Cover kCovers[] = {
    {"recharge/bg.png", tapping({"image:home/btn_vip"}), "VipLayer", wholeWindow},
    {"recharge/bg.png", tapping({"image:home/btn_vip", "image:vipAward/cz01"}), "RechargeLayer", wholeWindow},
    {"notice/bg.png", tapping({"image:home/btn_set"}), "SettingLayer", groundOf("notice/bg.png")},
    {"talk/bg.png", [](auto& test) { test.driver().back(); }, "DialogLayer", groundOf("talk/bg.png")},
    // A touch on the header's middle, between its numbers.
    {"home/tipBg.png",
     [](auto& test) {
         test.tap({320, 1050});
     },
     "PowerTipLayer", groundOf("home/tipBg.png")},
    {"result/image1.png",
     [](auto& test) {
         test.openSection(1);
         test.tap("class:TaskWidget#1 > class:Button");
         while (GameTest::sees("class:TalkLayer"))
             test.tap({320, 568});
         test.waitFor("class:ResultLayer", 300);
     },
     "ResultLayer", groundOf("result/image1.png")},
    {"ladder/popupBg.png", tapping({"image:home/tab_ladder", "image=ladder/exchange1.png"}), "ScoreExchange",
     groundOf("ladder/popupBg.png")},
    // The main scene's ticker and bar, over the VIP screen.
    {"home/msgBg.png", tapping({"image:home/btn_vip"}), "TopMessage", itself},
    {"home/tabBg.png", tapping({"image:home/btn_vip"}), "BottomBar", itself},
    // A page's title strip, over the home.
    {"signin/titleBg.png", tapping({"image=home/btn_daily.png"}), "SignInLayer", groundOf("signin/titleBg.png")},
};

} // namespace

TEST_P(ScreensOverAnother, HideItWithinTheirRoom)
{
    const Cover& cover = GetParam();
    cover.open(*this);
    settle();
    wait(1.5f); // for popups to grow to their size
    Node& screen = *expect("class:" + cover.screen);
    const Rect room = cover.room(screen);
    ASSERT_FALSE(room.isEmpty()) << cover.screen << " has no room for " << cover.gone;
    EXPECT_TRUE(filled(screen, room)) << "what lies beneath " << cover.screen << " shows through it";
}

INSTANTIATE_TEST_SUITE_P(Pictures, ScreensOverAnother, testing::ValuesIn(kCovers),
                         [](const testing::TestParamInfo<Cover>& info) {
                             std::string name = info.param.screen + "_" + info.param.gone;
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

namespace {

/// Without the numbers font's picture, and without the VIP marks' pictures, which fall back on that font.
class WithoutTheNumbersFont : public StagesTest {
protected:
    WithoutTheNumbersFont() : art(desktop::resourceFolder({}), gone())
    {
        options.resources = art.getFolder();
        for (const std::string& picture : gone())
            allowMissing(picture);
    }

    static std::vector<std::string> gone()
    {
        std::vector<std::string> pictures{"fonts/number.fnt.png"};
        for (int level = 0; level <= 12; ++level)
            pictures.push_back(format("vipAward/%d.png", level));
        return pictures;
    }

    drive::ThinnedArt art;
};

/// Whether a node inside the holder shows the words and takes room for them.
bool written(const std::string& holder, const std::string& words)
{
    return std::ranges::any_of(drive::Target(holder + " > text=" + words).findAll(),
                               [](const Node* node) { return !node->getWorldBox().isEmpty(); });
}

} // namespace

// The header's level and purse and the arena's VIP mark are drawn in the numbers font, whose picture may be missing
// as any other: words stand in for them then, as they do for the VIP screen's marks.
TEST_F(WithoutTheNumbersFont, TheHeaderAndTheArenaStillWriteTheirNumbers)
{
    signInVeteran();
    EXPECT_TRUE(written("class:TopInfo", std::to_string(profile().role_level))) << "the level";
    EXPECT_TRUE(written("class:TopInfo", std::to_string(profile().stone))) << "the diamonds";
    tap("image:home/tab_ladder");
    waitFor("class:VentureLayer");
    settle();
    EXPECT_TRUE(written("class:VentureLayer", format("vip %d", profile().vip_level))) << "the VIP mark";
}
