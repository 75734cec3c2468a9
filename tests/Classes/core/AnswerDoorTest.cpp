// Every answer passes one door: one sent for a session that has ended is dropped whole, a refusal never reaches the
// store, an older answer never puts back what a newer one set, and each answer keeps its own gains.
#include "Classes/core/AnswerDoor.h"
#include "Classes/core/BaseLayout.h"
#include "Classes/data/GetHandle.h"
#include "Classes/data/StageRecords.h"
#include "tests/Classes/core/CoreTest.h"

using namespace engine;

namespace {

/// Notes which halves an answer reached.
template <class Base>
struct Halves : Base {
    // Both halves write into one list, so a test sees not only which of them ran but also that the
    // store's came first.
    void storeAnswer(const std::string&, const std::string& tag, const Json&) override
    {
        reached.push_back("store " + tag);
    }
    void parseData(const std::string&, const std::string& tag, const Json&) override
    {
        reached.push_back("show " + tag);
    }

    Texts reached;
};

struct Page : Halves<BaseLayout> {
    // Claims to explain a shortage itself, so that this refusal is handed to its showing half.
    bool explainsShortage(const std::string&) const override { return true; }
};

/// Keeps the gains that each answer handed to it.
struct Revealer : BaseLayer {
    void storeAnswer(const std::string&, const std::string&, const Json& json) override
    {
        // Runs while the answer passes the door, so what it finds is put down to this answer's own
        // grant.
        GetHandle::getInstance()->updateGet(json);
    }
    // The current grant belongs to the answer now passing, so it is taken here and kept by
    // reference; it may be told only much later, when older requests have ended.
    void parseData(const std::string&, const std::string&, const Json&) override { shown.push_back(door::grant()); }

    std::vector<Ref<door::Grant>> shown;
};

// The tests stamp numbers by hand and then deliver the answers in an order of their choice. The
// order of the stamps is the order of sending, the order of the calls is that of arrival, and most
// tests here make the two differ.
class AnswerDoor : public CoreTest {
protected:
    /// Hands the answer to the screen as the answer to a request with that number, sent for the session now current.
    template <class Screen>
    static void deliver(Screen* screen, door::Sequence sent, const std::string& answer)
    {
        const auto request = makeRef<HttpRequest>();
        // The token is read at delivery, not at stamping, so an answer delivered after a change of
        // token counts as one of the new session.
        request->body = "token=" + store().token;
        request->tag = "doTask";
        const Reply reply(screen);
        door::pass(sent, true, {.request = request, .succeeded = true, .status = 200, .body = answer}, reply.handler);
    }

    /// Runs the store's update as the answer to a request with that number.
    static void answered(door::Sequence sent, const std::function<void()>& update)
    {
        // The request has no body and so names no token, which leaves only its number to decide
        // what the update may change.
        const auto request = makeRef<HttpRequest>();
        door::pass(sent, false, {.request = request, .succeeded = true}, [&] { update(); });
    }

