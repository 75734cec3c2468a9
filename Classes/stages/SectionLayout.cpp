#include "Classes/stages/SectionLayout.h"

#include "Classes/core/SpriteOrBlank.h"
#include "Classes/stages/StageParts.h"

using namespace engine;

namespace {

/// The room of the narrowest design, three of which fill the middle row, for a design whose pictures are all missing.
constexpr Size kTileRoom{194, 230};

std::string framePath(int design)
{
    return format("instance/s%d_1.png", design);
}

std::string lockPath(int design)
{
    return format("instance/s%d_2.png", design);
}

} // namespace

/// The frame's size; without the frame, that of the lock, which covers the same tile.
Size SectionLayout::sizeOfDesign(int design)
{
    for (const std::string& path : {framePath(design), lockPath(design)})
        if (const Size size = stages::pictureSize(path); size.width > 0 && size.height > 0)
            return size;
    return kTileRoom;
}

void SectionLayout::init(Section* shown)
{
    section = shown;
    setContentSize(sizeOfDesign(design()));
    setClipping(true);
}

void SectionLayout::onEnter()
{
    Layout::onEnter();
    show();
}

void SectionLayout::show()
{
    const int reached = stages::profile().plan_sheet_id;
    Sprite* picture = place(Sprite::create(format("instance/s%s_3.jpg", section->s_pic.c_str())), {.at = getCentre()});
    if (section->sheet_id > reached)
        place(Sprite::create(lockPath(design())), {.at = getCentre()});
    place(Sprite::create(framePath(design())), {.at = getCentre()});
    if (picture && section->sheet_id == reached)
        pan(*picture);

    Sprite* plate = place(spriteOrBlank("instance/nameBg.png"), {.at = {getWidth() / 2, 20}});
    plate->place(stages::text(section->s_name, 24), {.at = plate->getCentre()});
}

/// The reach comes from whichever side has relatively more to spare, yet the motion is always horizontal.
void SectionLayout::pan(Node& picture) const
{
    const float spareWidth = picture.getWidth() - getWidth();
    const float spareHeight = picture.getHeight() - getHeight();
    const float reach = (spareWidth / getWidth() >= spareHeight / getHeight() ? spareWidth : spareHeight) / 2;
    picture.run(forever(sequence(moveBy(1, {-reach, 0}), moveBy(2, {2 * reach, 0}), moveBy(1, {-reach, 0}))));
}
