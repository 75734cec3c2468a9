/*
 * Shows a picture that can be pressed, with a title centred on it, and works out its own size.
 * Setters that may alter the size end in fit, which chooses from the picture, the asked size and
 * the title; where only the drawn area may change, they call noteReshaped as well. The title is a
 * label made on first need and not added as a child, so draw places it and getDrawnArea counts it
 * in.
 */
#include "engine/ui/Button.h"

namespace engine {
namespace {

constexpr float kPressedZoom = 1.1f;

// A point p goes to p * factor + centre * (1 - factor), which leaves the centre where it is: with
// centre 50 and factor 1.1, 50 stays 50 and 100 goes to 105.
Affine zoomAbout(Vec2 centre, float factor)
{
    return {{factor, 0}, {0, factor}, centre * (1 - factor)};
}

} // namespace

Button* Button::create(std::string_view normal, std::string_view pressed)
{
    auto* button = engine::create<Button>();
    button->setPictures(normal, pressed);
    return button;
}

Button::Button()
{
    setTouchEnabled(true);
}

void Button::setPictures(std::string_view normal, std::string_view pressed)
{
    normalPicture.load(normal);
    pressedPicture.load(pressed);
    fit();
}

void Button::setNinePart(const Rect& centre)
{
    for (Picture* picture : {&normalPicture, &pressedPicture})
        picture->setNinePart(centre);
    fit();
}

void Button::setZoomsWhenPressed(bool value)
{
    zooms = value;
    noteReshaped();
}

const std::string& Button::getTitle() const
{
    static const std::string none;
    return title ? title->getText() : none;
}

Size Button::getTitleSize() const
{
    return title && !title->getText().empty() ? title->getContentSize() : Size{};
}

void Button::setTitle(std::string text)
{
    if (title && text == title->getText())
        return;
    titleLabel().setText(std::move(text));
    fit();
    // The words may reach beyond the picture, which keeps its size.
    noteReshaped();
}

void Button::setTitleStyle(const TextStyle& style)
{
    // The old label lives until the assignment, so its words can still be read for the new one.
    title = Label::create(getTitle(), style);
    fit();
    noteReshaped();
}

void Button::setContentSize(Size value)
{
    askedSize = value;
    fit();
}

Rect Button::getDrawnArea() const
{
    Rect area{{}, getContentSize()};
    if (title) {
        Rect words = title->getDrawnArea();
        // Brings the words from the label's space into the button's. A title 140 wide on a button
        // 100 wide moves by 50 - 70 = -20 and so reaches from -20 to 120.
        words.origin += getCentre() - title->getCentre();
        area = area.united(words);
    }
    // The zoomed area is given whether the button is held or not, so a press does not change it.
    return zooms ? zoomAbout(getCentre(), kPressedZoom).bounds(area) : area;
}

void Button::draw(Renderer& renderer, const Affine& toWorld)
{
    const Affine zoomed = zooms && isPressed() ? toWorld * zoomAbout(getCentre(), kPressedZoom) : toWorld;
    if (const Picture& picture = currentPicture(); !picture.isEmpty())
        drawPiece(picture.fittedTo(getContentSize()), renderer, zoomed);
    if (title) {
        title->setPosition(getCentre());
        drawPiece(*title, renderer, zoomed);
    }
}

const Picture& Button::currentPicture() const
{
    return isPressed() && !pressedPicture.isEmpty() ? pressedPicture : normalPicture;
}

void Button::setTitleOutline(Color color, int width)
{
    titleLabel().setOutline(color, width);
    fit();
    noteReshaped();
}

int Button::getTitleOutlineWidth() const
{
    return title ? title->getOutlineWidth() : 0;
}

Label& Button::titleLabel()
{
    if (!title)
        title = Label::create({}, {});
    return *title;
}

void Button::fit()
{
    // Widget's version is called because the one here would store the size as asked for and call
    // fit again without end.
    if (!normalPicture.isEmpty() || askedSize)
        return Widget::setContentSize(normalPicture.chooseSize(askedSize));
    const Size words = title ? title->getContentSize() : Size{};
    if (!normalPicture.hasRoom())
        return Widget::setContentSize(fingerRoom(words));
    // The missing picture's room, grown to hold the title.
    const Size room = normalPicture.chooseSize({});
    // Each side grows on its own: words of 100 by 30 in a room of 80 by 40 give 100 by 40.
    Widget::setContentSize({std::max(words.width, room.width), std::max(words.height, room.height)});
}

} // namespace engine
