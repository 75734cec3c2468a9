/*
 * Pins down how BaseLayer, BaseLayout and BasePopup react to the same server answer, and how the
 * dialogs and toasts they open behave. A probe derived from each base records what reaches
 * parseData; the fixture sends a real request to the scripted server, lets it settle, and sums up
 * the screen in a short text that can be compared across the bases. The later cases confirm or
 * cancel the alerts and follow what that sets off: requests, purchases, a change of scene or the
 * end of the game.
 */
#include "Classes/core/BaseLayout.h"
#include "Classes/core/BasePopup.h"
#include "Classes/core/ExitPrompt.h"
#include "tests/Classes/core/CoreTest.h"

using namespace engine;

namespace {

// Stands in for a concrete screen on any of the bases. An answer that the base handles itself,
// with an alert or a toast, leaves the record empty.
template <class Base>
struct Probe : Base {
    void parseData(const std::string& body, const std::string& tag, const Json&) override
    {
        parsed.push_back(tag + ' ' + body);
    }

    // Tag and request form of each answer handed on, joined by a space and in order of arrival.
    Texts parsed;
};

// Makes two members of the base reachable, so that the cases can set and read them.
struct Screen : Probe<BaseLayer> {
    using BaseLayer::dialogAction;
    using BaseLayer::requestIdle;
};

struct Popup : Probe<BasePopup> {
    using BasePopup::content;
};

// Each outcome is built from what is on the running scene, so the scene has to be emptied between
// two of them.
class ScreenBases : public CoreTest {
protected:
    template <class T>
    void receive(T* screen, std::string answer)
    {
        // The server gives its latest answer to every request, so the answer must be set before
        // the task is sent. The wait dialog is put up by hand, which shows afterwards whether the
        // base took it down. The recorded request is dropped so that a later takeRequests starts
        // empty.
        server.answerWith(std::move(answer));
        WaitDialog::show();
        api().exeTask(1011, screen);
        settle();
        server.takeRequests();
    }

