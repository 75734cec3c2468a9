/*
 * Supplies the item picker's help text, with a height of its own besides the position.
 */
#include "Classes/select/SelectItemList.h"

namespace {

constexpr char kHelp[] = "当前还没有道具：\n"
                         "1、装备合成配方可以需要用紫色装备碎片来兑换\n"
                         "2、高级面料是制作紫色品质装备的必备材料，挑战赛战斗中概率掉落\n"
                         "3、合成纤维是制作紫色品质装备的必备材料，常规赛战斗中概率掉落\n"
                         "4、强化液是制作紫色品质装备的必备材料，可在竞技场中使用积分兑换";

} // namespace

SelectItemList::SelectItemList() : SelectList({.text = kHelp, .belowTop = 250, .height = 400}) {}
