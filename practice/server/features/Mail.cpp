// The mailbox, and the attachments in it.
#include "practice/server/features/Mail.h"

#include "practice/server/features/Feature.h"

namespace practice {
namespace {

// Each role has a Mailbox with its newest letter first, an order on which numbering and trimming
// both depend. Letters enter through deliver, from the welcome table or from sendMail. Listing
// marks them as read, and claiming grants an attachment once. Whatever is unread or still holds an
// unclaimed attachment makes up the count shown to the client.
constexpr std::size_t kLettersKept = 30;

// The client receives these as the numbers 0, 1 and 2 in award_status.
enum class Attachment { None, Waiting, Claimed };

struct Letter {
    int id = 0;
    int sender = 0;   // 0: the system
    std::string face; // the sender's picture, stars, level, VIP level and quality
    std::string text;
    std::string attachment;
    std::int64_t time = 0;
    bool read = false;
    bool claimed = false;

    Attachment state() const
    {
        return attachment.empty() ? Attachment::None : claimed ? Attachment::Claimed : Attachment::Waiting;
    }
    // Such letters are counted for the client and are spared when old mail is cleared.
    bool wantsAttention() const { return !read || state() == Attachment::Waiting; }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Letter, id, sender, face, text, attachment, time, read, claimed)

struct Mailbox {
    static constexpr const char* kKey = "mail";
    std::vector<Letter> letters; // newest first
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Mailbox, letters)

void deliver(Call& call, Letter letter)
{
    auto& letters = call.state<Mailbox>().letters;
    // The front letter has the highest id and is never trimmed, so this id is new.
    letter.id = letters.empty() ? 1 : letters.front().id + 1;
    letter.time = call.now;
    letters.insert(letters.begin(), std::move(letter));

    // The newest 30 always stay. Beyond them only letters that want no attention are removed, so
    // unclaimed attachments survive and the box can grow past 30.
    const auto old = letters.begin() + std::min(letters.size(), kLettersKept);
    letters.erase(std::remove_if(old, letters.end(), std::not_fn(&Letter::wantsAttention)), letters.end());
}

int countWanting(Call& call)
{
    return static_cast<int>(std::ranges::count_if(call.state<Mailbox>().letters, &Letter::wantsAttention));
}

Json list(Call& call)
{
    Json records = Json::array();
    for (Letter& letter : call.state<Mailbox>().letters) {
        records.push_back({{"id", letter.id},
                           {"send_userid", letter.sender},
                           {"email_ico", letter.face},
                           {"email_text", letter.text},
                           {"is_new", !letter.read},
                           {"award_status", letter.state()},
                           {"award_text", pack(parseItems(letter.attachment))},
                           {"send_time", letter.time}});
        // Set after the record is made, so is_new is still true the first time. The count below
        // then no longer includes letters that were merely unread.
        letter.read = true;
    }
    call.tellMailCount(countWanting(call));
    return records;
}

Json claim(Call& call)
{
    auto& letters = call.state<Mailbox>().letters;
    const auto letter = std::ranges::find(letters, call.form.number("id"), &Letter::id);
    require(letter != letters.end(), "没有这封邮件");
    // Refuses both a letter without an attachment and one already claimed.
    require(letter->state() == Attachment::Waiting, "这封邮件没有可以领取的奖励");
    letter->claimed = true;
    call.grant(parseItems(letter->attachment));
    return call.changes();
}

void welcome(Call& call)
{
    // Later rows end up on top. Number and time are set by deliver, whatever the row says.
    for (const Json& row : table("welcomeMail"))
        deliver(call, row.get<Letter>());
}

void describe(Call& call, Json& info, Scope)
{
    const int count = countWanting(call);
    info["new_email"] = count;
    call.tellMailCount(count);
}

} // namespace

void sendMail(Call& call, const std::string& text, const std::string& attachment)
{
    deliver(call, {.text = text, .attachment = attachment});
}

void addMail(Routes& routes)
{
    routes.add("/act/emailList", list);
    routes.add("/act/emailAward", claim);
    routes.onNewRole.push_back(welcome);
    routes.onProfile.push_back(describe);
}

} // namespace practice
