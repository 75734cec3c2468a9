#include "tests/practice/server/ServerTest.h"

#include <httplib.h>

namespace practice {
namespace {

Reply replyOf(const httplib::Result& result)
{
    return result ? Reply{result->status, result->body, result->get_header_value("Content-Encoding"),
                          result->get_header_value("Date")}
                  : Reply{};
}

} // namespace

Reply TestClient::send(const std::string& path, const std::string& body, bool gzip) const
{
    httplib::Client client(host, port);
    client.set_read_timeout(std::chrono::seconds(60));
    const httplib::Headers headers{{"Accept-Encoding", gzip ? "gzip,deflate" : "identity"}};
    return replyOf(client.Post(path, headers, body, "application/x-www-form-urlencoded"));
}

Reply TestClient::get(const std::string& target) const
{
    return replyOf(httplib::Client(host, port).Get(target));
}

Json TestClient::post(const std::string& path, const std::string& form) const
{
    const Reply reply = send(path, "token=" + token + "&" + form);
    return reply.status == 200 ? Json::parse(reply.body) : Json();
}

Json TestClient::ok(const std::string& path, const std::string& form) const
{
    Json answer = post(path, form);
    EXPECT_EQ(answer["code"], 0) << path << '?' << form << ": " << answer["msg"];
    return std::move(answer["data"]);
}

void TestClient::signIn(Realm realm, const std::string& account)
{
    token = ok("/user/sdkLogin", "puid=" + account + "&platform=qq&openudid=1").at("token");
    const Json servers = ok("/init/serverList", "pfid=qq");
    token = servers.at("token");
    for (const Json& listed : servers.at("list")) {
        const auto domain = split(listed.at("domain").get_ref<const std::string&>(), ':');
        if (number(listed.at("server")) == static_cast<int>(realm)) {
            host = domain.at(0);
            port = parseInt(domain.at(1)).value();
        }
    }
}

Json TestClient::enter(Realm realm, const std::string& account)
{
    signIn(realm, account);
    ok("/login/createRole", "nickname=" + account);
    return ok("/login/loginGame");
}

int number(const Json& text)
{
    return parseInt(text.get<std::string>()).value();
}

ServerTest::ServerTest()
{
    port = server.port();
    server.setTime(kStart);
}

int ServerTest::addCard(int kind, int level, int star)
{
    int id = 0;
    server.editPlayer([&](Player& player) {
        Card& added = player.addCard(kind);
        added.exp = std::max(added.exp, expForCardLevel(level, kindOf(added).quality));
        added.star = star;
        id = added.id;
    });
    return id;
}

} // namespace practice
