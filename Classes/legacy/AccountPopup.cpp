/*
 * Builds a form with two boxes from the pictures and heights that a subclass gives in getLook.
 * Everything stands on the content panel, and the subclass adds its own words through buildTexts.
 * Both buttons report to touchEvent, which knows the sender by its pointer.
 */
#include "Classes/legacy/AccountPopup.h"

#include "Classes/core/Core.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

void AccountPopup::onEnter()
{
    BasePopup::onEnter();
    const Look look = getLook();

    // Must be set before buildTexts and addBox, which come later and may place things on it.
    content = place(ImageView::create(look.panel), {.at = windowSize().centre()});
    page::backingWithoutPicture(*content, look.panel, page::kCreamShade);
    content->place(Sprite::create(look.title), {.at = {32, look.titleY}, .anchor = Anchor::Left});
    closeButton = page::placeButton(*content, page::kCloseButton, {.at = {540, look.titleY}});
    closeButton->onTap({this, &AccountPopup::touchEvent});

    buildTexts();
    accountBox = addBox("用户名:", look.accountY);
    passwordBox = addBox("密  码:", look.passwordY);
    passwordBox->setPassword(true);

    actionButton = page::placeButton(*content, {look.action, look.actionPressed, look.actionWords},
                                     {.at = {content->getWidth() / 2, 100}});
    actionButton->onTap({this, &AccountPopup::touchEvent});
}

EditBox* AccountPopup::addBox(std::string placeholder, float y)
{
    constexpr char kBackground[] = "account/input.png";
    constexpr Color kPlaceholderColor{72, 72, 72};

    // This view is made just to measure the picture; the box is 8 narrower and 4 lower.
    const Size picture = ImageView::create(kBackground)->getContentSize();
    auto* box = EditBox::create({picture.width - 8, picture.height - 4}, kBackground);
    box->setPlaceholder(std::move(placeholder), font::trebuchet(26, kPlaceholderColor));
    return content->place(box, {.at = {content->getWidth() / 2, y}});
}

void AccountPopup::touchEvent(Widget* sender)
{
    if (sender == closeButton)
        removeFromParent();
}
