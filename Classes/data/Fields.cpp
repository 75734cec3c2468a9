/*
 * Splits a packed pair and writes both numbers only when exactly two pieces come out.
 */
#include "Classes/data/Fields.h"

#include "engine/base/Strings.h"

using namespace engine;

void fields::unpackPair(std::string_view text, char delimiter, int& first, int& second)
{
    const auto pieces = split(text, delimiter);
    if (pieces.size() != 2)
        return;
    first = wholeNumber(pieces[0]);
    second = wholeNumber(pieces[1]);
}
