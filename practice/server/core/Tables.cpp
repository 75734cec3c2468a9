/*
 * Parses all embedded tables on first use and then hands out references to the kept results.
 */
#include "practice/server/core/Tables.h"

namespace practice {

const Json& table(std::string_view name)
{
    static const auto tables = [] {
        std::map<std::string_view, Json> parsed;
        for (const auto& [file, text] : embeddedTables())
            parsed[file] = Json::parse(text);
        return parsed;
    }();
    // Throws std::out_of_range for an unknown name.
    return tables.at(name);
}

} // namespace practice
