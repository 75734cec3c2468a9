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
#include "engine/base/Log.h"
#include "engine/base/Notifications.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>

using namespace engine;

namespace {

Ref<Payments> s_payments;

enum class Settlement { Paid = 0, BalanceTooLow = 1004 };

/// The longest pause between two tries of a settlement whose outcome is not known, in seconds: well within a minute.
constexpr int kLongestPause = 32;
/// How long the platform has to report a top-up that it was asked for before the game tries it itself, in seconds. A
/// platform that took the money after its host had stopped waiting reports nothing.
constexpr int kReportAwaited = 60;
/// Between two tries that find the platform without the money the pause doubles from kReportAwaited up to an hour.
/// After so many such tries, and a day from its confirmation, the top-up is given up: every entry into the game tries
/// it too, and a player who signs in again and again would use the tries up in minutes.
constexpr int kLongestWait = 60 * 60;
constexpr int kMostTries = 30;
constexpr std::int64_t kTriesLast = std::int64_t{24} * 60 * 60 * 1000;
/// How often the profile is asked for again when it does not show a credit yet.
constexpr int kChecksOfACredit = 4;
/// And before a settlement whose answer was lost goes again, which would spend the money a second time were it
/// credited: a pause that doubles from a second, each, and the settlement still goes within a minute.
constexpr int kLooksAfterALostAnswer = kChecksOfACredit + 1;
/// A top-up that the journal could not take waits so long, in seconds, or until the player's next entry into the game.
constexpr int kUnwritableWait = kLongestWait;
/// How long a top-up on another game server may hold back one here, in milliseconds from its order: as long as its
/// tries last there.
constexpr std::int64_t kOtherServersHold = kTriesLast;

/// When each top-up that is not settled may be tried next, in the game's milliseconds, by order. One that is not
/// here is due. It outlives the player's sign-in, not the launch: a launch tries everything at its first entry.
struct NextTry {
    std::int64_t at = 0;
    /// The platform may yet report it.
    bool awaitingReport = false;
    /// Its last try had an outcome that the game does not know: the platform may hold its money.
    bool outcomeUnknown = false;
    /// When its settlement was last sent, or it was last looked for in the profile.
    std::int64_t triedAt = 0;
};
std::map<std::string, NextTry, std::less<>> s_nextTries;

/// A credit that a settlement's answer told and that the profile did not show yet when the game stopped asking for it.
/// A top-up measured from a profile that lags behind it may see it in its own growth, beside its own credit; but a
/// growth that it alone makes is none of that top-up's. Each top-up keeps those that its measure may lack in the
/// journal, as the measure is kept there.
struct UnseenCredit {
    std::string payer;
    /// The total paid that shows it at the latest.
    std::int64_t shownBy = 0;
    int yuan = 0;
};
std::vector<UnseenCredit> s_unseenCredits;

/// Whether some of the amounts, or none, add up to the sum.
bool someAddUpTo(const std::vector<int>& amounts, std::int64_t sum)
{
    std::set<std::int64_t> sums{0};
    for (const int amount : amounts) {
        std::vector<std::int64_t> more;
        for (const std::int64_t reached : sums)
            if (reached + amount <= sum)
                more.push_back(reached + amount);
        sums.insert(more.begin(), more.end());
    }
    return sums.contains(sum);
}

/// The highest total paid that a profile showed together with a credit that it fitted, by payer: that profile was up
/// to date. Every answer brings a profile, and one sent before a credit and read after it brings an older total back.
std::map<std::string, int, std::less<>> s_shownTotals;

/// Only a growth that the top-up's own credit makes, with credits that its measure may have lacked, counts: one that
/// the other open top-ups could make too may be a spoilt total that happens to fit, above the truth.
void shownTogetherWithACredit(const TopUp& topUp, int paidNow)
{
    const std::int64_t grown = std::int64_t{paidNow} - topUp.paidBefore;
    if (grown < topUp.yuan || !someAddUpTo(topUp.unseen, grown - topUp.yuan))
        return;
    int& shown = s_shownTotals[topUp.payer];
    shown = std::max(shown, paidNow);
}

/// Takes the top-up's measure from the profile on show now, or from the total that an up-to-date one showed when the
/// one on show has fallen back behind it.
void measure(TopUp& topUp, int paidNow)
{
    const auto shown = s_shownTotals.find(topUp.payer);
    topUp.paidBefore = shown == s_shownTotals.end() ? paidNow : std::max(paidNow, shown->second);
    topUp.unseen.clear();
    for (const UnseenCredit& unseen : s_unseenCredits)
        if (unseen.payer == topUp.payer && unseen.shownBy > topUp.paidBefore)
            topUp.unseen.push_back(unseen.yuan);
}

bool isDecimal(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c); });
}

