// The one way in for every answer. A request is numbered when it is sent, in sending order, and remembers whether it
// was sent in a session. Its answer is dropped whole when that session has ended; otherwise the handler runs with the
// answer in hand, so that the store can tell an older answer from a newer one.
//
// The server acts on the requests in the order sent, so what an answer granted can be told only once every request
// of its session sent before it that may change what the player holds has been answered, has failed or has been
// dropped. Each answer goes into the store at once; its grant waits until then, and so does its reveal, under the wait
// dialog. Nothing else waits, and nothing waits for a list or a poll.
#pragma once

#include "Classes/data/BaseModel.h"
#include "Classes/data/Fields.h"
#include "engine/base/Callback.h"
#include "engine/net/Http.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace door {

/// The place of a request in sending order; a later request has a greater one.
using Sequence = std::uint64_t;
/// What an answer granted, in the order of the reveal: cards (the store's own records), then GetItems.
using Gains = engine::Vector<BaseModel>;

/// Whether the server, acting on a request, may change what the player holds: his cards, and the counts of fragments,
/// idle shoes, formulas, materials and boxes that a grant is worked out from. The request catalogue says it of each
/// request.
enum class Holdings {
    /// A list, a poll, a page's figures, a move within the team: its answer tells the counts as the request before it
    /// left them.
    Unchanged,
    /// A claim, a purchase, a match, a compound, a sale: the grants of the answers to requests sent after it wait for
    /// its answer.
    MayChange,
};

/// Numbers a request as it is sent. One that may change the holdings and whose form carries the session's token is
/// awaited by the grants of the answers to requests sent after it, until its exchange ends: until its answer, or the
/// HTTP client's failure or giving up, has been handled or dropped.
Sequence stamp(std::string_view sentForm = {}, Holdings holdings = Holdings::MayChange);
/// The number of the request sent last, so that a screen can tell its newest request's answer from older ones.
Sequence lastStamped();
/// Hands the answer to its handler with the answer in hand, or drops it, unseen by any handler, when it was sent in a
/// session that has ended since.
void pass(Sequence sent, bool inSession, const engine::HttpResponse& response,
          const engine::Callback<const engine::HttpResponse&>& handler);

/// Sees every answer once the door has handed it on, or dropped it (`handled` false), with its request's number.
void setPassWatch(std::function<void(Sequence sent, const engine::HttpResponse& response, bool handled)> watch);
/// Whether an answer is being handled.
bool answering();
/// The session token that the answer in hand was sent with; empty outside any answer, or for one sent without.
std::string sessionInHand();
/// The number of the request whose answer is being handled. Outside any answer the game changes the store by itself,
/// which counts as newer than every request sent so far and as old as the next one.
Sequence current();
/// Whether the answer in hand is as new as the one that last set a value, so that its absolute value may replace it.
/// If so, `setBy` takes the answer's number.
bool takes(Sequence& setBy);

/// Notes that the answer in hand offered a value other than the stored one, which an answer sent after it had set:
/// both were in flight together, and the server may have acted on them in either order. Once the answer has been
/// handled, the profile is asked for again with a request that changes nothing on the server, and its answer, the
/// newest of all, settles the value. One such request is in flight at a time; a doubt that arises meanwhile asks once
/// more after it, as the one in flight may have been acted on before the doubtful answer.
void doubt();
/// Forgets a profile request in flight, as for a fresh store.
void forgetDoubts();

/// What one answer granted, told once every request of its session sent before it has been settled.
class Grant : public engine::Object {
public:
    Sequence getSent() const { return sent; }
    bool isTold() const { return told; }
    /// Empty until told.
    const Gains& getGains() const { return gains; }
    /// The player level that the answer's profile reached; 0 when it raised none.
    int getLevelReached() const { return levelReached; }
    void setLevelReached(int level) { levelReached = level; }

private:
    friend engine::Ref<Grant> expectGrant(std::function<Gains()> tell);
    friend void tellWhatIsSettled();
    friend engine::Ref<Grant> nothingGranted();
    void tellNow();

    Sequence sent = 0;
    std::string token; ///< of the session it was sent in; empty outside any
    std::function<Gains()> tell;
    Gains gains;
    bool told = false;
    int levelReached = 0;
    std::int64_t landedAt = 0; ///< on the steady clock
};

/// Registers the grant of the answer in hand, whose gains `tell` works out once the requests sent before it have
/// been settled: at once when none is in flight. Outside any answer it is told at once.
engine::Ref<Grant> expectGrant(std::function<Gains()> tell);
/// The grant of the answer in hand, as its store half registered it; an empty, told one when it registered none.
engine::Ref<Grant> grant();
/// A grant of nothing, told.
engine::Ref<Grant> nothingGranted();
/// Runs `then` with the grant's gains once they are told: at once if they are. Until then the wait dialog shows, no
/// longer than the older requests' exchanges last. Nothing runs when the grant's session ends first.
void whenTold(Grant* grant, engine::Callback<const Gains&> then);
/// Tells every grant whose older requests are settled, and runs what waits for them. Each answer ends with it.
void tellWhatIsSettled();
/// The oldest request whose grant may still be told, or that a grant still waits for: totals told by answers older
/// than the newest one before it are no longer needed.
Sequence oldestUnsettled();
/// Sees every grant as it is told, with how long, in milliseconds, it waited for older answers.
void setTellWatch(std::function<void(const Grant&, std::int64_t waited)> watch);
/// Forgets every grant and every request in flight, as for a fresh store.
void forgetGrants();

/// The numbers of the answers that last set each of a record's values, by the value's key. Answers often carry only
/// some of a record's values, so the stamp is the value's: an older answer landing after a newer one still sets
/// every value that the newer one did not carry.
class Stamps {
public:
    /// As door::takes, for the value under `key`.
    bool takes(std::string_view key);
    /// Whether the answer in hand would take the value, without recording anything.
    bool wouldTake(std::string_view key) const;
    /// As fields::whenPresent, when the answer in hand may set the value; a key that it lacks stamps nothing.
    template <class Field>
    bool read(const engine::Json& json, std::string_view key, Field& field)
    {
        return !json[key].isNull() && takes(key) && fields::whenPresent(json, key, field);
    }

private:
    std::map<std::string, Sequence, std::less<>> setBy;
};

} // namespace door
