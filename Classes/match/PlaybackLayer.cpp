/*
 * Runs the controls around a match and ends it by putting a ResultLayer in its place. A tap on the
 * skip button either sends a skip request at once or first offers a paid skip in a dialog. In both
 * cases the answer comes back through storeAnswer, which updates the user's data, and parseData,
 * which finishes the match. skipPending spans that whole trip, so further taps on the button are
 * ignored meanwhile. The speed is kept in the settings from one playback to the next.
 */
#include "Classes/match/PlaybackLayer.h"

#include "Classes/core/Core.h"
#include "Classes/core/ExitPrompt.h"
#include "Classes/core/SettingKeys.h"
#include "Classes/data/Profile.h"
#include "Classes/home/MainLayer.h"
#include "Classes/match/ResultLayer.h"
#include "Classes/shop/RechargeLayer.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

namespace {

// What confirming an alert does.
constexpr char kBuySkip[] = "buySkip1";
constexpr char kRecharge[] = "diamond";

} // namespace

void PlaybackLayer::init(Replay* replay)
{
    setRepInfo(replay);
    // Any stored value other than 2 counts as 1, so paced never divides by zero.
    speed = settings().getInt(setting::kReplaySpeed, 1) == 2 ? 2 : 1;
}

void PlaybackLayer::onEnter()
{
    trace(__func__);
    BaseLayer::onEnter();
    OSNative::umengEvent("enterReplay");
    if (isOnlyPlayback())
        CommonUtil::playBackgroundMusic("sound/battle.mp3", true);
    listenToKeys({this, &PlaybackLayer::onKeyReleased});
}

void PlaybackLayer::onExit()
{
    trace(__func__);
    OSNative::umengEvent("exitReplay");
    unscheduleAll();
    // The offer is closed with the layer, since its buttons report back to this object.
    closeSkipDialog();
    if (isOnlyPlayback())
        CommonUtil::playBackgroundMusic(DataCenter::getInstance()->lastMusic, true);
    BaseLayer::onExit();
}

// Two quick taps on a fight button open two playbacks. The store remembers only one earlier track, so the first in
// starts the music and the last out brings that track back.
bool PlaybackLayer::isOnlyPlayback() const
{
    // A sibling counts only while it is running, so one that has already left the scene does not
    // hold on to the music. A layer without a parent counts as alone.
    return !getParent() || std::ranges::none_of(getParent()->getChildrenOf<PlaybackLayer>(), [this](const Node* other) {
        return other != this && other->isRunning();
    });
}

// Listening is what keeps the back key from the screens beneath.
void PlaybackLayer::onKeyReleased()
{
    trace(__func__);
}

Action PlaybackLayer::paced(Action action) const
{
    // The counterpart of the version for seconds: at speed 2 a fade of 0.5 s takes 0.25 s.
    return speedUp(static_cast<float>(speed), std::move(action));
}

void PlaybackLayer::showBg()
{
    trace(__func__);
    // The match is played over the screen that started it, which the court hides even without its picture.
    page::addGround(*this, "replay/repBg.jpg", page::kNavyShade, {.at = windowSize().centre(), .order = -1});
}

void PlaybackLayer::showButtons(int order)
{
    constexpr Vec2 kSpeedAt{40, 160};
    constexpr int kFirstTaskWithSkip = 21;

    const auto addButton = [&](const std::string& picture, std::string words, Vec2 at) {
        auto* button = place(Button::create(picture, picture), {.at = at, .order = order});
        page::wordsWithoutPicture(*button, picture.c_str(), std::move(words));
        button->setZoomsWhenPressed(true);
        button->onTap({this, &PlaybackLayer::touchEvent});
        return button;
    };

    trace(__func__);
    speedButton = addButton(speedPicture(), speedWords(), kSpeedAt);
    // Before task 21 skipButton stays null, and no tap in touchEvent can match it. The button
    // mirrors the speed button, 40 from the right edge.
    if (profileValue(&SelfInfo::plan_task_id) >= kFirstTaskWithSkip)
        skipButton = addButton("replay/qtvres/fight_skip.png", "跳过", {windowSize().width - kSpeedAt.x, kSpeedAt.y});
}

void PlaybackLayer::touchEvent(Widget* sender)
{
    trace(__func__);
    if (sender == speedButton)
        toggleSpeed();
    else if (sender == skipButton && !skipPending)
        askToSkip();
}

std::string PlaybackLayer::speedPicture() const
{
    return format("replay/qtvres/fight_speed_x%d.png", speed);
}

std::string PlaybackLayer::speedWords() const
{
    return format("×%d", speed);
}

