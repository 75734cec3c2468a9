// Nodes that show text. All anchor at their centre, take the node's colour, and know their size at once.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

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
    const std::string& getText() const;
    void setText(std::string value);

    std::string getShownText() const override { return getText(); }
};

/// Text in a system font.
class Label : public TextNode {
public:
    static Label* create(std::string text, const TextStyle& style);

    void setFontSize(float value);
    void setBox(Size value);
    void setAlignment(Align horizontal, VerticalAlign vertical = VerticalAlign::Top);
    void setOutline(Color color, int width);
};

/// Text in a bitmap font (.fnt). With the font missing it shows nothing, but still reads back.
class BitmapLabel : public TextNode {
public:
    static BitmapLabel* create(std::string_view fontPath, std::string text = {}, Align align = Align::Left);

    void setFont(std::string_view fontPath);
};

/// Text from a strip of equal cells, the first of which is the character `first`.
class CharMapLabel : public TextNode {
public:
    static CharMapLabel* create(std::string text, std::string_view path, Size cell, char first = '0');
};

} // namespace engine
