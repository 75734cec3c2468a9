// Lists whose length an answer decides build the rows near the screen only, wherever they are scrolled, and a tap
// still lands on the row under the finger.
#include "Classes/home/ServerListLayer.h"
#include "Classes/stages/EliteWidget2.h"
#include "Classes/stages/TaskWidget.h"
#include "Classes/widgets/BaseIcon.h"
#include "engine/base/Strings.h"
#include "tests/Classes/stages/StagesTest.h"

#include <regex>

using namespace engine;

namespace {

/// Where the bracket or brace at `open` is closed, past what the strings inside hold.
std::size_t closingOf(const std::string& json, std::size_t open)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t at = open; at < json.size(); ++at) {
        const char c = json[at];
        if (inString) {
            at += c == '\\' ? 1 : 0;
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return at;
        }
    }
    return std::string::npos;
}

class LongStageLists : public StagesTest {
protected:
    /// Has the server answer the route with its first record of "data" repeated, each copy's `key` numbered from
    /// `first`, and its name, if it has one under `nameKey`, made "<name> <number>".
    void lengthen(const std::string& path, const std::string& key, int first, int copies, const std::string& nameKey)
    {
        server().rewrite(path, [=](const auto&, std::string answer) -> std::optional<std::string> {
            const std::size_t list = answer.find("\"data\":[{") + 7;
            const std::size_t close = closingOf(answer, list);
            const std::string record = answer.substr(list + 1, closingOf(answer, list + 1) - list);
            std::string records;
            for (int number = first; number < first + copies; ++number) {
                std::string copy = std::regex_replace(record, std::regex("\"" + key + "\":\"?[0-9]+\"?"),
                                                      format("\"%s\":\"%d\"", key.c_str(), number));
                copy = std::regex_replace(copy, std::regex("\"" + nameKey + "\":\"([^\"]*)\""),
                                          format("\"%s\":\"$1 %d\"", nameKey.c_str(), number));
                records += (records.empty() ? "" : ",") + copy;
            }
            return answer.substr(0, list + 1) + records + answer.substr(close);
        });
    }

    template <class Row>
    static std::size_t built()
    {
        return std::ranges::count_if(findAll<Row>(), [](const Row* row) { return !row->getChildren().empty(); });
    }

    /// The list that the row lies in.
    static ListView& listOf(const Node& row) { return *as<ListView>(row.getParent()->getParent()); }
};

} // namespace

TEST_F(LongStageLists, TwoThousandChallengesBuildAScreenfulAndATapInTheMiddleOpensItsOwnStage)
{
    constexpr int kStages = 2000;
    constexpr int kFirstId = 1;
    signInVeteran();
    lengthen("/elitist/wrapInfo", "elite_id", kFirstId, kStages, "elite_name");
    server().hold("/elitist/copyInfo");
    openPage("tzs");
    waitUntil([] { return findAll<EliteWidget2>().size() == kStages; });
    wait(0.1f);
    EXPECT_LE(built<EliteWidget2>(), 40u);

    listOf(*findAll<EliteWidget2>().front()).jumpToPercent(50);
    wait(0.1f);
    shot("middle");
    EXPECT_LE(built<EliteWidget2>(), 120u);
    // The list shows the latest stage first. Each row shown is built, and a tap on one asks for its own stage.
    const std::vector<EliteWidget2*> rows = findAll<EliteWidget2>();
    const Rect listBox = listOf(*rows.front()).getWorldBox();
    const auto shown = std::ranges::find_if(
        rows, [&](const EliteWidget2* row) { return row->isBuilt() && listBox.contains(row->getWorldBox().centre()); });
    ASSERT_NE(shown, rows.end());
    const auto index = static_cast<int>(shown - rows.begin());
    EXPECT_GT(index, kStages / 4);
    EXPECT_LT(index, 3 * kStages / 4);
    const WrapInfo& stage = *(*shown)->getUserObject<WrapInfo>();
    expect("class:EliteWidget2 > text=" + stage.elite_name);
    tap((*shown)->getWorldBox().centre());
    const std::vector<practice::ReceivedRequest> asked = server().requests("/elitist/copyInfo");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(std::regex_search(asked.front().body, std::regex(format("eid=%d(&|$)", stage.elite_id))))
        << asked.front().body << " for " << stage.elite_id;
}

