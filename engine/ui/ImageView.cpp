/*
 * Shows one picture and takes its size from it; a new picture, a nine-part centre, an asked size
 * or a switch of touch all lead to fit, which chooses the size again.
 */
#include "engine/ui/ImageView.h"

namespace engine {

ImageView* ImageView::create(std::string_view path)
{
    auto* view = engine::create<ImageView>();
    view->setPicture(path);
    return view;
}

ImageView* ImageView::createWithFrame(std::string_view frameName)
{
    auto* view = engine::create<ImageView>();
    view->setFrame(frames::find(frameName));
    return view;
}

void ImageView::setPicture(std::string_view path)
{
    picture.load(path);
    fit();
}

void ImageView::setFrame(SpriteFrame* frame)
{
    picture.setFrame(frame);
    fit();
}

void ImageView::setNinePart(const Rect& centre)
{
    picture.setNinePart(centre);
    fit();
}

void ImageView::setFlippedX(bool value)
{
    picture.getSprite().setFlippedX(value);
}

void ImageView::setContentSize(Size value)
{
    // Kept for every later fit, so a size given before the picture is loaded still reaches
    // chooseSize.
    askedSize = value;
    fit();
}

void ImageView::draw(Renderer& renderer, const Affine& toWorld)
{
    if (!picture.isEmpty())
        drawPiece(picture.fittedTo(getContentSize()), renderer, toWorld);
}

void ImageView::fit()
{
    const Size size = picture.chooseSize(askedSize);
    // A view that is tapped for its picture must still be found by a finger when the picture is missing.
    const bool sizeless = picture.isEmpty() && !askedSize && !picture.hasRoom();
    // Widget's version, since the one here would overwrite askedSize and call fit again without
    // end.
    Widget::setContentSize(sizeless && isTouchEnabled() ? fingerRoom(size) : size);
}

} // namespace engine