/// How long ago the player confirmed the top-up, in milliseconds: its order is the time.
std::int64_t ageOf(const TopUp& topUp)
{
    return CommonUtil::getCurrentTime() - std::strtoll(topUp.order.c_str(), nullptr, 10);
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

/// Whose the top-ups of the player in the game are; empty while there is none, as once his session has ended.
std::string currentPayer()
{
    const DataCenter& store = *DataCenter::getInstance();
    if (!store.selfInfo || !store.currentServer || store.openId.empty() || store.loginUid.empty())
        return {};
    return topUpJournal::payerOf(store.openId, store.currentServer->server);
}

bool isDue(const TopUp& topUp)
{
    const auto found = s_nextTries.find(topUp.order);
    return found == s_nextTries.end() || found->second.at <= CommonUtil::getCurrentTime();
}

void tryAfter(const TopUp& topUp, int seconds, bool awaitingReport = false, bool outcomeUnknown = false)
{
    NextTry& nextTry = s_nextTries[topUp.order];
    nextTry.at = CommonUtil::getCurrentTime() + seconds * std::int64_t{1000};
    nextTry.awaitingReport = awaitingReport;
    nextTry.outcomeUnknown = outcomeUnknown;
}

/// A top-up that the platform was asked for and has not reported does not go alone when its time comes: those of the
/// others that were not tried since are tried with it, and the order puts the largest first, so that it cannot spend
/// the money that the platform took late for one of them. Not one whose report is still awaited. One whose last
/// outcome is unknown is tried soon in any case, and brings none of the others then; but it goes with them, as it may
/// be held back behind one of them, and only looked for in the profile meanwhile.
void tryUnreportedTogether(const std::vector<TopUp>& waiting)
{
    const auto unreported = [](const TopUp& topUp) {
        const auto nextTry = s_nextTries.find(topUp.order);
        return topUp.step == TopUp::Step::Asked && nextTry != s_nextTries.end() ? &nextTry->second : nullptr;
    };
    std::int64_t dueSince = 0;
    for (const TopUp& topUp : waiting)
        if (const NextTry* nextTry = unreported(topUp);
            nextTry && !nextTry->outcomeUnknown && nextTry->at <= CommonUtil::getCurrentTime())
            dueSince = std::max(dueSince, nextTry->at);
    for (const TopUp& topUp : waiting)
        if (NextTry* nextTry = unreported(topUp); nextTry && !nextTry->awaitingReport && nextTry->triedAt < dueSince)
            nextTry->at = std::min(nextTry->at, dueSince);
}

/// The player's open top-ups on other game servers that the platform was asked for, which may have brought what it
/// holds: it keeps one balance for his account whatever the server, and only an entry into theirs settles them.
std::vector<TopUp> openOnOtherServers()
{
    const DataCenter& store = *DataCenter::getInstance();
    std::vector<std::string> payers;
    for (const ServerInfo* server : store.servers)
        if (server != store.currentServer && server->server != store.currentServer->server)
            payers.push_back(topUpJournal::payerOf(store.openId, server->server));
    std::vector<TopUp> open = topUpJournal::unsettled(payers);
    std::erase_if(open, [](const TopUp& topUp) { return !topUp.askedOfPlatform(); });
    return open;
}

/// Whether a top-up here that the platform was asked for and has not reported waits for one on another server, whose
/// money the platform may hold: one that it reported paid, or one that goes before it in the order that top-ups of one
/// server follow, the larger first and among equals the newer, so that two never wait for each other. None waits
/// longer than the tries of the other last there.
bool heldByAnotherServer(const TopUp& topUp)
{
    return std::ranges::any_of(openOnOtherServers(), [&](const TopUp& other) {
        const bool reported = other.step == TopUp::Step::Paid || other.step == TopUp::Step::Settling;
        const bool ahead = other.yuan > topUp.yuan || (other.yuan == topUp.yuan && other.order > topUp.order);
        return ageOf(other) < kOtherServersHold && (reported || ahead);
    });
}

/// Whether the answer's code is a JSON integer. Elsewhere a code of any other kind, such as "0" or [], reads as
/// success; a top-up's settlement and its check are answered only with an integer code, and any other leaves what
/// became of the top-up unknown.
bool codeIsInteger(const Envelope& answer)
{
    return answer.json["code"].isInteger();
}

/// An answer that no server wrote, none at all, or one whose code is not an integer: the server may have settled all
/// the same.
bool outcomeUnknown(const HttpResponse& response, const std::optional<Envelope>& answer)
{
    constexpr long kFirstServerError = 500;
    return !answer || response.status >= kFirstServerError || !codeIsInteger(*answer);
}

/// Writes the top-up's step down. One that the journal cannot take is left alone until the player's next entry into
/// the game, or a long while: tried again at once it would fail again, and again.
bool writeDown(const TopUp& topUp)
{
    if (topUpJournal::write(topUp))
        return true;
    warn("payments: the top-up of %d yuan cannot be written down: it waits for the next entry into the game",
         topUp.yuan);
    tryAfter(topUp, kUnwritableWait);
    return false;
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

void Payments::forgetTries()
{
    s_nextTries.clear();
    s_unseenCredits.clear();
    s_shownTotals.clear();
}

bool Payments::confirm(int amount, const Node& screen)
{
    const std::string payer = currentPayer();
    const std::vector<TopUp> waiting = topUpJournal::unsettled(payer);
    const bool taken = std::ranges::any_of(waiting, [](const TopUp& topUp) {
        return topUp.step == TopUp::Step::Paid || topUp.step == TopUp::Step::Settling;
    });
    if (isBusy() || taken) {
        Toast::show("上一笔充值还在确认中，请稍候");
        return false;
    }
    TopUp topUp{.order = topUpJournal::newOrder(), .payer = payer, .yuan = amount};
    measure(topUp, totals().paid);
    if (payer.empty() || !topUpJournal::write(topUp)) {
        Toast::show("无法记下这笔充值，请稍后再试");
        return false;
    }
    asker = &screen;
    askedFor = confirmation = topUp.order;
    balanceTold.reset();
    // The platform may have taken the money of a top-up that it was asked for and has not reported, or never will:
    // each is tried first, so that this one cannot spend that money and leave the rest at the platform.
    for (const TopUp& older : waiting)
        s_nextTries.erase(older.order);
    next();
    return true;
}

void Payments::leave(const Node& screen)
{
    if (s_payments && s_payments->asker == &screen)
        s_payments->asker = nullptr;
}

void Payments::topUpPaid(std::string_view order)
{
    // One given up on, because the platform never had its money, is owed after all.
    std::optional<TopUp> topUp = topUpJournal::find(order);
    if (!topUp || (topUp->step != TopUp::Step::Asked && topUp->step != TopUp::Step::Closed)) {
        trace(__func__, topUp ? "that top-up is reported already" : "no top-up of ours has that order");
        return;
    }
    topUp->step = TopUp::Step::Paid;
    if (!writeDown(*topUp))
        return;
    s_nextTries.erase(topUp->order);
    // Its try on the way was sent before the report: what it finds must not write the report off.
    if (s_payments && s_payments->inHand && s_payments->inHand->order == order)
        s_payments->inHand->step = TopUp::Step::Paid;
    if (topUp->payer == currentPayer())
        getInstance()->next();
}

void Payments::resume()
{
    // A top-up whose outcome is unknown is tried at once; one that the platform may still report waits for it.
    std::erase_if(s_nextTries, [](const auto& entry) { return !entry.second.awaitingReport; });
    next();
}

void Payments::next()
{
    if (isBusy())
        return;
    scheduler().unschedule(this, "nextTry");
    const std::string payer = currentPayer();
    std::optional<TopUp> due;
    std::optional<std::int64_t> soonest;
    while (settledByProfile(payer)) {
    }
    std::vector<TopUp> waiting = inOrder(payer);
    tryUnreportedTogether(waiting);
    // Nor does one that it was never asked for go while one that it was is open: it could spend the money that the
    // platform takes for that one late. The player's confirmation goes once each of them has been tried, unless one
    // may hold money that a try could not find out.
    const bool askedOpen = std::ranges::any_of(waiting, &TopUp::askedOfPlatform);
    bool moneyUnknown = false;
    for (TopUp& topUp : waiting) {
        if (topUp.order == confirmation)
            continue;
        if (!topUp.askedOfPlatform() && askedOpen)
            continue;
        if (const std::optional<std::int64_t> awaited = awaitedTry(topUp, waiting)) {
            NextTry& own = s_nextTries[topUp.order];
            // Its own last settlement may have reached the server all the same, or may reach it late: the profile
            // is looked at meanwhile, as often as for any outcome that is not known, and that spends nothing.
            if (own.outcomeUnknown)
                return lookForCredit(std::move(topUp));
            own.at = *awaited;
        }
        if (isDue(topUp)) {
            due = std::move(topUp);
            break;
        }
        const NextTry& nextTry = s_nextTries[topUp.order];
        moneyUnknown = moneyUnknown || (topUp.askedOfPlatform() && nextTry.outcomeUnknown);
        soonest = std::min(soonest.value_or(nextTry.at), nextTry.at);
    }
    if (!due && !confirmation.empty() && !moneyUnknown) {
        due = topUpJournal::find(std::exchange(confirmation, {}));
        // The older top-ups' shortfalls, told since, show the platform with too little for it, once what an open one
        // counted on when the platform was asked for the rest of it is left there for that one: its settlement could
        // only spend that, or what the platform takes late for one of them. Its own shortfall goes to the platform
        // instead. And the whole of it while what the platform holds may be the money of his top-ups on another
        // server, or of one here that it was asked for, whose last try did not tell how much it holds: it may have
        // taken that one's money since, even just after the try.
        const bool othersMayHoldIt =
            due && due->sent == 0 && ((askedOpen && !balanceTold) || !openOnOtherServers().empty());
        int countedOn = 0;
        for (const TopUp& topUp : waiting)
            countedOn += topUp.step == TopUp::Step::Asked ? topUp.held : 0;
        const int free = balanceTold ? std::max(balanceTold->yuan - countedOn, 0) : 0;
        if (due && due->sent == 0 && (othersMayHoldIt || (balanceTold && free < due->yuan))) {
            const int held = othersMayHoldIt ? 0 : free;
            balanceTold.reset();
            inHand = std::move(due);
            return shortOfMoney(inHand->yuan - held);
        }
    }
    if (due)
        return settle(std::move(*due));
    if (soonest) {
        const float pause = static_cast<float>(*soonest - CommonUtil::getCurrentTime()) / 1000;
        scheduler().scheduleOnce(this, "nextTry", std::max(pause, 0.1f), [this](float) { next(); });
    }
    post(kChanged);
}

std::vector<TopUp> Payments::inOrder(const std::string& payer)
{
    // The platform holds one balance for all of them. Those that it reported paid come first, as their money is there.
    // Then those that it was asked for and did not report, the largest first: the money of a smaller one alone cannot
    // pay for it, so one that finds enough found its own, and tried after it, a smaller one cannot spend that. Among
    // equals the newest, the likeliest to have brought money. One that the platform was never asked for brought none,
    // so it comes after all that it was: tried first, it would spend their money.
    std::vector<TopUp> waiting = topUpJournal::unsettled(payer);
    std::ranges::reverse(waiting);
    std::ranges::stable_sort(waiting, std::less{}, [](const TopUp& topUp) {
        const bool reported = topUp.step == TopUp::Step::Paid || topUp.step == TopUp::Step::Settling;
        return std::pair{reported ? 0 : topUp.askedOfPlatform() ? 1 : 2, reported ? 0 : -topUp.yuan};
    });
    return waiting;
}

bool Payments::settledByProfile(const std::string& payer)
{
    for (TopUp& topUp : inOrder(payer)) {
        // Its settlement was sent and never answered: by a launch that ended, for a player who left, or lost on the
        // way. The server took it from what the platform held, as the profile shows, or else it is settled again now:
        // the player confirmed it, but only a confirmation in his sight sends him to the platform. Sent again, it
        // would find too little, as the server took the money already, and be judged against the profile that shows
        // it. The larger first, as the growth is the likelier its own.
        const bool sentUnanswered =
            topUp.unanswered || topUp.step == TopUp::Step::Confirmed || topUp.step == TopUp::Step::Settling;
        // One that the journal cannot take waits, and the others are looked at all the same.
        if (topUp.order != confirmation && sentUnanswered && profileShowsCredit(topUp, totals().paid) &&
            record(topUp, TopUp::Step::Settled)) {
            shownTogetherWithACredit(topUp, totals().paid);
            return true;
        }
    }
    return false;
}

std::optional<std::int64_t> Payments::awaitedTry(const TopUp& topUp, const std::vector<TopUp>& waiting) const
{
    std::optional<std::int64_t> awaited;
    if (topUp.step != TopUp::Step::Asked || !isDue(topUp))
        return awaited;
    const std::int64_t now = CommonUtil::getCurrentTime();
    bool ahead = true;
    for (const TopUp& other : waiting) {
        if (other.order == topUp.order) {
            ahead = false;
            continue;
        }
        const auto nextTry = s_nextTries.find(other.order);
        if (nextTry == s_nextTries.end() || nextTry->second.at <= now)
            continue;
        const bool reported = other.step == TopUp::Step::Paid || other.step == TopUp::Step::Settling;
        const bool toldTooLittle = balanceTold && other.order == balanceTold->order && balanceTold->yuan < topUp.yuan;
        // One that goes before it and whose last outcome is unknown may have found its money, or not yet; one whose
        // report is awaited may have it at the platform already.
        const bool unknownAhead = ahead && other.step == TopUp::Step::Asked &&
                                  (nextTry->second.outcomeUnknown || nextTry->second.awaitingReport);
        if (reported || toldTooLittle || unknownAhead)
            awaited = std::min(awaited.value_or(nextTry->second.at), nextTry->second.at);
    }
    if (heldByAnotherServer(topUp)) {
        const std::int64_t later = now + kReportAwaited * std::int64_t{1000};
        awaited = std::min(awaited.value_or(later), later);
    }
    return awaited;
}

void Payments::lookForCredit(TopUp topUp)
{
    // Brought into the next try of the others only once that comes due after this look: not again at once.
    s_nextTries[topUp.order].triedAt = CommonUtil::getCurrentTime();
    before = totals();
    inHand = std::move(topUp);
    check(Check::WhileHeldBack);
    post(kChanged);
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

void Payments::settle(TopUp topUp)
{
    // The profile of before a settlement that may have been credited unseen stays the measure: taken again now, it
    // would hold that credit and hide it.
    if (!topUp.unanswered)
        measure(topUp, totals().paid);
    topUp.unanswered = true;
    if (topUp.step == TopUp::Step::Paid)
        topUp.step = TopUp::Step::Settling;
    ++topUp.sent;
    looks = 0;
    s_nextTries[topUp.order].triedAt = CommonUtil::getCurrentTime();
    if (!writeDown(topUp))
        return next();
    state = State::Settling;
    before = totals();
    inHand = std::move(topUp);
    post(kChanged);
    GameRequest::getInstance()->msdkPay(std::to_string(inHand->yuan), {this, &Payments::settled});
}

void Payments::settled(const HttpResponse& response)
{
    // One that only its request kept alive belongs to a player who has left.
    if (this != s_payments)
        return;
    const auto answer = Envelope::read(response);
    balanceTold.reset();
    if (outcomeUnknown(response, answer))
        return check(Check::AfterUnknownSettlement);
    if (!answer->succeeded()) {
        answer->reportFailure();
        // An expired session took nothing, but the player's next sign-in may.
        if (answer->code() == ResultCode::SessionExpired)
            return tryAgainLater(Outcome::Expired);
        return check(Check::AfterRefusal);
    }

    const Json& data = answer->data();
    const std::string& ret = data["ret"].text();
    if (!isDecimal(ret))
        return check(Check::AfterUnknownSettlement);
    switch (Settlement{toInt(ret)}) {
    case Settlement::Paid:
        // A credit ends the failures in a row: the profile that lags behind it is asked for as often as ever.
        failures = 0;
        credited();
        return check(Check::AfterSettlement);
    case Settlement::BalanceTooLow:
        // The platform is asked only once for a confirmation, and only on the answer to its first settlement: after
        // that, or after one whose answer was lost and may have been credited, a shortfall means that the money was
        // credited already, or is not there.
        if (inHand->askedOfPlatform() || inHand->sent > 1) {
            if (const int shortfall = data["ban"].textInt(); shortfall > 0 && shortfall <= inHand->yuan)
                balanceTold = BalanceTold{inHand->order, inHand->yuan - shortfall};
            return check(Check::AfterShortfall);
        }
        return shortOfMoney(data["ban"].textInt());
    default: Toast::show(data["msg"].text()); return check(Check::AfterRefusal);
    }
}

void Payments::shortOfMoney(int shortfall)
{
    // Only for what the player still sees: he who has closed or covered the screen meanwhile must not be sent to the
    // platform to pay. And never for more than he confirmed.
    if (inHand->order != askedFor || !askerInView()) {
        close("the player has left the screen");
    } else if (shortfall <= 0 || shortfall > inHand->yuan) {
        Toast::show("充值金额有误，请稍后再试");
        close("the shortfall is not within the amount");
    } else {
        inHand->step = TopUp::Step::Asked;
        inHand->unanswered = false;
        inHand->held = inHand->yuan - shortfall;
        if (writeDown(*inHand)) {
            tryAfter(*inHand, kReportAwaited, true);
            OSNative::saveGameCoinsWithNum(shortfall, inHand->order);
        } else {
            Toast::show("无法记下这笔充值，请稍后再试");
        }
    }
    finish();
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
    if (!answer || !codeIsInteger(*answer) || !answer->succeeded() || !store.selfInfo)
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
    if (inHand && checking != Check::AfterSettlement)
        return judgeByProfile(now.paid);
    // A profile that lags behind the credit would leave the old diamonds on show.
    if (inHand && !profileShowsCredit(*inHand, now.paid)) {
        if (failures < kChecksOfACredit)
            return later([this] { GameRequest::getInstance()->checkPay({this, &Payments::checked}); });
        // One below the measure says that the measure was wrong, or that this profile fell back further: that it does
        // not show the credit says nothing of a lag that the next measure would share.
        std::int64_t shownBy = std::int64_t{inHand->paidBefore} + inHand->yuan;
        for (const int yuan : inHand->unseen)
            shownBy += yuan;
        if (now.paid >= inHand->paidBefore)
            s_unseenCredits.push_back({inHand->payer, shownBy, inHand->yuan});
    } else if (inHand) {
        shownTogetherWithACredit(*inHand, now.paid);
    }
    failures = 0;
    finish();
}

void Payments::judgeByProfile(int paidNow)
{
    if (profileShowsCredit(*inHand, paidNow)) {
        shownTogetherWithACredit(*inHand, paidNow);
        credited();
        failures = 0;
        return finish();
    }
    // A profile that does not show it yet may lag behind the credit, or the settlement may reach the server later.
    // After an answer that was lost it is asked for again, longer than after a credit that was told, before the
    // settlement goes again: sent again, a credited one would spend what the player keeps at the platform once more.
    if (checking == Check::AfterUnknownSettlement && ++looks <= kLooksAfterALostAnswer) {
        const auto pause = static_cast<float>(1 << (looks - 1));
        scheduler().scheduleOnce(this, "look", pause, [this](float) { check(Check::AfterUnknownSettlement); });
        return;
    }
    const bool unknown = checking == Check::AfterUnknownSettlement || checking == Check::WhileHeldBack;
    tryAgainLater(unknown ? Outcome::Unknown : checking == Check::AfterRefusal ? Outcome::Refused : Outcome::Short);
}

bool Payments::profileShowsCredit(const TopUp& topUp, int paidNow)
{
    const std::int64_t grown = std::int64_t{paidNow} - topUp.paidBefore;
    if (grown < topUp.yuan)
        return false;
    std::vector<int> others = topUp.unseen;
    for (const TopUp& waiting : topUpJournal::unsettled(topUp.payer))
        if (waiting.order != topUp.order)
            others.push_back(waiting.yuan);
    return someAddUpTo(others, grown - topUp.yuan) && !someAddUpTo(topUp.unseen, grown);
}

void Payments::credited()
{
    record(*inHand, TopUp::Step::Settled);
}

void Payments::close(const char* why)
{
    record(*inHand, TopUp::Step::Closed, why);
}

bool Payments::record(TopUp& topUp, TopUp::Step end, const char* why)
{
    if (end == TopUp::Step::Closed)
        engine::log("payments: the top-up of %d yuan is given up: %s", topUp.yuan, why);
    // Those whose settlement went unanswered are judged by how the profile grew since before it. This credit came
    // after that when this one was sent from as high a total, as the total only grows: it is none of their growth.
    // They are written down first: ended between the two, the game then counts this credit for them once more, which
    // can only make one of them look uncredited, and never one credited that was not.
    if (end == TopUp::Step::Settled)
        for (TopUp& other : topUpJournal::unsettled(topUp.payer))
            if (other.order != topUp.order && other.unanswered && other.paidBefore <= topUp.paidBefore) {
                other.paidBefore += topUp.yuan;
                writeDown(other);
            }
    topUp.step = end;
    if (!writeDown(topUp))
        return false;
    s_nextTries.erase(topUp.order);
    return true;
}

void Payments::tryAgainLater(Outcome outcome)
{
    if (outcome == Outcome::Unknown) {
        tryAfter(*inHand, std::min(1 << std::min(failures++, 5), kLongestPause), false, true);
    } else if (inHand->step == TopUp::Step::Paid) {
        // Reported paid while this try was on its way, which found nothing of that money: it is tried again at once.
        s_nextTries.erase(inHand->order);
    } else if (outcome == Outcome::Refused && !inHand->askedOfPlatform() && inHand->sent == 1) {
        // Its only settlement refused, a confirmation took nothing, and the platform was not asked.
        close("the server did not take it");
    } else if (++inHand->tries >= kMostTries && ageOf(*inHand) >= kTriesLast &&
               (outcome == Outcome::Short || !inHand->askedOfPlatform())) {
        warn("a top-up of %d yuan is given up: the platform never had its money", inHand->yuan);
        close("the platform never had the money");
    } else {
        // Answered, and not credited, as the profile showed.
        inHand->unanswered = false;
        if (writeDown(*inHand))
            tryAfter(*inHand, std::min(kReportAwaited << std::min(inHand->tries - 1, 6), kLongestWait));
    }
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
    inHand.reset();
    if (std::exchange(checkAgain, false)) {
        before = totals();
        check(Check::HostReport);
        post(kChanged);
        return;
    }
    next();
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
