#include "tests/practice/server/ServerTest.h"

namespace practice {
namespace {

class StageRoutes : public ServerTest {
protected:
    static constexpr std::int64_t kMonday = kStart + 3 * kDay;

    StageRoutes() { server.setTime(kMonday); }

    Json runTask(int id) { return ok("/task/taskCopyFight", concat("tid=", id)); }

    // Gives the answer that moved the plan on.
    Json passTask(int id)
    {
        for (int run = 0; run < 3; ++run)
            if (Json data = runTask(id); data["user_info"].contains("task_copy_plan"))
                return data;
        throw std::runtime_error(concat("Task ", id, " was not passed."));
    }

    const Card* spare(ItemType type, const std::function<bool(const CardKind&)>& wanted)
    {
        role = server.player();
        for (const Card* card : role.cardsOf(type))
            if (card->position == 0 && !role.wearerOf(card->id) && wanted(kindOf(*card)))
                return card;
        return nullptr;
    }

    bool hasSpare(ItemType type, CardUse use)
    {
        return spare(type, [&](const CardKind& kind) { return kind.use == use; });
    }

    void field(const std::string& name, int quality, int position)
    {
        const Card* card = spare(ItemType::PlayerCard,
                                 [&](const CardKind& kind) { return kind.name == name && kind.quality == quality; });
        ASSERT_TRUE(card) << name;
        server.editPlayer([&](Player& player) {
            if (Card* old = player.cardAt(position))
                old->position = 0;
            player.cards.at(card->id).position = position;
        });
    }

