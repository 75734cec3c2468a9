// The team board of the home screen: the totals above one or two rows of positions. A tap opens the team screen there.
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

class FormationSprite : public engine::Sprite {
public:
    static FormationSprite* create() { return engine::create<FormationSprite>(); }

    bool init();
    void onEnter() override;

    void refresh();

private:
    void addSlot(int index, engine::Vec2 at);
    void cardRefresh(engine::Object* changed);
    void delayRefresh();
    void touchEvent(engine::Widget* slot);

    engine::Widget* firstEmptySlot() const;
    void emptyPos();

    bool twoRows = false;
    /// What "oneRoleChange" carried last, until the delayed refresh looks at it.
    engine::Ref<engine::Object> keptCard;
};
