// The player's purchases with money, from his confirmation to the diamonds that he sees. They belong to no screen:
// the recharge and month card screens only ask and show, and a payment that the platform reports is settled and told
// whatever screen is up. There is one for each signed-in player.
#pragma once

#include "engine/base/Callback.h"
#include "engine/net/Http.h"

#include <string>
#include <string_view>

namespace engine {
class Node;
}

class Payments : public engine::Object {
public:
    /// Posted whenever the purchases' state or what the server says of them changes, so that a screen redraws.
    static constexpr char kChanged[] = "paymentChange";

    static Payments* getInstance();
    /// A settlement or check still in flight is then dropped when it is answered: its player has left.
    static void destroyInstance();
    /// Forgets the top-ups asked of the platform, paid or not, which otherwise outlive the player's sign-in.
    static void forgetTopUps();

    /// The player has confirmed an amount on the screen `asker`. While another settlement is in flight it is refused,
    /// with a word; it returns whether it was taken. The player is sent to the platform for a shortfall only while the
    /// asker is still in his sight.
    bool confirm(int yuan, const engine::Node& asker);
    /// The screen has left the stage.
    static void leave(const engine::Node& asker);
    /// The platform reports that the top-up of this order is paid. One that the game did not ask for, or has settled
    /// already, changes nothing. It is settled at once while its player is in the game on the server that asked for
    /// it, and else once he is back there.
    static void topUpPaid(std::string_view order);
    /// The player has entered the game: what the platform took for him on this server and was not settled is.
    void resume();
    /// The host reports a purchase of its own, such as the month card: the profile is asked for, and what grew told.
    void hostReportedPayment();

    /// Whether a settlement or its check is in flight or still to be asked about.
    bool isBusy() const { return state != State::Idle; }

    /// A top-up asked of the platform, and whom it is for: the platform's account and the game server.
    struct Owed {
        int yuan = 0;
        std::string payer;
    };

private:
    enum class State { Idle, Settling, Checking };
    /// Why the profile is asked for.
    enum class Check { AfterSettlement, AfterUnknownSettlement, HostReport };

    struct Totals {
        int paid = 0;
        int monthCardDays = 0;
    };

    void settle(int yuan, bool paidAtPlatform);
    void settled(const engine::HttpResponse& response);
    void openTopUp(int yuan, int shortfall);
    void check(Check why);
    void checked(const engine::HttpResponse& response);
    /// Runs the step after a pause that doubles with each failure in a row.
    void later(engine::Callback<> step);
    /// Ends the settlement, and starts on the next one that waits.
    void finish();
    /// Takes out the first paid top-up that the player in the game is owed, or gives 0.
    static int takeOwed();
    bool askerInView() const;
    static Totals totals();

    State state = State::Idle;
    Check checking = Check::AfterSettlement;
    /// The settlement in hand: its amount, whether the platform has taken its money, and what the profile showed
    /// when it was sent.
    int yuan = 0;
    bool paidAtPlatform = false;
    Totals before;
    /// Checks that failed, and settlements that came to nothing, in a row.
    int failures = 0;
    bool checkAgain = false;
    const engine::Node* asker = nullptr;
};