void PlaybackLayer::toggleSpeed()
{
    constexpr int kDoubleSpeedLevel = 25;
    constexpr int kNoticeOrder = 2;

    if (profileValue(&SelfInfo::role_level) < kDoubleSpeedLevel) {
        place(Toast::create("2倍速25级后开放"), {.at = windowSize().centre(), .order = kNoticeOrder});
        return;
    }
    // The level check above returns first, so a player below level 25 changes neither the speed
    // nor the stored setting.
    speed = speed == 1 ? 2 : 1;
    speedButton->setPictures(speedPicture(), speedPicture());
    page::wordsWithoutPicture(*speedButton, speedPicture().c_str(), speedWords());
    settings().setInt(setting::kReplaySpeed, speed);
    settings().flush();
}

void PlaybackLayer::askToSkip()
{
    // Set before the request or the dialog starts, so a second tap cannot ask or pay twice.
    skipPending = true;
    if (profileValue(&SelfInfo::skip_fight) != 0) {
        GameRequest::getInstance()->skipReplay(this);
        return;
    }
    closeSkipDialog();
    skipDialog = showAlertDialog("剩余跳过次数不足，是否使用3钻石跳过本次战斗", kBuySkip, DialogType::TwoButtons);
}

void PlaybackLayer::closeSkipDialog()
{
    // The member is cleared before the dialog is removed, while the local reference keeps the
    // dialog alive through the call. With no dialog open this does nothing, so it can be called at
    // any time.
    if (const Ref<DialogLayer> dialog = std::exchange(skipDialog, nullptr))
        dialog->removeFromParent();
}

void PlaybackLayer::DialogButtonClicked(int button, int)
{
    trace(__func__);
    // Declining ends the attempt here and makes the skip button usable again. Buying raises the
    // flag once more below, until parseData clears it.
    skipPending = false;
    skipDialog = nullptr;
    if (button != kConfirmButton)
        return;

    if (dialogAction == kBuySkip) {
        skipPending = true;
        GameRequest::getInstance()->buySkip1(this);
    } else if (dialogAction == kRecharge) {
        // Confirming an alert with any action other than these two quits the game.
        leaveToRecharge();
    } else {
        ExitPrompt::quitGame();
    }
}

// The match is given up without a result. The offer can outlast it, so the main layer is looked for on the scene.
void PlaybackLayer::leaveToRecharge()
{
    const auto mainLayers = runningScene()->getChildrenOf<MainLayer>();
    if (mainLayers.empty())
        return;
    // The recharge page is added before the playback goes, because removal may release this
    // object. Without a main layer the match simply plays on.
    mainLayers.front()->addOverPage(RechargeLayer::create());
    removeFromParent();
}

void PlaybackLayer::storeAnswer(const std::string&, const std::string& tag, const Json& json)
{
    if (tag == "skipReplay" || tag == "skip1")
        DataCenter::getInstance()->updateSelfInfo(json["data"]["user_info"]);
}

void PlaybackLayer::parseData(const std::string&, const std::string& tag, const Json&)
{
    trace(__func__);
    // Cleared for every tag, while only the two skip answers go on to end the match.
    skipPending = false;
    if (tag != "skipReplay" && tag != "skip1")
        return;
    allFightDidFinish();
}

void PlaybackLayer::showSlider(Vec2 at, int order)
{
    trace(__func__);
    powerSlider = place(Slider::create("replay/qtvres/fight_loading_red.png", "replay/qtvres/fight_loading_blue.png",
                                       "replay/qtvres/fight_loading_middle.png"),
                        {.at = at, .order = order, .opacity = 0});
    powerSlider->setPercent(50);
    powerSlider->run(paced(fadeIn(0.5f)));
}

void PlaybackLayer::moveSlider(int team1Total, int team2Total, float interval)
{
    // Each total is converted before adding, so two large ints cannot overflow. With a sum of zero
    // there is no share to show, and the bar stays where it is.
    const float sum = static_cast<float>(team1Total) + static_cast<float>(team2Total);
    if (sum == 0)
        return;
    // Totals of 300 and 100 give 75. The clamp matters when a total is negative: -50 against 100
    // would give -100 and becomes 0.
    sliderTarget = std::clamp(static_cast<float>(team1Total) / sum * 100, 0.0f, 100.0f);
    schedule(&PlaybackLayer::moveSlideAnimation, interval);
}

void PlaybackLayer::moveSlideAnimation()
{
    trace(__func__);
    const int percent = powerSlider->getPercent();
    // Cutting off the fraction lets the bar stop within one point of a target that is not whole.
    // For 66.7 it rests at 66 when rising and at 67 when falling, instead of swinging between the
    // two.
    const int excess = truncateToInt(static_cast<float>(percent) - sliderTarget);
    if (excess == 0)
        unschedule(&PlaybackLayer::moveSlideAnimation);
    else
        powerSlider->setPercent(excess < 0 ? percent + 1 : percent - 1);
}

void PlaybackLayer::allFightDidFinish()
{
    trace(__func__);
    // A skip can be answered after the match has ended by itself.
    if (!isRunning())
        return;
    // The result screen takes the record before the layer is removed, since removal may release
    // this object along with its reference.
    overlay::show(ResultLayer::create(repInfo), overlay::kResultOrder);
    removeFromParent();
}