    /// The names of the cards and the counts of the items; "untold" while the grant waits.
    static Texts namesOf(const door::Grant* grant)
    {
        // The gains are looked at only once the grant is told; before that they are not settled,
        // since an older answer may still shift what they are measured from.
        return grant->isTold() ? namesOf(grant->getGains()) : Texts{"untold"};
    }
    static Texts namesOf(const door::Gains& gains)
    {
        Texts names;
        for (BaseModel* gain : gains) {
            const auto* card = as<Card>(gain);
            // What is not a card is taken for an item and shown by its count alone.
            names.push_back(card ? card->getName() : std::to_string(as<GetItem>(gain)->count));
        }
        return names;
    }
};

TEST_F(AnswerDoor, DropsWholeAnAnswerToASessionThatHasEnded)
{
    // A session ends in two ways: another token takes its place, or the signed-in user is cleared.
    // Either must be enough to drop the answer.
    for (const auto& leave : std::vector<std::function<void()>>{
             [] { store().token = "the next role's"; },
             [] { store().loginUid.clear(); },
         }) {
        auto* screen = overlay::show(create<Halves<BaseLayer>>());
        auto* page = overlay::show(create<Halves<BaseLayout>>());
        server.answerWith(R"({"code":0,"data":{"user_info":{"stone":"1"}}})");
        WaitDialog::show();
        api().exeTask(1011, screen);
        api().exeTask(1011, page);
        // Saved so that the second round starts signed in again; the first leaves behind a foreign
        // token.
        const std::string token = store().token;
        const std::string user = store().loginUid;
        leave();
        settle();
        EXPECT_EQ(screen->reached, Texts{});
        EXPECT_EQ(page->reached, Texts{});
        // The answer set the stone to 1, so any other value shows that the store was not touched.
        EXPECT_NE(store().selfInfo->stone, 1);
        store().token = token;
        store().loginUid = user;
        runningScene()->removeAllChildren();
    }

    // A request sent without the session's token, as to the login server, belongs to no session.
    auto* screen = overlay::show(create<Halves<BaseLayer>>());
    api().sdkLogin("puid", "qq", "udid", screen);
    // The token changes while the sign-in is on its way, just as in the loop above, but here both
    // halves must still run, the store's first.
    store().token = "another";
    settle();
    EXPECT_EQ(screen->reached, (Texts{"store sdkLogin", "show sdkLogin"}));
}

TEST_F(AnswerDoor, LetsNoRefusalReachTheStore)
{
    auto* screen = overlay::show(create<Halves<BaseLayer>>());
    auto* page = overlay::show(create<Page>());
    // Three refusals go to both screens. The layer hears of none, and the page hears of one, in
    // its showing half only.
    for (const char* answer : {R"({"code":2,"msg":"穷"})", R"({"code":203})", R"({"code":7})"}) {
        server.answerWith(answer);
        api().exeTask(1011, screen);
        api().exeTask(1011, page);
        settle();
    }
    EXPECT_EQ(screen->reached, Texts{});
    EXPECT_EQ(page->reached, Texts{"show doTask"}) << "a page explains a shortage itself";
}

TEST_F(AnswerDoor, AnOlderProfileLeavesWhatANewerOneSetButStillAddsItsCards)
{
    updateProfile(R"({"stone":"100","silver_coin":"5","blue_role_card_fragment":"5","role_level":"3"})");
    auto* screen = overlay::show(create<Revealer>());
    const std::string form = "token=" + store().token;
    const door::Sequence draw = door::stamp(form);
    // Stamped after the draw but answered before it, so its profile is the newer one although it
    // arrives first.
    const door::Sequence exchange = door::stamp(form);

    deliver(screen, exchange, R"({"code":0,"data":{"user_info":{"stone":"80","silver_coin":"25",
        "blue_role_card_fragment":"9"}}})");
    ASSERT_EQ(screen->shown.size(), 1u);
    EXPECT_EQ(namesOf(screen->shown[0].get()), Texts{"untold"}) << "the draw, sent before, is still to be answered";
    // The draw now comes late. Its 90 stone, 5 coins and 7 fragments must give way to the
    // exchange's 80, 25 and 9, while its level and its card are taken, since the exchange said
    // nothing of them.
    deliver(screen, draw, R"({"code":0,"data":{"user_info":{"stone":"90","silver_coin":"5","role_level":"4",
        "blue_role_card_fragment":"7"},"role_cards":[{"id":"77","card_name":"新秀"}]}})");

    const SelfInfo& profile = *store().selfInfo;
    EXPECT_EQ(std::tuple(profile.stone, profile.silver_coin, profile.blue_role_card_fragment), std::tuple(80, 25, 9));
    EXPECT_EQ(profile.role_level, 4) << "no newer answer had set it";
    ASSERT_NE(store().getRoleById(77), nullptr);
    ASSERT_EQ(screen->shown.size(), 2u);
    // The exchange raised the fragments from the draw's 7 to 9, which makes 2; measured from the 5
    // at the start it would claim 4. The draw in turn gets its card and the 2 from 5 to 7.
    EXPECT_EQ(namesOf(screen->shown[0].get()), Texts{"2"}) << "worked out against what the draw told, not the store";
    EXPECT_EQ(namesOf(screen->shown[1].get()), (Texts{"新秀", "2"})) << "worked out against what was told before it";

    // A card that a newer answer has loaded keeps what that answer said.
    deliver(screen, door::stamp(), R"({"code":0,"data":{"role_cards":[{"id":"77","star":"3"}]}})");
    // Reuses the exchange's number, which is older than the stamp just made, so its star 1 must
    // not replace the 3.
    deliver(screen, exchange, R"({"code":0,"data":{"role_cards":[{"id":"77","star":"1"}]}})");
    EXPECT_EQ(store().getRoleById(77)->star, 3);
}

