/*
 * Assembles a card's large face on entering the stage: background, portrait, front, stars and
 * level for every card, then the bar and two values for ordinary cards only. The card and the
 * choice of values must therefore be set before that moment. A replay member is first copied into
 * a card of its own, so both kinds of face take the same path.
 */
#include "Classes/widgets/RoleWidget.h"

#include "Classes/core/SpriteOrBlank.h"
#include "Classes/data/DataCenter.h"
#include "Classes/data/Replay.h"
#include "Classes/widgets/IconParts.h"
#include "engine/base/Strings.h"
#include "engine/scene/Label.h"

using namespace engine;

namespace {

constexpr Size kDigit{18, 20};

} // namespace

RoleWidget* RoleWidget::create(const Member* member)
{
    // The face keeps its own reference, so this card outlives the local one. Its type is not
    // copied from the member and stays at RoleCard's default, on which the test in onEnter then
    // decides.
    const auto card = makeRef<RoleCard>();
    card->id = card->card_id = member->card_id;
    card->card_name = member->card_name;
    card->card_ico = member->card_ico;
    card->card_pos = member->card_pos;
    card->card_quality = member->card_quality;
    card->card_level = member->card_level;
    card->star = member->star;
    return create(card.get());
}

void RoleWidget::onEnter()
{
    CardFace::onEnter();
    setBackground(card->card_quality);
    addPortrait();
    addFront(card->card_quality);
    addStars(card->star);
    addLevel();
    if (card->type != Card::kOrdinaryType)
        return;

    const DataCenter& store = *DataCenter::getInstance();
    addExpBar(*card);
    addValue("detail/g.png", 30, showServerValue ? card->t_atk : store.getRoleConfigAttack(card));
    addValue("detail/f.png", 190, showServerValue ? card->t_def : store.getRoleConfigDefence(card));
}

void RoleWidget::addPortrait()
{
    const std::string& code = card->card_ico;
    // The head is created first as a test but placed second, over the picture for its quality.
    // Code "12" with quality 3 uses 12.png and 12_3.png. If the head is missing, the quality
    // picture is left out too.
    if (Sprite* head = Sprite::create(format("draw/heads/%s.png", code.c_str()))) {
        const Placement centred{.at = getCentre(), .scale = 0.97f};
        place(Sprite::create(format("draw/heads/%s_%d.png", code.c_str(), card->card_quality)), centred);
        place(head, centred);
    } else if (code == "48" || code == "49") { // the material cards only have an icon
        place(Sprite::create(icon::portraitPath(code)), {.at = getCentre()});
    }
}

void RoleWidget::addLevel()
{
    constexpr float kScale = 0.7f;
    const int quality = shownQuality(card->card_quality);
    // The badge's position and width are read below, so it must not be null, as a plain
    // Sprite::create may be.
    const Sprite* levelBadge = detail(place(spriteOrBlank(format("detail/lv%d.png", quality)),
                                            {.at = {14, 46}, .anchor = Anchor::Left, .scale = kScale}));
    // getWidth does not include the scale, hence the factor: a badge 40 wide starts at 14 and
    // covers 28, so the number starts at 42.
    place(CharMapLabel::create(std::to_string(card->card_level), format("detail/number%d_2.png", quality), kDigit),
          {.at = levelBadge->getPosition() + Vec2{levelBadge->getWidth() * kScale, 0},
           .anchor = Anchor::Left,
           .scale = kScale});
}

void RoleWidget::addValue(const char* picture, float x, int value)
{
    constexpr float kY = 17;
    detail(place(Sprite::create(picture), {.at = {x, kY}, .order = kValueOrder}));
    // The digits start 22 to the right of the picture's position: 52 for attack, 212 for defence.
    detail(place(CharMapLabel::create(std::to_string(value),
                                      format("detail/number%d.png", shownQuality(card->card_quality)), kDigit),
                 {.at = {x + 22, kY}, .anchor = Anchor::Left, .order = kValueOrder, .scale = 0.8f}));
}