TEST_F(LongStageLists, AChapterOfTwoThousandTasksBuildsAScreenfulAndTheTutorialStillFindsAFarTask)
{
    signInFresh();
    lengthen("/copy/taskCopyInfo", "task_id", 1, 2000, "task_desc");
    openSection(1);
    waitUntil([] { return findAll<TaskWidget>().size() == 2000; });
    wait(0.2f);
    EXPECT_LE(built<TaskWidget>(), 20u);
    EXPECT_LE(findAll<BaseIcon>().size(), 20u);

    // The button of a task far down the list is there for whoever asks, and the list scrolled there builds its cards.
    TaskWidget* far = findAll<TaskWidget>().at(1500);
    ASSERT_NE(far->getButton(), nullptr);
    EXPECT_EQ(far->getButton()->getUserObject<Task>(), far->getTask());
    listOf(*far).jumpToPercent(75);
    wait(0.1f);
    shot("middle");
    EXPECT_LE(built<TaskWidget>(), 40u);
    const Rect listBox = listOf(*far).getWorldBox();
    for (const TaskWidget* card : findAll<TaskWidget>())
        EXPECT_TRUE(!listBox.meets(card->getWorldBox()) || card->isBuilt()) << card->getTask()->task_id;
    expect(format("class:TaskWidget > text=第%d关", findAll<TaskWidget>().at(1499)->getTask()->task_id));
}

TEST_F(LongStageLists, ARewardOfTwoThousandItemsGlowsOnlyNearItsStripsWindow)
{
    std::string items;
    for (int item = 0; item < 2000; ++item)
        items += format("%s2:0:%d", item == 0 ? "" : ",", item + 1);
    server().replace("/user/levelAwardList",
                     R"({"code":0,"data":[{"level":5,"award":")" + items + R"(","status":2}]})");
    allowMissing("act_level/*.png");
    signInVeteran();
    tap("image=home/tab_activity.png");
    post("levelPage");
    wait(1);
    // The strip's icons are the two thousand lots of diamonds; the page's other rewards lie in strips of their own.
    const std::vector<BaseIcon*> icons = findAll<BaseIcon>();
    const auto first = std::ranges::find(icons, std::string("钻石1"), &BaseIcon::getName);
    ASSERT_NE(first, icons.end());
    auto* strip = as<ListView>((*first)->getParent()->getParent()->getParent());
    ASSERT_NE(strip, nullptr);
    const auto inStrip = [strip] {
        return std::ranges::count_if(findAll<BaseIcon>(strip), [](const BaseIcon*) { return true; });
    };
    EXPECT_EQ(strip->getItems().size(), 2000u);
    EXPECT_LE(inStrip(), 12);

    // Scrolled to its end, the strip shows the last diamonds and has let the first go.
    strip->jumpToPercent(100);
    wait(0.1f);
    shot("end");
    EXPECT_LE(inStrip(), 12);
    const auto shows = [strip](const std::string& name) {
        return std::ranges::any_of(findAll<BaseIcon>(strip),
                                   [&](const BaseIcon* icon) { return icon->getName() == name; });
    };
    EXPECT_TRUE(shows("钻石2000"));
    EXPECT_FALSE(shows("钻石1"));
}

TEST_F(LongStageLists, ATapInTheMiddleOfTwoThousandServersPicksThatServer)
{
    Vector<ServerInfo>& servers = store().servers;
    for (int number = 1; number <= 2000; ++number) {
        Ref<ServerInfo> server = makeRef<ServerInfo>();
        server->s_name = format("赛区%d", number);
        server->server_status = 1 + number % 3;
        servers.push_back(server);
    }
    open(ServerListLayer::create());
    const auto named = [] {
        return std::ranges::count_if(findAll<Button>(),
                                     [](const Button* row) { return row->getUserObject<ServerInfo>(); });
    };
    const auto withName = [] { return findAll<Label>().size(); };
    EXPECT_EQ(named(), std::ssize(servers));
    EXPECT_LE(withName(), 40u);

    Button* row = findAll<Button>().at(1000);
    listOf(*row).jumpToPercent(50);
    wait(0.1f);
    shot("middle");
    EXPECT_LE(withName(), 80u);
    const std::vector<Button*> rows = findAll<Button>();
    const auto onScreen = std::ranges::find_if(rows, [](const Button* shown) {
        const Vec2 centre = shown->getWorldBox().centre();
        return shown->getUserObject<ServerInfo>() && shown->isBuilt() &&
               shown->getParent()->getParent()->getWorldBox().contains(centre);
    });
    ASSERT_NE(onScreen, rows.end());
    EXPECT_GT(onScreen - rows.begin(), 500);
    const std::string name = (*onScreen)->getUserObject<ServerInfo>()->s_name;
    tap((*onScreen)->getWorldBox().centre());
    // The name stands in its row and over the list, as the chosen one.
    EXPECT_EQ(count("text=" + name), 2);
}
