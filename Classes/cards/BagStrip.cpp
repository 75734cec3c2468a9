/*
 * Builds the strip a page lays over its list. A subclass calls build for the picture, backing and
 * button, then adds its own texts; the page attaches the result with addTo.
 */
#include "Classes/cards/BagStrip.h"

#include "Classes/core/Core.h"

using namespace engine;

void BagStrip::addTo(Node& page)
{
    page.place(this, {.at = {windowSize().width / 2, 160}, .order = 1});
}

Button* BagStrip::build(const ButtonPictures& pictures, Callback<Widget*> tapped)
{
    constexpr char kPicture[] = "album/bg.png";
    setPicture(kPicture);
    // The strip's black words would lie on the cells scrolled beneath it.
    page::backingWithoutPicture(*this, kPicture, page::kSandShade);
    // The strip's height is read here, after the picture is set, to centre the button vertically.
    return page::addButton(*this, pictures, {524, getHeight() / 2}, std::move(tapped));
}

Label* BagStrip::createText(std::string text, float size)
{
    return Label::create(std::move(text), font::trebuchet(size, kBlack));
}

Label* BagStrip::addText(Vec2 at, std::string text, float size)
{
    return place(createText(std::move(text), size), {.at = at, .anchor = Anchor::Left});
}
