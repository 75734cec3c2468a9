// What the store holds of the player, set against the practice server's record of him.
#pragma once

#include "Classes/core/AnswerDoor.h"
#include "practice/server/model/Player.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

class GetCardLayer;

namespace drive {

/// One line for each thing that the store holds otherwise than the server: diamonds, coins, stamina, level and
/// experience, VIP level, arena points and manuals, the ids, levels and stars of the cards, fragments, shoes, formulas,
/// materials and boxes, the stars of the stages and whether the awards are claimed. What the store has never been told
/// (a list it never fetched, a formula it never heard of) is not compared; nor is anything while the store holds no
/// profile.
std::vector<std::string> disagreements(const practice::Player& truth);

/// The mails that the server counts as asking for the player's attention: those not yet listed to him, and those
/// whose reward waits. The home screen's badge shows as many.
int mailsToRead(const practice::Player& truth);

/// The count of mails asking for attention in the server's answer to the newest of these requests that told one.
std::optional<int> lastMailCountTold(const std::vector<practice::Granted>& requests);

/// The same count, in the newest of the answers that the game has had: one that the HTTP client gave up on, or that was
/// dropped with its session, told the game nothing, although the server acted on its request. One lives at a time.
class MailCountHeard {
public:
    MailCountHeard();
    MailCountHeard(const MailCountHeard&) = delete;
    MailCountHeard& operator=(const MailCountHeard&) = delete;
    ~MailCountHeard();

    /// The server has acted on the request with this number, as these grants say, and the game awaits its answer.
    void noteActedOn(door::Sequence sent, const std::vector<practice::Granted>& acted);
    std::optional<int> count() const { return heard; }

private:
    std::map<door::Sequence, int> awaited; ///< the counts that answers on their way tell
    door::Sequence newest = 0;             ///< of the answers heard that told one
    std::optional<int> heard;
};

/// The same for what the home screen's badges and red dots say, and the counts behind them: the unread mail, against
/// `mailCountTold`, the count in the server's answer to the newest request that told one (none: not compared); the
/// daily, VIP and activity awards that the store lists as claimable and the server has not seen claimed; and the free
/// stamina that the store was told is ready, while the server, at `serverNow` in its seconds, has not given this half
/// day's.
std::vector<std::string> badgeDisagreements(const practice::Player& truth, std::optional<int> mailCountTold,
                                            std::int64_t serverNow);

/// What a reveal shows, or a request granted, of what a reveal can show: cards by id, the rest by type and id.
struct Shown {
    std::vector<int> cards; ///< in order
    std::map<std::pair<int, int>, int> items;

    bool operator==(const Shown&) const = default;
    bool empty() const { return cards.empty() && items.empty(); }
    std::string describe() const;
    friend std::ostream& operator<<(std::ostream& out, const Shown& shown);
};

Shown shownOf(const practice::Granted& granted);
Shown shownOf(const GetCardLayer& reveal);

} // namespace drive