    Player role;
};

int sumOfPair(const std::string& pair)
{
    return std::stoi(pair) + std::stoi(pair.substr(pair.find(',') + 1));
}

TEST_F(StageRoutes, TheFirstSectionGivesEachGuideWhatItNeeds)
{
    EXPECT_EQ(enter(Realm::Fresh)["user_info"]["task_copy_plan"]["task_id"], "1");
    EXPECT_EQ(code("/task/taskCopyFight", "tid=2"), 1);

    EXPECT_EQ(passTask(1)["user_info"]["task_copy_plan"]["task_id"], "2");
    EXPECT_TRUE(hasSpare(ItemType::PlayerCard, CardUse::Experience));
    field("岩峰立远", kBlue, 2);
    EXPECT_FALSE(runTask(1)["user_info"].contains("task_copy_plan"));

    for (int id = 2; id < 5; ++id)
        passTask(id);
    const Json info = passTask(5)["user_info"];
    EXPECT_EQ(info["general_jacket_fragment"], "30");
    EXPECT_EQ(info["general_pants_fragment"], "30");
    EXPECT_TRUE(hasSpare(ItemType::Shirt, CardUse::Experience));
    EXPECT_TRUE(hasSpare(ItemType::Shorts, CardUse::Experience));

    for (int id = 6; id < 13; ++id)
        passTask(id);
    ok("/user/levelAward", "id=10");
    field("冷泉澈", kBlue, 3);
    EXPECT_TRUE(hasSpare(ItemType::Shirt, CardUse::Play));
    EXPECT_TRUE(hasSpare(ItemType::Shorts, CardUse::Play));

    for (int id = 13; id < 16; ++id)
        passTask(id);
    Json data = runTask(16);
    EXPECT_EQ(data["copy"]["task_pro"], "1");
    EXPECT_EQ(data["user_info"]["task_copy_plan"]["task_id"], "17");
    field("岩峰立远", kPurple, 2);
    data = runTask(16);
    EXPECT_EQ(data["copy"]["task_pro"], "0");
    EXPECT_EQ(data["user_info"]["task_copy_plan"]["task_id"], "17");
    EXPECT_TRUE(data.contains("role_cards"));
    EXPECT_LT(server.player().level(), 15);

    ok("/elitist/fight", "eid=11");
    EXPECT_EQ(server.player().counters.at("challengeWon/1"), 1);
    for (int id = 17; id < 20; ++id)
        passTask(id);
    const Json shoes = ok("/user/levelAward", "id=15")["user_info"]["free_shoes"];
    EXPECT_EQ(shoes["30006"], 3);
    EXPECT_EQ(shoes["30007"], 3);
}

TEST_F(StageRoutes, AGuidedLevelIsNeitherLeaptOverNorReachedOnAGuidesStage)
{
    enter(Realm::Veteran);
    server.editPlayer([](Player& player) { player.exp = expForRoleLevel(10) - 1; });
    EXPECT_FALSE(runTask(16)["user_info"].contains("role_level"));

    const Json data = ok("/elitist/fight", "eid=41");
    EXPECT_EQ(data["user_info"]["role_level"], "10");
    EXPECT_TRUE(data.contains("give_power"));
}

TEST_F(StageRoutes, UsedUpMatchesCostDiamondsAndErrandsEnd)
{
    enter(Realm::Veteran);
    EXPECT_EQ(code("/task/buyTaskFight", "tid=16"), 1);
    runTask(16);
    const int price = number(runTask(16)["copy"]["use_stone"]);
    EXPECT_EQ(code("/task/taskCopyFight", "tid=16"), 1);
    const int diamonds = server.player().diamonds;
    EXPECT_FALSE(ok("/task/buyTaskFight", "tid=16")["user_info"].contains("task_copy_plan"));
    EXPECT_EQ(server.player().diamonds, diamonds - price);

    const int coins = server.player().coins;
    const Json errand = runTask(3);
    EXPECT_FALSE(errand.contains("battle"));
    EXPECT_EQ(errand["copy"]["task_pro"], "1");
    EXPECT_EQ(server.player().coins, coins + number(errand["turn_table"]["coin"]));
    EXPECT_EQ(runTask(3)["copy"]["left_times"], "0");
    EXPECT_EQ(code("/task/taskCopyFight", "tid=3"), 1);
    EXPECT_EQ(code("/task/buyTaskFight", "tid=3"), 1);

    server.editPlayer([](Player& player) { player.stamina = player.diamonds = 0; });
    EXPECT_EQ(code("/task/taskCopyFight", "tid=1"), 203);
    EXPECT_EQ(code("/task/buyTaskFight", "tid=16"), 2);
}

TEST_F(StageRoutes, ALossCostsStaminaAndEarnsNothing)
{
    enter(Realm::Fresh);
    const Player before = server.player();
    const Json battle = ok("/activity/actCopyFight", "aid=12")["battle"];
    EXPECT_EQ(battle["reward"], "");
    EXPECT_EQ(battle["fight"].back()["pos1"], "0-0");
    EXPECT_EQ(battle["fight"].back()["win"], "2");
    EXPECT_LT(server.player().stamina, before.stamina);
    EXPECT_EQ(server.player().exp, before.exp);
}

TEST_F(StageRoutes, TheResultIsWhatTheClientsTallyComesTo)
{
    enter(Realm::Veteran);
    for (const int place : {1, 2, 3, 801, 601}) {
        const Json battle = ok("/arena/arenaFight", concat("arena_no=", place))["battle"];
        std::map<int, int> totals;
        std::map<int, int> balls;
        for (const Json& round : battle["fight"]) {
            ++balls[number(round["win"])];
            for (const int side : {1, 2})
                for (const Json& member : battle["teaminfos"][concat("team", side)])
                    if (round[concat("pos", side)] == concat(side, "-", number(member["card_pos"])))
                        totals[side] += number(member["base_attack"]) + number(member["base_append"]) +
                                        sumOfPair(round[concat("s_e", side)]);
        }
        const int leader = balls[1] > balls[2] ? 1 : 2;
        totals[leader] += std::abs(balls[1] - balls[2]) * totals[leader] / 10;
        EXPECT_EQ(battle["fight"].size(), 10u);
        EXPECT_EQ(battle["result"]["score"], concat(totals[1], ":", totals[2]));
    }
}

TEST_F(StageRoutes, EveryListedStageCanBeDescribed)
{
    enter(Realm::Veteran);
    int lastTask = 0;
    for (const Json& section : ok("/copy/taskCopySheet"))
        for (const Json& chapter : ok("/copy/taskCopyChapter", concat("sheet_id=", number(section["sheet_id"]))))
            for (const Json& task : ok("/copy/taskCopyInfo", concat("chapter_id=", number(chapter["chapter_id"]))))
                EXPECT_EQ(number(task["task_id"]), ++lastTask);
    for (const Json& challenge : ok("/elitist/wrapInfo"))
        EXPECT_EQ(ok("/elitist/copyInfo", concat("eid=", number(challenge["elite_id"])))["sub"].size(), 3u);
    for (const Json& activity : ok("/copy/actCopyInfoWrap"))
        EXPECT_TRUE(ok("/copy/actCopyInfo", concat("wrap_id=", number(activity["wrap_id"])))["copy"].is_array());
    for (const Json& row : ok("/arena/arenaList"))
        EXPECT_FALSE(ok("/player/playerTeam", concat("userid=", number(row["userid"])))["team"].empty());
    EXPECT_FALSE(ok("/arena/rewardRule").empty());
}

TEST_F(StageRoutes, ChallengesAndActivitiesHaveThreeTriesADay)
{
    enter(Realm::Veteran);
    EXPECT_EQ(code("/elitist/fight", "eid=13"), 1);
    EXPECT_EQ(code("/activity/actCopyFight", "aid=71"), 1) << "closed on Mondays";
    for (int i = 1; i <= 3; ++i) {
        ok("/elitist/fight", concat("eid=1", i));
        ok("/activity/actCopyFight", "aid=11");
    }
    EXPECT_EQ(code("/elitist/fight", "eid=11"), 1);
    EXPECT_EQ(code("/activity/actCopyFight", "aid=12"), 1);

    server.setTime(kMonday + kDay);
    EXPECT_EQ(ok("/elitist/copyInfo", "eid=1")["pro"], "3");
    ok("/elitist/fight", "eid=11");
    ok("/activity/actCopyFight", "aid=71");
}

TEST_F(StageRoutes, TheLeagueRunsInOrderAndAResetKeepsTheBestCup)
{
    enter(Realm::Veteran);
    EXPECT_EQ(code("/league/leagueCup", "id=2"), 1);
    for (int id = 1; id <= 3; ++id)
        EXPECT_FALSE(ok("/league/leagueCup", concat("id=", id, "&auto=1")).contains("battle"));
    EXPECT_EQ(code("/league/leagueCup", "id=4&auto=1"), 1);
    EXPECT_TRUE(ok("/league/leagueCup", "id=4").contains("battle"));

    ok("/league/resetCup");
    const Json league = ok("/league/index");
    EXPECT_EQ(league["pro"], Json({{"pro_id", "5"}, {"pass_id", "0"}, {"reset_times", "0"}}));
    EXPECT_EQ(league["cup"]["1"][0]["times_limit"], "3");
    ok("/league/leagueCup", "id=1");
    EXPECT_EQ(code("/league/resetCup"), 1);
}

TEST_F(StageRoutes, TheArenaRanksCountsFightsAndMailsPrizes)
{
    enter(Realm::Veteran);
    const Json vacancy = ok("/arena/index")["rank_list"].back();
    ASSERT_EQ(vacancy["userid"], "0");
    EXPECT_FALSE(ok("/arena/arenaFight", concat("arena_no=", number(vacancy["no"]))).contains("battle"));
    EXPECT_EQ(code("/arena/arenaFight", "arena_no=500"), 1);
    EXPECT_EQ(ok("/arena/arenaFight", "arena_no=800")["battle"]["reward"], "20:0:10");
    for (int fights = 2; fights < 10; ++fights)
        ok("/arena/arenaFight", "arena_no=801");
    EXPECT_EQ(ok("/arena/index")["arena_no"], "800");
    EXPECT_EQ(code("/arena/arenaFight", "arena_no=799"), 600);
    EXPECT_EQ(ok("/user/buyArena")["user_info"]["arena_challenge_times"], "10");

    const std::size_t letters = ok("/act/emailList").size();
    server.setTime(kMonday + kDay);
    EXPECT_EQ(ok("/act/emailList").size(), letters);
    server.setTime(kMonday + 2 * kDay);
    EXPECT_EQ(ok("/act/emailList").size(), letters + 1);
}

TEST_F(StageRoutes, SkipsRunOutExceptAboveVipFive)
{
    enter(Realm::Fresh);
    server.editPlayer([](Player& player) {
        player.skips = 1;
        player.diamonds = 4;
    });
    EXPECT_EQ(ok("/act/skipFight")["user_info"]["skip_fight"], "0");
    EXPECT_EQ(code("/act/skipFight"), 1);
    EXPECT_EQ(ok("/act/buyOneSkip")["user_info"]["stone"], "1");
    EXPECT_EQ(code("/act/buyOneSkip"), 2);

    server.editPlayer([](Player& player) { player.vipLevel = 6; });
    EXPECT_NE(ok("/act/skipFight")["user_info"]["skip_fight"], "0");
}

} // namespace
} // namespace practice
