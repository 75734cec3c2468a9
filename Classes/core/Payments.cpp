#include "Classes/core/Payments.h"

#include "Classes/core/BaseLayer.h"
#include "Classes/core/CommonUtil.h"
#include "Classes/core/Envelope.h"
#include "Classes/core/GameRequest.h"
#include "Classes/core/Logging.h"
#include "Classes/core/OSNative.h"
#include "Classes/core/Toast.h"
#include "Classes/data/DataCenter.h"
#include "analytics/Analytics.h"
#include "engine/base/Notifications.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <optional>

using namespace engine;

namespace {

Ref<Payments> s_payments;

// The platform takes the money whoever is signed in meanwhile, so what it was asked for and what it has paid outlive
// the player's sign-in, and wait for him to be back on the server that asked.
/// The top-ups asked of the platform and not yet reported, by order.
std::map<std::string, Payments::Owed, std::less<>> s_topUps;
/// Top-ups that the platform has paid, waiting for their settlement.
std::deque<Payments::Owed> s_paid;

enum class Settlement { Paid = 0, BalanceTooLow = 1004 };

/// The platform's orders that are kept in mind: far more than a player can have open at once.
constexpr std::size_t kOrdersKept = 16;
/// The longest pause between two checks of a settlement whose outcome is not known, in seconds.
constexpr int kLongestPause = 32;

/// A time stamp in milliseconds, later than any before it, so that no two top-ups share one.
std::string newOrder()
{
    static std::int64_t last = 0;
    last = std::max(CommonUtil::getCurrentTime(), last + 1);
    return std::to_string(last);
}

bool isDecimal(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c); });
}

/// Whether a shown screen lies within the branch, the branch itself included. By a stack of its own, however deep the
/// branch.
bool holdsShownScreen(const Node& branch)
{
    std::vector<const Node*> left{&branch};
    while (!left.empty()) {
        const Node* node = left.back();
        left.pop_back();
        if (!node->isVisible())
            continue;
        if (dynamic_cast<const BaseLayer*>(node))
            return true;
        left.insert(left.end(), node->getBranches().begin(), node->getBranches().end());
    }
    return false;
}

/// Whether a shown screen is drawn over the node: one of its own children, or a sibling drawn after the node or
/// after one of its ancestors.
bool coveredByScreen(const Node& node)
{
    for (const Node* child : node.getBranches()) {
        if (child->getOrder() >= 0 && holdsShownScreen(*child))
            return true;
    }
    for (const Node* branch = &node; const Node* parent = branch->getParent(); branch = parent) {
        bool above = false;
        for (const Node* sibling : parent->getBranches()) {
            if (above && holdsShownScreen(*sibling))
                return true;
            above |= sibling == branch;
        }
    }
    return false;
}

/// The platform's account and the game server of the player in the game; empty while there is none, as once his
/// session has ended.
std::string currentPayer()
{
    const DataCenter& store = *DataCenter::getInstance();
    if (!store.selfInfo || !store.currentServer || store.openId.empty() || store.loginUid.empty())
        return {};
    return store.openId + "@" + store.currentServer->server;
}

/// An answer that no server wrote, or none at all: the server may have settled all the same.
bool outcomeUnknown(const HttpResponse& response, const std::optional<Envelope>& answer)
{
    constexpr long kFirstServerError = 500;
    return !answer || response.status >= kFirstServerError || answer->code() == ResultCode::Unreadable;
}

} // namespace

Payments* Payments::getInstance()
{
    if (!s_payments)
        s_payments = makeRef<Payments>();
    return s_payments;
}

void Payments::destroyInstance()
{
    if (s_payments)
        scheduler().unscheduleAll(s_payments.get());
    s_payments = nullptr;
}

void Payments::forgetTopUps()
{
    s_topUps.clear();
    s_paid.clear();
}

bool Payments::confirm(int amount, const Node& screen)
{
    const std::string payer = currentPayer();
    if (isBusy() || std::ranges::any_of(s_paid, [&](const Owed& owed) { return owed.payer == payer; })) {
        Toast::show("上一笔充值还在确认中，请稍候");
        return false;
    }
    asker = &screen;
    settle(amount, false);
    return true;
}

void Payments::leave(const Node& screen)
{
    if (s_payments && s_payments->asker == &screen)
        s_payments->asker = nullptr;
}

