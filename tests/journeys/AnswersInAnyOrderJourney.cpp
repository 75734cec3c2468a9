// Two answers that touch the same thing, handed back in the order in which the server acted and in the other: either
// way the store, the header, the red dots and the next screen end where the server is.
#include "Classes/cards/RoleTrainLayer.h"
#include "Classes/core/Core.h"
#include "Classes/core/WaitDialog.h"
#include "Classes/home/TopInfo.h"
#include "Classes/stages/TaskWidget.h"
#include "Classes/widgets/GetCardLayer.h"
#include "practice/server/model/Growth.h"
#include "tests/journeys/InAnyOrder.h"
#include "tests/support/Agreement.h"

#include <algorithm>
#include <mutex>
#include <set>

using namespace engine;
using anyOrder::Turn;

namespace {

class AnyOrder;

/// One request, sent by taps. The path is held until its answer's turn; a flow of many requests has none.
struct Exchange {
    const char* path;
    void (AnyOrder::*send)();
};

struct Row {
    const char* name;
    Exchange first; ///< sent first, and so acted on first
    Exchange second;
    /// After both answers: gets past what they opened, and looks at the screen that comes next.
    void (AnyOrder::*lookNext)();
};

std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << row.name;
}

class AnyOrder : public anyOrder::InAnyOrder<Row> {
public:
    /// The draw's screen takes no second offer before its answer, so this is the shop opened again.
    void exchangeCoins()
    {
        tap("image=home/tab_home.png");
        tap("image=home/tab_mall.png");
        tap("image=mall/icon2.png");
    }
    void lookAtTheShop()
    {
        if (sees("class:GetCardLayer"))
            closeReveal();
        const practice::Player player = server().player();
        expect(format("class:MallTopInfo > text=%d", player.diamonds));
        expect(format("class:MallTopInfo > text=%d", player.coins));
    }

    void sell()
    {
        openBag("role");
        pick(cellOf(sold = idle(kPlayers.blue)));
        tap("image:package/sell01");
    }
    void level()
    {
        trained = give(kPlayers.blue);
        open(RoleTrainLayer::create(as<RoleCard>(trained.get())));
        pick(cellOf(idle(kPlayers.experience)));
        tap("image:train/train01");
    }
    void lookAtTheBag()
    {
        while (Node* screen = find<RoleTrainLayer>())
            screen->removeFromParent();
        tap("image=home/tab_home.png");
        openBag("role");
        EXPECT_FALSE(cellOf(store().getRoleById(sold->id)).find()) << "the sold card is still in the bag";
        const practice::Player player = server().player();
        ASSERT_TRUE(store().getRoleById(trained->id));
        EXPECT_EQ(store().getRoleById(trained->id)->getLevel(), practice::levelOf(player.cards.at(trained->id)));
    }

    void claimTheDay()
    {
        const auto before = server().player().cards;
        tap("image=home/btn_daily.png");
        tap("image=signin/btn_get.png");
        for (const auto& [id, card] : server().player().cards)
            if (!before.contains(id))
                claimedCards.insert(id);
        WaitDialog::close();
        expect("class:SignInLayer")->removeFromParent();
    }
    void fight()
    {
        const auto before = server().player().cards;
        server().rewrite(kFight, [this, before](const practice::ReceivedRequest&, std::string answer) {
            const Json data = Json::parse(answer)["data"];
            const std::lock_guard lock(fightMutex);
            for (const char* list : {"role_cards", "jacket_cards", "pants_cards"})
                for (const Json& card : data[list].items())
                    if (!before.contains(card["id"].textInt()))
                        foughtCards.insert(card["id"].textInt());
            return std::optional(std::move(answer));
        });
        tap("image:home/tab_battle");
        tap("class:SectionLayout#1");
        waitFor("class:TaskWidget");
        wait(0.2f);
        runTheFirstTask();
    }
    /// The result reveals what the fight gained, and nothing that another answer gained.
    void lookAtTheResult()
    {
        sitThroughTheMatch();
        const std::lock_guard lock(fightMutex);
        const auto nameOf = [](int id) {
            const Card* card = store().getRoleById(id);
            return card ? card->getName() : std::string("?");
        };
        if (!foughtCards.empty()) {
            waitFor("class:GetCardLayer");
            // The first tap shows every gain at once.
            driver().tap(windowSize().centre());
            wait(1);
        }
        const std::vector<std::string> shown = texts(find<GetCardLayer>());
        const auto isShown = [&](int id) { return std::ranges::find(shown, nameOf(id)) != shown.end(); };
        for (const int id : foughtCards)
            EXPECT_TRUE(isShown(id)) << nameOf(id) << ", which the fight gained, is not revealed";
        for (const int id : claimedCards) {
            const bool alike =
                std::ranges::any_of(foughtCards, [&](int fought) { return nameOf(fought) == nameOf(id); });
            EXPECT_TRUE(alike || !isShown(id)) << nameOf(id) << ", which the claim gained, is revealed after the fight";
        }
        getPastTheRewards();
    }

