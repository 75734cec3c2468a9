/*
 * Supplies small building blocks that arena screens share, each adding its nodes to the given
 * parent or returning a node for the caller to place.
 */
#include "Classes/stages/ArenaParts.h"

using namespace engine;

namespace arena {

// Level 3 looks for vipAward/3.png; if no sprite can be made of it, the label "vip 3" stands in.
// Each form has its own scale.
Node* vipBadge(int level, float pictureScale, float textScale)
{
    if (Sprite* picture = Sprite::create(format("vipAward/%d.png", level))) {
        picture->setScale(pictureScale);
        return picture;
    }
    BitmapLabel* label = BitmapLabel::create(font::kNumbers, format("vip %d", level));
    label->setScale(textScale);
    return label;
}

void addValue(Node& parent, const char* icon, Vec2 at, int value, const TextStyle& style)
{
    Row row(parent, at);
    row.add(Sprite::create(icon));
    row.add(Label::create(std::to_string(value), style), 4);
}

ListView* addListPage(Node& screen, std::string titlePicture)
{
    page::addTitle(screen, std::move(titlePicture));
    page::addBackground(screen, "signin/bg2.png");
    // The list comes back empty, for the caller to fill.
    return stages::addList(screen, page::contentHeight(), 0);
}

void addSeparator(Node& row)
{
    row.place(Sprite::create("signin/line.png"), {.at = {row.getWidth() / 2, 0}});
}

} // namespace arena
