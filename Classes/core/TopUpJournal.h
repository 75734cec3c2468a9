// The top-ups that the player has confirmed, each step of each written down in the data folder before the game acts
// on it, so that what the platform took is settled even when the game was ended on the way.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One confirmation of the player's, from the confirmation to the diamonds.
struct TopUp {
    enum class Step {
        /// Its settlement was sent, from what the player had at the platform already.
        Confirmed,
        /// The platform was asked for the shortfall. Written before it is asked.
        Asked,
        /// The platform reported it paid.
        Paid,
        /// Its settlement was sent after the platform had taken the money.
        Settling,
        /// The server credited it: by the settlement's answer, or as the profile shows.
        Settled,
        /// Given up, nothing credited: the platform never took the money, or was never asked for it.
        Closed,
    };

    /// The platform's order, which names the record too.
    std::string order;
    /// Whose it is: the platform's account on the game server, as payerOf gives it.
    std::string payer;
    int yuan = 0;
    Step step = Step::Confirmed;
    /// The profile's total paid when its settlement was last sent. The server adds the amount to it when it credits.
    int paidBefore = 0;
    /// Tries that the server answered without crediting it: it found the platform without the money, or refused.
    int tries = 0;
    /// Its settlements, each counted before it is sent. Past the first, a shortfall says nothing of the platform: the
    /// server may have credited one before, whose answer was never read.
    int sent = 0;
    /// Its last settlement was sent and no answer to it was read: the server may have credited it since paidBefore,
    /// which stands until an answer shows that it did not.
    bool unanswered = false;
    /// What of its amount the platform held already when it was asked for the rest: money that a confirmation
    /// meanwhile must leave there for it.
    int held = 0;
    /// Credits that the profile it was measured from may have lacked: told by their settlements' answers and not shown
    /// by a profile when the game stopped asking. Its growth may hold some of them beside its own credit.
    std::vector<int> unseen;

    bool askedOfPlatform() const { return step != Step::Confirmed; }
    bool done() const { return step == Step::Settled || step == Step::Closed; }
};

namespace topUpJournal {

/// The payer of a platform account on a game server. Not the account itself, which is all that it takes to sign in.
std::string payerOf(std::string_view account, std::string_view server);

/// A new order, later than every one in the journal.
std::string newOrder();
/// Writes the top-up's step down for good; false when it could not be, and the game then must not act on it.
bool write(const TopUp& topUp);
std::optional<TopUp> find(std::string_view order);
/// The payer's top-ups that are not done with, oldest first. Empty for no payer.
std::vector<TopUp> unsettled(std::string_view payer);
/// Those of any of the payers, read in one pass.
std::vector<TopUp> unsettled(const std::vector<std::string>& payers);

} // namespace topUpJournal
