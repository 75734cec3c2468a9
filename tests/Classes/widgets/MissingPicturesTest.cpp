// Widgets on art that lacks the pictures their other pieces are placed by: those pieces stay where they belong.
#include "Classes/data/RecordList.h"
#include "Classes/home/LevelupLayer.h"
#include "Classes/home/PowerTipLayer.h"
#include "Classes/home/TopInfo.h"
#include "Classes/team/TeamTotals.h"
#include "Classes/widgets/BaseIcon.h"
#include "Classes/widgets/GuideLayer.h"
#include "Classes/widgets/GuideListener.h"
#include "Classes/widgets/PictureRooms.h"
#include "desktop/Launch.h"
#include "tests/Classes/widgets/BareStageTest.h"
#include "tests/support/ThinnedArt.h"

using namespace engine;

namespace {

// Used twice by the fixture: to leave these pictures out of the art, and to tell the test harness
// that their absence is expected. A picture added here is covered by both.
const std::vector<std::string> kGone{
    "home/vip.png", "home/expBg.png",       "home/exp.png", "home/powerBg.png", "home/power.png",
    "talk/bg2.png", "icon/middle/lv02.png", "desc/bg.png",  "home/tipBg.png",   "home/valueBg.png",
};

class MissingPicturesTest : public BareStageTest {
protected:
    MissingPicturesTest() : art(desktop::resourceFolder({}), kGone)
    {
        // Set in the constructor because SetUp(), which runs after it, is where the game starts.
        // `art` is already built by then, as members are initialised before the constructor's
        // body.
        options.resources = art.getFolder();
        for (const std::string& picture : kGone)
            allowMissing(picture);
    }

    static bool onScreen(const Rect& box)
    {
        // Two opposite corners are enough, since the box is upright: if both lie in the window, so
        // does the rest.
        const Rect window{{}, windowSize()};
        return window.contains(box.origin) && window.contains({box.right(), box.top()});
    }

    drive::ThinnedArt art;
};

} // namespace

TEST_F(MissingPicturesTest, TheHeaderKeepsItsNumbersInTheirPlaces)
{
    // The bars' words come from these fields: c_exp 0 and n_exp 1680 read as "0/1680", and
    // current_power 120 is the first number of "120/120".
    store().updateSelfInfo(Json::parse(R"({"nickname": "夜枭", "vip_level": "12", "level_rate": "0",
        "c_exp": "0", "n_exp": "1680", "current_power": "120"})"));
    TopInfo::addTo(*runningScene());
    shot("header");

    const Rect vipDigits = find<CharMapLabel>()->getWorldBox();
    EXPECT_LT(vipDigits.right(), expect("class:TopInfo > text=夜枭")->getWorldBox().left());
    for (const char* bar : {"text=0/1680", "text=120/120"})
        EXPECT_TRUE(onScreen(expect(std::string("class:TopInfo > ") + bar)->getWorldBox())) << bar;
    // Each number still ends inside the room of its bar, and the two bars do not meet.
    EXPECT_LT(expect("class:TopInfo > text=0/1680")->getWorldBox().right(),
              expect("class:TopInfo > text=120/120")->getWorldBox().left());
}

TEST_F(MissingPicturesTest, AnIconWhoseFirstFrameIsMissingCentresItsPictureInTheFrameOfItsQuality)
{
    constexpr Vec2 kAt{200, 600};
    BaseIcon* icon = runningScene()->place(BaseIcon::create(), {.at = kAt});
    // Quality and star are set after the icon has been placed, so the change of frame must move
    // neither the icon's box nor the picture in it away from kAt.
    icon->setQuality(3);
    icon->setStar(2);
    EXPECT_EQ(expect("image:home/testIcon")->getWorldBox().centre(), kAt);
    EXPECT_EQ(icon->getWorldBox().centre(), kAt);
}

TEST_F(MissingPicturesTest, TheGuidesWordsStayOnScreenWithoutTheirBubble)
{
    const auto script = makeRef<Guide>();
    script->name = "lesson";
    // The step names no target, so the guide has only its words to show and their place cannot
    // depend on a hole.
    script->steps = records::loadAll<Step>(Json::parse(R"([{"index": "1", "text": "点这里。", "exec": "go"}])"));
    store().guides = {script};
    GuideListener::destroyInstance();
    GuideListener::getInstance();
    postText("lesson", "lesson");
    wait(1);
    shot("words");
    EXPECT_TRUE(onScreen(expect("class:GuideLayer > text=点这里。")->getWorldBox()));
}

TEST_F(MissingPicturesTest, APanelWithoutItsPictureKeepsItsWordsWhereThePanelWouldBe)
{
    const Size window = windowSize();
    // Each panel is the rectangle that the absent picture would fill, written out by hand because
    // there is nothing to measure. The second hangs 80 below the top edge: in a window 1136 high
    // it runs from 860 up to 1056.
    const struct {
        std::function<Node*()> create;
        const char* words;
        Rect panel;
    } screens[] = {
        {[] { return LevelupLayer::create(); }, "上阵人数:", Rect::around(window.centre(), {454, 560})},
        {[] { return PowerTipLayer::create(); },
         "每5分钟自动恢复1点体力",
         {{120, window.height - 80 - 196}, {400, 196}}},
    };
    for (const auto& [create, words, panel] : screens) {
        Node* screen = open(create());
        wait(1);
        const Rect box = expect(std::string("text=") + words)->getWorldBox();
        EXPECT_TRUE(panel.contains(box.origin) && panel.contains({box.right(), box.top()})) << words;
        // The screen is taken away before the next case, so the search for words sees one screen
        // at a time.
        screen->removeFromParent();
        wait(0.1f);
    }
}

TEST_F(MissingPicturesTest, TheTeamsTotalsKeepTheirIconsBesideTheirNumbers)
{
    runningScene()->place(TeamTotals::create(), {.at = {0, 600}});
    const std::vector<BitmapLabel*> numbers = findAll<BitmapLabel>();
    // Stops the test here if a label is lacking, as the lines below index into the list. They rely
    // on its order: attack first, then defence.
    ASSERT_EQ(numbers.size(), 3u);
    EXPECT_LT(expect("image:home/att")->getWorldBox().right(), numbers[0]->getWorldBox().left());
    EXPECT_LT(expect("image:home/def")->getWorldBox().right(), numbers[1]->getWorldBox().left());
}

namespace {

using RoomsOfPictures = BareStageTest;

} // namespace

// Checks the table of sizes against the real pictures, so a picture that is redrawn in another
// size fails here until its entry follows. The fixture is the plain one, with the full art and not
// the thinned one.
TEST_F(RoomsOfPictures, AreTheSizesThatThePicturesHaveInTheArt)
{
    // Starts empty, which sorts before any path. The strict comparison then catches an entry that
    // is out of order as well as one that appears twice.
    std::string last;
    for (const page::PictureRoom& room : page::pictureRooms()) {
        const SpriteFrame* picture = textures::load(room.path);
        ASSERT_TRUE(picture) << room.path << " is not in the art";
        EXPECT_EQ(picture->getSize(), room.size) << room.path;
        EXPECT_LT(last, room.path) << "out of order, or twice";
        last = room.path;
    }
}
