/*
 * Reads manifest text into entries, one line at a time, each line being a target path and a
 * recipe. `parseLine` separates the two, `expand` multiplies the line by the lists and twins in
 * its path, `substitute` fits the recipe to each resulting path, and `readEntry` works out the
 * kind and builds the layers. A fault anywhere on the way throws through `fail`. `parseManifest`
 * catches it for each line, so that one pass reports all faulty lines, and then throws instead of
 * returning a partial result.
 */
#include "practice/art/Manifest.h"

#include "practice/art/Files.h"
#include "practice/art/Particles.h"
#include "practice/art/Sound.h"
#include "practice/art/styles/Pictograms.h"
#include "practice/art/styles/Style.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace art {
namespace {

constexpr int kLongestSide = 4096;
// Compared with last minus first, so a range may have up to 1001 items.
constexpr int kLongestRange = 1000;
// `ink` and `edge` are not listed because `readOption` handles them earlier, as colours.
constexpr std::string_view kOptions = "text radius line alpha rotate scale dx dy frames seconds tempo";
constexpr std::string_view kFlags = "flip grey dark left right vertical plain";

// Messages carry no position; `parseManifest` puts file and line in front. Being `[[noreturn]]`,
// it can end a function that has to return a value.
[[noreturn]] void fail(const std::string& why)
{
    throw std::runtime_error(why);
}

// Matches whole words only. The empty word is refused first, because splitting an empty list gives
// one empty piece, which it would match.
bool among(std::string_view words, std::string_view word)
{
    return !word.empty() && std::ranges::count(split(words, ' '), word) > 0;
}

// The whole text has to be the number, so "12px" gives nothing. An integer that is too large gives
// nothing either.
template <typename Number>
std::optional<Number> toNumber(std::string_view text)
{
    const char *const first = text.data(), *const end = first + text.size();
    Number value{};
    if constexpr (std::is_floating_point_v<Number>) {
        if (const char* last = readDecimal(first, end, value); last != first && last == end)
            return value;
    } else {
        const auto [last, error] = std::from_chars(first, end, value);
        if (error == std::errc{} && last == end)
            return value;
    }
    return std::nullopt;
}

// Text that is not shaped like a size gives an empty result, so the caller can report it in its
// own words; a proper size out of range throws. The count of sides matters because "120" has a
// single piece that is both front and back.
std::optional<Size> toSize(std::string_view text)
{
    const auto sides = split(text, 'x');
    const auto width = toNumber<int>(sides.front()), height = toNumber<int>(sides.back());
    if (sides.size() != 2 || !width || !height)
        return std::nullopt;
    if (std::min(*width, *height) < 1 || std::max(*width, *height) > kLongestSide)
        fail("the size " + std::string(text) + " is out of range");
    return Size{*width, *height};
}

// Blanks separate words, except within quotes. A quoted word keeps its quotes.
std::vector<std::string> toWords(std::string_view line)
{
    std::vector<std::string> words(1);
    bool quoted = false;
    for (const char c : line) {
        quoted ^= c == '"';
        // A closing quote has already switched `quoted` off, but it is no blank and so still joins
        // its word. A run of blanks starts just one new word.
        if (quoted || (c != ' ' && c != '\t' && c != '\r'))
            words.back() += c;
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (quoted)
        fail("a quote is not closed");
    std::erase(words, "");
    return words;
}

std::string unquoted(std::string word)
{
    std::erase(word, '"');
    return word;
}

// A text around its first bracketed part.
struct Bracketed {
    std::string before, inside, after;
};

// Pairs the first `open` with the first `close` after it. "btn[|_on].png" gives "btn", "|_on" and
// ".png". The missing `open` is tested first, since `to` is then at the end as well.
std::optional<Bracketed> findBracketed(const std::string& text, char open, char close)
{
    const auto from = std::ranges::find(text, open), to = std::find(from, text.end(), close);
    if (from == text.end())
        return std::nullopt;
    if (to == text.end())
        fail(std::string("a '") + open + "' is not closed");
    return Bracketed{{text.begin(), from}, {from + 1, to}, {to + 1, text.end()}};
}

// "a,01..03" is a, 01, 02 and 03.
std::vector<std::string> listItems(std::string_view list)
{
    std::vector<std::string> items;
    for (const std::string& item : split(list, ',')) {
        const auto dots = item.find("..");
        if (dots == std::string::npos) {
            items.push_back(item);
            continue;
        }
        const auto first = toNumber<int>(item.substr(0, dots)), last = toNumber<int>(item.substr(dots + 2));
        if (!first || !last || *first < 0 || *last < *first || *last - *first > kLongestRange)
            fail("'" + item + "' is not a rising range");
        // Counting steps rather than values keeps the counter from overflowing when the range ends
        // at the largest int.
        for (int step = 0; step <= *last - *first; ++step) {
            const std::string digits = std::to_string(*first + step);
            // Pads to the width of the first number as written: "08..10" gives 08, 09, 10 and
            // "8..10" gives 8, 9, 10. The minimum keeps the count of zeros from going below
            // nothing.
            items.push_back(std::string(dots - std::min(dots, digits.size()), '0') + digits);
        }
    }
    return items;
}

// What one list of a path stands for in one member of the family.
struct Choice {
    std::string item;
    // Position within the list, from 0, and the list's length.
    std::size_t index, count;
};

std::string substitute(std::string recipe, const std::vector<Choice>& choices)
{
    const auto choiceAt = [&](char digit) -> const Choice& {
        // '1' is the first list. '0' wraps round to a huge index and so fails the same check.
        const auto index = static_cast<std::size_t>(digit - '1');
        if (index >= choices.size())
            fail(std::string("the path has no list number ") + digit);
        return choices[index];
    };
    // Each pass replaces the first list left in the recipe. With the path "gem{red,blue}.png",
    // "{10,20}" becomes 20 for the blue one. A list that starts with "@2:" follows the path's
    // second list instead of the first.
    while (const auto list = findBracketed(recipe, '{', '}')) {
        const bool numbered = list->inside.starts_with('@') && list->inside.size() > 2 && list->inside[2] == ':';
        const Choice& choice = choiceAt(numbered ? list->inside[1] : '1');
        const auto items = listItems(list->inside.substr(numbered ? 3 : 0));
        if (items.size() != choice.count)
            fail("{" + list->inside + "} needs " + std::to_string(choice.count) + " items, like the path's list");
        recipe = list->before + items[choice.index] + list->after;
    }
    // Runs after the lists are resolved, so `$1` may also stand inside a list's items. Writing the
    // limit as `at + 1` keeps an empty recipe from wrapping below zero.
    for (std::size_t at = 0; at + 1 < recipe.size(); ++at) {
        if (recipe[at] == '$' && recipe[at + 1] >= '1' && recipe[at + 1] <= '9')
            recipe.replace(at, 2, choiceAt(recipe[at + 1]).item);
    }
    return recipe;
}

void readOption(Layer& layer, const std::string& name, const std::string& value)
{
    if (name == "ink" || name == "edge") {
        const auto colour = Colour::parse(value);
        if (!colour)
            fail("unknown colour '" + value + "'");
        (name == "ink" ? layer.ink : layer.edge) = colour;
        return;
    }
    if (!among(kOptions, name))
        fail("unknown option '" + name + "' (known: ink edge " + std::string(kOptions) + ")");
    // "alpha=0.2~0.8" gives the pair 0.2 and 0.8. Without '~' the only piece is both front and
    // back, so "alpha=1" gives 1 and 1.
    const auto ends = split(value, '~');
    const auto from = toNumber<double>(ends.front()), to = toNumber<double>(ends.back());
    if (!from || !to)
        fail("'" + name + "' needs a number, not '" + value + "'");
    layer.options[name] = {*from, *to};
}

Point toPoint(const std::string& word)
{
    const auto parts = split(word.substr(1), ',');
    const auto x = toNumber<double>(parts.front()), y = toNumber<double>(parts.back());
    if (parts.size() != 2 || !x || !y)
        fail("'" + word + "' is not a position like @10,20");
    return {*x, *y};
}

// The order of the tests decides what an ambiguous word means: a variant wins over a flag, a flag
// over a colour, a colour over a pictogram. Quotes come first, so that a caption may contain '='.
// Captions and colours add up, while a later variant, pictogram, number or size replaces the
// earlier one.
void readArgument(Layer& layer, std::string_view variants, const std::string& word)
{
    if (word.starts_with('"'))
        layer.captions.push_back(unquoted(word));
    else if (word.starts_with('@'))
        layer.centre = toPoint(word);
    else if (const auto equals = word.find('='); equals != std::string::npos)
        readOption(layer, word.substr(0, equals), word.substr(equals + 1));
    else if (among(variants, word))
        layer.variant = word;
    else if (among(kFlags, word))
        layer.flags.insert(word);
    else if (const auto colour = Colour::parse(word))
        layer.colours.push_back(*colour);
    else if (isPictogram(word))
        layer.pictogram = word;
    else if (const auto number = toNumber<int>(word); number && *number >= 0)
        layer.number = number;
    else if (const auto size = toSize(word))
        layer.size = size;
    else
        fail("'" + word + "' is no colour, pictogram, flag or variant of " + layer.style +
             (variants.empty() ? "" : " (" + std::string(variants) + ")"));
}

// The variants of the style that a file of this kind is made with.
std::string variantsOf(const std::string& style, Kind kind)
{
    const auto only = [&](std::string_view styles) {
        if (!among(styles, style))
            fail("this file needs the style " + std::string(styles) + ", not '" + style + "'");
    };
    switch (kind) {
    case Kind::Particles: return std::string(kParticleVariants);
    case Kind::Font: only("font"); return "";
    case Kind::Sound: only("tones music"); return style == "tones" ? std::string(kVoices) : "";
    case Kind::Copy: only("copy"); return "";
    default:
        if (const Style* found = findStyle(style))
            return std::string(found->variants);
        fail("unknown style '" + style + "'");
    }
}

std::vector<Layer> readLayers(std::span<const std::string> words, Kind kind)
{
    std::vector<Layer> layers(1);
    std::string variants;
    for (const std::string& word : words) {
        // An empty style marks a layer that still waits for its first word. "+" opens such a
        // layer, so the word after it is read as a style.
        Layer& layer = layers.back();
        if (layer.style.empty()) {
            // A pictogram's name in place of a style is short for the style "icon" with that
            // pictogram. In a sound the word stays a style name.
            const bool shorthand = kind != Kind::Sound && isPictogram(word);
            layer.style = shorthand ? "icon" : word;
            layer.pictogram = shorthand ? word : "";
            variants = variantsOf(layer.style, kind);
        } else if (word == "+") {
            layers.emplace_back();
        } else {
            readArgument(layer, variants, word);
        }
    }
    // Catches a recipe without words as well as one that ends in "+".
    if (layers.back().style.empty())
        fail("a style is missing");
    return layers;
}

// The extension decides first, and one not listed here means a plain copy. For a .plist, a frame
// name outranks the word "particles".
Kind kindOf(const Entry& entry, const std::vector<std::string>& words)
{
    const std::string extension = std::filesystem::path(entry.path).extension();
    if (among(".png .jpg", extension))
        return Kind::Picture;
    if (among(".wav .mp3", extension))
        return Kind::Sound;
    if (extension == ".fnt")
        return Kind::Font;
    if (extension != ".plist")
        return Kind::Copy;
    if (!entry.frame.empty())
        return Kind::Frame;
    return std::ranges::count(words, "particles") > 0 ? Kind::Particles : Kind::Animation;
}

Entry readEntry(const std::string& target, const std::string& recipe)
{
    const auto names = split(target, ':');
    Entry entry{.path = names.front(), .frame = names.size() > 1 ? names.back() : "", .recipe = recipe};
    // Refusing empty steps and leading dots rules out "..", absolute paths and the generator's own
    // ledger.
    for (const std::string& step : split(entry.path, '/')) {
        if (step.empty() || step.starts_with('.'))
            fail("'" + entry.path + "' is not a plain path within the resource folder");
    }

    auto words = toWords(recipe);
    entry.kind = kindOf(entry, words);
    if (entry.kind == Kind::Picture || entry.kind == Kind::Frame || entry.kind == Kind::Animation) {
        const auto size = words.empty() ? std::nullopt : toSize(words.front());
        if (!size)
            fail("a size like 120x40 must follow the path");
        entry.size = *size;
        // Removed so that `readLayers` finds the style as the first word.
        words.erase(words.begin());
    }
    entry.layers = readLayers(words, entry.kind);

    if (entry.kind == Kind::Animation) {
        double frames = 8;
        // Each layer's answer is passed to the next call, so the last layer settles the count.
        for (const Layer& layer : entry.layers)
            frames = layer.option("frames", frames);
        if (frames < 1 || frames > 99)
            fail("a sheet has 1 to 99 frames");
        entry.frameCount = static_cast<int>(frames);
    }
    return entry;
}

// Each call resolves the first list in the path and calls itself for the rest, so
// "a{1,2}{x,y}.png" gives a1x, a1y, a2x and a2y. `choices` is a copy that grows by one for each
// list, in path order, which is what `$1` and "@2:" count by.
void expand(const std::string& path, const std::string& recipe, std::vector<Choice> choices,
            std::vector<Entry>& entries)
{
    if (const auto list = findBracketed(path, '{', '}')) {
        const auto items = listItems(list->inside);
        choices.emplace_back();
        for (std::size_t i = 0; i < items.size(); ++i) {
            choices.back() = {items[i], i, items.size()};
            expand(list->before + items[i] + list->after, recipe, choices, entries);
        }
        return;
    }
    // Without brackets `inside` is empty and splits into one empty state, so the loop below still
    // runs once. "btn[|_on|_off].png" gives btn.png, btn_on.png and btn_off.png.
    const Bracketed twins = findBracketed(path, '[', ']').value_or(Bracketed{.before = path});
    const auto states = split(twins.inside, '|');
    if (states.size() > 3)
        fail("twins are [normal|pressed|disabled] at most");
    for (std::size_t i = 0; i < states.size(); ++i) {
        entries.push_back(readEntry(twins.before + states[i] + twins.after, substitute(recipe, choices)));
        // The place within the brackets becomes the state, so the order of the enumerators matters
        // here.
        entries.back().state = static_cast<State>(i);
    }
}

std::vector<Entry> parseLine(const std::string& line)
{
    const auto start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line[start] == '#')
        return {};
    const auto words = toWords(line);
    std::string recipe;
    // Joining the words again evens out the blanks between them, so respacing a line does not
    // change its fingerprint. Quotes are still in place, because `readEntry` splits the recipe
    // once more.
    for (const std::string& word : std::span(words).subspan(1))
        recipe += word + ' ';
    std::vector<Entry> entries;
    expand(unquoted(words.front()), recipe, {}, entries);
    return entries;
}

} // namespace

