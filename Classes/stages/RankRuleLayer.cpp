/*
 * Shows the fixed rules text above one row for each prize range. The ranges are kept in the shared
 * data: if they are there the list is built at once, otherwise it waits for the answer.
 */
#include "Classes/stages/RankRuleLayer.h"

#include "Classes/stages/ArenaParts.h"
#include "Classes/stages/RankRuleWidget.h"

using namespace engine;

namespace {

constexpr char kRules[] =
    "1 "
    "竞技场里挑战比自己排名靠前对手，胜利获得10积分，失败获得5积分；挑战比自己排名靠后的对手，胜利获得8积分，失败则没有"
    "积分。\n"
    "2 竞技场排名奖励是在每周二、四、六、日晚十点整，以那一刻的排名为主结算奖励，奖励统一以邮件方式发放。";

Layout* rulesBlock()
{
    // The height of 0 leaves the text free to wrap within the width, and the block then takes the
    // size the label came to.
    Label* label = Label::create(kRules, font::trebuchet(22, stages::kInk, {windowSize().width - 80, 0}));
    Layout* block = Layout::create(label->getContentSize());
    block->place(label, {.at = block->getCentre()});
    arena::addSeparator(*block);
    return block;
}

} // namespace

void RankRuleLayer::init()
{
    list = arena::addListPage(*this, "rankrule/text.png");
    if (DataCenter::getInstance()->rankRules.empty())
        GameRequest::getInstance()->arenaRule(this);
    else
        loadList();
}

void RankRuleLayer::parseData(const std::string&, const std::string& tag, const Json& json)
{
    if (tag != "arenaRule" || !isRunning())
        return;
    DataCenter::getInstance()->updateRankRules(json["data"]);
    loadList();
}

void RankRuleLayer::loadList()
{
    // Emptied first, so that another load does not repeat the rules and the rows.
    list->removeAllItems();
    list->addItem(rulesBlock());
    for (RankRuleItem* rule : DataCenter::getInstance()->rankRules)
        list->addItem(RankRuleWidget::create(rule));
}
