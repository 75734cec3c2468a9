// The frame that full-screen pages share: the title strip, the backdrop, the content area between the main scene's
// bars, and the bar of buttons over its lower end. Each function adds its part to a screen that is on stage.
#pragma once

#include "Classes/widgets/TitleSprite.h"
#include "engine/ui/ListView.h"

#include <string>
#include <string_view>

struct ButtonPictures {
    const char* normal;
    const char* pressed;
};

namespace page {

/// Where the content area begins, above the main scene's bottom bar.
inline constexpr float kBottom = 96;
inline constexpr int kBarOrder = 1;

inline constexpr char kPanelBackdrop[] = "signin/bg.png";
inline constexpr char kListBackdrop[] = "replace/bg.png";
inline constexpr char kPanelBar[] = "detail/bottomBarBg.png";
inline constexpr char kListBar[] = "replace/bottomBarBg.png";

/// Where the content area ends, under the title strip.
float top();
inline float contentHeight()
{
    return top() - kBottom;
}

/// Adds the title strip, whose close button removes the screen, and the backdrop.
TitleSprite* addFrame(engine::Node& screen, std::string titlePicture, std::string_view backdrop);
/// Fills the content area.
engine::ScrollView* addScrollArea(engine::Node& screen, float innerHeight);
/// Adds the list at the foot of the content area. A blank last item lets its last row scroll clear of the bar.
void addList(engine::Node& screen, engine::ListView* list, float height = contentHeight());

engine::Node* addBottomBar(engine::Node& screen, std::string_view picture);
/// The height on the bar at which its buttons and texts stand.
float barLine(const engine::Node& bar);
engine::Button* addBarButton(engine::Node& bar, const ButtonPictures& pictures, float x,
                             engine::Callback<engine::Widget*> tapped);
engine::Button* addButton(engine::Node& parent, const ButtonPictures& pictures, engine::Vec2 at,
                          engine::Callback<engine::Widget*> tapped);

} // namespace page
