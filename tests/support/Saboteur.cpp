#include "tests/support/Saboteur.h"

#include "practice/server/core/Form.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <regex>

using nlohmann::json;
using practice::PracticeServer;

namespace drive {
namespace {

constexpr int kSpoiltPercent = 35;
constexpr std::array kSharedCodes{-1, 1, 2, 9, 100, 201, 203, 600};
constexpr std::array<std::int64_t, 12> kOddNumbers{0,     1,         -1,        11,        -100,      1000,
                                                   99999, INT32_MAX, INT32_MAX, INT32_MIN, INT64_MAX, INT32_MAX - 1};

/// One number of the text, which may pack many, becomes an odd one.
std::string withOddNumber(std::string text, Dice& dice)
{
    static const std::regex kNumber("[0-9]+");
    const std::vector<std::smatch> numbers(std::sregex_iterator(text.begin(), text.end(), kNumber), {});
    const std::string odd = std::to_string(dice.pick(kOddNumbers));
    if (numbers.empty())
        return odd;
    const std::smatch& number = dice.pick(numbers);
    return text.replace(number.position(), number.length(), odd);
}

void spoilValue(json& value, Dice& dice)
{
    static const json kMistyped = json::parse(R"([null, 7, 0.5, true, "", "%s%n,:|", [], {}, [null], [[]], [{}]])");
    if (dice.chance(30))
        value = dice.pick(kMistyped);
    else if (value.is_string())
        value = withOddNumber(value, dice);
    else if (value.is_primitive())
        value = dice.pick(kOddNumbers);
    else if (value.empty() || value.is_object() || dice.chance(50))
        value.clear();
    else if (const int index = dice.roll(static_cast<int>(value.size())); dice.chance(50))
        value.erase(index);
    else
        value.insert(value.end(), 12, json(value[index]));
}

/// Files every value under its path, in which the elements of a list, and of a table by id, are alike.
void collect(json& value, const std::string& path, std::map<std::string, std::vector<json*>>& byPath)
{
    if (!value.is_structured())
        return;
    for (auto& [key, inner] : value.items()) {
        const std::string innerPath = path + '/' + (std::isdigit(static_cast<unsigned char>(key[0])) ? "" : key);
        byPath[innerPath].push_back(&inner);
        collect(inner, innerPath, byPath);
    }
}

/// Every key stands the same chance, however often it recurs. It is spoilt in one place, or in all.
void spoilKey(json& answer, Dice& dice)
{
    std::map<std::string, std::vector<json*>> byPath;
    collect(answer, "", byPath);
    if (byPath.empty())
        return;
    auto& [path, values] = *std::next(byPath.begin(), dice.roll(static_cast<int>(byPath.size())));
    if (dice.chance(50))
        values = {dice.pick(values)};
    const Dice alike(dice.roll(INT32_MAX));
    for (json* value : values) {
        Dice same = alike;
        // A server's address is only ever lost: a changed one could lead off this machine.
        if (path.ends_with("/domain"))
            *value = nullptr;
        else if (value->is_object() && !value->empty() && same.chance(70))
            value->erase(std::next(value->begin(), same.roll(static_cast<int>(value->size()))));
        else
            spoilValue(*value, same);
    }
}

/// About half of the keys that hold a number get an extreme one, everywhere, so that sums and products meet them.
void floodWithExtremes(json& data, Dice& dice)
{
    std::map<std::string, std::vector<json*>> byPath;
    collect(data, "", byPath);
    for (const auto& [path, values] : byPath) {
        // Records that lose their ids are never found, and so never shown.
        if (dice.chance(path.ends_with("id") || path.ends_with("type") ? 95 : 50))
            continue;
        const int extreme = dice.chance(65) ? INT32_MAX : INT32_MIN;
        for (json* value : values) {
            const std::string text = value->is_string() ? value->get<std::string>() : "";
            if (value->is_number())
                *value = extreme;
            else if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos)
                *value = std::to_string(extreme);
        }
    }
}

std::optional<std::string> spoil(std::string answer, Dice dice)
{
    if (!dice.chance(kSpoiltPercent))
        return answer;
    const int percent = dice.roll(100);
    if (percent < 5)
        return std::nullopt;
    if (percent < 8)
        return answer.substr(0, dice.roll(static_cast<int>(answer.size())));
    if (percent < 11)
        return "<html><body><h1>502 Bad Gateway</h1></body></html>";
    if (percent < 25)
        return json{{"code", dice.pick(kSharedCodes)}, {"msg", "拒绝 %s%n"}}.dump();

    json parsed = json::parse(answer, nullptr, false);
    if (percent < 50 && parsed.contains("data"))
        floodWithExtremes(parsed["data"], dice);
    else
        for (int keys = 1 << dice.roll(7); keys > 0; --keys)
            spoilKey(parsed, dice);
    return parsed.dump();
}

/// Whether the text is a shortfall that a settlement's answer could truly name: a whole number within the amount.
bool plausibleShortfall(const json& ban, int amount)
{
    const std::string text = ban.is_string() ? ban.get<std::string>() : "";
    std::int64_t yuan = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), yuan);
    return !text.empty() && error == std::errc{} && end == text.data() + text.size() && yuan > 0 && yuan <= amount;
}

