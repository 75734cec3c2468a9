#include "Classes/stages/RankRuleWidget.h"

#include "Classes/stages/ArenaParts.h"

using namespace engine;

void RankRuleWidget::onEnter()
{
    Widget::onEnter();
    setContentSize({windowSize().width, 200});
    // A long list builds the rows near the screen only, and forgets those far away with their glowing prizes.
    buildWhenSeen(
        [this] {
            place(Sprite::create(format("rankrule/%d.png", rule->rankFrom)), {.at = {74, 100}});
            ListView* prizes = place(ListView::create({472, 220}, Direction::Horizontal), {.at = {154, 20}});
            prizes->setItemMargin(8);
            icon::addPrizes(*prizes, rule->awards);
            arena::addSeparator(*this);
        },
        [] {});
}