// Returns the place behind the number, or `at` itself with `value` untouched if there is no digit.
// Exponents are not read: "1e3" stops at the 'e', and "1.2.3" at the second point.
const char* readDecimal(const char* at, const char* end, double& value)
{
    const char* next = at;
    const bool negative = next != end && *next == '-';
    next += negative ? 1 : 0;
    double digits = 0;
    double divisor = 1;
    bool point = false;
    bool any = false;
    for (; next != end; ++next) {
        if (*next == '.' && !point) {
            point = true;
        } else if (*next >= '0' && *next <= '9') {
            // Digits are gathered as if there were no point, and the divisor makes up for it:
            // "12.5" is 125 / 10.
            digits = digits * 10 + (*next - '0');
            divisor *= point ? 10 : 1;
            any = true;
        } else {
            break;
        }
    }
    // A lone "-" or "." has moved `next` on but is still no number.
    if (!any)
        return at;
    value = (negative ? -digits : digits) / divisor;
    return next;
}

std::vector<Entry> parseManifest(std::string_view text, const std::string& name)
{
    std::vector<Entry> entries;
    std::string errors;
    int number = 0;
    for (const std::string& line : split(text, '\n')) {
        // Empty lines are kept by `split` and counted here, so the number is the one an editor
        // shows.
        const std::string origin = name + ':' + std::to_string(++number);
        try {
            for (Entry& entry : parseLine(line)) {
                entry.origin = origin;
                entries.push_back(std::move(entry));
            }
        } catch (const std::runtime_error& error) {
            errors += origin + ": error: " + error.what() + '\n';
        }
    }
    if (!errors.empty())
        fail(errors);
    return entries;
}

} // namespace art