void Payments::topUpPaid(std::string_view order)
{
    const auto found = s_topUps.find(order);
    if (found == s_topUps.end()) {
        trace(__func__, "no top-up of ours has that order");
        return;
    }
    const bool forThisPlayer = found->second.payer == currentPayer();
    s_paid.push_back(std::move(found->second));
    s_topUps.erase(found);
    if (forThisPlayer)
        getInstance()->resume();
}

void Payments::resume()
{
    if (isBusy())
        return;
    if (const int amount = takeOwed())
        settle(amount, true);
}

int Payments::takeOwed()
{
    const std::string payer = currentPayer();
    const auto found = std::ranges::find_if(s_paid, [&](const Owed& owed) { return owed.payer == payer; });
    if (payer.empty() || found == s_paid.end())
        return 0;
    const int amount = found->yuan;
    s_paid.erase(found);
    return amount;
}

void Payments::hostReportedPayment()
{
    if (isBusy()) {
        checkAgain = true;
        return;
    }
    before = totals();
    check(Check::HostReport);
}

void Payments::settle(int amount, bool atPlatform)
{
    state = State::Settling;
    yuan = amount;
    paidAtPlatform = atPlatform;
    before = totals();
    post(kChanged);
    GameRequest::getInstance()->msdkPay(std::to_string(amount), {this, &Payments::settled});
}

void Payments::settled(const HttpResponse& response)
{
    // One that only its request kept alive belongs to a player who has left.
    if (this != s_payments)
        return;
    const auto answer = Envelope::read(response);
    if (outcomeUnknown(response, answer))
        return check(Check::AfterUnknownSettlement);
    if (!answer->succeeded()) {
        answer->reportFailure();
        return finish();
    }

    const Json& data = answer->data();
    const std::string& ret = data["ret"].text();
    if (!isDecimal(ret))
        return check(Check::AfterUnknownSettlement);
    switch (Settlement{toInt(ret)}) {
    case Settlement::Paid: return check(Check::AfterSettlement);
    case Settlement::BalanceTooLow:
        // Only for what the player still sees: he who has closed or covered the screen meanwhile must not be sent to
        // the platform to pay.
        if (askerInView())
            openTopUp(yuan, data["ban"].textInt());
        return finish();
    default: Toast::show(data["msg"].text()); return finish();
    }
}

void Payments::openTopUp(int amount, int shortfall)
{
    if (s_topUps.size() >= kOrdersKept)
        s_topUps.erase(s_topUps.begin());
    const std::string order = newOrder();
    s_topUps.emplace(order, Owed{amount, currentPayer()});
    OSNative::saveGameCoinsWithNum(shortfall, order);
}

void Payments::check(Check why)
{
    state = State::Checking;
    checking = why;
    GameRequest::getInstance()->checkPay({this, &Payments::checked});
}

void Payments::checked(const HttpResponse& response)
{
    if (this != s_payments)
        return;
    const auto answer = Envelope::read(response);
    DataCenter& store = *DataCenter::getInstance();
    if (!answer || !answer->succeeded() || !store.selfInfo)
        return later([this] { GameRequest::getInstance()->checkPay({this, &Payments::checked}); });

    store.updateSelfInfo(answer->data()["user_info"]);
    const Totals now = totals();
    if (now.paid > before.paid) {
        Toast::show("充值成功");
        // These payments have no order id.
        TDCCVirtualCurrency::onChargeSuccess("");
    }
    if (now.monthCardDays > before.monthCardDays)
        Toast::show("购买成功");
    // The server did not act on the settlement, so the money that the platform took is still there to settle, once
    // the payment server has had time to come back.
    if (checking == Check::AfterUnknownSettlement && paidAtPlatform && now.paid <= before.paid) {
        s_paid.push_front({yuan, currentPayer()});
        return later([this] { finish(); });
    }
    failures = 0;
    finish();
}

void Payments::later(Callback<> step)
{
    const int pause = std::min(1 << std::min(failures++, 5), kLongestPause);
    scheduler().scheduleOnce(this, "later", static_cast<float>(pause), [step](float) { step(); });
}

void Payments::finish()
{
    state = State::Idle;
    if (std::exchange(checkAgain, false)) {
        before = totals();
        check(Check::HostReport);
    } else if (const int next = takeOwed()) {
        settle(next, true);
        return;
    }
    post(kChanged);
}

bool Payments::askerInView() const
{
    return asker && asker->isRunning() && asker->isShown() && !coveredByScreen(*asker);
}

Payments::Totals Payments::totals()
{
    const SelfInfo* profile = DataCenter::getInstance()->selfInfo;
    return profile ? Totals{profile->total_pay, profile->monthInfo.days_remain} : Totals{};
}
