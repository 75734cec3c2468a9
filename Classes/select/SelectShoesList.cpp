#include "Classes/select/SelectShoesList.h"

namespace {

constexpr char kHelp[] = "当前还没有球鞋可以选择，可以通过以下途径获得:\n"
                         "1、商城球鞋专区处抽取获得\n"
                         "2、活动副本中可随机获得不同等级的球鞋";

// The two pairs of grade 3 that the tutorial has the player combine.
constexpr int kGuideDefenceShoes = 30012;
constexpr int kGuideAttackShoes = 30011;

} // namespace

SelectShoesList::SelectShoesList() : SelectList({.text = kHelp, .belowTop = 150}) {}

void SelectShoesList::onEnter()
{
    SelectList::onEnter();
    hookCell("selectshoes", 1, [] { return kGuideDefenceShoes; });
    hookCell("selectshoes", 2, [] { return kGuideAttackShoes; });
}
