/*
 * Keeps a table of symbols written as short strings and draws them by name into a given box.
 * drawPictogram looks the name up, has partsOf cut the string into inks, widths and paths, and
 * lets inkColour turn each ink into a colour. It then goes over the parts twice, first for a dark
 * outline and then for the paint. The table is constant and the string is parsed afresh at each
 * drawing, so no state passes from one call to the next.
 */
#include "practice/art/styles/Pictograms.h"

#include "practice/art/Files.h"

namespace art {
namespace {

// Parts on a square of 100, back to front and separated by ";". A part is "ink:path" to fill or "ink/width:path" to
// stroke. The inks are the palette's, and main, light and dark, which follow the pictogram's colour.
struct Pictogram {
    // The colour used when the caller gives none. It is also the base from which the light and
    // dark inks and the outline are worked out.
    Colour colour;
    // A view of a string literal, which lasts as long as the program, so the table copies no text.
    // The order of the parts matters, because later ones paint over earlier ones.
    std::string_view parts;
};

// clang-format off
const std::map<std::string_view, Pictogram> kPictograms{
    {"coin", {kSilver, "main:O50 50 43;dark/4:O50 50 32;white:S50 51 5 23 10"}},
    {"coins", {kGold, "main:R8 62 56 24 12;dark/3:M14 74 58 74;main:R12 38 56 24 12;dark/3:M14 62 58 62;dark:O66 58 29;main:O66 58 25;white:S66 59 5 16 7"}},
    {"diamond", {kCyan, "main:M27 16 73 16 94 41 50 91 6 41Z;light:M27 16 50 16 32 41 6 41Z M50 16 73 16 68 41Z;dark:M68 41 94 41 50 91Z;white/2:M8 41 92 41 M50 88 32 41 50 18 68 41"}},
    {"stamina", {kGold, "main:M60 6 18 56 44 56 36 94 82 40 55 40Z;white/3:M52 24 32 49"}},
    {"ball", {kOrange, "main:O50 50 44;dark/3.5:M6 50 94 50 M50 6 50 94 M20 18 Q46 50 20 82 M80 18 Q54 50 80 82;light/4:M26 22 Q33 15 42 13"}},
    {"star", {kGold, "main:S50 54 5 47 23;light:M50 7 50 54 36.5 35.5Z M5.5 39.5 50 54 28 61Z"}},
    {"spark", {kWhite, "main:S50 50 4 46 12"}},
    {"lock", {kGold, "silver/11:M31 46 31 32 C31 6 69 6 69 32 L69 46;main:R16 42 68 50 9;dark:O50 62 8 R46 62 8 19 3"}},
    {"key", {kGold, "main/11:O30 32 17 M43 45 84 86 M70 72 80 62 M58 60 66 52"}},
    {"up", {kGreen, "main:M50 7 90 52 66 52 66 92 34 92 34 52 10 52Z"}},
    {"down", {kGold, "main:M50 93 90 48 66 48 66 8 34 8 34 48 10 48Z"}},
    {"back", {kGold, "main:M7 50 52 10 52 34 92 34 92 66 52 66 52 90Z"}},
    {"forward", {kGold, "main:M93 50 48 10 48 34 8 34 8 66 48 66 48 90Z"}},
    {"previous", {kGold, "main/18:M66 14 30 50 66 86"}},
    {"next", {kGold, "main/18:M34 14 70 50 34 86"}},
    {"more", {kGold, "main:M10 24 90 24 50 82Z"}},
    {"play", {kWhite, "main:M24 10 88 50 24 90Z"}},
    {"fast", {kWhite, "main:M8 18 50 50 8 82Z M50 18 93 50 50 82Z"}},
    {"tick", {kGreen, "main/18:M15 54 39 78 85 24"}},
    {"cross", {kWhite, "main/18:M22 22 78 78 M78 22 22 78"}},
    {"plus", {kGreen, "main/20:M50 17 50 83 M17 50 83 50"}},
    {"minus", {kRed, "main/20:M17 50 83 50"}},
    {"question", {kWhite, "main/15:M29 32 C29 6 73 6 72 33 C71 48 50 46 50 63;main:O50 86 9"}},
    {"alert", {kGold, "main:M38 8 62 8 57 64 43 64Z O50 83 10"}},
    {"info", {kBlue, "main:O50 50 43;white:O50 28 7 R43 42 14 36 4"}},
    {"swap", {kCyan, "main:M10 24 60 24 60 8 92 31 60 52 60 38 10 38Z;gold:M90 62 40 62 40 48 8 69 40 92 40 76 90 76Z"}},
    {"refresh", {kGreen, "main/13:M80 64 C66 96 16 86 16 50 C16 18 56 6 74 30;main:M90 14 90 48 56 44Z"}},
    {"mail", {kCream, "main:R7 21 86 60 7;brown/3:M11 26 50 57 89 26 M11 77 37 47 M89 77 63 47;red:O50 56 8"}},
    {"gear", {kSilver, "main/17:M50 14 50 86 M14 50 86 50 M25 25 75 75 M75 25 25 75;main:O50 50 32;dark:O50 50 14"}},
    {"bag", {kOrange, "dark/7:M36 24 C36 5 64 5 64 24;main:R15 21 70 71 18;dark:R28 58 44 26 6;light:R15 21 70 27 13;gold:R43 40 14 15 3"}},
    {"trophy", {kGold, "main/6:M27 20 10 20 Q10 47 33 49 M73 20 90 20 Q90 47 67 49;main:M25 9 75 9 Q78 55 56 63 L56 77 44 77 44 63 Q22 55 25 9Z;brown:R27 76 46 16 4;white:S50 33 5 14 6"}},
    {"medal", {kGold, "red:M22 7 44 7 58 42 40 46Z;blue:M78 7 56 7 42 42 60 46Z;main:O50 64 28;white:S50 65 5 18 8"}},
    {"crown", {kGold, "main:M8 26 31 48 50 14 69 48 92 26 82 82 18 82Z;dark:R18 72 64 11 2;red:O50 56 7"}},
    {"gift", {kRed, "gold/7:M50 30 C20 2 16 34 50 30 C84 34 80 2 50 30;main:R16 44 68 48 4;light:R9 30 82 19 4;gold:R42 30 16 62 0"}},
    {"box", {kOrange, "main:M9 48 Q9 16 32 16 L68 16 Q91 16 91 48Z;dark:R9 48 82 38 4;gold:R21 17 10 69 1 R69 17 10 69 1 R9 44 82 8 1;cream:R41 38 18 24 4;ink:O50 49 4"}},
    {"openbox", {kOrange, "dark:M16 50 8 12 92 12 84 50Z;yellow:E50 50 36 15;main:R9 52 82 38 4;gold:R21 52 10 38 1 R69 52 10 38 1;white:S50 32 4 20 5"}},
    {"fragment", {kCyan, "main:R14 28 58 58 5 O43 20 13 O80 57 13;light/3:M21 60 21 35 34 35"}},
    {"scroll", {kCream, "main:R21 14 58 72 2;wood:R12 7 76 15 7 R12 78 76 15 7;brown/4:M32 36 68 36 M32 49 68 49 M32 62 52 62;red:O66 65 7"}},
    {"book", {kBlue, "main:R16 8 68 84 7;dark:R16 8 13 84 5;cream:R26 77 58 10 2;gold:S56 42 5 20 9"}},
    {"card", {kBlue, "white:R19 7 62 86 8;main:R24 12 52 76 5;white:O50 38 12 M30 78 C30 48 70 48 70 78Z"}},
    {"cards", {kPurple, "blue:M6 26 50 13 68 79 24 92Z;white:R38 8 54 76 7;main:R43 13 44 66 4;gold:S65 47 5 18 8"}},
    {"shirt", {kRed, "main:M25 8 37 8 Q50 34 63 8 L75 8 Q75 34 84 40 L84 92 16 92 16 40 Q25 34 25 8Z;white/4:M37 10 Q50 34 63 10 M18 83 82 83;white:S50 56 5 16 7"}},
    {"shorts", {kBlue, "main:M20 16 80 16 93 82 57 87 50 50 43 87 7 82Z;white:R20 15 60 11 1;white/4:M24 30 14 80 M76 30 86 80"}},
    {"shoe", {kRed, "main:M9 22 26 28 42 20 Q52 48 80 53 Q94 57 94 70 L7 70Z;white:R6 67 89 14 6;white/4:M40 38 48 33 M48 47 56 42 M18 58 50 58"}},
    {"cloth", {kPink, "dark:R9 58 82 26 11;main:R9 38 82 26 11;light:R9 18 82 26 11;white/2:M22 31 78 31 M22 53 78 53 M22 73 78 73"}},
    {"thread", {kGreen, "main:R28 18 44 64 3;light/3:M30 33 70 27 M30 47 70 41 M30 61 70 55 M30 75 70 69;wood:R18 8 64 13 5 R18 79 64 13 5"}},
    {"potion", {kPurple, "ice:R39 16 22 28 2 O50 63 30;main:M25 57 75 57 C79 98 21 98 25 57Z;wood:R35 7 30 13 4;white:O42 69 4 O57 76 3"}},
    {"drink", {kGreen, "silver:R31 7 38 86 6;main:R26 16 48 68 7;yellow:M55 24 36 54 48 54 44 77 64 45 52 45Z"}},
    {"food", {kWood, "main:M10 44 C10 4 90 4 90 44Z R10 70 80 18 8;brown:R7 55 86 15 7;green/7:M11 50 89 50;cream:O36 28 2.5 O52 23 2.5 O66 31 2.5"}},
    {"sword", {kRed, "ice:M90 8 87 28 44 70 30 56 72 12Z;main/10:M20 50 50 80;brown/10:M31 69 14 86"}},
    {"shield", {kBlue, "silver:M50 6 88 18 Q90 72 50 94 Q10 72 12 18Z;main:M50 15 80 25 Q80 66 50 84 Q20 66 20 25Z;light:M50 15 50 84 Q20 66 20 25Z"}},
    {"heart", {kRed, "main:M50 90 C-22 40 22 -10 50 28 C78 -10 122 40 50 90Z"}},
    {"flame", {kOrange, "main:M48 5 C58 28 84 38 82 64 C80 102 18 102 18 64 Q18 46 30 32 Q32 44 39 46 Q36 22 48 5Z;yellow:M51 50 C78 78 58 88 50 88 C38 88 28 74 51 50Z"}},
    {"clock", {kBlue, "main:O50 50 43;white:O50 50 33;ink/6:M50 28 50 52 66 60"}},
    {"calendar", {kRed, "white:R11 16 78 74 8;main:R11 16 78 22 6;silver/7:M31 9 31 23 M69 9 69 23;green/9:M33 63 46 76 68 51"}},
    {"home", {kRed, "cream:R21 44 58 46 3;main:M50 8 95 52 5 52Z;brown:R41 61 18 29 3"}},
    {"shop", {kRed, "cream:R15 40 70 50 3;main:M17 12 83 12 94 44 6 44Z;white:M30 12 43 12 41 44 24 44Z M57 12 70 12 76 44 59 44Z;blue:R24 55 26 20 2;brown:R58 55 19 35 2"}},
    {"person", {kSilver, "main:O50 30 21 M12 92 C12 42 88 42 88 92Z"}},
    {"team", {kOrange, "blue:O23 36 13 M4 78 C4 42 44 42 44 78Z O77 36 13 M56 78 C56 42 96 42 96 78Z;ink:O50 33 20 M19 90 C19 37 81 37 81 90Z;main:O50 33 17 M22 90 C22 41 78 41 78 90Z"}},
    {"hoop", {kOrange, "white:R9 8 82 54 6;main/4:R34 25 32 26 1;silver/3:M32 58 40 92 50 60 60 92 68 58 M40 92 60 92 M35 74 65 74;red/8:M28 56 72 56"}},
    {"tactics", {kGreen, "wood:R14 12 72 81 7;main:R21 21 58 65 3;silver:R35 6 30 14 4;white/4:O35 70 6 M58 31 70 43 M70 31 58 43 M45 65 Q63 66 64 52"}},
    {"whistle", {kSilver, "main:O38 58 28 M38 30 93 30 93 48 52 54Z;dark:O38 58 11 R56 30 10 8 1"}},
    {"horn", {kRed, "silver:R24 58 15 30 5;main:M9 37 34 35 76 11 76 83 34 61 9 60Z;cream:E78 47 11 37"}},
    {"flag", {kRed, "silver/7:M20 10 20 91;main:M24 12 Q42 4 56 15 Q72 24 90 15 L90 56 Q72 65 56 56 Q42 45 24 53Z"}},
    {"podium", {kGold, "silver:R6 54 30 36 2;bronze:R64 64 30 26 2;main:R34 40 32 50 2 S50 21 5 16 7"}},
    {"map", {kGreen, "cream:M7 22 35 13 65 23 93 14 93 78 65 87 35 77 7 86Z;main:M35 13 65 23 65 87 35 77Z;red/5:M19 68 Q40 34 60 58 M70 34 84 48 M84 34 70 48"}},
    {"target", {kRed, "main:O50 50 43;white:O50 50 31;main:O50 50 20;white:O50 50 8"}},
    {"dumbbell", {kSteel, "silver/10:M10 50 90 50;main:R16 22 17 56 5 R67 22 17 56 5"}},
    {"hammer", {kSilver, "wood/12:M16 86 58 42;main:M50 7 93 48 75 66 32 25Z"}},
    {"dice", {kWhite, "main:R11 11 78 78 15;ink:O31 31 7 O69 31 7 O31 69 7 O69 69 7;red:O50 50 8"}},
    {"search", {kCyan, "brown/14:M64 64 85 85;silver:O41 41 33;main:O41 41 24"}},
    {"chat", {kGreen, "main:E50 44 43 34 M24 64 17 91 48 74Z;white:O30 44 6 O50 44 6 O70 44 6"}},
    {"music", {kCyan, "main/8:M37 74 37 22 81 12 81 64;main:E25 76 15 12 E69 66 15 12"}},
    {"speaker", {kCyan, "main:M8 36 26 36 52 13 52 87 26 64 8 64Z;white/6:M66 35 Q76 50 66 65 M78 22 Q98 50 78 78"}},
    {"flower", {kPink, "main:O50 26 18 O74 44 18 O65 72 18 O35 72 18 O26 44 18;gold:O50 52 14"}},
};
// clang-format on

struct Part {
    std::string ink;
    double width; // 0 fills
    // Still in the canvas's path notation, on the square of 100. It is handed to the canvas as it
    // stands, once for the outline and once for the paint.
    std::string path;
};

// Cuts the description at ";", then at ":", then at "/". The coin's "main:O50 50 43" becomes ink
// "main", width 0 and path "O50 50 43", while its "dark/4:O50 50 32" becomes ink "dark" and width
// 4. The order of the parts is kept.
std::vector<Part> partsOf(const Pictogram& pictogram)
{
    std::vector<Part> parts;
    for (const std::string& text : split(pictogram.parts, ';')) {
        // The slash is looked for only in the half before the colon. The second declaration reads
        // the first, so the two cannot change places.
        const auto halves = split(text, ':'), pen = split(halves.front(), '/');
        // Without a slash the pen has one piece, and width 0 marks the part as a fill. With one,
        // std::stod reads the number, fractions such as 3.5 included, and throws if the text does
        // not begin with a number.
        parts.push_back({pen.front(), pen.size() > 1 ? std::stod(pen.back()) : 0, halves.back()});
    }
    return parts;
}

// Resolves an ink's name against the colour of this drawing. The relative inks come first, so
// "light" and "dark" mean shades of the main colour whatever the palette may hold.
Colour inkColour(const std::string& ink, Colour main)
{
    if (ink == "light")
        return main.lighter(0.45);
    if (ink == "dark")
        return main.darker(0.45);
    // "main" has no branch of its own. It reaches this line and becomes the main colour because
    // parse finds no colour in it. A misspelt ink takes the same way out, so it shows up as a part
    // in the main colour and not as an error.
    return Colour::parse(ink).value_or(main);
}

} // namespace

// Names must match a key exactly, capitals included. Ask here before drawing a name that may not
// be in the table.
bool isPictogram(std::string_view name)
{
    return kPictograms.contains(name);
}

// Draws one symbol, scaled from its own square into the box. An unknown name throws
// std::out_of_range from the lookup, before anything has been drawn.
void drawPictogram(Canvas& canvas, std::string_view name, Box box, std::optional<Colour> colour)
{
    constexpr Box kSquare{0, 0, 100, 100};
    const Pictogram& pictogram = kPictograms.at(name);
    // A colour from the caller changes main, light, dark and the outline, but not the palette
    // inks: a coin drawn in another colour keeps its white star.
    const Colour main = colour.value_or(pictogram.colour);
    const auto parts = partsOf(pictogram);
    // Measured in units of the symbol's square, so it grows and shrinks with the symbol. A square
    // box of 40 gives 8 * 0.4 = 3.2 on the canvas. Large symbols take the thinner value, since 8
    // would look heavy there: a box of 200 gives 5 * 2 = 10.
    const double outline = box.shortSide() > 110 ? 5 : 8;
    canvas.fitted(kSquare, box, [&] {
        // All outlines go down before any paint. Drawn part by part, the outline of a later part
        // would cut across the earlier ones; this way the paint hides it wherever parts overlap,
        // and one dark edge runs round the whole symbol. Half of the extra width falls on either
        // side: the lock's shackle, 11 wide, gets a stroke of 19 and so shows 4 on each side.
        for (const Part& part : parts)
            canvas.path(part.path).stroke(main.darker(0.82), part.width + outline);
        for (const Part& part : parts) {
            // The light is laid over the whole square and not over the part's own extent, so that
            // all parts of a symbol appear lit from the same place.
            const Paint paint = Paint::lit(kSquare, inkColour(part.ink, main));
            // The same test that partsOf prepares for: only parts with a pen width are stroked,
            // and the rest are filled.
            if (part.width > 0)
                canvas.path(part.path).stroke(paint, part.width);
            else
                canvas.path(part.path).fill(paint);
        }
    });
}

} // namespace art
