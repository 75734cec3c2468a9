/*
 * Adds the talent to the training page: a line for the present level and, beneath it, one for the
 * level being previewed.
 */
#include "Classes/cards/RoleTrainLayer.h"

#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

void RoleTrainLayer::buildExtraRows(Node& panel)
{
    const Label* caption = panel.place(Label::create("天赋:", font::trebuchet(24, kPresentColor)),
                                       {.at = {kTextX, 76}, .anchor = Anchor::Left});
    const Label* talent =
        page::placeAfter(caption, Label::create(talentAt(goal->getLevel()), font::trebuchet(24, kPresentColor)), 6);
    // Starts empty, 26 below the present talent and at the same x, so that the two can be
    // compared.
    talentPreview = panel.place(Label::create("", font::trebuchet(24, kPreviewColor)),
                                {.at = talent->getPosition() - Vec2{0, 26}, .anchor = Anchor::Left});
}

void RoleTrainLayer::previewExtraRows(std::optional<int> higherLevel)
{
    // Without a higher level the text is cleared, so no old preview remains.
    talentPreview->setText(higherLevel ? talentAt(*higherLevel) : "");
}

std::string RoleTrainLayer::talentAt(int level) const
{
    return DataCenter::getInstance()->getSkillInfoByLevel(level, as<RoleCard>(goal)->init_skill);
}
