/*
 * Places the title, backdrop, scrolling content and button bar of a full-screen page on the node
 * it is given. Title and backdrop are measured down from the window's top, while content and bar
 * stand on kBottom, so a taller window only stretches the space between. Bar buttons take their
 * height from the bar, so the bar has to exist first.
 */
#include "Classes/widgets/Page.h"

#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr float kTickerHeight = 56;
constexpr float kTitleHeight = 69;
constexpr float kTitleCentreBelowTicker = 34;
constexpr float kBackdropOverlap = 26;
constexpr float kListTailHeight = 120;

} // namespace

namespace page {

// In a window 960 high this is 960 - 56 - 69 = 835, which makes contentHeight() 739.
float top()
{
    return windowSize().height - kTickerHeight - kTitleHeight;
}

TitleSprite* addFrame(Node& screen, std::string titlePicture, std::string_view backdrop)
{
    const Size window = windowSize();
    TitleSprite* title =
        screen.place(TitleSprite::create(std::move(titlePicture)),
                     {.at = {window.width / 2, window.height - kTickerHeight - kTitleCentreBelowTicker}});
    // The backdrop starts 26 above top(), so it overlaps the title's zone and no gap opens between
    // them.
    screen.place(Sprite::create(backdrop), {.at = {window.width / 2, top() + kBackdropOverlap}, .anchor = Anchor::Top});
    return title;
}

ScrollView* addScrollArea(Node& screen, float innerHeight)
{
    const float width = windowSize().width;
    ScrollView* area = ScrollView::create({width, contentHeight()});
    area->setContainerSize({width, innerHeight});
    return screen.place(area, {.at = {0, kBottom}});
}

void addList(Node& screen, ListView* list, float height)
{
    const float width = windowSize().width;
    list->setContentSize({width, height});
    screen.place(list, {.at = {0, kBottom}});
    // Add the rows before calling addList: a row added later would come after the blank and lose
    // its clearance.
    list->addItem(Layout::create({width, kListTailHeight}));
}

Node* addBottomBar(Node& screen, std::string_view picture)
{
    return screen.place(ImageView::create(picture),
                        {.at = {windowSize().width / 2, kBottom}, .anchor = Anchor::Bottom, .order = kBarOrder});
}

float barLine(const Node& bar)
{
    return bar.getHeight() / 2 - 10;
}

Button* addBarButton(Node& bar, const ButtonPictures& pictures, float x, Callback<Widget*> tapped)
{
    return addButton(bar, pictures, {x, barLine(bar)}, std::move(tapped));
}

Button* addButton(Node& parent, const ButtonPictures& pictures, Vec2 at, Callback<Widget*> tapped)
{
    Button* button = parent.place(Button::create(pictures.normal, pictures.pressed), {.at = at});
    button->onTap(std::move(tapped));
    return button;
}

} // namespace page
