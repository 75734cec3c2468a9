/*
 * Shows an introduction in a scrolling area on a panel that pops in, with two buttons that both
 * remove the popup. The panel must exist first, because the text, the buttons and the animation
 * all use it.
 */
#include "Classes/widgets/IntroPopup.h"

#include "Classes/core/Core.h"
#include "Classes/widgets/PageFrame.h"
#include "Classes/widgets/PopIn.h"

using namespace engine;

void IntroPopup::onEnter()
{
    constexpr float kTitleY = 508;
    BasePopup::onEnter();
    content = place(ImageView::create("desc/bg.png"), {.at = getCentre()});
    page::backingWithoutPicture(*content, "desc/bg.png", page::kCreamShade);
    content->place(Sprite::create("desc/title.png"), {.at = {42, kTitleY}, .anchor = Anchor::Left});
    addCloseButton(page::kCloseButton, {420, kTitleY});
    buildText();
    addCloseButton({"desc/close01.png", "desc/close02.png", "关闭"}, {content->getWidth() / 2, 66});
    popIn(*content);
}

void IntroPopup::buildText()
{
    constexpr Size kArea{414, 340};
    constexpr Vec2 kMargin{5, 3};
    ScrollView* area = content->place(ScrollView::create(kArea), {.at = {20, 110}});
    // Both margins leave 404 for a line; the height of 0 lets the text grow as long as it needs.
    Label* text = Label::create(introText, font::trebuchet(22, kBlack, {kArea.width - 2 * kMargin.x, 0}));
    area->setContainerSize({text->getWidth() + 2 * kMargin.x, text->getHeight() + 2 * kMargin.y});
    // Heights count from the bottom, so a short text is hung from the top of the area: 100 high,
    // it starts at 340 - 3 = 337. One 500 high starts at 503 in a container of 506.
    const float top = text->getHeight() >= kArea.height ? text->getHeight() + kMargin.y : kArea.height - kMargin.y;
    area->place(text, {.at = {kMargin.x, top}, .anchor = Anchor::TopLeft});
}

void IntroPopup::addCloseButton(const ButtonPictures& pictures, Vec2 at)
{
    page::placeButton(*content, pictures, {.at = at})->onTap({this, &Node::removeFromParent});
}
