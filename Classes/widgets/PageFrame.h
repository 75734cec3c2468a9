// The frame of a full-screen page, which lies between the ticker above and the bottom bar below.
#pragma once

#include "Classes/widgets/TitleSprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

namespace page {

/// Ball orange reads on a light panel and on a dark screen alike.
inline constexpr engine::Color kWordsInk{230, 110, 20};
/// The gold of the words and marks that the art draws on its dark panels.
inline constexpr engine::Color kGoldInk{255, 201, 51};
/// The words of a button that cannot be used yet.
inline constexpr engine::Color kLockedInk{150, 150, 150};
/// The shades of the art's bars and dark panels, which white words are laid on, and of its sand panels, for dark words.
inline constexpr engine::Color kNavyShade{34, 54, 104};
inline constexpr engine::Color kSandShade{236, 211, 160};
/// The shade of the light grounds that the bag's and the album's lists lie on, and of the light popups.
inline constexpr engine::Color kCreamShade{250, 238, 211};
/// The shade of the darkest panels, which white words are laid on.
inline constexpr engine::Color kNightShade{17, 27, 61};

} // namespace page

/// A button's pictures, and what the normal one shows in words or a sign, for when it is missing.
struct ButtonPictures {
    const char* normal;
    const char* pressed;
    const char* words = nullptr;
    float wordsSize = 28;
    engine::Color wordsInk = page::kWordsInk;
};

namespace page {

inline constexpr float kTickerHeight = 56;
inline constexpr float kTitleHeight = 69;
inline constexpr float kBottomBarHeight = 96;

inline constexpr char kListBackground[] = "replace/bg.png";
inline constexpr char kListBar[] = "replace/bottomBarBg.png";

/// The height between the title strip and the bottom bar.
float contentHeight();

/// Its close button removes the page.
TitleSprite* addTitle(engine::Node& page, std::string picture, int order = 0);
/// The page's ground below the title strip, which hides the screen beneath even without its picture.
engine::Sprite* addBackground(engine::Node& page, std::string_view picture = "signin/bg.png", int order = 0);

/// Fills the space between the title strip and the bottom bar.
engine::ScrollView* addScrollArea(engine::Node& page, float innerHeight);
/// Stands the list on the bottom bar. A blank last item lets its last row scroll clear of the page's own bar.
void addList(engine::Node& page, engine::ListView* list, float height = contentHeight());

/// A bouncing list of centred rows, a little smaller than the space between the title strip and the bottom bar.
engine::ListView* addRowList(engine::Node& page, float rowGap, engine::Vec2 at = {8, kBottomBarHeight + 8});

/// The page's own bar of buttons, over the lower end of its content, which it hides even without its picture.
engine::Node* addBottomBar(engine::Node& page, std::string_view picture);
/// The height on that bar at which its buttons and texts stand.
float barLine(const engine::Node& bar);
engine::Button* addBarButton(engine::Node& bar, const ButtonPictures& pictures, float x,
                             engine::Callback<engine::Widget*> tapped);
/// Shows the pictures' words while the normal picture is missing.
engine::Button* addButton(engine::Node& parent, const ButtonPictures& pictures, engine::Vec2 at,
                          engine::Callback<engine::Widget*> tapped);
/// The same, for a button made elsewhere.
engine::Button* placeButton(engine::Node& parent, const ButtonPictures& pictures, const engine::Placement& placement);

/// Words that stand in for a missing picture, with a dark rim that keeps them readable on light wood and dark panels.
engine::Label* rimmedWords(std::string words, float size, engine::Color ink = kWordsInk);

/// A picture that carries words or a number or, when it is missing, those words in its stead.
engine::Node* pictureOrWords(std::string_view picture, std::string words, float size, engine::Color ink = kWordsInk);

/// A header's VIP mark with the level's digits on it, placed from the mark's corner. Without the pictures, words stand
/// in for the mark and the digits.
engine::Sprite* addVipMark(engine::Node& header, engine::Vec2 at, int level);

/// For a button whose words are laid on its picture, its title and its labels: while the picture is missing they lie
/// on whatever is behind the button, so they take the rim of words that stand in for a picture. Call it once they are
/// placed.
void rimWithoutPicture(engine::Button& button);

/// Under words laid on a picture: while the picture is missing, a plain backing of the node's room in the picture's
/// own shade, so that the words keep the ground they were coloured for.
void backingWithoutPicture(engine::Node& node, std::string_view picture, engine::Color shade);
/// The ground of a page or a popup laid over another screen: while its picture is missing, a plain backing of the
/// picture's room in its shade, so that the screen beneath stays hidden as it does under the picture.
engine::Sprite* addGround(engine::Node& page, std::string_view picture, engine::Color shade,
                          const engine::Placement& placement);

/// The words size of a sign that stands alone, such as a close button's cross.
inline constexpr float kSignSize = 44;
/// A red cross in its picture; without it, a sign that every player reads as closing.
inline constexpr ButtonPictures kCloseButton{"signin/gb01.png", "signin/gb02.png", "×", kSignSize};

/// For a button whose words are drawn in its picture: shows them as its title while that picture is missing, so that
/// the player still sees what it does; with the picture, no title.
void wordsWithoutPicture(engine::Button& button, const char* normal, std::string words, float size = 28,
                         engine::Color ink = kWordsInk);
void wordsWithoutPicture(engine::Button& button, const ButtonPictures& pictures);
/// The same, for a picture whose words share it with other pieces, such as a price: without the picture, the button
/// keeps the picture's room and the words stand at `at` in it, where the picture has them.
void wordsWithoutPicture(engine::Button& button, const ButtonPictures& pictures, engine::Size room, engine::Vec2 at);
/// For a button whose words are a picture of their own laid on it, `offset` from its middle: that picture or, when it
/// is missing, the words as the button's title.
void addCaption(engine::Button& button, const char* caption, std::string words, engine::Vec2 offset = {});
/// The same for a picture that takes taps as a button does: without the picture, the words lie on its middle.
void wordsWithoutPicture(engine::ImageView& view, const char* picture, std::string words, float size = 28);

/// Puts the node into its neighbour's parent, `gap` to the right of the neighbour and on its line.
template <std::derived_from<engine::Node> T>
T* placeAfter(const engine::Node* neighbour, T* node, float gap)
{
    const engine::Rect box = neighbour->getBoundingBox();
    return neighbour->getParent()->place(
        node, {.at = {box.right() + gap, neighbour->getPosition().y}, .anchor = engine::Anchor::Left});
}

} // namespace page