TEST_F(AnswerDoor, ARevealWaitsUnderItsOwnWaitDialogUntilTheOlderExchangeEndsAndNotForAList)
{
    updateProfile(R"({"box":{"1":{"id":"1","name":"箱","num":"1"}}})");
    auto* screen = overlay::show(create<Revealer>());
    const std::string form = "token=" + store().token;
    const auto boxes = [](const char* count) {
        return format(R"({"code":0,"data":{"user_info":{"box":{"1":{"id":"1","num":"%s"}}}}})", count);
    };
    std::vector<Texts> told;
    const auto reveal = [&] {
        door::whenTold(screen->shown.back().get(), [&](const door::Gains& gains) { told.push_back(namesOf(gains)); });
    };

    // The older request is never answered, and the HTTP client gives up on it: the door has no clock of its own.
    const door::Sequence older = door::stamp(form);
    // A request marked as leaving the holdings unchanged cannot alter what the gains are measured
    // from. It stays unanswered to the end, and the reveal must not wait for it.
    door::stamp(form, door::Holdings::Unchanged);
    deliver(screen, door::stamp(form), boxes("3"));
    reveal();
    EXPECT_EQ(countOf<WaitDialog>(), 1u);
    // An ordinary close, as another answer would make, must leave the reveal's own dialog
    // standing.
    WaitDialog::close();
    EXPECT_EQ(countOf<WaitDialog>(), 1u) << "no other answer closes it";
    // Lets more than a minute pass, to show that time alone does not release the reveal.
    pass(61);
    EXPECT_EQ(told, std::vector<Texts>{}) << "the older exchange has not ended";
    const auto request = makeRef<HttpRequest>();
    request->body = form;
    // A failed exchange counts as ended too. It changed nothing, so the boxes are measured from 1
    // to 3 and the reveal tells 2.
    door::pass(older, true, {.request = request, .error = "no answer"}, [](const HttpResponse&) {});
    EXPECT_EQ(told, std::vector<Texts>{{"2"}}) << "told against what was told before the older request";
    EXPECT_EQ(countOf<WaitDialog>(), 0u);

    // Nothing is revealed to the next player.
    door::stamp(form);
    deliver(screen, door::stamp(form), boxes("4"));
    reveal();
    store().token = "the next role's";
    pass(1);
    EXPECT_EQ(told, std::vector<Texts>{{"2"}});
    EXPECT_EQ(countOf<WaitDialog>(), 0u);
}

TEST_F(AnswerDoor, ARevealThatWaitsOpensNothingOnTheSceneThatReplacedItsOwn)
{
    updateProfile(R"({"box":{"1":{"id":"1","name":"箱","num":"1"}}})");
    // Replacing the scene lets go of its screens, and this one must still exist to receive the
    // older answer afterwards.
    const Ref<Revealer> screen = overlay::show(create<Revealer>());
    const std::string form = "token=" + store().token;
    const auto boxes = [](const char* count) {
        return format(R"({"code":0,"data":{"user_info":{"box":{"1":{"id":"1","num":"%s"}}}}})", count);
    };
    std::vector<Texts> told;

    const door::Sequence older = door::stamp(form);
    deliver(screen.get(), door::stamp(form), boxes("3"));
    door::whenTold(screen->shown.back().get(), [&](const door::Gains& gains) { told.push_back(namesOf(gains)); });
    EXPECT_EQ(countOf<WaitDialog>(), 1u);

    // As a failed heartbeat returns to the sign-in screen, whose session is still the one that sent both.
    director().replaceScene(Scene::create());
    pass(0.1f);
    // An unrelated answer passes on the new scene, which must not bring the dialog back.
    answered(door::stamp(), [] {});
    EXPECT_EQ(countOf<WaitDialog>(), 0u) << "the new scene is not held up";
    // This ends the wait, and the gain would now be known as 3 less 2. The reveal's scene is gone,
    // though, so nothing may be told.
    deliver(screen.get(), older, boxes("2"));
    EXPECT_EQ(told, std::vector<Texts>{});
    EXPECT_EQ(countOf<WaitDialog>(), 0u);
}

