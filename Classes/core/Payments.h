// The player's purchases with money, from his confirmation to the diamonds that he sees. They belong to no screen:
// the recharge and month card screens only ask and show, and a payment that the platform reports is settled and told
// whatever screen is up. Each top-up is written down in the journal at every step, so that what the platform took is
// settled even when the game was ended on the way. There is one for each signed-in player.
#pragma once

#include "Classes/core/TopUpJournal.h"
#include "engine/base/Callback.h"
#include "engine/net/Http.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

class Payments : public engine::Object {
public:
    /// Posted whenever the purchases' state or what the server says of them changes, so that a screen redraws.
    static constexpr char kChanged[] = "paymentChange";

    static Payments* getInstance();
    /// A settlement or check still in flight is then dropped when it is answered: its player has left. The journal
    /// keeps its top-up for the player's next entry into the game.
    static void destroyInstance();
    /// Forgets when each top-up is to be tried next, so that the next entry tries them all, and the credits that the
    /// profile did not show yet, as after a new launch.
    static void forgetTries();

    /// The player has confirmed an amount on the screen `asker`. While another settlement is in flight, or a top-up
    /// that the platform took waits for its own, it is refused, with a word; it returns whether it was taken. Only
    /// this opens the platform: for a shortfall, once, and only while the asker is still in his sight.
    bool confirm(int yuan, const engine::Node& asker);
    /// The screen has left the stage.
    static void leave(const engine::Node& asker);
    /// The platform reports that the top-up of this order is paid. One that the game did not ask for, or has settled
    /// already, changes nothing. It is settled at once while its player is in the game on the server that asked for
    /// it, and else once he is back there.
    static void topUpPaid(std::string_view order);
    /// The player has entered the game: what the journal holds for him on this server and is not settled is.
    void resume();
    /// The host reports a purchase of its own, such as the month card: the profile is asked for, and what grew told.
    void hostReportedPayment();

    /// Whether a settlement or its check is in flight or still to be asked about.
    bool isBusy() const { return state != State::Idle; }

private:
    enum class State { Idle, Settling, Checking };
    /// Why the profile is asked for.
    enum class Check {
        /// The settlement was credited.
        AfterSettlement,
        /// Nobody knows what became of the settlement.
        AfterUnknownSettlement,
        /// Nobody knows what became of its last settlement, and it is held back behind another.
        WhileHeldBack,
        /// The platform lacks the money of a top-up that it was asked for: credited already, or not there yet.
        AfterShortfall,
        /// The server refused the settlement. A refusal that no server wrote may stand for a credit, which the
        /// profile shows now; the next settlement's profile would show it already, and judge it not credited.
        AfterRefusal,
        HostReport,
    };

    struct Totals {
        int paid = 0;
        int monthCardDays = 0;
    };

    /// Settles the next top-up that is due, or waits for the first to become due.
    void next();
    /// The payer's top-ups that are not settled, in the order that they are tried.
    static std::vector<TopUp> inOrder(const std::string& payer);
    /// Writes down as credited one of the payer's top-ups whose settlement was never answered and that the profile
    /// shows credited; false when there is none.
    bool settledByProfile(const std::string& payer);
    void settle(TopUp topUp);
    /// When the next try comes of another top-up that a due one, which the platform was asked for and has not
    /// reported, waits for, as the money that the platform holds now may be that one's: one that the platform reported
    /// paid; one that goes before it whose last outcome is unknown, or whose report is still awaited; or the one whose
    /// shortfall, told just before, showed the platform without the money for this one, which may have taken that
    /// one's late since. None while no such one is open, or while its try is due too: the order then puts the one
    /// whose money it is first. One on another server, which only an entry there settles, is looked at again after a
    /// while.
    std::optional<std::int64_t> awaitedTry(const TopUp& topUp, const std::vector<TopUp>& waiting) const;
    /// Asks for the profile, to find whether the top-up was credited by a settlement whose outcome is not known.
    void lookForCredit(TopUp topUp);
    void settled(const engine::HttpResponse& response);
    void shortOfMoney(int shortfall);
    void check(Check why);
    void checked(const engine::HttpResponse& response);
    /// The check of the top-up in hand tells whether the server has credited it.
    void judgeByProfile(int paidNow);
    /// Whether the profile's total paid has grown by what the top-up and some of the others that wait could have
    /// added, with some of the credits that the profile it was measured from may have lacked; a growth that those
    /// credits alone make is none of its own. A spoilt total says nothing.
    static bool profileShowsCredit(const TopUp& topUp, int paidNow);
    /// Writes the top-up in hand down as credited.
    void credited();
    /// Writes the top-up in hand down as done with, nothing credited.
    void close(const char* why);
    /// Writes the top-up down as credited or closed, for good; a closed one is logged with the reason. False when the
    /// journal could not take it.
    static bool record(TopUp& topUp, TopUp::Step end, const char* why = "");
    /// What a try of the top-up in hand came to, when it was not credited.
    enum class Outcome {
        /// The server took nothing, and says why.
        Refused,
        /// The platform lacks the money: the server took nothing now.
        Short,
        /// The player's session has ended: the server took nothing now, but his next sign-in may.
        Expired,
        /// Nobody knows: the server may have credited it.
        Unknown,
    };
    /// The top-up in hand waits for its next try, after a short pause when the outcome is unknown, and none when the
    /// platform reported it paid meanwhile. One whose only settlement was refused, which the platform was never asked
    /// for, is given up, and so is one whose tries have run out, once the platform is found without its money again
    /// or was never asked for it: refused, one that the platform was asked for may yet hold its money there.
    void tryAgainLater(Outcome outcome);
    /// Runs the step after a pause that doubles with each failure in a row.
    void later(engine::Callback<> step);
    /// Ends the settlement, and starts on the next one that waits.
    void finish();
    bool askerInView() const;
    static Totals totals();

    State state = State::Idle;
    Check checking = Check::AfterSettlement;
    /// The top-up whose settlement or check is in flight.
    std::optional<TopUp> inHand;
    /// The player's last confirmation, while older top-ups are tried before it.
    std::string confirmation;
    /// The order that the asker confirmed: only its shortfall is asked of the platform.
    std::string askedFor;
    /// What the profile showed when the settlement in hand was sent, or when the host reported.
    Totals before;
    /// What the platform holds, as the shortfall in the answer to the last settlement told it, and the top-up whose
    /// settlement that was; nothing once another answer came, or the player confirmed again.
    struct BalanceTold {
        std::string order;
        int yuan = 0;
    };
    std::optional<BalanceTold> balanceTold;
    /// Checks that failed, and settlements that came to nothing, in a row.
    int failures = 0;
    /// Profiles asked for since the answer to the settlement in hand was lost.
    int looks = 0;
    bool checkAgain = false;
    const engine::Node* asker = nullptr;
};
