/*
 * Sorts the answers to a screen's requests. respCallback drops those the screen no longer waits
 * for, reads the envelope and splits the rest into successes, which go to handOn, and refusals,
 * which the screen may take before the shared result codes are tried. A shared refusal that needs
 * a decision opens an alert and leaves its action in dialogAction; the tap comes back through
 * DialogButtonClicked, which carries the action out and clears it. Because alerts and answers can
 * outlast the screen's time on stage, follow-up layers look for their host at the moment they
 * open.
 */
#include "Classes/core/BaseLayer.h"

#include "Classes/core/BuildSettings.h"
#include "Classes/core/Core.h"
#include "Classes/core/Session.h"
#include "Classes/data/Vip.h"
#include "Classes/home/CreateLayer.h"
#include "Classes/shop/MallLayer.h"
#include "Classes/shop/RechargeLayer.h"
#include "Classes/shop/VipLayer.h"
#include "Classes/stages/BattleLayer.h"
#include "Classes/stages/TaskLayer.h"

using namespace engine;

namespace {

// What confirming an alert does.
constexpr char kBuyStamina[] = "power";
constexpr char kRecharge[] = "diamond";
constexpr char kSignInAgain[] = "token";
constexpr char kVipForStamina[] = "noBuyPowerTime";
constexpr char kVipForArena[] = "noBuyChallengeTimes";
constexpr char kBuyArenaFights[] = "buyChallengeTimes";
constexpr char kTimeout[] = "timeout";

void openRoleCreation()
{
    // One role creation at a time: a second would lie over the first.
    if (Scene* scene = runningScene(); scene && !scene->getChildrenOf<CreateLayer>().empty())
        return;
    overlay::show(CreateLayer::create());
}

void finishStaminaPurchase(const Json& data)
{
    // Read before updateSelfInfo, which may replace it with the price of the next purchase; the
    // analytics call below must report what this one cost.
    const int pricePaid = profileValue(&SelfInfo::power_stone);
    DataCenter::getInstance()->updateSelfInfo(data["user_info"]);
    Toast::show("体力补满啦，继续前进吧");
    TDCCItem::onPurchase("购买体力", 1, pricePaid);
}

} // namespace

void BaseLayer::onEnter()
{
    Layer::onEnter();
    shieldTouches();
}

void BaseLayer::setBackground(std::string_view name)
{
    if (background)
        background->removeFromParent();
    // The negative order keeps the picture beneath the other children even when it is set or
    // replaced after they were added.
    background = place(Sprite::create(name), {.at = windowSize().centre(), .order = -1});
}

void BaseLayer::showWaitDialog()
{
    WaitDialog::show();
}

void BaseLayer::closeWaitDialog()
{
    WaitDialog::close();
}

DialogLayer* BaseLayer::showAlertDialog(std::string message, std::string action, DialogType type)
{
    DialogLayer* alert = DialogLayer::create(std::move(message), this, type);
    overlay::dismiss(overlay::kAlertTag);
    // A dismissed alert reports no button, so the action of the one just replaced could still be
    // waiting here. Overwriting it ties the next tap to the new alert.
    dialogAction = std::move(action);
    return overlay::show(alert, overlay::kAlertOrder, overlay::kAlertTag);
}

void BaseLayer::offerRecharge()
{
    showAlertDialog("钻石不足，现在去充值？", kRecharge, DialogType::TwoButtons);
}

void BaseLayer::offerStamina()
{
    showAlertDialog(format("体力不足，是否花%d钻石买满体力？", profileValue(&SelfInfo::power_stone)), kBuyStamina,
                    DialogType::TwoButtons);
}

void BaseLayer::respCallback(const HttpResponse& response)
{
    // Set before the answer is judged, so that a stale or unreadable one also frees the screen for
    // its next request.
    requestIdle = true;
    log("baselayer set true");
    if (!answersNow(*response.request)) {
        log("an answer that the screen no longer waits for: %s", response.request->tag.c_str());
        return;
    }
    const auto answer = Envelope::read(response);
    // Closed before the check below, so that an answer without an envelope does not leave the
    // screen blocked. A stale answer has already returned above and leaves the dialog alone, since
    // a newer request may be using it.
    closeWaitDialog();
    if (!answer)
        return;

    log("%lld respCallback", static_cast<long long>(CommonUtil::getCurrentTime()));
    if (answer->succeeded())
        handleSuccess(*response.request, *answer);
    else
        handleRefusal(*response.request, *answer);
}

void BaseLayer::handleSuccess(const HttpRequest& request, const Envelope& answer)
{
    // Both halves run before the stamina purchase is finished. A screen's parseData for "buyPower"
    // therefore still sees the old profile, unless its own storeAnswer has updated it.
    handOn(request, answer.json);

    if (request.tag == "buyPower")
        finishStaminaPurchase(answer.data());
}

void BaseLayer::handleRefusal(const HttpRequest& request, const Envelope& answer)
{
    if (takesRefusal(request, answer))
        return;
    switch (answer.code()) {
    case ResultCode::NoRole:
        // Only entering tells whether the signed-in account has a role here; any other request that says "no role"
        // (a payment made for another account) would open role creation over a game that has one.
        if (request.tag == "enter")
            return openRoleCreation();
        return answer.reportFailure();
    case ResultCode::NotEnoughDiamonds: return offerRecharge();
    case ResultCode::NotEnoughStamina: return offerStamina();
    case ResultCode::NoStaminaPurchases: return explainNoStaminaPurchases(answer);
    case ResultCode::NoArenaFights: return explainNoArenaFights();
    case ResultCode::SessionExpired:
        showAlertDialog("您已离开一段时间，需要重新登录。", kSignInAgain, DialogType::OneButton);
        return;
    default: return answer.reportFailure();
    }
}

