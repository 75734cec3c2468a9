// The JSON tables of practice/data/tables, which the build compiles in.
#pragma once

#include "practice/server/core/Json.h"
#include "practice/server/model/Item.h"

namespace practice {

// The table in the file of this name, without ".json".
const Json& table(std::string_view name);

// The items of a table's packed text.
inline Items itemsOf(const Json& packed)
{
    return parseItems(packed.get_ref<const std::string&>());
}

// The files' texts by name. The build generates this function.
std::map<std::string_view, std::string_view> embeddedTables();

} // namespace practice
