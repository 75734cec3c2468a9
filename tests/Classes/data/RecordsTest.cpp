/*
 * Loads single records from JSON or packed text and checks how each treats missing, repeated and
 * malformed values. The records do not share one rule: some merge an answer into what they hold,
 * others are overwritten whole, so many tests load the same record twice. The packed items and the
 * shoe names also need the shoe table in the store.
 */
#include "Classes/data/ItemType.h"
#include "Classes/data/Quality.h"
#include "Classes/data/RecordList.h"
#include "Classes/data/Replay.h"
#include "tests/Classes/data/StoreFixture.h"

namespace {

using Records = StoreFixture;

TEST_F(Records, CardsMergeWhatIsPresentAndReadNumbersOnlyFromText)
{
    RoleCard card;
    card.loadFromValue(json("{'id':'7','card_name':'甲','card_pos':'3','star':'2','t_atk':' 12 '}"));
    // A null leaves the name as it was, but a bare number is not ignored: card_pos becomes 0
    // instead of keeping 3 or taking 4.
    card.loadFromValue(json("{'card_name':null,'card_pos':4}"));
    EXPECT_EQ(card.card_name, "甲");
    EXPECT_EQ((Ints{card.id, card.card_pos, card.star, card.t_atk}), (Ints{7, 0, 2, 12}));
}

TEST_F(Records, ListRowsAreOverwrittenWholeAndAwardsReadIntegers)
{
    MailInfo mail;
    mail.loadFromValue(json("{'id':'1','is_new':'2','email_text':'x'}"));
    EXPECT_TRUE(mail.is_new);
    mail.loadFromValue(json("{'id':'1'}"));
    EXPECT_FALSE(mail.is_new);
    EXPECT_EQ(mail.email_text, "");

    LevelAward award;
    // The reverse of the cards: the level sent as text reads as 0, while the bare number of the
    // status is understood.
    award.loadFromValue(json("{'level':'10','status':2}"));
    EXPECT_EQ(award.level, 0);
    EXPECT_EQ(award.status, AwardStatus::NotReached);
}

TEST_F(Records, ATrainingStepChangesOneHalf)
{
    TrainData data;
    const auto levels = [&] { return Ints{data.atk_apt, data.atkRate, data.def_apt, data.defRate}; };
    data.loadFromValue(
        json("{'atk':{'attack_ratio':'9','atk_apt':'1','rate':'10'},'def':{'def_apt':'2','rate':'20'}}"));
    EXPECT_EQ(levels(), (Ints{1, 10, 2, 20}));
    // The presence of atk_apt decides for the attack half, so the rate goes to atkRate and the
    // def_apt of 9 sent with it is not used. Only an entry without atk_apt reaches the defence
    // half.
    data.loadFromValue(json("{'data':{'role_cards':[{'atk_apt':'3','def_apt':'9','rate':'30'}]}}"));
    EXPECT_EQ(levels(), (Ints{3, 30, 2, 20}));
    data.loadFromValue(json("{'data':{'role_cards':[{'def_apt':'4','rate':'40'}]}}"));
    // An empty list has no entry to read and leaves both halves alone.
    data.loadFromValue(json("{'data':{'role_cards':[]}}"));
    EXPECT_EQ(levels(), (Ints{3, 30, 4, 40}));
}

TEST_F(Records, AReplaySortsItsPlayersAndSumsTheirRounds)
{
    Replay replay;
    replay.loadFromValue(json(R"({'teaminfos':{
        'team2':[{'card_id':'21','card_pos':'6'}],
        'team1':[{'card_id':'11','card_pos':'3'},{'card_id':'12','card_pos':'3'},{'card_id':'13','card_pos':'11'}],
        'scoreboard':{'team2_name':'客队'}},
      'fight':[{'pos1':'1-3','pos2':'2-6','score':'12,7','skill1':'50001','s_e1':'4,,5'},
               {'pos1':'3','pos2':'2-6','score':'1,2'}],
      'result':{'score':'3:3','win_lose':'2:1'},
      'reward':'1:0:5,1:0:9,22:3:2,6:101:1'})"));

    EXPECT_EQ(replay.teams.team2_name, "客队");
    // Team 1 comes first although the answer sends team 2 before it.
    EXPECT_EQ(valuesOf(replay.members, &Member::card_id), (Ints{11, 12, 13, 21}));
    // Two players share position 3, and the first, 11, gets the 12 points. The second round names
    // "3" without a team, so its 1 is not added; player 21 has 7 + 2 = 9.
    EXPECT_EQ(valuesOf(replay.members, &Member::scoreTotal), (Ints{12, 0, 0, 9}));
    EXPECT_EQ(valuesOf(replay.members, &Member::skillCount), (Ints{1, 0, 0, 0}));
    // Position 3 is a starter and 6 is on the bench, while 11 belongs to neither list.
    EXPECT_EQ(valuesOf(replay.team1Starters, &Member::card_id), (Ints{11, 12}));
    EXPECT_TRUE(replay.team1Bench.empty());
    EXPECT_EQ(valuesOf(replay.team2Bench, &Member::card_id), Ints{21});
    EXPECT_EQ(replay.rounds[0]->s_e1Values, (std::array{4, 5}));
    EXPECT_FALSE(replay.result.score1IsMore());
    // No star was sent, which is kept as -1 and so differs from a result of 0 stars.
    EXPECT_EQ((Ints{replay.result.win, replay.result.lose, replay.result.star}), (Ints{2, 1, -1}));
    // The later coin entry replaces the earlier one: 9, not 5 or 14.
    EXPECT_EQ((Ints{replay.reward.coin, replay.reward.props.pid, replay.reward.props.num}), (Ints{9, 3, 2}));
}