    /// Through the shared alert that a refused fight opens: the fight is sent again once the stamina is bought.
    void buyStaminaForAFight()
    {
        server().editPlayer([](practice::Player& player) { player.stamina = 0; });
        fight();
        server().clearRequests();
        expect("text:体力不足");
        tap("image:talk/qd01");
    }
    void fightAgain()
    {
        WaitDialog::close();
        runTheFirstTask();
    }
    void lookAtTheStamina()
    {
        sitThroughTheMatch();
        getPastTheRewards();
        // The tip reads the stored profile.
        tap("image=home/tab_home.png");
        tap("class:TopInfo");
        const practice::Player player = server().player();
        const int left = std::max(0, 1 + player.vipLevel - practice::countIn(player.today, "staminaBought"));
        expect(format("class:PowerTipLayer > text=今日还可购买体力次数: %d", left));
        tap({320, 300});
    }

    /// A challenge, whose popup closes while the fight is answered.
    void challenge()
    {
        tap("image:home/tab_battle");
        tap("image=instance/tzs.png");
        tap("class:EliteWidget2#1");
        tap("image=instance/zd.png#1");
        WaitDialog::close();
        tap("image:signin/gb01");
    }
    /// The player opens the mailbox, reads the list and closes it again.
    void readTheMail()
    {
        if (sees("class:GetCardLayer"))
            closeReveal();
        tap("image=home/tab_home.png");
        tap(kMailButton);
        waitFor("class:MailWidget");
        tap("class:MailLayer > image:signin/gb01");
    }
    /// The badge counts what the server counts, whichever answer told the count last.
    void lookAtTheMailBadge()
    {
        settle();
        const int toRead = drive::mailsToRead(server().player());
        EXPECT_EQ(texts(expect(kMailButton)),
                  toRead != 0 ? std::vector{std::to_string(toRead)} : std::vector<std::string>{});
    }

    /// A league cup, fought from the hub's league page.
    void fightACup()
    {
        tap("image:home/tab_battle");
        tap("image=instance/qgls.png");
        tap("image=league/image1.png#1");
    }
    /// Leaves the stages for the shop, after the match if it has come.
    void goToTheShop()
    {
        if (sees("class:ReplayLayer5")) {
            sitThroughTheMatch();
            getPastTheRewards();
        }
        tap("image=home/tab_mall.png");
        waitFor("class:MallLayer");
    }
    /// The shop stays uncovered by a match that was fought on a screen that has gone, which the store still took in.
    void lookAtTheShopAfterAFight()
    {
        settle();
        expectNo("class:ReplayLayer5");
        expectNo("class:ResultLayer");
        expect("class:MallLayer");
        const practice::Player player = server().player();
        EXPECT_EQ(store().leagueInfo.pass_id, practice::countIn(player.today, "leaguePassed")) << "the cup passed";
        for (const WrapInfo* stage : store().elites2)
            EXPECT_EQ(stage->fight_times, practice::countIn(player.today, format("challengeTries/%d", stage->elite_id)))
                << "the tries of challenge " << stage->elite_id;
    }

    /// The answer to the fight comes to a game that another role has entered meanwhile.
    void signInAsAnother()
    {
        if (sees("class:ReplayLayer5")) {
            sitThroughTheMatch();
            getPastTheRewards();
        }
        tap("image=home/tab_home.png");
        tap("image=home/btn_set.png");
        tap("image=setting/zx01.png");
        waitFor("image=start/qq.png");
        signInFresh();
    }
    void lookAtTheOtherRole()
    {
        settle();
        expectNo("class:ReplayLayer5");
        expectNo("class:ResultLayer");
        expectNo("class:GetCardLayer");
        EXPECT_EQ(store().selfInfo->nickname, server().player().nickname);
        EXPECT_EQ(store().roleCards.size() + store().shirtCards.size() + store().shortsCards.size(),
                  server().player().cards.size());
    }

    void runTheFirstTask()
    {
        tap(findAll<TaskWidget>().front()->getButton());
        while (sees("class:TalkLayer"))
            tap({320, 568});
    }
    void sitThroughTheMatch()
    {
        waitFor("class:ResultLayer", 300);
        for (int taps = 0; taps < 5 && sees("class:ResultLayer"); ++taps) {
            wait(1);
            tap({320, 140});
        }
        expectNo("class:ResultLayer");
    }
    void getPastTheRewards()
    {
        for (int taps = 0; taps < 20 && (sees("class:GetCardLayer") || sees("class:LevelupLayer")); ++taps) {
            wait(2);
            tap({320, 140});
        }
        expectNo("class:GetCardLayer");
        expectNo("class:LevelupLayer");
    }

