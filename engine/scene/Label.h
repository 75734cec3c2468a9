// Nodes that show text. All anchor at their centre, take the node's colour, and know their size at once.
#pragma once

#include "engine/render/Textures.h"
#include "engine/scene/Node.h"

namespace engine {

class BitmapFont;
class Font;

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

struct TextStyle {
    float size = 24;
    Color color;
    /// Lines wrap at a width above 0; a height of 0 follows the text.
    Size box;
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    /// A system font's name; empty is the default face.
    std::string_view font;
};

/// What the three kinds of label share.
class TextNode : public Node {
public:
    TextNode();

    const std::string& getText() const { return text; }
    void setText(std::string value);

    std::string getShownText() const override { return getText(); }

protected:
    /// Sets the content size, and whatever drawing needs, from the text.
    virtual void layOut() = 0;

private:
    std::string text;
};

/// Text in a system font.
class Label : public TextNode {
public:
    static Label* create(std::string text, const TextStyle& style);
    /// One line that is never wider than `width`: a text that is cut ends in an ellipsis. Its cost does not grow with
    /// the length of the text.
    static Label* createFitting(std::string_view text, const TextStyle& style, float width);

    void setOutline(Color color, int width);
    int getOutlineWidth() const { return outlineWidth; }
    /// Lines that do not fit a fixed box run on below it.
    Rect getDrawnArea() const override;

protected:
    void layOut() override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    /// Which draws one in its stead.
    friend class PictureText;

    struct Letter {
        char32_t code;
        Vec2 pen; ///< on the baseline
    };

    /// Where a line's letters begin among them all.
    struct LineStart {
        float baseline;
        std::size_t first;
    };

    /// The glyphs that the letters are drawn with at one outline width, placed. Each is looked up when it first comes
    /// near the clip, and kept until the text, the outline or the font's glyphs change.
    struct Resolved {
        struct Shape {
            Texture* page = nullptr; ///< null when there is nothing to draw, or it has not been looked up
            bool found = false;
            Rect box; ///< in the label
            TexCorners source;
        };

        int outline = -1;
        unsigned glyphsVersion = 0;
        std::vector<Shape> shapes; ///< by letter
    };

    /// Looks up and draws the letters near the clip only, so that a frame costs what shows, however long the text.
    /// Keeps the letters of a line that fit in `width` with an ellipsis after them.
    void cutToFit(float width);
    void drawLetters(Renderer& renderer, const Affine& toWorld, Resolved& resolved, int outline, Color color);
    /// Calls back with the index of each letter whose pen lies in the area, line by line.
    template <class Visit>
    void forLettersIn(const Rect& area, const Visit& visit) const;

    std::string fontName;
    /// What the name resolves to, once there is text.
    Font* face = nullptr;
    float fontSize = 24;
    Size box;
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    Color outlineColor;
    int outlineWidth = 0;
    /// Line by line from the top, each from the left.
    std::vector<Letter> letters;
    std::vector<LineStart> lineStarts;
    /// Around the box and all the lines, outlines aside.
    Rect textArea;
    Resolved plain;
    Resolved outlined;
};

/// Text whose characters are cut from pictures.
class PictureText : public TextNode {
public:
    Rect getDrawnArea() const override;

protected:
    /// Adds a character: `part` of the picture (in its pixels, y down), with its lower-left corner `at` in the label.
    void addPiece(const Ref<SpriteFrame>& picture, const Rect& part, Vec2 at);
    /// For when the pictures are missing: writes the text in the system font instead, rimmed so that it reads on any
    /// ground, with its lines `lineHeight` apart (the font's own size when 0), so that the words still show and take
    /// about the room that the pictures would.
    void writeInstead(float lineHeight, Align align);
    void clearPieces()
    {
        pieces.clear();
        standIn = nullptr;
    }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    /// A character as it is drawn, worked out once, as a picture's packing never changes.
    struct Piece {
        Ref<SpriteFrame> picture; ///< which holds the texture
        Texture* texture;
        Rect shown; ///< in the label
        TexCorners source;
    };

    std::vector<Piece> pieces;
    /// What is drawn without the pictures. It lies outside the tree, in the label's place.
    Ref<Label> standIn;
};

/// Text in a bitmap font (.fnt). Without the font's pictures, it is written in the system font, as high as the font's
/// lines.
class BitmapLabel : public PictureText {
public:
    static BitmapLabel* create(std::string_view fontPath, std::string text = {}, Align align = Align::Left);

    void setFont(std::string_view fontPath);

protected:
    void layOut() override;

private:
    std::shared_ptr<const BitmapFont> font;
    /// That the file gives, for the words written without the font.
    float lineHeightWithoutFont = 0;
    Align align = Align::Left;
};

/// Text from a strip of equal cells, the first of which is the character `first`. Without the strip, it is written in
/// the system font, as high as a cell.
class CharMapLabel : public PictureText {
public:
    static CharMapLabel* create(std::string text, std::string_view path, Size cell, char first = '0');

protected:
    void layOut() override;

private:
    Ref<SpriteFrame> strip;
    Size cell;
    char first = '0';
};

} // namespace engine