// Below the top VIP level the alert names the next level, so a player at level 3 hears about vip4.
// At the top there is no higher level to offer, and the server's own message is shown.
void BaseLayer::explainNoStaminaPurchases(const Envelope& answer)
{
    const int vipLevel = profileValue(&SelfInfo::vip_level);
    if (vipLevel < vip::kTopLevel)
        showAlertDialog(format("今日购买次数已用完,vip%d每天可再多买一次体力，要不要去看看", vipLevel + 1),
                        kVipForStamina, DialogType::TwoButtons);
    else
        Toast::show(answer.messageOrUnknown());
}

// Tries three cases in order: purchases left today offer more fights, a VIP level below the top
// offers the VIP screen, and otherwise a toast ends the matter. The price of 50 and the 10 fights
// are fixed in the text, unlike the stamina price, which comes from the profile.
void BaseLayer::explainNoArenaFights()
{
    const int vipLevel = profileValue(&SelfInfo::vip_level);
    if (profileValue(&SelfInfo::today_buy_arena) > 0)
        showAlertDialog("今日挑战次数已用完，是否花费50钻石购买10次挑战机会？", kBuyArenaFights,
                        DialogType::TwoButtons);
    else if (vipLevel < vip::kTopLevel)
        showAlertDialog(
            format("今日挑战次数已用完,可购买次数也用完,vip%d每天可再多买一次挑战次数，要不要去看看", vipLevel + 1),
            kVipForArena, DialogType::TwoButtons);
    else
        Toast::show("今日已无购买次数");
}

// Confirm runs the waiting action. Any other button just drops it, except on the timeout alert,
// where both choices act: confirm logs out and the other button signs in again.
void BaseLayer::DialogButtonClicked(int button, int)
{
    if (button == kConfirmButton)
        confirmAction();
    else if (dialogAction == kTimeout)
        reLogin();

    requestIdle = true;
    // Cleared after the action has run. An action that opened another alert on this screen at once
    // would lose the new alert's action here.
    dialogAction.clear();
}

// Compares dialogAction with the shared names. An empty or unknown one matches nothing and has no
// effect, so a screen with actions of its own must handle them in its override.
void BaseLayer::confirmAction()
{
    if (dialogAction == kBuyStamina)
        GameRequest::getInstance()->buyPower(this);
    else if (dialogAction == kBuyArenaFights)
        GameRequest::getInstance()->buyArena(this);
    else if (dialogAction == kRecharge)
        openRecharge();
    else if (dialogAction == kVipForStamina || dialogAction == kVipForArena)
        openVip();
    else if (dialogAction == kSignInAgain)
        Session::expire();
    else if (dialogAction == kTimeout)
        Session::logOut();
}

Node* BaseLayer::parentOrScene() const
{
    // An alert can outlast its screen's time on stage.
    return getParent() && isRunning() ? getParent() : runningScene();
}

void BaseLayer::openRecharge()
{
    // A page of a tabbed screen is too small a home for the recharge screen.
    bool isPage = false;
    // Mall and battle pages are recognised by their parent, the task page by its own type. A new
    // tabbed screen needs a test here, or its pages will host the recharge screen themselves.
    isPage |= as<MallLayer>(getParent()) != nullptr;
    isPage |= as<TaskLayer>(this) != nullptr;
    isPage |= as<BattleLayer>(getParent()) != nullptr;
    // A full screen on stage hosts the recharge screen itself. A page, or a screen that has left
    // the stage, goes through parentOrScene, so that the new layer lands on something that is
    // shown.
    Node* host = isPage || !isRunning() ? parentOrScene() : this;
    host->addChild(RechargeLayer::create(), overlay::kRechargeOrder);
}

void BaseLayer::openVip()
{
    parentOrScene()->addChild(VipLayer::create(profileValue(&SelfInfo::vip_level)), overlay::kVipOrder);
}

void BaseLayer::reLogin()
{
    log("%lld sdk login:%s/user/sdkLogin", static_cast<long long>(CommonUtil::getCurrentTime()),
        BuildSettings::get().loginServer.c_str());
    GameRequest::getInstance()->sdkLogin(DataCenter::getInstance()->loginUid, "qq", OSNative::udid(), nullptr);
}

// Success and "no role" are acted on here; for other codes nothing happens but the return, so the
// caller must deal with them.
int BaseLayer::handleEnter(const Json& json)
{
    const int code = json["code"].integer();
    if (ResultCode{code} == ResultCode::Success) {
        // The order matters: forgetting the other player after the update could wipe what was just
        // stored, and the main scene opens last so that it finds the profile and cards in place.
        DataCenter::getInstance()->forgetOtherPlayer();
        DataCenter::getInstance()->updateSelfInfo(json["data"]["user_info"]);
        Session::loadCards(json["data"]);
        Session::openMainScene();
    } else if (ResultCode{code} == ResultCode::NoRole) {
        openRoleCreation();
    }
    return code;
}
