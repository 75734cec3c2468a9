/*
 * Lays out full-screen pages and keeps them usable when pictures are missing. The placing
 * functions put a node on the page and then pass it to a fallback, which asks textures::load
 * whether the picture exists. Where it does not, rimmed words replace what the picture said and a
 * plain colour layer replaces the ground it gave. Fallback words on a button are either its title
 * or a label tagged kWordsTag, and the functions that set them clear the old ones first, so they
 * can be called again when a picture changes.
 */
#include "Classes/widgets/PageFrame.h"

#include "Classes/core/Fonts.h"
#include "Classes/core/SpriteOrBlank.h"
#include "engine/render/Textures.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ImageView.h"

using namespace engine;

namespace page {

// A window 960 high leaves 960 - 56 - 69 - 96 = 739.
float contentHeight()
{
    return windowSize().height - kTickerHeight - kTitleHeight - kBottomBarHeight;
}

TitleSprite* addTitle(Node& page, std::string picture, int order)
{
    const Size window = windowSize();
    return page.place(TitleSprite::create(std::move(picture)),
                      {.at = {window.width / 2, window.height - kTickerHeight - 34}, .order = order});
}

// The ground's top edge lies kOverlap above the lower end of the title's zone. The backing for a
// missing picture is laid from the ground's foot and is shorter by that same overlap, so a ground
// 800 tall gets a backing of 774 that stops where the title's zone begins. Changing the overlap
// moves both together.
Sprite* addBackground(Node& page, std::string_view picture, int order)
{
    constexpr float kOverlap = 26;
    const Size window = windowSize();
    Sprite* ground = page.place(spriteOrBlank(picture),
                                {.at = {window.width / 2, window.height - kTickerHeight - kTitleHeight + kOverlap},
                                 .anchor = Anchor::Top,
                                 .order = order});
    // The page lies over another screen, which its ground hides even without its picture. The picture leaves clear
    // its top, which lies under the title strip.
    if (!textures::load(picture))
        ground->place(ColorLayer::create(picture == "signin/bg.png" ? kSandShade : kCreamShade,
                                         {ground->getWidth(), ground->getHeight() - kOverlap}),
                      {.at = {0, 0}, .anchor = Anchor::BottomLeft, .order = -1});
    return ground;
}

ScrollView* addScrollArea(Node& page, float innerHeight)
{
    const float width = windowSize().width;
    ScrollView* area = ScrollView::create({width, contentHeight()});
    area->setContainerSize({width, innerHeight});
    return page.place(area, {.at = {0, kBottomBarHeight}});
}

void addList(Node& page, ListView* list, float height)
{
    constexpr float kTailHeight = 120;
    const float width = windowSize().width;
    list->setContentSize({width, height});
    page.place(list, {.at = {0, kBottomBarHeight}});
    // This has to be the last item, so the rows must be in the list before this call.
    list->addItem(Layout::create({width, kTailHeight}));
}

// The margins are 8 on each side, which matches the default position: with a content height of 739
// the list is 723 tall and runs from 104 to 827, 8 short of the title's zone at 835. Unlike
// addList, it adds no blank last item.
ListView* addRowList(Node& page, float rowGap, Vec2 at)
{
    constexpr float kMargins = 16;
    ListView* list = ListView::create({windowSize().width - kMargins, contentHeight() - kMargins});
    list->setBounces(true);
    list->setItemMargin(rowGap);
    list->setItemGravity(Gravity::Centre);
    return page.place(list, {.at = at});
}

Node* addBottomBar(Node& page, std::string_view picture)
{
    // Order 1 keeps the bar above content placed with a lower order, whichever of them is added
    // first.
    Node* bar = page.place(ImageView::create(picture),
                           {.at = {windowSize().width / 2, kBottomBarHeight}, .anchor = Anchor::Bottom, .order = 1});
    // The rows that scroll beneath the bar would show through its white words.
    backingWithoutPicture(*bar, picture, kNavyShade);
    return bar;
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
    Button* button = placeButton(parent, pictures, {.at = at});
    button->onTap(std::move(tapped));
    return button;
}

// Every button made through addButton or addBarButton passes here too, so a missing picture is
// covered before the tap handler is set.
Button* placeButton(Node& parent, const ButtonPictures& pictures, const Placement& placement)
{
    Button* button = parent.place(Button::create(pictures.normal, pictures.pressed), placement);
    wordsWithoutPicture(*button, pictures);
    return button;
}

namespace {

/// Of the words on a picture that takes taps.
constexpr int kWordsTag = 0x776f7264;

/// Words standing in for a missing picture lie on whatever is behind the button, light wood or a dark panel: a dark
/// rim keeps them readable on both.
constexpr engine::Color kRim{70, 30, 0};
constexpr int kRimWidth = 2;

// Hands the same label back, so that the call can be nested inside place().
Label& rimmed(Label& words)
{
    words.setOutline(kRim, kRimWidth);
    return words;
}

} // namespace

Label* rimmedWords(std::string words, float size, Color ink)
{
    return &rimmed(*Label::create(std::move(words), font::trebuchet(size, ink)));
}

// The caller gets a sprite or a label, whose sizes differ, so it should lay out by the node and
// not assume the picture's measures.
Node* pictureOrWords(std::string_view picture, std::string words, float size, Color ink)
{
    if (Sprite* sprite = Sprite::create(picture))
        return sprite;
    return rimmedWords(std::move(words), size, ink);
}

// The two pictures are checked separately, so drawn digits can stand beside the word VIP, or the
// other way round. All positions are taken from the mark, which is why it is placed first, as a
// blank if need be.
Sprite* addVipMark(Node& header, Vec2 at, int level)
{
    constexpr char kMark[] = "home/vip.png";
    constexpr char kDigits[] = "home/vipNumbers.png";
    Sprite* mark = header.place(spriteOrBlank(kMark), {.at = at});
    const Vec2 digitsAt{54, mark->getHeight() / 2 - 2};
    if (!textures::load(kMark))
        mark->place(rimmedWords("VIP", 20, kGoldInk), {.at = {27, mark->getHeight() / 2}});
    if (textures::load(kDigits))
        mark->place(CharMapLabel::create(std::to_string(level), kDigits, {16, 20}), {.at = digitsAt});
    else
        mark->place(rimmedWords(std::to_string(level), 22, kGoldInk), {.at = digitsAt});
    return mark;
}

// Only labels already on the button get the rim, hence the need to call this last.
void rimWithoutPicture(Button& button)
{
    if (!button.getShownPicture().empty())
        return;
    button.setTitleOutline(kRim, kRimWidth);
    for (Label* words : button.getChildrenOf<Label>())
        rimmed(*words);
}

// The backing copies the node's size at the time of the call, so size the node first. It carries
// no tag and replaces nothing: a second call would add a second layer. Order -1 puts it behind the
// node's other children.
void backingWithoutPicture(Node& node, std::string_view picture, Color shade)
{
    if (!textures::load(picture))
        node.place(ColorLayer::create(shade, node.getContentSize()),
                   {.at = {0, 0}, .anchor = Anchor::BottomLeft, .order = -1});
}

Sprite* addGround(Node& page, std::string_view picture, Color shade, const Placement& placement)
{
    Sprite* ground = page.place(spriteOrBlank(picture), placement);
    backingWithoutPicture(*ground, picture, shade);
    return ground;
}

void wordsWithoutPicture(Button& button, const char* normal, std::string words, float size, Color ink)
{
    if (textures::load(normal)) {
        // A title left from an earlier call, made while another picture was missing, would
        // otherwise lie over the words in the picture.
        if (!button.getTitle().empty())
            button.setTitle({});
        return;
    }
    button.setTitleStyle(font::trebuchet(size, ink));
    button.setTitle(std::move(words));
    button.setTitleOutline(kRim, kRimWidth);
}

void wordsWithoutPicture(Button& button, const ButtonPictures& pictures)
{
    // Without words the button is left as it is, including any title it already has.
    if (pictures.words)
        wordsWithoutPicture(button, pictures.normal, pictures.words, pictures.wordsSize, pictures.wordsInk);
}

void wordsWithoutPicture(Button& button, const ButtonPictures& pictures, Size room, Vec2 at)
{
    button.removeChildByTag(kWordsTag);
    if (!button.getTitle().empty())
        button.setTitle({});
    if (textures::load(pictures.normal) || !pictures.words)
        return;
    // The room is set before the label is placed, because `at` is a point within it.
    button.setContentSize(room);
    button.place(&rimmed(*Label::create(pictures.words, font::trebuchet(pictures.wordsSize, pictures.wordsInk))),
                 {.at = at, .tag = kWordsTag});
}

// Relies on place() giving null when Sprite::create found no caption picture; only then does the
// title take over. The offset applies to the picture alone.
void addCaption(Button& button, const char* caption, std::string words, Vec2 offset)
{
    if (button.place(Sprite::create(caption), {.at = button.getCentre() + offset}))
        return;
    // White reads on every colour of button; without the button's picture the words lie on what is behind it.
    const bool bare = button.getShownPicture().empty();
    button.setTitleStyle(font::trebuchet(26, bare ? kWordsInk : Color{255, 255, 255}));
    button.setTitle(std::move(words));
    if (bare)
        button.setTitleOutline(kRim, kRimWidth);
}

// An image view gets a tagged label where a button would get a title. The old label goes first, so
// repeated calls do not stack words.
void wordsWithoutPicture(ImageView& view, const char* picture, std::string words, float size)
{
    view.removeChildByTag(kWordsTag);
    if (!textures::load(picture))
        view.place(rimmedWords(std::move(words), size), {.at = view.getCentre(), .tag = kWordsTag});
}

} // namespace page
