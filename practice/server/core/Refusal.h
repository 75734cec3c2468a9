// How a route says no: it throws, everything it changed is undone, and the client gets the code and the message.
#pragma once

#include <stdexcept>
#include <string>

namespace practice {

enum class Code {
    Refused = 1,
    NoDiamonds = 2,
    SessionExpired = 9,
    NoRole = 100,
    NoStaminaPurchases = 201,
    NoStamina = 203,
    NoArenaFights = 600,
};

struct Refusal : std::runtime_error {
    explicit Refusal(const std::string& message, Code code = Code::Refused) : runtime_error(message), code(code) {}

    Code code;
};

inline void require(bool condition, const std::string& message, Code code = Code::Refused)
{
    if (!condition)
        throw Refusal(message, code);
}

// The map's value under a key that the client sent.
template <class Map>
auto& lookUp(Map& map, const typename Map::key_type& key, const std::string& message)
{
    const auto found = map.find(key);
    require(found != map.end(), message);
    return found->second;
}

} // namespace practice
