/*
 * Keeps the typed text apart from the label that shows it: edits change text or composition, and
 * refresh then fills the label from both, starred for a password. A finished tap asks textInput
 * for the focus, and typing comes in through the TextReceiver methods, at the end of the text.
 * Whether the box has the focus is asked of textInput each time; only the moment of the tap is
 * kept here, for the caret.
 */
#include "engine/ui/EditBox.h"

#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float kPadding = 8;
constexpr float kCaretWidth = 2;
constexpr int kBlinkMilliseconds = 500;

} // namespace

EditBox* EditBox::create(Size size, std::string_view background)
{
    auto* box = engine::create<EditBox>();
    box->setContentSize(size);
    box->backgroundPicture.load(background);
    box->backgroundPicture.setNinePart({});
    return box;
}

EditBox::EditBox() : label(Label::create({}, {})), placeholder(Label::create({}, {}))
{
    setTouchEnabled(true);
}

void EditBox::setText(std::string value)
{
    text = std::move(value);
    refresh();
}

void EditBox::setStyle(const TextStyle& style)
{
    // The new label takes over what the old one shows, stars and composition included, so no
    // refresh is needed.
    label = Label::create(label->getText(), style);
    fontSize = style.size;
}

void EditBox::setPlaceholder(std::string value, const TextStyle& style)
{
    placeholder = Label::create(std::move(value), style);
}

void EditBox::setPassword(bool value)
{
    password = value;
    refresh();
}

void EditBox::onEnter()
{
    Widget::onEnter();
    const auto watchForTapsElsewhere = [this](const Touch& finger) {
        if (!containsWorldPoint(finger.location))
            dropFocus();
        // Leaves the touch unclaimed, so that whatever was tapped can still have it.
        return false;
    };
    listenToTouches({.began = watchForTapsElsewhere, .priority = std::numeric_limits<int>::min()});
}

void EditBox::onExit()
{
    // Given up on leaving, so that textInput does not go on typing into a box that is no longer
    // shown.
    dropFocus();
    Widget::onExit();
}

void EditBox::react(TouchPhase phase)
{
    if (phase == TouchPhase::Ended && !hasFocus()) {
        focusedAt = clock::steadyMilliseconds();
        textInput::focus(this);
    }
}

void EditBox::draw(Renderer& renderer, const Affine& toWorld)
{
    if (!backgroundPicture.isEmpty())
        drawPiece(backgroundPicture.fittedTo(getContentSize()), renderer, toWorld);

    // A text too long for the box shows its end, where the typing goes on.
    const Rect field{{kPadding, 0}, {std::max(getWidth() - 2 * kPadding, 0.0f), getHeight()}};
    // In a box 200 wide the field runs from 8 to 192. A label of 100 starts at 8; one of 300
    // starts at 192 - 2 - 300 = -110 and ends at 190, which leaves room for the caret.
    const float left = std::min(field.left(), field.right() - kCaretWidth - label->getWidth());
    Label& shown = currentLabel();
    shown.setAnchor(Anchor::Left);
    shown.setPosition({left, getCentre().y});

    renderer.pushClip(toWorld.bounds(field));
    drawPiece(shown, renderer, toWorld);
    // Even half seconds since the tap show the caret, odd ones hide it: 0 to 499 ms on, 500 to 999
    // ms off.
    if (hasFocus() && (clock::steadyMilliseconds() - focusedAt) / kBlinkMilliseconds % 2 == 0) {
        const Vec2 caretAt{left + label->getWidth() + kCaretWidth / 2, getCentre().y};
        renderer.fillRect(toWorld, Rect::around(caretAt, {kCaretWidth, fontSize}), label->getColor());
    }
    renderer.popClip();
}

void EditBox::insertText(std::string_view typed)
{
    // Pasted text may hold line breaks and other control characters.
    std::u32string characters = decodeUtf8(typed);
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7f'; });
    // Cleared before setText, whose refresh would otherwise show the composed characters again
    // after the typed ones.
    composition.clear();
    setText(text + encodeUtf8(characters));
}

void EditBox::deleteBackward()
{
    std::u32string characters = decodeUtf8(text);
    // Takes off a whole code point, not a byte, so the text stays valid UTF-8.
    if (!characters.empty())
        characters.pop_back();
    setText(encodeUtf8(characters));
}

void EditBox::setComposition(std::string_view value)
{
    composition = value;
    refresh();
}

void EditBox::dropFocus()
{
    if (hasFocus())
        textInput::focus(nullptr);
}

Label& EditBox::currentLabel() const
{
    // The label holds the composition too, so the placeholder gives way as soon as composing
    // starts.
    return label->getText().empty() ? *placeholder : *label;
}

void EditBox::refresh()
{
    const std::string whole = text + composition;
    // One star for each code point: "é" is two bytes but gets one star.
    label->setText(password ? std::string(decodeUtf8(whole).size(), '*') : whole);
}

} // namespace engine
