/*
 * Supplies the clothes picker's help text and connects shirts and shorts to the tutorial.
 */
#include "Classes/select/SelectClothesList.h"

#include "Classes/data/DataCenter.h"

namespace {

// The second and third literals form one paragraph, so no line break stands between them.
constexpr char kHelp[] = "当前还没有衣服可以选择，可以通过以下途径获得:\n"
                         "1、在通关普通副本、挑战赛副本和活动副本时，有几率获取一定数量的装备成品和装备碎片，装备碎片可"
                         "在商城的碎片兑换页面抽取装备\n"
                         "2、商城十连抽可快速获得成品装备，并且有较大几率获得稀有紫色品质装备";

} // namespace

SelectClothesList::SelectClothesList() : SelectList({.text = kHelp, .belowTop = 250}) {}

void SelectClothesList::onEnter()
{
    SelectList::onEnter();
    // Pointers to the GameState fields are passed, not their present values.
    hookGuideCards("selectshirt", {&GameState::guideShirtId1, &GameState::guideShirtId2, &GameState::guideShirtId3,
                                   &GameState::guideShirtId4});
    hookGuideCards("selectshort", {&GameState::guideShortId1, &GameState::guideShortId2, &GameState::guideShortId3,
                                   &GameState::guideShortId4});
}
