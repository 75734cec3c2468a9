// The home screen's ticker, its notice and help pages, and gift codes.
#include "practice/server/features/Feature.h"

namespace practice {
namespace {

// Everything here is read from the home table. The ticker returns the broadcasts whose id is above
// the last one the client saw, or an empty array. Gift codes pay out once per role, and the two
// pages are built as HTML.
Json broadcasts(Call& call)
{
    const int lastSeen = call.form.number("id");
    Json unseen = Json::array();
    for (const Json& broadcast : table("home").at("broadcasts"))
        if (broadcast.at("id") > lastSeen)
            unseen.push_back(broadcast);
    return unseen;
}

Json redeem(Call& call)
{
    const std::string& code = call.form.text("cardno");
    const Json& gifts = table("home").at("giftCodes");
    require(gifts.contains(code), "礼包码不存在");
    // The old value is compared, so the first use sees 0 and passes, and later ones are refused.
    require(call.player().counters["giftCode/" + code]++ == 0, "这个礼包码已经用过了");
    call.grant(itemsOf(gifts.at(code)));
    return call.changes();
}

// Returns a whole Route rather than a handler, since isPage must be set. The table is read at each
// request, not at registration.
Route page(const char* name)
{
    const auto write = [name](Call&) {
        const Json& content = table("home").at(name);
        const std::string title = content.at("title");
        std::string html =
            concat("<!DOCTYPE html>\n<meta charset=\"utf-8\">\n<title>", title, "</title>\n<h1>", title, "</h1>\n");
        for (const Json& paragraph : content.at("paragraphs"))
            html += concat("<p>", paragraph.get<std::string>(), "</p>\n");
        return Json(html);
    };
    return {.run = write, .access = Access::Account, .isPage = true};
}

} // namespace

void addHome(Routes& routes)
{
    routes.add("/act/broadcast", broadcasts, Access::Account);
    routes.add("/act/giftCard", redeem);
    routes.byPath["/act/notice"] = page("notice");
    routes.byPath["/act/help"] = page("help");
}

} // namespace practice
