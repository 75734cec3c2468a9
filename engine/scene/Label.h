// Nodes that show text. All anchor at their centre, take the node's colour, and know their size at once.
#pragma once

#include "engine/render/Textures.h"
#include "engine/scene/Node.h"

namespace engine {

class BitmapFont;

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

    void setOutline(Color color, int width);
    /// Lines that do not fit a fixed box run on below it.
    Rect getDrawnArea() const override;

protected:
    void layOut() override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Letter {
        char32_t code;
        Vec2 pen; ///< on the baseline
    };

    void drawLetters(Renderer& renderer, const Affine& toWorld, int outline, Color color) const;

    std::string fontName;
    float fontSize = 24;
    Size box;
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    Color outlineColor;
    int outlineWidth = 0;
    std::vector<Letter> letters;
    /// Around the box and all the lines, outlines aside.
    Rect textArea;
};

/// Text whose characters are cut from pictures.
class PictureText : public TextNode {
protected:
    struct Piece {
        Ref<SpriteFrame> picture;
        Rect part; ///< in the picture's pixels, y down
        Vec2 at;   ///< its lower-left corner in the label
    };

    void draw(Renderer& renderer, const Affine& toWorld) override;

    std::vector<Piece> pieces;
};

/// Text in a bitmap font (.fnt). With the font missing it shows nothing, but still reads back.
class BitmapLabel : public PictureText {
public:
    static BitmapLabel* create(std::string_view fontPath, std::string text = {}, Align align = Align::Left);

    void setFont(std::string_view fontPath);

protected:
    void layOut() override;

private:
    std::shared_ptr<const BitmapFont> font;
    Align align = Align::Left;
};

/// Text from a strip of equal cells, the first of which is the character `first`.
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