TEST_F(AnswerDoor, AnOlderAnswerBringsBackNoCardThatANewerOneRemoved)
{
    auto* screen = overlay::show(create<Revealer>());
    answered(door::stamp(), [] {
        store().updateSomeRoleCards(Json::parse(R"([{"id":"41","card_name":"老将"},{"id":"42","card_name":"替补"}])"));
    });
    // Both requests are stamped before the sale but answered after it, so each speaks of a card as
    // it was before the store lost it.
    const door::Sequence levelling = door::stamp();
    const door::Sequence fight = door::stamp();
    // The removal takes the newest number of the three, and the store has to remember it for the
    // two ids, although no record is left to carry it.
    answered(door::stamp(), [] { store().delRoleCards("41,42"); });

    // Names card 41 with a new star only; applied as it stands, it would put a sold card back into
    // the list.
    answered(levelling, [] { store().updateSomeRoleCards(Json::parse(R"([{"id":"41","star":"2"}])")); });
    deliver(screen, fight, R"({"code":0,"data":{"role_cards":[{"id":"42","card_name":"替补"}]}})");
    EXPECT_EQ(store().getRoleById(41), nullptr) << "sold after it was levelled";
    EXPECT_EQ(store().getRoleById(42), nullptr) << "sold after the fight";
    ASSERT_EQ(screen->shown.size(), 1u);
    EXPECT_EQ(namesOf(screen->shown[0].get()), Texts{}) << "a card the player no longer has is no gain";

    // A card removed and then listed by a newer answer is the server's again.
    deliver(screen, door::stamp(), R"({"code":0,"data":{"role_cards":[{"id":"42","card_name":"替补"}]}})");
    // Only the number has changed since the refused attempt with the same card, so the removal
    // blocks what was sent before it and nothing later.
    EXPECT_NE(store().getRoleById(42), nullptr);
}

TEST_F(AnswerDoor, AClaimOrAStarOutlivesAnOlderListAndTheRedDotsHearOfEveryChange)
{
    int redDots = 0;
    runningScene()->observe("activityRedIconStatus", [&] { ++redDots; });
    answered(door::stamp(), [] {
        store().updateTotalLoginAward(Json::parse(R"([{"login_days":1,"status":0},{"login_days":2,"status":0}])"));
        store().updateTasks(Json::parse(R"([{"task_id":"5","star":"1","left_times":"3"}])"));
        store().updateMailList(Json::parse(R"([{"id":"7","award_status":"1"},{"id":"8","award_status":"1"}])"));
    });
    // The list is the oldest of the three and is answered last, so it meets what the claim and the
    // fight have already set.
    const door::Sequence list = door::stamp();
    const door::Sequence claim = door::stamp();
    const door::Sequence fight = door::stamp();

    answered(claim, [] {
        store().claimTotalLoginAward(1);
        store().claimMail(7);
    });
    answered(fight, [] {
        store().raiseTaskStar(5, 3);
        store().updateTaskInfo(Json::parse(R"({"task_id":"5","left_times":"2"})"));
    });
    // Carries the state from before the claim and the fight. It must not undo them, yet what it
    // alone knows is to be taken: day 2's status, the second mail's and the task's task_pro.
    answered(list, [] {
        store().updateTotalLoginAward(Json::parse(R"([{"login_days":1,"status":0},{"login_days":2,"status":2}])"));
        store().updateTasks(Json::parse(R"([{"task_id":"5","star":"1","left_times":"3","task_pro":"1"}])"));
        store().updateMailList(Json::parse(
            R"([{"id":"7","award_status":"1"},{"id":"8","award_status":"2"},{"id":"7","award_status":"1"}])"));
    });

    EXPECT_EQ(store().totalLoginAwards[0]->status, AwardStatus::Claimed);
    std::vector<int> mailStatuses;
    for (const MailInfo* mail : store().mails)
        mailStatuses.push_back(mail->award_status);
    // The older list has three rows, for the mails 7, 8 and 7 again. Mail 7 keeps the claim in
    // both of its rows, and mail 8 takes the status that the list gives it.
    EXPECT_EQ(mailStatuses, std::vector(3, MailInfo::kClaimed)) << "the mail listed twice is claimed in both";
    EXPECT_EQ(store().totalLoginAwards[1]->status, AwardStatus::NotReached);
    // Day 1 is claimed and day 2 not reached, so nothing is left to collect.
    EXPECT_FALSE(store().hasTotalAward());
    // Three calls touch the login awards: the first list, the claim and the older list. The last
    // counts too, because it changed day 2.
    EXPECT_EQ(redDots, 3);
    EXPECT_EQ(store().getTaskById(5)->star, 3);
    // The list said star 1 and 3 tries left; the fight's 3 and 2 stand, because it was sent later.
    EXPECT_EQ(store().getTaskById(5)->left_times, 2);
    EXPECT_EQ(store().getTaskById(5)->task_pro, 1) << "the fight's answer did not carry the executions done";
}

