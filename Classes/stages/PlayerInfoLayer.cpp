/*
 * Shows one user's profile from a single server answer. The background, title and top border are
 * built at once, and the request goes out when the page is entered. The answer then fills the
 * player record, from which the summary is drawn on the border and the team in a list below it.
 */
#include "Classes/stages/PlayerInfoLayer.h"

#include "Classes/core/SpriteOrBlank.h"
#include "Classes/stages/ArenaParts.h"
#include "Classes/stages/PlayerInfoWidget.h"

using namespace engine;
using namespace stages;

void PlayerInfoLayer::init(int shownUser)
{
    userid = shownUser;
    page::addBackground(*this, page::kListBackground);
    page::addTitle(*this, "ladder/title.png");
    topBorder = place(spriteOrBlank("ladder/topbd.png"),
                      {.at = {getWidth() / 2, getHeight() - 107}, .anchor = Anchor::Top, .order = 1});
}

void PlayerInfoLayer::onEnter()
{
    BaseLayer::onEnter();
    GameRequest::getInstance()->playerInfo(userid, this);
}

// Both show methods read the loaded record, so the load comes first. They add new nodes without
// removing earlier ones, so they count on one answer for each page.
void PlayerInfoLayer::parseData(const std::string&, const std::string& tag, const Json& json)
{
    if (tag != "playerInfo")
        return;
    player.loadFromValue(json["data"]);
    showSummary(player.totalInfo);
    showTeam();
}

void PlayerInfoLayer::showSummary(const PlayerTotalInfo& summary)
{
    constexpr TextStyle kValueStyle = font::trebuchet(26, {92, 16, 8});
    topBorder->place(arena::avatar(summary), {.at = {96, 136}});
    topBorder->place(arena::vipBadge(summary.vip_level, 1), {.at = {224, 160}});
    topBorder->place(text(summary.nickname, 26, kBlack), {.at = {290, 160}, .anchor = Anchor::Left});
    arena::addValue(*topBorder, arena::kAttackIcon, {176, 112}, summary.t_atk, kValueStyle);
    arena::addValue(*topBorder, arena::kDefenceIcon, {314, 112}, summary.t_def, kValueStyle);

    // Takes the text by value so that it can be moved into the label; both lines start at the same
    // x and differ only in height.
    const auto addProgress = [this](float y, const char* caption, std::string reached) {
        Row line(*topBorder, {40, y});
        line.add(text(caption, 24, kInk));
        line.add(text(std::move(reached), 24, {80, 0, 0}), 4);
    };
    addProgress(66, "常规赛进度:", format("%s-%s", summary.t_sheet.c_str(), summary.t_chapter.c_str()));
    addProgress(42, "挑战赛进度:", summary.t_elite);
}

void PlayerInfoLayer::showTeam()
{
    ListView* list = addList(*this, getHeight() - 415, 10);
    for (PlayerCardInfo* member : player.cards)
        list->addItem(PlayerInfoWidget::create(member));
}
