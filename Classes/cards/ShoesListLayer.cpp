/*
 * Lists the owned shoes by grade, with a strip that tells how many pairs there are of one kind and
 * whether they suffice for combining, and a button that leads there.
 */
#include "Classes/cards/ShoesListLayer.h"

#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/home/MainLayer.h"
#include "Classes/select/SelectShoesList.h"

using namespace engine;

void Pop_ShoesListLayer::init()
{
    build({"package/hc1.png", "package/hc2.png", "去合成"}, {this, &Pop_ShoesListLayer::leaveForCombining});
    setTouchEnabled(true); // keeps taps from the cells scrolled beneath
    nameLabel = addName();
    statusLabel = addText(kRemarkAt);
}

void Pop_ShoesListLayer::setInfo(const Shoes* shoes)
{
    // Null empties both texts.
    if (!shoes) {
        nameLabel->setText("");
        statusLabel->setText("");
        return;
    }
    nameLabel->setText(format("%s x%d", shoes->name.c_str(), shoes->count));
    // Exactly kPairsToCombine pairs are enough; only a smaller count is called too few.
    statusLabel->setText(shoes->count < Shoes::kPairsToCombine ? "数量不足合成更高阶" : "可以合成更高阶");
}

void Pop_ShoesListLayer::leaveForCombining()
{
    constexpr int kCombiningTab = 2;
    // Without a current main screen the tap does nothing.
    if (MainLayer* main = MainLayer::current())
        main->showMallLayer(kCombiningTab);
}

void ShoesListLayer::onEnter()
{
    Layer::onEnter();
    Groups<Shoes> sections;
    for (int grade = 1; grade <= Shoes::kTopGrade; ++grade) {
        // Grades without shoes get no section. The leading digit falls as the grade rises, so keys
        // sorted as text run from the top grade down.
        if (auto owned = DataCenter::getInstance()->getShoesByLevel(grade); !owned.empty())
            sections[format("%d%s级球鞋", Shoes::kTopGrade - grade, Shoes::gradeNumeral(grade))] = std::move(owned);
    }
    SelectList* list = SelectShoesList::create(sections, false, true);
    list->setHelpBelowTop(250);
    addList(list);

    strip = Pop_ShoesListLayer::create();
    strip->addTo(*this);
}
