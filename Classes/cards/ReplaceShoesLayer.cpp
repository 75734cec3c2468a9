/*
 * Offers the idle pairs grade by grade and sends the picked pair's shoes_id together with the
 * wearer's id.
 */
#include "Classes/cards/ReplaceShoesLayer.h"

#include "Classes/cards/ShoeDetailLayer.h"
#include "Classes/cards/TeamChange.h"
#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/select/SelectShoesList.h"

using namespace engine;

SelectList* ReplaceShoesLayer::buildList() const
{
    Groups<Shoes> sections;
    for (int grade = 1; grade <= Shoes::kTopGrade; ++grade) {
        // The leading digit falls as the grade rises, so keys sorted as text put the top grade
        // first: if kTopGrade were 5, grade 5 would give "05级" and grade 1 "41级".
        if (auto idle = DataCenter::getInstance()->getIdleShoesByLevel(grade); !idle.empty())
            sections[format("%d%d级", Shoes::kTopGrade - grade, grade)] = std::move(idle);
    }
    return SelectShoesList::create(sections, false, true);
}

bool ReplaceShoesLayer::replacesSomething() const
{
    const RoleCard* wearer = DataCenter::getInstance()->getRoleById(roleId);
    // A player who can't be found counts as wearing nothing, as does a shoes_id of 0.
    return wearer && wearer->shoes_id != 0;
}

Node* ReplaceShoesLayer::buildDetail(BaseModel* pick) const
{
    // Nobody wears an idle pair, so there is nothing to replace or take off.
    return ShoeDetailLayer::create(as<Shoes>(pick), false);
}

void ReplaceShoesLayer::send(BaseModel* pick)
{
    GameRequest::getInstance()->replaceShoes(roleId, as<Shoes>(pick)->shoes_id, this);
}

void ReplaceShoesLayer::applyAnswer(const std::string& body, const Json& data)
{
    teamChange::apply(data);
    teamChange::announceWearer(body);
}
