// The tokens issued since the server started. They are secrets, so they are never saved.
#pragma once

#include <map>
#include <string>

namespace practice {

class Sessions {
public:
    // Gives a new token for the account.
    std::string open(const std::string& account);
    // Refuses a token that is not known.
    const std::string& accountOf(const std::string& token) const;
    void close(const std::string& token) { accounts.erase(token); }
    void closeAll() { accounts.clear(); }

private:
    std::map<std::string, std::string> accounts;
};

} // namespace practice
