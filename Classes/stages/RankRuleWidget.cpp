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
            const std::string ranks = rule->rankTo > rule->rankFrom ? format("%d-%d名", rule->rankFrom, rule->rankTo)
                                                                    : format("第%d名", rule->rankFrom);
            place(page::pictureOrWords(format("rankrule/%d.png", rule->rankFrom), ranks, 26), {.at = {74, 100}});
            ListView* prizes = place(ListView::create({472, 220}, Direction::Horizontal), {.at = {154, 20}});
            prizes->setItemMargin(8);
            icon::addPrizes(*prizes, rule->awards);
            arena::addSeparator(*this);
        },
        [] {});
}
