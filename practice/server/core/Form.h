// The fields of a request. Reading one that is missing or malformed refuses the request.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace practice {

class Form {
public:
    explicit Form(std::string_view encoded = {});

    bool has(const std::string& key) const { return fields.contains(key); }
    const std::string& text(const std::string& key) const;
    int number(const std::string& key) const;
    int number(const std::string& key, int lowest, int highest) const;
    int numberOr(const std::string& key, int fallback) const { return has(key) ? number(key) : fallback; }
    // Numbers joined by commas, no two the same; there may be none.
    std::vector<int> ids(const std::string& key) const;

private:
    std::map<std::string, std::string> fields;
};

} // namespace practice
