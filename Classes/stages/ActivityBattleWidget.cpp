/*
 * Shows an activity as a banner button with an open or closed badge. init picks the banner by
 * activity id and fixes the size, which the list needs before the badge exists; onEnter leaves the
 * badge to buildWhenSeen.
 */
#include "Classes/stages/ActivityBattleWidget.h"

#include "Classes/stages/StageParts.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

namespace {

constexpr Size kBannerRoom{610, 150};
constexpr float kNameSize = 36;

/// By activity id, from 1.
constexpr ButtonPictures kBanners[] = {
    {"instance/act_qf.png", "instance/act_qf_f.png"},
    {"instance/act_nrw.png", "instance/act_nrw_f.png"},
    {"instance/act_hv.png", "instance/act_hv_f.png"},
    {"instance/act_kh.png", "instance/act_kh_f.png"},
    {"instance/act_bx.png", "instance/act_bx_f.png"},
    {"instance/act_qz_shirt.png", "instance/act_qz_shirt_f.png"},
    {"instance/act_qz_shorts.png", "instance/act_qz_shorts_f.png"},
    {"instance/act_qz_role.png", "instance/act_qz_role_f.png"},
};

} // namespace

void ActivityBattleWidget::evictBanners()
{
    // Goes through the same table that init chooses from, so a banner added there is evicted too.
    for (const ButtonPictures& banner : kBanners) {
        textures::evict(banner.normal);
        textures::evict(banner.pressed);
    }
}

void ActivityBattleWidget::init(ActOut* activity)
{
    setUserObject(activity);
    // Ids start at 1 and the table at 0: id 8 takes entry 7, the last. Ids 0 and 9 get no picture
    // or words, but still the room of a banner.
    if (activity->wrap_id >= 1 && activity->wrap_id <= std::ssize(kBanners)) {
        const ButtonPictures& banner = kBanners[activity->wrap_id - 1];
        setPictures(banner.normal, banner.pressed);
        page::wordsWithoutPicture(*this, banner.normal, activity->wrap_name, kNameSize);
    }
    // The room of a banner, which the list lays out by.
    setContentSize(kBannerRoom);
}

void ActivityBattleWidget::onEnter()
{
    Button::onEnter();
    // A long list of activities builds the marks near the screen only.
    buildWhenSeen([this] {
        const bool open = getUserObject<ActOut>()->status != 0;
        place(Sprite::create(open ? "instance/open.png" : "instance/close.png"), {.at = {38, 112}});
    });
}
