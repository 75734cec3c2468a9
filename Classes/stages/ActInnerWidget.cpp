/*
 * Builds the tappable row of one stage. init keeps the stage as user object and picks the
 * background from the state of its activity, while show, run later through buildWhenSeen, reads
 * the stage back and adds the portrait, badge and words.
 */
#include "Classes/stages/ActInnerWidget.h"

#include "Classes/core/SpriteOrBlank.h"
#include "Classes/stages/StageParts.h"
#include "Classes/widgets/IconParts.h"

using namespace engine;
using namespace stages;

void ActInnerWidget::init(ActInner* stage)
{
    setUserObject(stage);
    const ActOut* activity = DataCenter::getInstance()->getActOut(stage->wrap_id);
    // An activity that the store does not know counts as closed, as does status 0.
    open = activity && activity->status != 0;
    const char* picture = open ? "instance/bg01.png" : "instance/bg02.png";
    setPictures(picture, picture);
}

void ActInnerWidget::onEnter()
{
    Button::onEnter();
    // A long list of stages builds the rows near the screen only.
    buildWhenSeen({this, &ActInnerWidget::show});
}

void ActInnerWidget::show()
{
    constexpr float kUpperLine = 106;
    constexpr Color kYellow{255, 255, 0};
    const ActInner& stage = *getUserObject<ActInner>();
    addFramedPortrait(*this, "instance/whiteIcon.png", {72, getHeight() / 2},
                      Sprite::create(icon::portraitPath(stage.act_pic)));

    // The badge follows from the name alone: 精英 anywhere in it gives jy.png.
    const bool elite = stage.act_name.find("精英") != std::string::npos;
    place(Sprite::create(elite ? "instance/jy.png" : "instance/pt.png"), {.at = {166, kUpperLine}});
    Sprite* plate = place(spriteOrBlank("instance/textBg.png"), {.at = {260, kUpperLine}});
    plate->place(open ? text("开启中", 24, kYellow) : text("未开启", 24), {.at = plate->getCentre()});
    place(text(stage.act_name, 26, kInk), {.at = {138, 52}, .anchor = Anchor::Left});
}