    /// What the answer leads to on a fresh screen of that type, in a few words.
    template <class T>
    std::string outcomeOf(std::string answer)
    {
        // Removes the alerts, toasts and wait dialog of the previous outcome, which would
        // otherwise be counted again.
        runningScene()->removeAllChildren();
        T* screen = overlay::show(create<T>());
        receive(screen, std::move(answer));

        // Demands exactly one call, with the tag doTask and the form that was sent; a second call
        // or another form gives an empty outcome.
        std::string outcome = screen->parsed == Texts{"doTask token=T0KEN&tid=1011"} ? "parsed" : "";
        for (const std::string& text : textsOf<DialogLayer>())
            outcome += "alert:" + text;
        // The prefix is added even for a toast with no text, so "toast:" differs from no toast at
        // all.
        for (const std::string& text : textsOf<Toast>())
            outcome += "toast:" + text;
        return outcome + (countOf<WaitDialog>() > 0 ? ", waiting" : "");
    }
};

TEST_F(ScreenBases, EachBaseReadsTheEnvelopeItsOwnWay)
{
    // The code counts by its type as well: "9" as a string is parsed like a success, 9 as a number
    // is a refusal. The layer turns codes 2 and 9 into alerts where the others toast the message.
    // When msg is absent the layer says 未知错误 and the others show an empty toast, but a msg that is
    // no string gives an empty toast on all three. The popup keeps the wait dialog up after a
    // refusal with a code, yet not when the answer has no code or isn't JSON.
    const struct {
        const char *answer, *layer, *layout, *popup;
    } cases[] = {
        {R"({"code":0,"data":{}})", "parsed", "parsed, waiting", "parsed, waiting"},
        {R"({"code":"9"})", "parsed", "parsed, waiting", "parsed, waiting"},
        {R"({"code":2,"msg":"穷"})", "alert:钻石不足，现在去充值？", "toast:穷", "toast:穷, waiting"},
        {R"({"code":9,"msg":"过期"})", "alert:您已离开一段时间，需要重新登录。", "toast:过期", "toast:过期, waiting"},
        // Only the enter request opens role creation on "no role".
        {R"({"code":100,"msg":"还没有创建角色"})", "toast:还没有创建角色", "toast:还没有创建角色",
         "toast:还没有创建角色, waiting"},
        {R"({"code":7})", "toast:未知错误", "toast:", "toast:, waiting"},
        {R"({"code":7,"msg":5})", "toast:", "toast:", "toast:, waiting"},
        {R"({"msg":"维护"})", "toast:维护", "toast:维护", "toast:维护"},
        {"<html>Bad gateway</html>", "toast:未知错误", "toast:未知错误", "toast:未知错误"},
    };
    for (const auto& [answer, layer, layout, popup] : cases) {
        EXPECT_EQ(outcomeOf<Screen>(answer), layer) << answer;
        EXPECT_EQ(outcomeOf<Probe<BaseLayout>>(answer), layout) << answer;
        EXPECT_EQ(outcomeOf<Popup>(answer), popup) << answer;
    }

    // Sends the task to another port than the scripted server's, so the request fails and the
    // empty answer plays no part. None of the bases shows a message then; the popup alone leaves
    // the wait dialog up.
    store().currentServer->domain = "127.0.0.1:1";
    EXPECT_EQ(outcomeOf<Screen>(""), "");
    EXPECT_EQ(outcomeOf<Probe<BaseLayout>>(""), "");
    EXPECT_EQ(outcomeOf<Popup>(""), ", waiting");
}

TEST_F(ScreenBases, OffersDependOnTheProfile)
{
    // The field arenaPurchases is what is still left to buy: 1 brings the offer for 50 diamonds, 0
    // does not. With nothing left, level 11 is pointed to vip12, while level 12 gets a toast: the
    // server's own msg for code 201, a fixed text for 600.
    const struct {
        int code, vipLevel, arenaPurchases;
        const char* outcome;
    } cases[] = {
        {203, 0, 0, "alert:体力不足，是否花20钻石买满体力？"},
        {201, 11, 0, "alert:今日购买次数已用完,vip12每天可再多买一次体力，要不要去看看"},
        {201, 12, 0, "toast:用完"},
        {600, 12, 1, "alert:今日挑战次数已用完，是否花费50钻石购买10次挑战机会？"},
        {600, 11, 0, "alert:今日挑战次数已用完,可购买次数也用完,vip12每天可再多买一次挑战次数，要不要去看看"},
        {600, 12, 0, "toast:今日已无购买次数"},
    };
    for (const auto& [code, vipLevel, arenaPurchases, outcome] : cases) {
        store().selfInfo->vip_level = vipLevel;
        store().selfInfo->today_buy_arena = arenaPurchases;
        EXPECT_EQ(outcomeOf<Screen>(format(R"({"code":%d,"msg":"用完"})", code)), outcome);
    }

    // With no profile loaded the alert still opens and names a price of 0.
    store().selfInfo = nullptr;
    EXPECT_EQ(outcomeOf<Screen>(R"({"code":203})"), "alert:体力不足，是否花0钻石买满体力？");
}

TEST_F(ScreenBases, TheNewestAlertActsAndCancellingOnlyFreesTheScreen)
{
    auto* screen = overlay::show(create<Screen>());
    receive(screen, R"({"code":203})");
    // Set to false by hand, as during a request, so that its return to true can only come from
    // cancelling.
    screen->requestIdle = false;
    cancel();
    EXPECT_TRUE(screen->requestIdle);
    EXPECT_EQ(screen->dialogAction, "");
    EXPECT_EQ(http::countInFlight(), 0);

    // The alert for code 2 is left unanswered. The one for 203 takes its place, and confirming
    // must buy stamina rather than lead to a top-up.
    receive(screen, R"({"code":2})");
    receive(screen, R"({"code":203})");
    EXPECT_EQ(countOf<DialogLayer>(), 1u);
    // Has to be set before confirm(), which sends the purchase. The stone count comes as the
    // string "40" and is stored as the number 40.
    server.answerWith(R"({"code":0,"data":{"user_info":{"power_stone":"40"}}})");
    confirm();
    settle();

    EXPECT_EQ(server.takeRequests(), Texts{"/user/buyPower token=T0KEN"});
    EXPECT_EQ(store().selfInfo->power_stone, 40);
    EXPECT_EQ(reported, Texts{"onPurchase(购买体力, 1, 20)"});
    EXPECT_EQ(textsOf<Toast>(), Texts{"体力补满啦，继续前进吧"});
}

TEST_F(ScreenBases, AnAlertKeepsItsClosedScreenAlive)
{
    // Holding the old scene keeps its address in use, so the comparison at the end can't mistake a
    // new scene for it.
    const Ref<Scene> scene = runningScene();
    for (const char* answer : {R"({"code":2})", R"({"code":201})", R"({"code":9})"}) {
        auto* screen = overlay::show(create<Screen>());
        // Once out of the scene, the screen has no parent to hold it, and the frame run by
        // update(0) lets go of what nobody holds. Confirming then depends on the alert's own hold.
        screen->removeFromParent();
        receive(screen, answer);
        director().update(0);
        server.answerWith(R"({"code":0})");
        confirm();
        settle();
    }
    EXPECT_NE(runningScene(), scene);
    // Code 9 stands last in the list, as its alert asks for a new login. Confirming it empties the
    // login uid but leaves the token.
    EXPECT_EQ(store().loginUid, "");
    EXPECT_EQ(store().token, "T0KEN");
}

TEST_F(ScreenBases, APopupClosesOnlyOnATapOutsideItsContent)
{
    auto* popup = overlay::show(create<Popup>());
    // A popup whose content isn't set yet stays open on a tap; the count of 1 below covers this
    // tap as well as the next.
    tapAt({10, 10});
    // Covers 100 to 300 on both axes, so a tap at 150 is inside and one at 10 outside.
    popup->content = popup->place(Layout::create({200, 200}), {.at = {100, 100}});
    tapAt({150, 150});
    EXPECT_EQ(countOf<Popup>(), 1u);
    tapAt({10, 10});
    EXPECT_EQ(countOf<Popup>(), 0u);
}

using Dialogs = CoreTest;

TEST_F(Dialogs, TheOneWaitDialogBlocksTheScreenButNotTheExitPrompt)
{
    int taps = 0;
    // Fills the window beneath the dialogs and counts the taps that get through to it.
    overlay::show(Layout::create(windowSize()))->onTap([&] { ++taps; });
    WaitDialog::show();
    WaitDialog::show();
    EXPECT_EQ(countOf<WaitDialog>(), 1u);
    tapAt({10, 10});

    // Toggling returns the prompt when it opens and null when it closes. The wait dialog is up
    // during all of this, yet the prompt can still be cancelled.
    EXPECT_NE(ExitPrompt::toggle(), nullptr);
    EXPECT_EQ(ExitPrompt::toggle(), nullptr);
    ExitPrompt::toggle();
    cancel();
    EXPECT_EQ(countOf<DialogLayer>(), 0u);
    EXPECT_FALSE(director().hasEnded());

    WaitDialog::close();
    // The first tap, under the wait dialog, was swallowed; the single counted tap is this one.
    tapAt({10, 10});
    EXPECT_EQ(taps, 1);

    // The open prompt blocks the screen too, so the count remains 1 after the next tap.
    ExitPrompt::toggle();
    tapAt({10, 10});
    confirm();
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(reported, Texts{"onKill()"});
}

TEST_F(Dialogs, ADialogWithoutADelegateClosesOnEitherButton)
{
    // Runs the same check once for each button, with a null delegate both times.
    for (const auto answer : {&Dialogs::confirm, &Dialogs::cancel}) {
        overlay::show(DialogLayer::create("没有人在听", nullptr, DialogType::TwoButtons));
        answer();
        EXPECT_EQ(countOf<DialogLayer>(), 0u);
    }
}

TEST_F(Dialogs, AToastRisesAndGoesByItself)
{
    Toast::show("好");
    // At 1.2 seconds the toast is still there and has reached its final height; at 1.4 seconds it
    // is gone.
    pass(1.2f);
    ASSERT_EQ(countOf<Toast>(), 1u);
    EXPECT_EQ(runningScene()->getChildrenOf<Toast>().front()->getPosition(), Vec2(320, 668));
    pass(0.2f);
    EXPECT_EQ(countOf<Toast>(), 0u);
}

} // namespace
