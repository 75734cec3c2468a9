/*
 * Asks for the rankings as soon as the page is made, stores the answer in the shared data and
 * builds the rows from there.
 */
#include "Classes/stages/RankListLayer.h"

#include "Classes/stages/ArenaParts.h"
#include "Classes/stages/PlayerInfoLayer.h"
#include "Classes/stages/RankListWidget.h"

using namespace engine;

void RankListLayer::init()
{
    list = arena::addListPage(*this, "ranklist/text.png");
    GameRequest::getInstance()->getArenaList(this);
}

void RankListLayer::parseData(const std::string&, const std::string&, const Json& json)
{
    // The answer can arrive after the page has gone; it is then dropped without being stored.
    if (!isRunning())
        return;
    DataCenter::getInstance()->updateRankList(json["data"]);
    loadData();
}

void RankListLayer::loadData()
{
    for (Rank* rank : DataCenter::getInstance()->rankList) {
        RankListWidget* row = RankListWidget::create(rank);
        row->onTap([this, row] { addChild(PlayerInfoLayer::create(row->getData()->userid), stages::kPopupOrder); });
        list->addItem(row);
    }
}
