/*
 * Splits a URL-encoded text into fields and hands them out as text, numbers or lists of numbers.
 * All the number readers go through text(), so a missing field is refused in one place and a
 * malformed number in numberIn().
 */
#include "practice/server/core/Form.h"

#include "practice/server/core/Refusal.h"
#include "practice/server/core/Text.h"

#include <set>

namespace practice {
namespace {

std::string decode(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Two characters must follow the percent sign: "%41" gives "A", while a lone "%4" at the
        // end stays as it is.
        const bool escape = text[i] == '%' && i + 2 < text.size() && text[i + 1] != '-';
        if (const auto byte = escape ? parseInt(text.substr(i + 1, 2), 16) : std::nullopt) {
            plain += static_cast<char>(*byte);
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

void requireValid(bool valid, const std::string& key)
{
    require(valid, "参数错误：" + key);
}

int numberIn(std::string_view digits, const std::string& key)
{
    const auto value = parseInt(digits);
    requireValid(value.has_value(), key);
    return *value;
}

} // namespace

Form::Form(std::string_view encoded)
{
    // Splitting comes before decoding, so a value may hold an encoded "&" or "=". Pieces without
    // "=" are dropped, and the first of two equal keys wins.
    for (const std::string_view field : split(encoded, '&'))
        if (const auto equals = field.find('='); equals != std::string_view::npos)
            fields.emplace(decode(field.substr(0, equals)), decode(field.substr(equals + 1)));
}

const std::string& Form::text(const std::string& key) const
{
    return lookUp(fields, key, "缺少参数：" + key);
}

int Form::number(const std::string& key) const
{
    return numberIn(text(key), key);
}

int Form::number(const std::string& key, int lowest, int highest) const
{
    const int value = number(key);
    requireValid(value >= lowest && value <= highest, key);
    return value;
}

std::vector<int> Form::ids(const std::string& key) const
{
    std::vector<int> values;
    for (const std::string_view piece : split(text(key), ','))
        values.push_back(numberIn(piece, key));
    // A set drops repeats: "3,5,3" makes two members against three values, and is refused.
    requireValid(std::set(values.begin(), values.end()).size() == values.size(), key);
    return values;
}

} // namespace practice
