// How records take their fields out of JSON. Numbers and flags travel as decimal strings, so a JSON integer reads 0.
#pragma once

#include "engine/json/Json.h"

#include <string>
#include <string_view>

namespace fields {

inline void assign(const engine::Json& value, std::string& field)
{
    field = value.text();
}

inline void assign(const engine::Json& value, int& field)
{
    field = value.textInt();
}

inline void assign(const engine::Json& value, bool& field)
{
    field = value.textInt() != 0;
}

/// A missing key stores 0 or empty text.
template <class Field>
void always(const engine::Json& json, std::string_view key, Field& field)
{
    assign(json[key], field);
}

/// A missing or null key leaves the field alone. Tells whether the key was there.
template <class Field>
bool whenPresent(const engine::Json& json, std::string_view key, Field& field)
{
    const engine::Json& value = json[key];
    if (value.isNull())
        return false;
    assign(value, field);
    return true;
}

/// Reads two packed numbers, such as "3,5". Any other number of pieces leaves both alone.
void unpackPair(std::string_view text, char delimiter, int& first, int& second);

} // namespace fields
