/*
 * Turns a string into placed pieces and draws them: letters with pens for Label, quads cut from
 * pictures for the PictureText kinds. New text goes through layOut, which rebuilds the pieces and
 * the content size, so style and font have to be in place before it. Label looks a glyph up only
 * when its letter first comes near the clip. Where a picture font or strip did not load,
 * writeInstead makes an outlined Label, to which drawing and bounds are passed on.
 */
#include "engine/scene/Label.h"

#include "engine/base/Strings.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// How much of the free space goes before the text.
template <class Alignment>
float leadingSpace(Alignment alignment, float freeSpace)
{
    // The alignment's value counts halves of the free space, which works only while Centre is 1.
    // With 25 free, Centre gives floor(12.5) = 12; text that is too long gets 0 and overruns at
    // the far end only.
    static_assert(static_cast<int>(Alignment::Centre) == 1);
    return std::floor(std::max(freeSpace, 0.f) * static_cast<float>(alignment) / 2);
}

std::vector<std::u32string> paragraphsOf(std::string_view text)
{
    // Empty text has no paragraph and other text starts with one, so back() has something to
    // return. A final newline adds an empty paragraph.
    std::vector<std::u32string> paragraphs(text.empty() ? 0 : 1);
    for (const char32_t code : decodeUtf8(text)) {
        if (code == U'\n')
            paragraphs.emplace_back();
        else if (code == U'\t')
            paragraphs.back() += U' ';
        else if (code >= U' ')
            paragraphs.back() += code;
    }
    return paragraphs;
}

/// A line may end at a space or beside a Chinese character, but not before closing punctuation.
bool mayBreakBetween(char32_t before, char32_t after)
{
    constexpr char32_t kFirstIdeograph = 0x2E80;
    constexpr std::u32string_view kClosing = U"，。、；：！？）》」』】”’,.;:!?)";
    return kClosing.find(after) == std::u32string_view::npos &&
           (before == U' ' || before >= kFirstIdeograph || after >= kFirstIdeograph);
}

/// How many of the characters go on the next line: at least one, and a word is cut only if it fills a line alone.
std::size_t countFitting(std::u32string_view text, Font& font, float size, float width)
{
    float used = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && mayBreakBetween(text[i - 1], text[i]))
            lastBreak = i;
        used += font.getAdvance(text[i], size);
        // A space may hang over the width, since wrap trims it. With letters 10 wide and a width
        // of 35, "ab cd" overruns at c, whose lastBreak is 3, so c starts the next line. Letting
        // the first letter through at any width keeps wrap from looping forever.
        if (i > 0 && used > width && text[i] != U' ')
            return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

std::vector<std::u32string> wrap(const std::vector<std::u32string>& paragraphs, Font& font, float size, float width)
{
    std::vector<std::u32string> lines;
    for (std::u32string_view rest : paragraphs) {
        // The body runs once even for an empty paragraph, which so keeps its blank line.
        do {
            const std::u32string_view line = rest.substr(0, countFitting(rest, font, size, width));
            rest.remove_prefix(line.size());
            // Only a line broken off from the rest loses its trailing spaces. If it is all spaces,
            // npos + 1 wraps to 0 and leaves it empty.
            lines.emplace_back(rest.empty() ? line : line.substr(0, line.find_last_not_of(U' ') + 1));
        } while (!rest.empty());
    }
    return lines;
}

} // namespace

TextNode::TextNode()
{
    setAnchor(Anchor::Centre);
}

void TextNode::setText(std::string value)
{
    if (value == text)
        return;
    text = std::move(value);
    layOut();
}

Label* Label::create(std::string text, const TextStyle& style)
{
    auto* label = engine::create<Label>();
    label->fontName = style.font;
    label->fontSize = style.size;
    label->box = style.box;
    label->align = style.align;
    label->verticalAlign = style.verticalAlign;
    label->setColor(style.color);
    label->setText(std::move(text));
    return label;
}

void Label::setOutline(Color color, int width)
{
    outlineColor = color;
    outlineWidth = width;
    noteReshaped();
}

Label* Label::createFitting(std::string_view text, const TextStyle& style, float width)
{
    // Every letter that shows takes a point at least, so no more than this many can fit. A code point takes four bytes
    // at most, which bounds what must be read to find them.
    const auto most = static_cast<std::size_t>(std::max(width, 0.f)) + 1;
    std::u32string codes = decodeUtf8(text.substr(0, 4 * most));
    // Judged before the resize hides the excess. For a width of 100, at most 101 characters are
    // kept, and they lie in the first 404 bytes.
    const bool cut = codes.size() > most || text.size() > 4 * most;
    codes.resize(std::min(codes.size(), most));
    const std::size_t lineEnd = codes.find(U'\n');
    codes.resize(std::min(codes.size(), lineEnd));

    Label* label = create(encodeUtf8(codes), {.size = style.size, .color = style.color, .font = style.font});
    if (cut || lineEnd != std::u32string::npos || label->getWidth() > width)
        label->cutToFit(width);
    return label;
}

void Label::cutToFit(float width)
{
    constexpr char32_t kEllipsis = U'…';
    // layOut picks a face only for non-empty text, so a label without letters must not reach the
    // measuring below.
    if (letters.empty())
        return setText(encodeUtf8(std::u32string{kEllipsis}));
    const float room = width - face->getAdvance(kEllipsis, fontSize);
    std::u32string kept;
    for (const Letter& letter : letters) {
        // Without a box there is no leading space, so pen.x is the width used so far. With a room
        // of 90, letters 20 wide fit up to the fourth, which ends at 80; the fifth would end at
        // 100.
        if (letter.pen.x + face->getAdvance(letter.code, fontSize) > room)
            break;
        kept += letter.code;
    }
    setText(encodeUtf8(kept + kEllipsis));
}

Rect Label::getDrawnArea() const
{
    const auto outline = static_cast<float>(outlineWidth);
    return {textArea.origin - Vec2{outline, outline},
            {textArea.size.width + 2 * outline, textArea.size.height + 2 * outline}};
}

void Label::layOut()
{
    // The words may reach beyond a box that keeps its size.
    noteReshaped();
    letters.clear();
    lineStarts.clear();
    textArea = {};
    // Shapes are stored by letter index, so they must go when the letters do.
    plain = outlined = {};
    // Empty text takes no room, even in a box. Past this point there is at least one line, which
    // std::ranges::max needs.
    if (getText().empty()) {
        setContentSize({});
        return;
    }

    Font& font = *(face = &Font::named(fontName));
    std::vector<std::u32string> lines = paragraphsOf(getText());
    if (box.width > 0)
        lines = wrap(lines, font, fontSize, box.width);
    std::vector<float> widths;
    for (const std::u32string& line : lines) {
        float& width = widths.emplace_back(0);
        for (const char32_t code : line)
            width += font.getAdvance(code, fontSize);
    }

    const float lineHeight = font.getLineHeight(fontSize);
    const float textHeight = lineHeight * static_cast<float>(lines.size());
    setContentSize({box.width > 0 ? box.width : std::ranges::max(widths), box.height > 0 ? box.height : textHeight});

    // In a height of 100, centred text of 40 has its top at 70. Text of 140 gets no leading space
    // and runs from 100 down to -40, so textArea unites it with the box.
    const float textTop = getHeight() - leadingSpace(verticalAlign, getHeight() - textHeight);
    textArea = Rect{{}, getContentSize()}.united({{0, textTop - textHeight}, {std::ranges::max(widths), textHeight}});
    Vec2 pen{0, textTop - font.getAscent(fontSize)};
    for (std::size_t row = 0; row < lines.size(); ++row, pen.y -= lineHeight) {
        pen.x = leadingSpace(align, getWidth() - widths[row]);
        // Blank lines are recorded too, since a line's letters end where the next line's begin.
        lineStarts.push_back({pen.y, letters.size()});
        for (const char32_t code : lines[row]) {
            letters.push_back({code, pen});
            pen.x += font.getAdvance(code, fontSize);
        }
    }
}

void Label::draw(Renderer& renderer, const Affine& toWorld)
{
    if (letters.empty())
        return;
    const Color tint = getDisplayedColor();
    if (outlineWidth > 0) {
        Color edge = outlineColor;
        // The outline fades with the text: an alpha of 200 under a tint of 128 becomes 25600 / 255
        // = 100.
        edge.a = static_cast<std::uint8_t>(edge.a * tint.a / 255);
        // Drawn first, so that the text lies over it. Each pass has its own cache, because
        // drawLetters discards one whose outline width differs.
        drawLetters(renderer, toWorld, outlined, outlineWidth, edge);
    }
    drawLetters(renderer, toWorld, plain, 0, tint);
}

void Label::drawLetters(Renderer& renderer, const Affine& toWorld, Resolved& resolved, int outline, Color color)
{
    if (resolved.outline != outline || resolved.glyphsVersion != Font::getGlyphsVersion())
        resolved = {outline, Font::getGlyphsVersion(), std::vector<Resolved::Shape>(letters.size())};

    // A glyph reaches this far from its pen at most. Letters far outside the clip are not even rasterised.
    const Rect clip = toWorld.inverse().bounds(renderer.getClip());
    const float reach = 2 * fontSize + static_cast<float>(resolved.outline);
    const Rect near = Rect::around(clip.centre(), {clip.size.width + 2 * reach, clip.size.height + 2 * reach});
    forLettersIn(near, [&](std::size_t i) {
        Resolved::Shape& shape = resolved.shapes[i];
        // A glyph without a page is marked as found too, so it is looked up once and then skipped.
        if (!shape.found) {
            const Glyph& glyph = face->getGlyph(letters[i].code, fontSize, resolved.outline);
            shape = {glyph.page, true, {letters[i].pen + glyph.box.origin, glyph.box.size}, glyph.source};
        }
        if (shape.page)
            renderer.drawQuad(toWorld, shape.box, shape.source, color, {shape.page});
    });
}

template <class Visit>
void Label::forLettersIn(const Rect& area, const Visit& visit) const
{
    // Baselines go down from line to line, and pens rightwards along a line.
    const auto aboveArea = [&](const LineStart& line) { return line.baseline > area.top(); };
    // With baselines 90, 70, 50 and 30 and an area from 40 to 75, the search skips 90, and the
    // loop takes 70 and 50 and stops at 30.
    for (auto line = std::ranges::partition_point(lineStarts, aboveArea);
         line != lineStarts.end() && line->baseline >= area.bottom(); ++line) {
        const auto first = letters.begin() + static_cast<std::ptrdiff_t>(line->first);
        const auto end = line + 1 == lineStarts.end()
                             ? letters.end()
                             : letters.begin() + static_cast<std::ptrdiff_t>((line + 1)->first);
        auto letter = std::partition_point(first, end, [&](const Letter& each) { return each.pen.x < area.left(); });
        for (; letter != end && letter->pen.x <= area.right(); ++letter)
            visit(static_cast<std::size_t>(letter - letters.begin()));
    }
}

void PictureText::addPiece(const Ref<SpriteFrame>& picture, const Rect& part, Vec2 at)
{
    // What a trimmed picture lacks is see-through.
    const Rect kept = part.intersection(picture->getKeptPart());
    if (kept.isEmpty())
        return;
    // The parts count y downwards, so their top() is the picture's lower edge.
    const Vec2 margin{kept.left() - part.left(), part.top() - kept.top()};
    // Trimming moves the quad right and up: if 6 by 12 at (2, 3) is kept of a part 10 by 20 at (0,
    // 0), the lower edges are 15 and 20, and the quad starts (2, 5) from `at`.
    pieces.push_back({picture, picture->getTexture(), {at + margin, kept.size}, picture->cornersOf(kept)});
}

void PictureText::writeInstead(float lineHeight, Align align)
{
    // Dark, as the rims that picture fonts draw around their light characters.
    constexpr Color kRim{40, 20, 0};
    constexpr int kRimWidth = 2;
    if (getText().empty())
        return setContentSize({});
    // Line heights are whole, so one measured at a large size gives the size for a height closely enough.
    constexpr float kMeasured = 1000;
    const float heightPerSize = Font::named({}).getLineHeight(kMeasured) / kMeasured;
    // If size 1000 measures 1200, a line height of 40 gives 40 / 1.2, about 33. Without a known
    // height the default size serves.
    const float size = lineHeight > 0 && heightPerSize > 0 ? lineHeight / heightPerSize : TextStyle{}.size;
    standIn = Label::create(getText(), {.size = size, .align = align});
    standIn->setOutline(kRim, kRimWidth);
    setContentSize(standIn->getContentSize());
    noteReshaped();
}

Rect PictureText::getDrawnArea() const
{
    return standIn ? standIn->getDrawnArea() : TextNode::getDrawnArea();
}

void PictureText::draw(Renderer& renderer, const Affine& toWorld)
{
    const Color tint = getDisplayedColor();
    if (standIn) {
        standIn->setColor(tint);
        standIn->setOpacity(tint.a);
        standIn->draw(renderer, toWorld);
        return;
    }
    for (const Piece& piece : pieces)
        renderer.drawQuad(toWorld, piece.shown, piece.source, tint, {piece.texture});
}

BitmapLabel* BitmapLabel::create(std::string_view fontPath, std::string text, Align align)
{
    auto* label = engine::create<BitmapLabel>();
    label->align = align;
    // This lays out at once, so align comes before it. If the text is empty, setText returns early
    // and this layout stands.
    label->setFont(fontPath);
    label->setText(std::move(text));
    return label;
}

void BitmapLabel::setFont(std::string_view fontPath)
{
    font = BitmapFont::load(fontPath);
    lineHeightWithoutFont = font ? 0 : BitmapFont::lineHeightOf(fontPath);
    layOut();
}

void BitmapLabel::layOut()
{
    clearPieces();
    if (!font)
        return writeInstead(lineHeightWithoutFont, align);

    // Calls back with each character that the font has and its pen, and returns the line's width.
    const auto walk = [&](std::u32string_view line, const auto& visit) {
        // Measuring and placing share this walk, so widths and pens agree. With advances of 10 and
        // a kerning of -2 for the pair, AV has its V at 8 and is 18 wide. A character that the
        // font lacks leaves `previous` alone, so its neighbours are kerned together.
        float pen = 0;
        char32_t previous = 0;
        for (const char32_t code : line)
            if (const BitmapFont::Character* character = font->find(code)) {
                pen += font->getKerning(std::exchange(previous, code), code);
                visit(*character, pen);
                pen += character->advance;
            }
        return pen;
    };
    const auto widthOf = [&](std::u32string_view line) { return walk(line, [](const auto&, float) {}); };

    const std::vector<std::u32string> lines = paragraphsOf(getText());
    float width = 0;
    for (const std::u32string& line : lines)
        width = std::max(width, widthOf(line));
    setContentSize({width, font->getLineHeight() * static_cast<float>(lines.size())});

    float top = getHeight();
    for (const std::u32string& line : lines) {
        const float left = leadingSpace(align, width - widthOf(line));
        walk(line, [&](const BitmapFont::Character& character, float pen) {
            // offset.y counts down from the line's top, while `at` is the lower-left corner: top
            // 60, offset 5 and height 20 give 35.
            const Vec2 at{left + pen + character.offset.x, top - character.offset.y - character.part.size.height};
            addPiece(character.page, character.part, at);
        });
        top -= font->getLineHeight();
    }
}

CharMapLabel* CharMapLabel::create(std::string text, std::string_view path, Size cell, char first)
{
    auto* label = engine::create<CharMapLabel>();
    label->strip = textures::load(path);
    label->cell = cell;
    label->first = first;
    label->setText(std::move(text));
    return label;
}

void CharMapLabel::layOut()
{
    clearPieces();
    if (!strip)
        return writeInstead(cell.height, Align::Left);
    const int columns = strip && cell.width > 0 ? truncateToInt(strip->getSize().width / cell.width) : 0;
    float pen = 0;
    for (const char character : getText()) {
        if (const int index = character - first; index >= 0 && columns > 0) {
            // Cells are counted row by row: with 10 columns, index 13 is column 3 of row 1.
            const Vec2 place{index % columns, index / columns};
            addPiece(strip, {{place.x * cell.width, place.y * cell.height}, cell}, {pen, 0});
        }
        // Outside the test, so a character before `first` leaves a gap one cell wide.
        pen += cell.width;
    }
    setContentSize({pen, getText().empty() ? 0 : cell.height});
}

} // namespace engine
