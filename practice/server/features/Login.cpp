// Signing in and out, the server list, and creating a role.
#include "practice/server/core/Realms.h"
#include "practice/server/features/Feature.h"

namespace practice {
namespace {

// Signing in opens a session for an account and returns its token, which the server list passes
// back to the client. Each realm's role is then created or entered separately. Entering remembers
// the realm for the account, and the next server list suggests it. New names pass checkNickname
// before any role is created.
constexpr std::size_t kLongestAccount = 128;
constexpr int kLongestNickname = 12;

// There is no platform to ask here, so every user id is taken at its word.
Json signIn(Call& call)
{
    const std::string& account = call.form.text("puid");
    // Accepts visible ASCII only: no spaces, control characters or bytes of longer encodings.
    const bool printable = std::ranges::all_of(account, [](char c) { return c > ' ' && c <= '~'; });
    require(printable && !account.empty() && account.size() <= kLongestAccount, "账号无效");
    return {{"token", call.world.sessions.open(account)}, {"account", account}, {"is_tmp", bareNumber(0)}};
}

// Kept per account and not per realm, because it is read before a realm is chosen. An account
// without one starts at Fresh.
struct Habit {
    Realm lastRealm = Realm::Fresh;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Habit, lastRealm)

Habit& habitOf(Call& call)
{
    return call.shared<Habit>("habit/" + call.key().account);
}

Json serverList(Call& call)
{
    Json list;
    for (const RealmInfo& info : kRealms)
        list.push_back({{"server", info.realm},
                        {"s_name", info.name},
                        {"server_status", info.badge},
                        {"domain", concat(info.host, ":", call.world.port)}});
    return {{"list", list}, {"retServer", habitOf(call).lastRealm}, {"token", call.form.text("token")}};
}

Json enterGame(Call& call)
{
    // Written only on entering, so looking at the list or creating a role leaves the suggestion as
    // it was.
    habitOf(call).lastRealm = call.key().realm;
    Json data{{"user_info", call.profile(Scope::Whole)}};
    for (const ItemType type : {ItemType::PlayerCard, ItemType::Shirt, ItemType::Shorts})
        data[cardListKey(type)] = cardRecords(call.player(), call.player().cardsOf(type));
    return data;
}

Json nameParts(Call&)
{
    return {{"n1", table("nicknames").at("first")}, {"n2", table("nicknames").at("second")}};
}

// Writes the text twice, once dropping invalid bytes and once replacing them with U+FFFD. The
// results are equal only if there were none: a letter followed by byte FF gives the letter alone
// in one and the letter with a mark in the other.
bool isUtf8(const std::string& text)
{
    const auto written = [&](Json::error_handler_t onError) { return Json(text).dump(-1, ' ', false, onError); };
    return written(Json::error_handler_t::ignore) == written(Json::error_handler_t::replace);
}

void checkNickname(const std::string& name)
{
    // Names travel inside packed texts and dialogue, whose separators they must not hold.
    constexpr std::string_view kReserved = " ,:|[]\x7f";
    // Taking the byte as unsigned matters: bytes of Chinese characters are 0x80 or more and must
    // not count as below a space.
    const auto isPlain = [&](unsigned char c) {
        return c >= ' ' && kReserved.find(static_cast<char>(c)) == kReserved.npos;
    };
    require(!name.empty(), "先取个名字吧");
    require(isUtf8(name) && std::ranges::all_of(name, isPlain), "名字里不能有空格或特殊符号");

    // Counts characters by skipping UTF-8 continuation bytes, which begin with the bits 10. A
    // Chinese character of three bytes counts once. This relies on the encoding check above.
    const auto characters = std::ranges::count_if(name, [](unsigned char c) { return (c & 0xC0) != 0x80; });
    require(characters <= kLongestNickname, concat("名字最多", kLongestNickname, "个字"));
    // A forbidden word is refused anywhere inside the name, not only as the whole of it.
    for (const Json& word : table("nicknames").at("forbidden"))
        require(name.find(word.get<std::string>()) == name.npos, "这个名字不能使用");
}

Json createRole(Call& call)
{
    const std::string& nickname = call.form.text("nickname");
    checkNickname(nickname);
    // The client asks again when it could not enter after creating, and must get through then.
    const auto existing = loadPlayer(call.world.database, call.key());
    // A repeat with the same name skips creation and gets the same empty answer as a success.
    if (!existing || existing->nickname != nickname)
        call.createRole(nickname);
    return {};
}

Json signOut(Call& call)
{
    call.world.sessions.close(call.form.text("token"));
    return {};
}

} // namespace

void addLogin(Routes& routes)
{
    routes.add("/user/sdkLogin", signIn, Access::Open);
    routes.add("/init/serverList", serverList, Access::Account);
    routes.add("/login/loginGame", enterGame);
    routes.add("/login/randNickname", nameParts, Access::Account);
    routes.add("/login/createRole", createRole, Access::Account);
    routes.add(
        "/stat/heartbeat", [](Call&) { return Json(); }, Access::Account);
    routes.add("/logout/index", signOut, Access::Account);
}

} // namespace practice
