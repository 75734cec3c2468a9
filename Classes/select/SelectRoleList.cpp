/*
 * Gives the card list its help text, and ties six card ids of the store to the tutorial before the
 * base class builds the sections.
 */
#include "Classes/select/SelectRoleList.h"

#include "Classes/data/DataCenter.h"

namespace {

constexpr char kHelp[] =
    "当前还没有球员可以选择，可以通过以下途径获得:\n"
    "1、普通副本掉落（购买额外次数可提高获得几率\n"
    "2、在通关普通副本和活动副本时，有几率获取一定数量的球员卡和球员碎片，球员碎片可在商城的碎片兑换页面抽取球员\n"
    "3、商城十连抽可快速获得球员卡，并且有较大几率获得稀有紫色品质球员卡";

} // namespace

SelectRoleList::SelectRoleList() : SelectList({.text = kHelp, .belowTop = 150}) {}

void SelectRoleList::onEnter()
{
    // The position in this list sets the number in the hook's name.
    hookGuideCards("selectrolecard", {&GameState::guideRoleId1, &GameState::guideRoleId2, &GameState::guideRoleId3,
                                      &GameState::guideRoleId4, &GameState::guideRoleId5, &GameState::guideRoleId6});
    SelectList::onEnter();
}