/// A settlement's shortfall spoilt into another that is well formed and within the amount is put back as the server
/// wrote it. No game can tell such a word from the server's own: the platform, asked only once for each confirmation,
/// would take what it names, and the rest would stay short whatever the game did. Spoilt into what the game must
/// refuse, of another kind or outside 0 < ban <= amount, it stays spoilt; every other spoiling stays as it came.
std::optional<std::string> withTrueShortfall(const practice::ReceivedRequest& request, const std::string& answer,
                                             std::optional<std::string> spoilt)
{
    const json truth = json::parse(answer, nullptr, false);
    json told = spoilt ? json::parse(*spoilt, nullptr, false) : json();
    const json::json_pointer ban("/data/ban");
    if (!truth.contains(ban) || !told.contains(ban) || told[ban] == truth[ban] ||
        !told.contains("/data/ret"_json_pointer) || told["/data/ret"_json_pointer] != "1004")
        return spoilt;
    if (!plausibleShortfall(told[ban], practice::Form(request.body).number("amount")))
        return spoilt;
    told[ban] = truth[ban];
    return told.dump();
}

} // namespace

Saboteur::Saboteur(PracticeServer& server, std::uint32_t seed, std::vector<std::string> routes)
    : server(server), dice(seed),
      routes(routes.empty() ? std::vector<std::string>{PracticeServer::kEveryRoute} : routes)
{
    spoiler = [seed, tally = tally](const practice::ReceivedRequest& request, std::string answer) {
        const std::lock_guard lock(tally->mutex);
        std::uint32_t mixed = seed * 7919 + ++tally->answers[request.path];
        for (const unsigned char letter : request.path)
            mixed = mixed * 31 + letter;
        return withTrueShortfall(request, answer, spoil(answer, Dice(mixed)));
    };
    for (const std::string& route : this->routes)
        server.rewrite(route, spoiler);
}

Saboteur::~Saboteur()
{
    releaseAll();
    for (const std::string& route : routes)
        server.restore(route);
}

void Saboteur::step()
{
    if (!heldRoutes.empty()) {
        std::erase_if(heldRoutes, [this](const std::string& route) {
            const bool due = dice.chance(12);
            if (due)
                letGo(route);
            return due;
        });
    } else if (dice.chance(10)) {
        const std::lock_guard lock(tally->mutex);
        for (const auto& [route, count] : tally->answers) {
            if (dice.chance(30))
                continue;
            // A route with a mishap of its own is spared that of every route.
            server.rewrite(route, spoiler);
            server.hold(route);
            heldRoutes.push_back(route);
        }
    }
}

void Saboteur::releaseAll()
{
    for (const std::string& route : std::exchange(heldRoutes, {}))
        letGo(route);
}

void Saboteur::letGo(const std::string& route)
{
    server.restore(route);
    // A route of its own list keeps its spoiler; the others fall back on that of every route.
    if (std::ranges::count(routes, route) > 0)
        server.rewrite(route, spoiler);
}

} // namespace drive