TEST_F(AnswerDoor, AChallengeStageKeepsTheTriesThatANewerListOrItsNewerDetailsSet)
{
    // Gives both fields the same number, so that a later difference between them shows which
    // answer each came from.
    const auto listed = [](const char* fightTimes) {
        return [fightTimes] {
            store().updateElites2(
                Json::parse(format(R"([{"elite_id":"4","fight_times":"%s","pro":"%s"}])", fightTimes, fightTimes)));
        };
    };
    answered(door::stamp(), listed("0"));
    const door::Sequence afterTheFirstFight = door::stamp();
    const door::Sequence afterTheSecondFight = door::stamp();

    answered(afterTheSecondFight, listed("2"));
    // The first fight's list comes after the second's, and both of its fields must lose: the stage
    // stays at 2 and 2, not 1 and 1.
    answered(afterTheFirstFight, listed("1"));
    ASSERT_NE(store().getElite2ById(4), nullptr);
    EXPECT_EQ(std::tuple(store().getElite2ById(4)->fight_times, store().getElite2ById(4)->pro), std::tuple(2, 2));

    // The stage's own details, sent after the list, are newer than it, but only for what they carry.
    const door::Sequence list = door::stamp();
    const door::Sequence details = door::stamp();
    answered(details, [] { store().getElite2ById(4)->loadFromValue(Json::parse(R"({"fight_times":"3"})")); });
    // The details were sent later but carried only fight_times, so that stays at 3, while pro
    // falls from 2 to the list's 1. The order is thus kept for each field, not for the whole
    // stage.
    answered(list, listed("1"));
    EXPECT_EQ(std::tuple(store().getElite2ById(4)->fight_times, store().getElite2ById(4)->pro), std::tuple(3, 1));

    answered(door::stamp(), listed("0"));
    EXPECT_EQ(store().getElite2ById(4)->fight_times, 0) << "a newer list still replaces the stage";
}

TEST_F(AnswerDoor, TheLeagueKeepsTheCupThatANewerAnswerPassed)
{
    // A league of the test's own, outside the store, so the order of the answers has to be kept
    // with the record itself.
    LeagueInfo league;
    const auto passed = [&](const char* cup) {
        return [&league, cup] { league.loadFromValue(Json::parse(format(R"({"pro":{"pass_id":"%s"}})", cup))); };
    };
    const door::Sequence firstFight = door::stamp();
    const door::Sequence secondFight = door::stamp();
    answered(secondFight, passed("5"));
    // The first fight's late answer says cup 4, which must not replace 5. Its resets and its list
    // of cups are new to the league and are taken.
    answered(firstFight, [&] {
        league.loadFromValue(
            Json::parse(R"({"pro":{"pass_id":"4","reset_times":"2"},"cup":{"1":[{"id":"5","times_limit":"2"}]}})"));
    });
    EXPECT_EQ(league.pass_id, 5);
    EXPECT_EQ(league.reset_times, 2) << "the newer answer did not carry the resets";
    ASSERT_NE(league.getItemById(5), nullptr);
    EXPECT_EQ(league.getItemById(5)->times_limit, 2);
    // The cup falls from 5 to 0 because the answer was sent later: the order of sending decides,
    // not the larger number.
    answered(door::stamp(), passed("0"));
    EXPECT_EQ(league.pass_id, 0) << "a reset, answered later, still takes";
}

