// The one way in for every answer. A request is numbered when it is sent, in sending order, and remembers whether it
// was sent in a session. Its answer is dropped whole when that session has ended; otherwise the handler runs with the
// answer in hand, so that the store can tell an older answer from a newer one, and each answer keeps its own gains.
#pragma once

#include "Classes/data/BaseModel.h"
#include "Classes/data/Fields.h"
#include "engine/base/Callback.h"
#include "engine/net/Http.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace door {

/// The place of a request in sending order; a later request has a greater one.
using Sequence = std::uint64_t;
/// What an answer granted, in the order of the reveal: cards (the store's own records), then GetItems.
using Gains = engine::Vector<BaseModel>;

/// Numbers a request as it is sent.
Sequence stamp();
/// The number of the request sent last, so that a screen can tell its newest request's answer from older ones.
Sequence lastStamped();
/// Hands the answer to its handler with the answer in hand, or drops it, unseen by any handler, when it was sent in a
/// session that has ended since.
void pass(Sequence sent, bool inSession, const engine::HttpResponse& response,
          const engine::Callback<const engine::HttpResponse&>& handler);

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

/// The gains of the answer in hand, as its store half listed them. Outside any answer, those of the last answer that
/// the game applied by itself.
const Gains& gains();
/// Records what the answer in hand granted, in place of what it was said to grant before.
void noteGains(Gains gains);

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
