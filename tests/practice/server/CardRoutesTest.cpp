/*
 * Sends forms to the routes for cards, training, tactics, compounding and exchanges, and checks
 * both the answers and the player that the server keeps. The fixture enters the veteran's realm,
 * and addCard then supplies the cards that a case needs. A successful call goes through ok, which
 * hands back the data to inspect, while a refusal is read through code, where these cases expect
 * 1. Cards and players held in local constants are copies from before a request, to compare with
 * afterwards.
 */
#include "tests/practice/server/ServerTest.h"

namespace practice {
namespace {

class CardRoutes : public ServerTest {
protected:
    CardRoutes() { enter(Realm::Veteran); }
};

// Makes comparisons independent of the order of the records. A record sent twice would not show.
std::set<int> idsIn(const Json& records)
{
    std::set<int> ids;
    for (const Json& record : records)
        ids.insert(number(record.at("id")));
    return ids;
}

TEST_F(CardRoutes, PlacingReturnsEveryMovedPlayer)
{
    const Card first = member(1);
    const Card second = member(2);
    EXPECT_EQ(idsIn(ok("/card/switchPos", concat("src_id=", first.id, "&des_id=", second.id))["role_cards"]),
              (std::set{first.id, second.id}));
    // After the swap the second player stands at position 1, so placing the first there trades
    // them back. The second must then equal his old copy in every field.
    ok("/card/roleCardPosReplace", concat("card=", first.id, "&pos=1"));
    EXPECT_EQ(member(2), second);

    const int newcomer = addCard(40002);
    EXPECT_EQ(idsIn(ok("/card/roleCardPosReplace", concat("card=", newcomer, "&pos=1"))["role_cards"]),
              (std::set{first.id, newcomer}));
    // The newcomer comes from outside the team, so the replaced player has no place to trade to:
    // he drops to position 0 and his shirt passes to the newcomer.
    EXPECT_EQ(card(first.id).position, 0);
    EXPECT_EQ(card(newcomer).shirt, first.shirt);
}

TEST_F(CardRoutes, ClothesAndShoesMoveBetweenWearersAndTheBag)
{
    const Card first = member(1);
    const Card second = member(2);
    const Json dressed = ok("/card/jacketCardReplace", concat("role_card=", first.id, "&card=", second.shirt));
    ASSERT_EQ(idsIn(dressed["role_cards"]), (std::set{first.id, second.id}));
    EXPECT_EQ(dressed["role_cards"][0]["j_isbest"], "0");
    // The shirt is moved, not traded: its former wearer is left with no attack from a shirt.
    EXPECT_EQ(dressed["role_cards"][1]["j_atk"], "0");

    const Json shoes =
        ok("/card/shoesReplace", concat("role_card=", first.id, "&shoes=30019"))["user_info"]["free_shoes"];
    // The pair put on leaves the bag and the pair taken off goes into it. The bag is keyed by the
    // shoe's id as text.
    EXPECT_EQ(shoes["30019"], 0);
    EXPECT_EQ(shoes[std::to_string(first.shoes)], 1);

    const Json combined = ok("/card/shoesCombine", "src_type=30006")["user_info"]["free_shoes"];
    EXPECT_EQ(combined["30006"], 0);
    EXPECT_EQ(combined["30011"], 1);
}

TEST_F(CardRoutes, LevellingCostsAndGivesWhatTheRecordsPromise)
{
    // The three routes work alike but differ in the list they answer with and in the name of the
    // experience field.
    const struct {
        const char *path, *list;
        int goal, ordinary, special;
        const char* expKey;
    } kinds[] = {
        {"/card/roleCardGrowup", "role_cards", 40002, 40001, 40170, "card_total_exp"},
        {"/card/jacketCardGrowup", "jacket_cards", 10010, 10101, 10901, "total_exp"},
        {"/card/pantsCardGrowup", "pants_cards", 20010, 20101, 20901, "total_exp"},
    };
    for (const auto& kind : kinds) {
        const int goal = addCard(kind.goal);
        const std::set materials{addCard(kind.ordinary, 7), addCard(kind.special)};
        // The records are read before the feeding, since the materials are gone afterwards. The
        // sum uses whole numbers card by card: 250 experience at an exp_exchange of 75 gives 187.
        const Json owned = ok("/login/loginGame")[kind.list];
        int worth = 0;
        for (const Json& record : owned)
            if (materials.contains(number(record["id"])))
                worth += number(record[kind.expKey]) * number(record["exp_exchange"]) / 100;

        const Player before = server.player();
        // The set holds exactly two ids, so its first and last are both materials.
        const Json data =
            ok(kind.path, concat("goalCard=", goal, "&swallowCard=", *materials.begin(), ",", *materials.rbegin()));
        // The same number is charged in coins and added as experience.
        EXPECT_EQ(number(data["user_info"]["silver_coin"]), before.coins - worth);
        ASSERT_EQ(idsIn(data[kind.list]), std::set{goal});
        EXPECT_EQ(number(data[kind.list][0][kind.expKey]), before.cards.at(goal).exp + worth);
        EXPECT_EQ(server.player().cards.size(), before.cards.size() - 2);
    }
}

TEST_F(CardRoutes, AStarNeedsTheCapAndTheRightMaterial)
{
    const auto upgrade = [](int type, int goal, int material) {
        return concat("type=", type, "&sid=", goal, "&tid=", material);
    };
    // Level 49 is one short of the cap, so even a matching material is refused. The next case has
    // the level, 50, but a material of another kind.
    EXPECT_EQ(code("/card/starUpgrade", upgrade(1, addCard(40002, 49), addCard(40002))), 1);
    EXPECT_EQ(code("/card/starUpgrade", upgrade(1, addCard(40002, 50), addCard(40012))), 1);
    EXPECT_EQ(code("/card/starUpgrade", upgrade(1, addCard(40002, 65, 3), addCard(40002, 1, 3))), 1);
    // Here the kinds differ too, 40013 for 40004, yet the upgrade goes through: an equal kind is
    // not what every goal asks for.
    EXPECT_EQ(ok("/card/starUpgrade", upgrade(1, addCard(40004, 60), addCard(40013, 1, 1)))["role_cards"][0]["star"],
              "1");

    const Card wearer = member(10);
    const Json data = ok("/card/starUpgrade", upgrade(3, wearer.shorts, addCard(card(wearer.shorts).kind)));
    EXPECT_EQ(data["pants_cards"][0]["star"], "1");
    // The shorts are being worn, so the answer must also bring the wearer's record up to date.
    EXPECT_EQ(idsIn(data["role_cards"]), std::set{wearer.id});
}

TEST_F(CardRoutes, SalesPayTheQuotedPrice)
{
    const int coins = server.player().coins;
    const int player = addCard(40173);
    EXPECT_EQ(number(ok("/card/roleCardSell", concat("card=", player))["silver_coin"]), coins + 2000);
    // The card went with the first sale, so selling the same id again is refused and pays nothing.
    EXPECT_EQ(code("/card/roleCardSell", concat("card=", player)), 1);
    const Json data =
        ok("/card/equipCardSell", concat("jacket_equip=", addCard(10904), "&pants_equip=", addCard(20904)));
    // Counted from the coins at the start: 2000 for the player and 4000 for the two clothes
    // together.
    EXPECT_EQ(number(data["user_info"]["silver_coin"]), coins + 6000);
}

TEST_F(CardRoutes, TrainingAndTacticsAnswerInTheirOwnShapes)
{
    const int id = member(1).id;
    const Json trained = ok("/train/cardTrain", concat("id=", id, "&type=2&use=1"));
    // A burst gives five times the ordinary 300. Which of the two happened is taken from the
    // answer, so the check holds either way.
    EXPECT_EQ(card(id).defenceTraining, trained["is_burst"] == "1" ? 1500 : 300);
    EXPECT_FALSE(trained["role_cards"][0].contains("atk_apt"));
    EXPECT_EQ(ok("/train/trainData", concat("id=", id))["def"]["rate"], trained["role_cards"][0]["rate"]);

    // Taken after the training, so that the rise in attack checked below comes from the tactic
    // alone.
    const Player before = server.player();
    const Json tactic = ok("/tactics/myTactics").at(0);
    const Json raised = ok("/tactics/upTactics", concat("tid=", number(tactic["tid"])));
    EXPECT_EQ(number(raised["level"]), number(tactic["level"]) + 1);
    EXPECT_EQ(server.player().coins, before.coins - number(tactic["need_coin"]));
    EXPECT_EQ(raised["role_cards"].size(), 10u);
    EXPECT_GT(number(raised["role_cards"][0]["t_atk"]), strengthOf(before, before.cards.at(id)).attack.total());
}

TEST_F(CardRoutes, CompoundingChargesForWhatIsMissing)
{
    // Ends in buy= so that each call can add its choice: 0 refuses to pay for missing parts, 1
    // pays for them in diamonds.
    const std::string form = concat("type=7&eid=", addCard(10010, 50), "&fid=71010&buy=");
    const Json needs = ok("/comp/formula", "fid=71010");
    EXPECT_EQ(needs["props"].size(), 3u);
    EXPECT_EQ(code("/comp/compPurple", form + "0"), 1);

    const int diamonds = server.player().diamonds;
    const Json data = ok("/comp/compPurple", form + "1");
    EXPECT_EQ(number(data["user_info"]["stone"]), diamonds - number(needs["need_stone"]));
    ASSERT_EQ(data["jacket_cards"].size(), 1u);
    EXPECT_EQ(data["jacket_cards"][0]["card_quality"], "3");
    EXPECT_EQ(data["user_info"]["formula_new"].front()[0]["num"], "0");
    // The formula count comes back in formula_new alone here, whereas the exchange for type 8 in
    // the next test fills formula2 as well.
    EXPECT_FALSE(data["user_info"].contains("formula2"));
}

TEST_F(CardRoutes, ExchangedPartsCompoundAWornCardForFree)
{
    const int wearer = member(1).id;
    const int blue = addCard(20005, 50);
    // Worn before it is compounded, so that the result has to take its place on the wearer.
    ok("/card/pantsCardReplace", concat("role_card=", wearer, "&card=", blue));
    const Json fragment = ok("/comp/formula", "fid=72005")["frag"];
    const std::string offer = concat("type=8&id=", number(fragment["id"]));
    EXPECT_NE(ok("/frag/excUi", "type=8").dump().find("\"id\":" + fragment["id"].dump()), std::string::npos);
    // Each exchange brings one fragment, so the count runs from 1 up to need_num, the number that
    // the formula costs.
    for (int had = 0; had < number(fragment["need_num"]); ++had)
        EXPECT_EQ(number(ok("/frag/excFrag", offer)["frag"]["my_frag"]), had + 1);
    const Json bought = ok("/frag/excFormula", offer + "&fid=72005");
    EXPECT_EQ(bought["frag"]["my_formula"], "1");
    EXPECT_EQ(bought["user_info"]["formula2"], bought["user_info"]["formula_new"]);

    // With buy=0 this works only because the formula is now owned. The wearer's pants_id must
    // point to the new card, and the blue one is gone.
    const Json data = ok("/comp/compPurple", concat("type=8&eid=", blue, "&fid=72005&buy=0"));
    EXPECT_EQ(data["role_cards"][0]["pants_id"], data["pants_cards"][0]["id"]);
    EXPECT_FALSE(server.player().cards.contains(blue));
}

TEST_F(CardRoutes, TeamFormulasServeTheFirstCompoundingScreen)
{
    for (const int team : {60009, 60005, 60010, 60004}) {
        const Json formula = ok("/props/excFormula", concat("type=16&team_id=", team))["user_info"]["formula"].front();
        EXPECT_EQ(number(formula["team_id"]), team);
        // The formula names the kind of card that it improves, so the card is made to fit, at
        // level 50.
        const int blue = addCard(number(formula["equip_id"]), 50);
        EXPECT_EQ(ok("/props/index", concat("type=1&id=", blue))["formula"], formula);
        const Json data =
            ok("/props/blueToPurple", concat("type=1&eid=", blue, "&fid=", number(formula["fid"]), "&buy=1"));
        EXPECT_EQ(data["jacket_cards"].size(), 1u);
        EXPECT_EQ(number(data["user_info"]["formula"].front()["num"]), number(formula["num"]) - 1);
    }
}

TEST_F(CardRoutes, EveryExchangeAndBoxPaysOut)
{
    EXPECT_EQ(ok("/card/exchange", "type=14&guide=1")["jacket_cards"][0]["name"], "澄南");
    EXPECT_EQ(ok("/card/exchange", "type=15&guide=2")["pants_cards"][0]["name"], "澄南");
    for (int type = 11; type <= 17; ++type)
        ok("/card/exchange", concat("type=", type));
    for (int type = 1; type <= 8; ++type)
        ok("/points/pointsExchange", concat("type=", type));
    // The loop has already taken type 1 once. This second time is still granted and the third is
    // refused.
    ok("/points/pointsExchange", "type=1");
    EXPECT_EQ(code("/points/pointsExchange", "type=1"), 1);

    EXPECT_EQ(ok("/box/openBox", "id=3")["user_info"]["box"]["3"]["num"], "0");
    EXPECT_EQ(code("/box/openBox", "id=3"), 1);
}

TEST_F(CardRoutes, AlbumsListCardsWhoseDetailsHaveNoId)
{
    EXPECT_EQ(ok("/card/roleCardMap").size(), 4u);
    const Json clothes = ok("/card/equipCardMap");
    EXPECT_LE(clothes.size(), 10u);
    // The album is nested, with groups inside pages, so the first card of the last page is three
    // steps down.
    const Json entry = clothes.back().front().at(0);
    const Json detail =
        ok("/card/equipDetail", concat("id=", number(entry["card_id"]), "&type=", number(entry["type"])));
    EXPECT_EQ(detail["name"], entry["name"]);
    // The details describe a kind of card, not one that the player owns, so there is no id to
    // give.
    EXPECT_FALSE(detail.contains("id"));
    EXPECT_EQ(ok("/card/roleCardDetail", "id=40170")["card_name"], "小经验卡");
    EXPECT_EQ(ok("/card/equipDetail", "id=10010&type=1")["pic"], "60009");
}

} // namespace
} // namespace practice