    /// The header, once home, shows what the server holds.
    void expectHeaderAgrees()
    {
        if (!sees("class:HomeLayer"))
            tap("image=home/tab_home.png");
        const practice::Player player = server().player();
        const std::vector<std::string> header = texts(expect("class:TopInfo"));
        for (const std::string& shown :
             {CommonUtil::formatCount(player.coins), std::to_string(player.diamonds), std::to_string(player.level())})
            EXPECT_NE(std::ranges::find(header, shown), header.end()) << shown << " is not in the header";
    }

    /// The daily dot is lit while the store's list holds a day that the server has not seen claimed.
    void expectDotsAgree()
    {
        const practice::Player player = server().player();
        const bool claimable = std::ranges::any_of(store().totalLoginAwards, [&](const TotalLoginAward* award) {
            return award->status == AwardStatus::Claimable &&
                   practice::countIn(player.counters, format("award/loginDays/%d", award->login_days)) == 0;
        });
        EXPECT_EQ(sees("image=home/btn_daily.png > image=home/notice3.png"), claimable) << "the daily dot";
    }

    static constexpr char kFight[] = "/task/taskCopyFight";
    static constexpr char kMailButton[] = "image=home/btn_msg.png";
    /// Asked for again when an older answer that lands last disagrees with a newer one.
    static constexpr char kProfile[] = "/pay/vipPriv";

    Ref<Card> sold;
    Ref<Card> trained;
    std::set<int> claimedCards;
    std::mutex fightMutex;
    std::set<int> foughtCards; ///< new in the fight's answer, which the server writes on its own thread
};

TEST_P(AnyOrder, TheGameEndsWhereTheServerIs)
{
    const auto& [row, turn] = GetParam();
    const auto release = [this](const char* path) {
        server().release(path);
        settle();
    };
    server().hold(row.first.path);
    (this->*row.first.send)();
    ASSERT_EQ(server().requests(row.first.path).size(), 1u) << "the first request was not sent";
    // As the answer to any other request would.
    WaitDialog::close();

    const std::size_t profilesAsked = server().requests(kProfile).size();
    const bool bothInFlight = *row.second.path != '\0';
    if (bothInFlight)
        server().hold(row.second.path);
    else if (turn == Turn::InOrder)
        release(row.first.path);
    (this->*row.second.send)();
    if (bothInFlight) {
        ASSERT_EQ(server().requests(row.second.path).size(), 1u) << "the second request was not sent";
        release(turn == Turn::InOrder ? row.first.path : row.second.path);
        release(turn == Turn::InOrder ? row.second.path : row.first.path);
    } else if (turn == Turn::FirstAnsweredLast) {
        release(row.first.path);
    }

    // The older answer, landing last, offers counts that the newer one changed: which the server acted on last cannot
    // be told, and the profile is asked for once. A flow of many requests may ask for it itself.
    if (bothInFlight) {
        EXPECT_EQ(server().requests(kProfile).size() - profilesAsked, turn == Turn::InOrder ? 0u : 1u);
    }

    {
        SCOPED_TRACE("the store");
        for (const std::string& difference : drive::disagreements(server().player()))
            ADD_FAILURE() << difference;
    }
    (this->*row.lookNext)();
    expectHeaderAgrees();
    expectDotsAgree();
}

const Exchange kDraw{"/shop/drawTenTimes", &AnyOrder::draw};
const Exchange kChallenge{"/elitist/fight", &AnyOrder::challenge};
const Exchange kCampaignFight{"/task/taskCopyFight", &AnyOrder::fight};
/// The player goes to the shop, which sends nothing that the first answer meets.
const Exchange kToTheShop{"", &AnyOrder::goToTheShop};

const Row kRows[] = {
    {"drawAndExchange", kDraw, {"/shop/coinExc", &AnyOrder::exchangeCoins}, &AnyOrder::lookAtTheShop},
    {"saleAndLevelling",
     {"/card/roleCardSell", &AnyOrder::sell},
     {"/card/roleCardGrowup", &AnyOrder::level},
     &AnyOrder::lookAtTheBag},
    {"claimAndFight", {"/user/totalLoginAward", &AnyOrder::claimTheDay}, kCampaignFight, &AnyOrder::lookAtTheResult},
    {"staminaPurchaseAndFight",
     {"/user/buyPower", &AnyOrder::buyStaminaForAFight},
     {kCampaignFight.path, &AnyOrder::fightAgain},
     &AnyOrder::lookAtTheStamina},
    {"fightAndSignOut", kChallenge, {"", &AnyOrder::signInAsAnother}, &AnyOrder::lookAtTheOtherRole},
    {"drawAndMail", kDraw, {"", &AnyOrder::readTheMail}, &AnyOrder::lookAtTheMailBadge},
    {"cupAndShop", {"/league/leagueCup", &AnyOrder::fightACup}, kToTheShop, &AnyOrder::lookAtTheShopAfterAFight},
    {"challengeAndShop", kChallenge, kToTheShop, &AnyOrder::lookAtTheShopAfterAFight},
};

INSTANTIATE_TEST_SUITE_P(, AnyOrder, AnyOrder::inBothTurns(kRows), AnyOrder::nameOf);

} // namespace