TEST_F(Records, AChallengeStageKeepsTheDifficultiesThatAreNotSent)
{
    WrapInfo stage;
    stage.loadFromValue(json("{'pro':'2','sub':{'1':{'gain_exp':'10'},'2':{'gain_exp':'20'}}}"));
    // Difficulty 1 and pro are not sent and stay. Difficulty 2 is sent, and is overwritten whole,
    // so its gain_exp falls from 20 to 0.
    stage.loadFromValue(json("{'sub':{'2':{'fight':'1'}}}"));
    EXPECT_EQ((Ints{stage.pro, stage.sub1.gain_exp, stage.sub2.gain_exp, stage.sub2.fight}), (Ints{2, 10, 0, 1}));
}

TEST_F(Records, TheLeagueUpdatesItsCupsInPlace)
{
    LeagueInfo league;
    league.loadFromValue(json("{'pro':{'pass_id':'4'},'cup':{'2':[{'id':'5','status':'1'}],'10':[{'id':'9'}]}}"));
    // Item 5 moves from cup 2 to cup 3 as the same record and keeps its status. Item 9 stays first
    // because the keys are taken as text, where "10" comes before "2".
    league.loadFromValue(json("{'cup':{'3':[{'id':'5'}]}}"));
    EXPECT_EQ(ids(league.items), (Ints{9, 5}));
    EXPECT_EQ(valuesOf(league.items, &LeagueItem::cupLevel), (Ints{10, 3}));
    EXPECT_EQ((Ints{league.pass_id, league.getItemById(5)->status}), (Ints{4, 1}));
}

TEST_F(Records, ARankRuleCoversOneRankOrARange)
{
    // A single rank leaves rankTo at 0. Three parts are rejected whole, and "-5" has only one part
    // that is not empty, so it reads as the single rank 5.
    const auto rules = records::loadAll<RankRuleItem>(
        json("[{'arena_no':'7'},{'arena_no':'11-20'},{'arena_no':'1-2-3'},{'arena_no':'-5'}]"));
    EXPECT_EQ(valuesOf(rules, &RankRuleItem::rankFrom), (Ints{7, 11, 0, 5}));
    EXPECT_EQ(valuesOf(rules, &RankRuleItem::rankTo), (Ints{0, 20, 0, 0}));
}

TEST_F(Records, PackedItemsParseAndDescribeThemselves)
{
    // Shoe 30012 takes its text from this table, even in the case where the packed string carries
    // the name "x".
    store().updateShoesConfig(json("[{'shoes_id':'30012','grade':'3','act_type':'2'}]"));
    const struct {
        const char* packed;
        Ints numbers; // type, id, count, level, quality
        const char* name;
        const char* text;
    } cases[] = {
        {"1:0:500", {1, 0, 500, 0, 0}, "", "500银币"},
        {"6:101:1:5|甲:12:3:extra", {6, 101, 1, 5, 3}, "甲", "球员卡牌甲"},
        {"7:5:1|:t1", {7, 5, 1, 0, 0}, "t1", "t1球衣"},
        {"9:3|3:1", {9, 0, 1, 0, 1}, "1双3级球鞋", ""},
        {"9:5|9:2", {9, 0, 2, 0, 4}, "2双5-9级球鞋", ""},
        {"9:30012:1", {9, 30012, 1, 0, 0}, "三级防御鞋", "三级防御鞋"},
        {"9:30012:1|x", {9, 30012, 1, 0, 0}, "x", "三级防御鞋"},
        {"17:0:4", {17, 0, 4, 0, 0}, "", "4个紫色球裤碎片"},
        {"21:1:1|%s%n", {21, 1, 1, 0, 0}, "%s%n", "%s%n配方"},
        {"25:1:1|", {25, 1, 1, 0, 0}, "", ""},
        {"1:0", {0, 0, 0, 0, 0}, "", ""},
        {"1:0:5|a|b", {0, 0, 0, 0, 0}, "", ""},
        {"", {0, 0, 0, 0, 0}, "", ""},
    };
    for (const auto& [packed, numbers, name, text] : cases) {
        // Adds the packed text to a failure message, since the checks below are the same for all
        // rows.
        SCOPED_TRACE(packed);
        const ItemType item = ItemType::parse(packed);
        EXPECT_EQ((Ints{static_cast<int>(item.type), item.id, item.count, item.level, item.quality}), numbers);
        EXPECT_EQ(item.name, name);
        EXPECT_EQ(item.formatString(), text);
    }
}

TEST_F(Records, QualitiesOrderSectionsAndGradeShoes)
{
    EXPECT_EQ(quality::sectionKey(quality::kBlue, quality::Order::GreenFirst), "2蓝色");
    EXPECT_EQ(quality::sectionKey(quality::kBlue, quality::Order::OrangeFirst), "3蓝色");
    EXPECT_STREQ(quality::frameCode(5), "");
    // Grades 0 to 3 give tier 1, 4 to 6 tier 2, 7 and 8 tier 3, and 9 and 10 tier 4.
    Ints tiers;
    for (int grade = 0; grade <= Shoes::kTopGrade; ++grade)
        tiers.push_back(quality::ofShoeGrade(grade));
    EXPECT_EQ(tiers, (Ints{1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 4}));
}

} // namespace
