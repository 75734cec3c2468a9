/*
 * Builds the parts that the activity pages share. The scroll area and the row list both come from
 * addContent, which remembers the view so that setScroll can later switch its touch input.
 */
#include "Classes/shop/ActivityPage.h"

#include "Classes/core/Core.h"
#include "Classes/data/Profile.h"
#include "Classes/shop/ShopFrame.h"

using namespace engine;

void ActivityPage::setScroll(bool flag)
{
    // The base class goes first, because the `scroll` flag is read right after it.
    BaseLayout::setScroll(flag);
    // The page may be switched before it has added its content.
    if (content)
        content->setTouchEnabled(scroll);
}

Node* ActivityPage::addTitle(std::string_view caption, float drop)
{
    Node* plate = shop::addTitlePlate(*this, kStripRoom);
    plate->place(Sprite::create(caption), {.at = plate->getCentre() - Vec2{0, drop}});
    return plate;
}

void ActivityPage::addPurseAndRules(Node& plate, Callback<Widget*> rulesTapped)
{
    page::addButton(plate, {"act_holiday/btn_intro.png", "act_holiday/btn_intro2.png", "?", page::kSignSize},
                    plate.getCentre() + Vec2{274, -14}, std::move(rulesTapped));
    Node* diamond = plate.place(ImageView::create("home/diamond.png"), {.at = {36, 52}});
    diamond->place(Label::create(std::to_string(profileValue(&SelfInfo::stone)), font::trebuchet(26)),
                   {.at = {48, diamond->getHeight() / 2}, .anchor = Anchor::Left});
}

template <class View>
View* ActivityPage::addContent()
{
    View* view =
        place(View::create({windowSize().width, shop::contentHeight(kStripRoom)}), {.at = {0, page::kBottomBarHeight}});
    // Only the view added last is remembered, so setScroll reaches one area per page.
    content = view;
    return view;
}

ScrollView* ActivityPage::addScrollArea()
{
    constexpr float kInnerHeight = 690;
    auto* area = addContent<ScrollView>();
    area->setContainerSize({area->getWidth(), kInnerHeight});
    return area;
}

ListView* ActivityPage::addRowList()
{
    auto* list = addContent<ListView>();
    list->setBounces(true);
    list->setItemGravity(Gravity::Centre);
    return list;
}

Action ActivityPage::pulse()
{
    constexpr float kSwell = 1.15f;
    // Both scalings are relative: 1.15 times 1 / 1.15 is 1, so each beat ends at the size it began
    // with and the swelling doesn't add up. A beat lasts 0.4 + 0.1 + 0.5 = 1 second.
    return forever(sequence(ease(Ease::BounceInOut, scaleBy(0.4f, kSwell)),
                            ease(Ease::ElasticOut, scaleBy(0.1f, 1 / kSwell)), delay(0.5f)));
}

void ActivityPage::announceRedDots()
{
    post("activityRedIconStatus");
}