TEST_F(AnswerDoor, AChangeTheGameMakesItselfIsNewerThanWhatWasSentBefore)
{
    auto* screen = overlay::show(create<Revealer>());
    const door::Sequence before = door::stamp();
    // Done outside any answer, so it counts as happening now, after the request stamped above.
    // That request's 3 is therefore ignored, while the 5 of a later one is taken, though it is
    // lower than 7.
    updateProfile(R"({"current_power":"7"})");
    deliver(screen, before, R"({"code":0,"data":{"user_info":{"current_power":"3"}}})");
    EXPECT_EQ(store().selfInfo->current_power, 7);
    deliver(screen, door::stamp(), R"({"code":0,"data":{"user_info":{"current_power":"5"}}})");
    EXPECT_EQ(store().selfInfo->current_power, 5);

    const door::Sequence beforeTheFragments = door::stamp();
    // The same rule for a change that comes through a method of the store instead of a loaded
    // profile: the older answer's 3 must not replace the 5.
    store().updateFragment(ItemCode::GeneralShortsFragment, 5);
    deliver(screen, beforeTheFragments, R"({"code":0,"data":{"user_info":{"general_pants_fragment":"3"}}})");
    EXPECT_EQ(store().selfInfo->general_pants_fragment, 5);
}

TEST_F(AnswerDoor, AnOlderAnswerThatDisagreesAsksForTheProfileOnceAndItsAnswerSettlesIt)
{
    updateProfile(R"({"stone":"100","silver_coin":"5"})");
    auto* screen = overlay::show(create<Revealer>());
    const auto answerTo = [&](door::Sequence sent, const char* stone) {
        deliver(screen, sent, format(R"({"code":0,"data":{"user_info":{"stone":"%s"}}})", stone));
    };
    const Texts oneRecheck{"/pay/vipPriv token=T0KEN"};
    // Empties the record of requests, so that the comparisons below see only what the answers
    // themselves set off.
    server.takeRequests();

    door::Sequence older = door::stamp();
    answerTo(door::stamp(), "80");
    // The older answer gives the same 80 as the newer, so there is nothing to doubt, even though
    // both differ from the 100 at the start.
    answerTo(older, "80");
    settle();
    EXPECT_EQ(server.takeRequests(), Texts{}) << "the two agree";

    // Prepared for the recheck that the next pair sets off. Its 65 is neither of the two disputed
    // values, so the store can only have it from this answer.
    server.answerWith(R"({"code":0,"data":{"vip":[],"user_info":{"stone":"65","silver_coin":"30"}}})");
    older = door::stamp();
    answerTo(door::stamp(), "70");
    answerTo(older, "60");
    // Until the recheck is answered, the newer answer's 70 stands.
    EXPECT_EQ(store().selfInfo->stone, 70);
    settle();
    EXPECT_EQ(server.takeRequests(), oneRecheck);
    EXPECT_EQ(std::tuple(store().selfInfo->stone, store().selfInfo->silver_coin), std::tuple(65, 30));
    // Four answers have been delivered by hand so far, and each showed one grant. The recheck
    // updates the store without adding a fifth.
    EXPECT_EQ(screen->shown.size(), 4u) << "the profile's answer reveals nothing";

    // A doubt while one is in flight asks once more after it: the server may have acted on it before either answer.
    older = door::stamp();
    const door::Sequence middle = door::stamp();
    answerTo(door::stamp(), "50");
    answerTo(older, "40");
    answerTo(middle, "45");
    // Both 40 and 45 disagree with the newer 50. The first doubt sends a recheck, and the second
    // waits for it instead of sending its own at once, so one request is in flight now and two
    // have gone out after settling.
    EXPECT_EQ(http::countInFlight(), 1);
    settle();
    EXPECT_EQ(server.takeRequests(), (Texts{oneRecheck[0], oneRecheck[0]}));

    // One dropped with its session asks again in the next.
    older = door::stamp();
    answerTo(door::stamp(), "30");
    answerTo(older, "20");
    // The recheck is on its way when the token changes, so its answer is dropped. It must not go
    // on counting as pending, or the next doubt would never be asked about.
    store().token = "the next role's";
    settle();
    server.takeRequests();
    older = door::stamp();
    answerTo(door::stamp(), "10");
    answerTo(older, "20");
    settle();
    // The new recheck goes out under the new token, encoded for the form: the spaces become %20
    // and the apostrophe %27.
    EXPECT_EQ(server.takeRequests(), Texts{"/pay/vipPriv token=the%20next%20role%27s"});
}

} // namespace
