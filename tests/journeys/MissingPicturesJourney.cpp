// A new player on art that lacks some of its pictures, as art brought from elsewhere may.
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

TEST_F(TutorialWithoutTheListBar, PutsTheNewPlayerInTheTeam)
{
    signInFresh(true);
    const auto sent = [this] { return !server().requests("/card/roleCardPosReplace").empty(); };
    for (int move = 0; move < 80 && !sent() && !HasFatalFailure(); ++move)
        play();
    EXPECT_TRUE(sent()) << "the tutorial did not get the new player into the team";
}

namespace {

class RoomsWithoutAPicture;

/// The skill-movie switch of the settings popup, after its close and gift-code buttons.
constexpr char kMovieSwitch[] = "class:SettingLayer > class:Button#3";

/// One row: with the pictures `gone`, `open` brings a veteran to a screen; each of its `buttons` lies whole in the
/// window, and a tap on the first does what it does with all the art, which `done` tells.
struct Room {
    std::vector<std::string> gone;
    std::function<void(RoomsWithoutAPicture&)> open;
    std::vector<std::string> buttons;
    std::function<bool(RoomsWithoutAPicture&)> done;
};

void PrintTo(const Room& room, std::ostream* out)
{
    *out << "without " << room.gone.front();
}

class RoomsWithoutAPicture : public CardsTest, public testing::WithParamInterface<Room> {
protected:
    RoomsWithoutAPicture() : art(desktop::resourceFolder({}), GetParam().gone)
    {
        options.resources = art.getFolder();
        for (const std::string& picture : GetParam().gone)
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

    bool asked(const std::string& path) { return !server().requests(path).empty(); }
};

std::function<bool(RoomsWithoutAPicture&)> opens(std::string screen)
{
    return [screen](RoomsWithoutAPicture&) { return GameTest::sees("class:" + screen); };
}

std::function<bool(RoomsWithoutAPicture&)> asks(std::string path)
{
    return [path](RoomsWithoutAPicture& test) { return test.asked(path); };
}

const Room kRooms[] = {
    {{"replace/bottomBarBg.png"},
     [](auto& test) {
         MainLayer::current()->showTeamInfo(0);
         test.tap("image:btn_replace");
         test.pick(test.cellOf(test.idle(kPlayers.blue)));
     },
     {"image=replace/th01.png", "image=replace/xq01.png"},
     asks("/card/roleCardPosReplace")},
    {{"detail/bottomBarBg.png"},
     [](auto& test) { test.openDetail(test.idle(kPlayers.blue)); },
     {"image=team/btn_evolve.png", "image=team/btn_train.png", "image=team/btn_enhance.png"},
     opens("RoleEvolveLayer")},
    {{"detail/bottomBarBg.png"},
     [](auto& test) {
         const RoleCard* wearer = DataCenter::getInstance()->getRoleByPos(1);
         MainLayer::current()->showTeamInfo(0);
         test.tap(
             test.slotOf(DataCenter::getInstance()->getCardById(CardKind::Shirt, wearer->wornId(CardKind::Shirt))));
     },
     {"class:ShirtCardDetailLayer > image=team/btn_replace.png", "image=team/btn_evolve.png",
      "image=team/btn_train.png", "image=team/compound1.png"},
     opens("ReplaceShirtLayer")},
    // The team screen spaces its buttons by the first one's size.
    {{"team/btn_train.png"},
     [](auto& test) { test.tap("image:home/tab_team"); },
     {"class:FormationLayer > text=升级", "class:FormationLayer > image=team/btn_enhance.png",
      "class:FormationLayer > image=team/btn_evolve.png", "class:FormationLayer > image=team/btn_replace.png"},
     opens("RoleTrainLayer")},
    {{"evolve/opBg.png"},
     [](auto& test) {
         test.give(kPlayers.blue);
         test.openDetail(test.idle(kPlayers.blue));
         test.tap("image=team/btn_evolve.png");
     },
     {"image=evolve/tj01.png", "image=evolve/bt01.png"},
     opens("RoleEvolveSelectLayer")},
    {{"ladder/itemBg.png"},
     [](auto& test) { test.tap("image:home/tab_ladder"); },
     {"image=ladder/btn_place.png"},
     [](auto&) { return !GameTest::sees("text=千名之外"); }},
    {{"album/bg.png"},
     [](auto& test) { test.openBag("role"); },
     {"image=package/plcs01.png"},
     opens("SellRoleCardLayer")},
    {{"message/t1.png"},
     [](auto& test) { test.tap("image=home/btn_msg.png"); },
     {"image=message/lj.png", "class:MailWidget#1", "class:MailWidget#2", "class:MailWidget#3"},
     asks("/act/emailAward")},
    {{"mall/czBg.png"},
     [](auto& test) { test.tap("image=home/tab_mall.png"); },
     {"image=mall/cz01.png"},
     asks("/shop/drawTenTimes")},
    {{"ladder/popupBg.png"},
     [](auto& test) {
         test.tap("image:home/tab_ladder");
         test.tap("image=ladder/exchange1.png");
     },
     {"image=ladder/btn_exc1.png#1", "image=ladder/btn_exc1.png#2", "class:ScoreExchange > image:signin/gb01"},
     asks("/points/pointsExchange")},
    // The switch shows its state by where its knob lies, between the words on either side of it, which stay alone.
    {{"setting/on.png", "setting/off.png"},
     [](auto& test) { test.tap("image=home/btn_set.png"); },
     {kMovieSwitch},
     [](auto& test) {
         Node* movieSwitch = test.expect(kMovieSwitch);
         const auto look = GameTest::findAll<ColorLayer>(movieSwitch);
         const bool knobAtOff =
             look.size() == 2 && look[1]->getWorldBox().centre().x < movieSwitch->getWorldBox().centre().x;
         return !settings().getBool(setting::kShowSkillMovies, true) && knobAtOff &&
                GameTest::count("class:SettingLayer > text=关") == 1 &&
                GameTest::count("class:SettingLayer > text=开") == 1;
     }},
    {{"setting/shuru.png"},
     [](auto& test) { test.tap("image=home/btn_set.png"); },
     {"class:SettingLayer > class:EditBox"},
     [](auto&) { return textInput::focused(); }},
    {{"setting/yy02.png", "setting/yy01.png", "setting/yx02.png", "setting/yx01.png"},
     [](auto& test) { test.tap("image=home/btn_set.png"); },
     {"class:SettingLayer > class:CheckBox#1", "class:SettingLayer > class:CheckBox#2"},
     [](auto&) {
         return !settings().getBool(setting::kMusic, true) && GameTest::sees("class:CheckBox > text=音乐关") &&
                GameTest::sees("class:CheckBox > text=音效开");
     }},
    {{"instance/tab3.png", "instance/tab4.png"},
     [](auto& test) { test.tap("image=home/btn_bag.png"); },
     {"image=package/clothes.png", "image=package/role.png", "image=package/shoes.png", "image=package/dj.png"},
     opens("ClothesListLayer")},
    {{"package/clothes.png"},
     [](auto& test) { test.tap("image=home/btn_bag.png"); },
     {"class:PackageLayer > text=服装", "image=package/role.png"},
     opens("ClothesListLayer")},
};

bool wholeOnScreen(const Rect& box)
{
    const Rect window{{}, windowSize()};
    return !box.isEmpty() && window.contains(box.origin) && window.contains({box.right(), box.top()});
}

} // namespace

TEST_P(RoomsWithoutAPicture, KeepTheirButtonsOnTheScreenAndWorking)
{
    const Room& room = GetParam();
    room.open(*this);
    settle();
    wait(1); // for popups to grow to their size
    shot("open");
    for (const std::string& button : room.buttons) {
        const Node* node = waitFor(button);
        ASSERT_TRUE(node) << button;
        driver().scrollTo(button); // a list's row may lie below its foot
        EXPECT_TRUE(wholeOnScreen(node->getWorldBox()))
            << button << " lies at " << node->getWorldBox().left() << ' ' << node->getWorldBox().bottom() << ", "
            << node->getWorldBox().size.width << " by " << node->getWorldBox().size.height;
    }
    tap(room.buttons.front());
    settle();
    EXPECT_TRUE(room.done(*this));
}

INSTANTIATE_TEST_SUITE_P(Pictures, RoomsWithoutAPicture, testing::ValuesIn(kRooms),
                         [](const testing::TestParamInfo<Room>& info) {
                             std::string name = std::to_string(info.index) + "_" + info.param.gone.front();
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });
