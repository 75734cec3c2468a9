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
    static_assert(static_cast<int>(Alignment::Centre) == 1);
    return std::floor(std::max(freeSpace, 0.f) * static_cast<float>(alignment) / 2);
}

std::vector<std::u32string> paragraphsOf(std::string_view text)
{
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
        if (i > 0 && used > width && text[i] != U' ')
            return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

std::vector<std::u32string> wrap(const std::vector<std::u32string>& paragraphs, Font& font, float size, float width)
{
    std::vector<std::u32string> lines;
    for (std::u32string_view rest : paragraphs) {
        do {
            const std::u32string_view line = rest.substr(0, countFitting(rest, font, size, width));
            rest.remove_prefix(line.size());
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
    textArea = {};
    plain = outlined = {};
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

    const float textTop = getHeight() - leadingSpace(verticalAlign, getHeight() - textHeight);
    textArea = Rect{{}, getContentSize()}.united({{0, textTop - textHeight}, {std::ranges::max(widths), textHeight}});
    Vec2 pen{0, textTop - font.getAscent(fontSize)};
    for (std::size_t row = 0; row < lines.size(); ++row, pen.y -= lineHeight) {
        pen.x = leadingSpace(align, getWidth() - widths[row]);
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
        edge.a = static_cast<std::uint8_t>(edge.a * tint.a / 255);
        drawLetters(renderer, toWorld, outlined, outlineWidth, edge);
    }
    drawLetters(renderer, toWorld, plain, 0, tint);
}

void Label::drawLetters(Renderer& renderer, const Affine& toWorld, Resolved& resolved, int outline, Color color)
{
    if (resolved.outline != outline || resolved.glyphsVersion != Font::getGlyphsVersion())
        resolved = {outline, Font::getGlyphsVersion(), std::vector<Resolved::Shape>(letters.size()), letters.size()};
    if (resolved.missing > 0)
        lookUpNearClip(renderer, toWorld, resolved);

    // A letter that is known but far outside the clip costs the renderer no more than telling it apart here.
    for (const Resolved::Shape& shape : resolved.shapes)
        if (shape.page)
            renderer.drawQuad(toWorld, shape.box, shape.source, color, {shape.page});
}

void Label::lookUpNearClip(Renderer& renderer, const Affine& toWorld, Resolved& resolved) const
{
    // Letters far outside the clip are not even rasterised.
    const Rect clip = toWorld.inverse().bounds(renderer.getClip());
    const float reach = 2 * fontSize + static_cast<float>(resolved.outline);
    const Rect near = Rect::around(clip.centre(), {clip.size.width + 2 * reach, clip.size.height + 2 * reach});
    for (std::size_t i = 0; i < letters.size(); ++i)
        if (Resolved::Shape& shape = resolved.shapes[i]; !shape.found && near.contains(letters[i].pen)) {
            const Glyph& glyph = face->getGlyph(letters[i].code, fontSize, resolved.outline);
            shape = {glyph.page, true, {letters[i].pen + glyph.box.origin, glyph.box.size}, glyph.source};
            --resolved.missing;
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
    pieces.push_back({picture, picture->getTexture(), {at + margin, kept.size}, picture->cornersOf(kept)});
}

void PictureText::draw(Renderer& renderer, const Affine& toWorld)
{
    const Color tint = getDisplayedColor();
    for (const Piece& piece : pieces)
        renderer.drawQuad(toWorld, piece.shown, piece.source, tint, {piece.texture});
}

BitmapLabel* BitmapLabel::create(std::string_view fontPath, std::string text, Align align)
{
    auto* label = engine::create<BitmapLabel>();
    label->align = align;
    label->setFont(fontPath);
    label->setText(std::move(text));
    return label;
}

void BitmapLabel::setFont(std::string_view fontPath)
{
    font = BitmapFont::load(fontPath);
    layOut();
}

void BitmapLabel::layOut()
{
    clearPieces();
    if (!font) {
        setContentSize({});
        return;
    }

    // Calls back with each character that the font has and its pen, and returns the line's width.
    const auto walk = [&](std::u32string_view line, const auto& visit) {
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
    const int columns = strip && cell.width > 0 ? truncateToInt(strip->getSize().width / cell.width) : 0;
    float pen = 0;
    for (const char character : getText()) {
        if (const int index = character - first; index >= 0 && columns > 0) {
            const Vec2 place{index % columns, index / columns};
            addPiece(strip, {{place.x * cell.width, place.y * cell.height}, cell}, {pen, 0});
        }
        pen += cell.width;
    }
    setContentSize({pen, getText().empty() ? 0 : cell.height});
}

} // namespace engine
