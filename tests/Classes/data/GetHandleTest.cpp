/*
 * Checks which gains updateGet reports for an answer, and what it stores on the way. The fixture
 * gives the player a small stock first; each test then applies an answer and compares the reported
 * texts, which depend on the difference between the new counts and the stored ones. A repeated
 * answer is therefore a different case from a first one.
 */
#include "Classes/data/GetHandle.h"

#include "tests/Classes/data/StoreFixture.h"

namespace {

// Starts with one record of each stocked kind, named with 旧 and counted 2, besides five blue
// fragments and one free pair of shoes, so a reported count shows at once whether it is the
// difference or the whole number.
class Gains : public StoreFixture {
protected:
    Gains()
    {
        store().updateShoesConfig(json("[{'shoes_id':'30001','grade':'1','act_type':'1'}]"));
        store().updateRoleCards(json("[{'id':'1','card_name':'旧人'}]"));
        store().updateSelfInfo(json(R"({'blue_role_card_fragment':'5','free_shoes':{'30001':1},
            'formula':{'1':{'fid':'1','name':'旧配方','num':'2'}},'formula_new':{'g':[{'fid':'7','name':'旧特配','num':'2'}]},
            'props':{'1':{'pid':'1','name':'旧面料','num':'2'}},'box':{'1':{'id':'1','name':'旧箱','num':'2'}}})"));
    }

    /// The names of the cards and the texts of the items that the answer grants, which are kept in `gains`.
    Texts apply(const engine::Json& answer)
    {
        gains = GetHandle::getInstance()->updateGet(answer)->getGains();
        Texts texts;
        for (BaseModel* gain : gains) {
            // The cast gives null for what is not a card, and such a gain is then taken to be a
            // GetItem without a further check.
            const Card* card = engine::as<Card>(gain);
            texts.push_back(card ? card->getName() : engine::as<GetItem>(gain)->text);
        }
        return texts;
    }

    door::Gains gains;
};

TEST_F(Gains, AreListedInAFixedOrderWhateverTheAnswersOrder)
{
    // Counts are differences: 7 - 5 = 2 blue fragments, 4 - 2 = 2 of the old formula. Stock
    // already held keeps its name against the sent "x". Shoes are listed pair by pair, 3 - 1 = 2
    // entries, and the unknown shoe 39999 has a text without a name. Role card 1 is already held,
    // so it gets its star but is no gain.
    const auto answer = json(R"({'data':{'user_info':{
            'box':{'2':{'id':'2','num':'1'},'1':{'num':'3'}},
            'props':{'4':{'num':'2'},'2':{'name':'x','num':'1'},'1':{'num':'5'}},
            'formula2':{'g':[{'fid':'8','name':'新特配','num':'1'},{'fid':'7','num':'3'}]},
            'formula':{'2':{'name':'新配方','num':'1'},'1':{'name':'x','num':'4'}},
            'free_shoes':{'30001':3,'39999':1},
            'blue_role_card_fragment':'7','green_role_card_fragment':'1','orange_pants_fragment':'3','general_jacket_fragment':'4'},
        'pants_cards':[{'id':'1','name':'新裤'}],'jacket_cards':[{'id':'1','name':'新衣'}],
        'role_cards':[{'id':'1','star':'2'},{'id':'2','card_name':'新人'}]}})");
    EXPECT_EQ(apply(answer),
              (Texts{"新人", "新衣", "新裤", "4个普通球衣碎片", "3个橙色球裤碎片", "1个绿色球员碎片", "2个蓝色球员碎片",
                     "1双一级攻击鞋", "1双一级攻击鞋", "1双", "2个旧配方", "1个新配方", "1个新特配", "1个旧特配",
                     "3个旧面料", "1个纤维", "2个", "1个旧箱", "1个宝箱"}));
    EXPECT_EQ(valuesOf(store().roleCards, &Card::star), (Ints{2, 0}));
    EXPECT_EQ(store().selfInfo->blue_role_card_fragment, 7);
    // Several props were gained; the first in the list is returned, with 5 - 2 = 3.
    EXPECT_EQ(GetHandle::itemOfType(gains, ItemCode::Props)->count, 3);
    EXPECT_TRUE(GetHandle::hasShirtWithName(gains, "新衣"));
    EXPECT_FALSE(GetHandle::hasShirtWithName(gains, "新裤"));
}

TEST_F(Gains, LeaveOutWhatIsUnchangedOrSpent)
{
    // Each count is equal to the stored one, lower, or 0 for something new, so nothing is
    // reported, yet the lower values are still stored.
    EXPECT_EQ(apply(json(R"({'data':{'user_info':{'blue_role_card_fragment':'4','free_shoes':{'30001':0},
        'formula':{'1':{'num':'2'},'2':{'num':'0'}},'formula2':{'g':[{'fid':'7','num':'1'}]},
        'props':{'1':{'num':'1'}},'box':{'1':{'num':'2'}}}}})")),
              Texts{});
    EXPECT_EQ(store().selfInfo->blue_role_card_fragment, 4);
}

TEST_F(Gains, StockWithoutItsOwnIdIsKnownByItsKeyTheNextTime)
{
    const auto answer = json("{'data':{'user_info':{'formula':{'5':{'name':'配','num':'1'}},'props':{'2':{'num':'1'}},"
                             "'box':{'3':{'name':'箱','num':'1'}}}}}");
    EXPECT_EQ(apply(answer), (Texts{"1个配", "1个纤维", "1个箱"}));
    // The first round took the id from the key. Without it the second round would not find the
    // records and would report and add them again.
    EXPECT_EQ(apply(answer), Texts{});
    EXPECT_EQ(valuesOf(store().formulas, &Formula::fid), (Ints{1, 5}));
    EXPECT_EQ(valuesOf(store().props, &Props::pid), (Ints{1, 2}));
    EXPECT_EQ(valuesOf(store().boxes, &BoxItem::id), (Ints{1, 3}));
}

TEST_F(Gains, AnAbsurdNumberOfShoesIsStoredButNotListedPairByPair)
{
    // The difference is 1,999,999,999 pairs, far too many for an entry each; the list ends at 999
    // while the stored count is exact.
    EXPECT_EQ(apply(json("{'data':{'user_info':{'free_shoes':{'30001':2000000000}}}}")).size(), 999u);
    EXPECT_EQ(store().getIdleShoeCount(30001), 2'000'000'000);
}

TEST_F(Gains, AreEachAnswersOwn)
{
    EXPECT_EQ(apply(json("{'data':{'jacket_cards':[{'name':'新衣'}]}}")), Texts{"新衣"});
    // A copy taken before the next answers, which must keep its one gain when they produce empty
    // lists.
    const door::Gains first = gains;
    EXPECT_EQ(apply({}), Texts{});
    EXPECT_EQ(apply(json("{}")), Texts{});
    EXPECT_EQ(first.size(), 1u);
}

} // namespace
