/*
 * Issues random tokens and finds the account behind each, in a map kept in memory.
 */
#include "practice/server/core/Sessions.h"

#include "practice/server/core/Refusal.h"

#include <random>

namespace practice {

std::string Sessions::open(const std::string& account)
{
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::random_device entropy;
    std::string token(32, ' ');
    // Sixteen digits divide the generator's range evenly, so the remainder favours none of them.
    for (char& digit : token)
        digit = kDigits[entropy() % kDigits.size()];
    accounts[token] = account;
    return token;
}

const std::string& Sessions::accountOf(const std::string& token) const
{
    const auto found = accounts.find(token);
    require(found != accounts.end(), "登录已过期，请重新登录", Code::SessionExpired);
    // Refers into the map, so it holds only until the token is closed.
    return found->second;
}

} // namespace practice
