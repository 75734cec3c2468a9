/*
 * Keeps each top-up as one line of form text in storage, filed under its order. Writing goes
 * through textOf and reading through topUpOf, so the two must agree on field names and step names.
 * Nothing is cached: find, both forms of unsettled, newOrder and the pruning after a write each
 * read the whole shelf again through all(). What they hand out are copies, and a change to one
 * lasts only once write has stored it.
 */
#include "Classes/core/TopUpJournal.h"

#include "Classes/core/CommonUtil.h"
#include "Classes/core/Form.h"
#include "engine/base/Log.h"
#include "engine/base/Storage.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <map>
#include <optional>

namespace topUpJournal {
namespace {

constexpr char kShelf[] = "top-ups";
/// Top-ups done with are kept a while, so that a platform's late report of one is known for what it is.
constexpr std::size_t kSettledKept = 16;

// Indexed by the value of TopUp::Step, and turned back by position, so the order must match the
// enum. Records hold the names: changing one makes records that carry the old name unreadable.
constexpr const char* kStepNames[] = {"confirmed", "asked", "paid", "settling", "settled", "closed"};

std::string textOf(const TopUp& topUp)
{
    std::string unseen;
    for (const int yuan : topUp.unseen)
        unseen += (unseen.empty() ? "" : ",") + std::to_string(yuan);
    return Form()
        .add("order", topUp.order)
        .add("payer", topUp.payer)
        .add("yuan", topUp.yuan)
        .add("step", kStepNames[static_cast<int>(topUp.step)])
        .add("paid_before", topUp.paidBefore)
        .add("tries", topUp.tries)
        .add("sent", topUp.sent)
        .add("unanswered", topUp.unanswered ? 1 : 0)
        .add("held", topUp.held)
        .add("unseen", unseen)
        .text();
}

/// A number as the record has it written, whole: the profile's total, taken from the server, may be any int.
std::optional<int> numberOf(std::string_view text)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that is no digit, so the end is checked too: "12a"
    // is refused, as are "+5" and a number too big for int, while "-5" passes.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

/// Amounts written one after another, each more than nothing; none when there are none.
std::optional<std::vector<int>> amountsOf(std::string_view text)
{
    std::vector<int> amounts;
    // "6,30" gives 6 and 30. One bad piece, as in "6,0", refuses the whole list, which differs
    // from an empty one.
    for (const std::string& piece : text.empty() ? std::vector<std::string>{} : engine::split(text, ',')) {
        const std::optional<int> yuan = numberOf(piece);
        if (!yuan || *yuan <= 0)
            return std::nullopt;
        amounts.push_back(*yuan);
    }
    return amounts;
}

// All or nothing: one bad field gives no top-up. A missing field reads as empty text, which
// numberOf refuses, so only those with a default below, and the unseen amounts, may be absent.
std::optional<TopUp> topUpOf(const std::string& name, const std::string& text)
{
    std::map<std::string, std::string, std::less<>> fields;
    for (const std::string& piece : engine::split(text, '&')) {
        const std::size_t equals = piece.find('=');
        // Decoded only after the splitting, so that a "&" or "=" within a value is not taken for a
        // separator.
        if (equals != piece.npos)
            fields[piece.substr(0, equals)] = Form::decode(piece.substr(equals + 1));
    }
    const auto step = std::ranges::find(kStepNames, fields["step"]);
    const std::optional<int> yuan = numberOf(fields["yuan"]);
    const std::optional<int> paidBefore = numberOf(fields["paid_before"]);
    const std::optional<int> tries = numberOf(fields["tries"]);
    // A record written before settlements were counted had one sent at least.
    const std::optional<int> sent = fields.contains("sent") ? numberOf(fields["sent"]) : 1;
    const std::optional<int> unanswered = fields.contains("unanswered") ? numberOf(fields["unanswered"]) : 0;
    const std::optional<int> held = fields.contains("held") ? numberOf(fields["held"]) : 0;
    std::optional<std::vector<int>> unseen = amountsOf(fields["unseen"]);
    // The order inside must match the name it is filed under. The amount held may not exceed the
    // top-up's own: 30 of 30 passes, 31 does not. paidBefore has no range to keep.
    if (!unseen || fields["order"] != name || fields["payer"].empty() || step == std::end(kStepNames) || !yuan ||
        *yuan < 0 || !paidBefore || !tries || *tries < 0 || !sent || *sent < 0 || !unanswered ||
        (*unanswered != 0 && *unanswered != 1) || !held || *held < 0 || *held > *yuan)
        return std::nullopt;
    return TopUp{.order = name,
                 .payer = fields["payer"],
                 .yuan = *yuan,
                 .step = TopUp::Step(step - std::begin(kStepNames)),
                 .paidBefore = *paidBefore,
                 .tries = *tries,
                 .sent = *sent,
                 .unanswered = *unanswered == 1,
                 .held = *held,
                 .unseen = std::move(*unseen)};
}

/// Every top-up in the journal, by order, which sorts them by age as they are all of a length.
std::vector<TopUp> all()
{
    std::vector<TopUp> topUps;
    for (const auto& [name, text] : engine::storage::list(kShelf)) {
        if (std::optional<TopUp> topUp = topUpOf(name, text))
            topUps.push_back(std::move(*topUp));
        else
            engine::warn("the top-up record %s is unreadable: it is left out", name.c_str());
    }
    return topUps;
}

// Relies on all() giving the oldest first: with 18 done, extra runs 2, 1 and erases the two
// oldest. Age goes by order, not by when a top-up was done. Open ones are never erased here.
void forgetOldOnes()
{
    std::vector<TopUp> settled = all();
    std::erase_if(settled, [](const TopUp& topUp) { return !topUp.done(); });
    for (std::size_t extra = settled.size() > kSettledKept ? settled.size() - kSettledKept : 0; extra > 0; --extra)
        engine::storage::erase(kShelf, settled[extra - 1].order);
}

} // namespace

// Sixteen hex digits, padded with zeros. Stored records are matched against this text, so another
// recipe would no longer find those already written.
std::string payerOf(std::string_view account, std::string_view server)
{
    const std::uint64_t sum = engine::digest(std::string(account) + "@" + std::string(server));
    return engine::format("%016llx", static_cast<unsigned long long>(sum));
}

std::string newOrder()
{
    // Milliseconds, of a fixed length so that orders sort by age, and past every one that a launch before gave.
    static std::int64_t last = 0;
    // With 1000 the highest on the shelf and the clock at 900, the next order is 1001. The static
    // covers two calls within one millisecond, and orders given but not yet written.
    for (const TopUp& topUp : all())
        last = std::max(last, std::int64_t{std::strtoll(topUp.order.c_str(), nullptr, 10)});
    last = std::max(CommonUtil::getCurrentTime(), last + 1);
    return engine::format("%015lld", static_cast<long long>(last));
}

// False means that storage did not take the record, and then nothing is pruned either.
bool write(const TopUp& topUp)
{
    if (!engine::storage::put(kShelf, topUp.order, textOf(topUp)))
        return false;
    if (topUp.done())
        forgetOldOnes();
    return true;
}

// An unreadable record is not found, just as if there were none.
std::optional<TopUp> find(std::string_view order)
{
    for (TopUp& topUp : all())
        if (topUp.order == order)
            return std::move(topUp);
    return std::nullopt;
}

std::vector<TopUp> unsettled(std::string_view payer)
{
    // An empty payer matches nothing, so storage is not read for it.
    std::vector<TopUp> topUps = payer.empty() ? std::vector<TopUp>{} : all();
    std::erase_if(topUps, [payer](const TopUp& topUp) { return topUp.done() || topUp.payer != payer; });
    return topUps;
}

// The result keeps the shelf's order, not that of the payers, and a payer named twice does not
// double its top-ups.
std::vector<TopUp> unsettled(const std::vector<std::string>& payers)
{
    std::vector<TopUp> topUps = payers.empty() ? std::vector<TopUp>{} : all();
    std::erase_if(topUps, [&payers](const TopUp& topUp) {
        return topUp.done() || std::ranges::find(payers, topUp.payer) == payers.end();
    });
    return topUps;
}

} // namespace topUpJournal
