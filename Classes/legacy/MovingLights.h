// The two streaks of light that rush down the screen behind a skill. They belong to the screen.
#pragma once

#include "engine/scene/Sprite.h"

class MovingLights {
public:
    /// `timeScale` stretches all runs but the first streak's upright ones, so that those are out of step.
    explicit MovingLights(float timeScale) : timeScale(timeScale) {}

    /// Puts the backdrop on the focus layer, and starts the streaks on the screen.
    void loadMovingLight1(engine::Node& screen, engine::Node& focusLayer, int order);
    /// Tilts the streaks, and runs them down to the right.
    void rotateMovingLight();
    /// Takes the tilt back; the streaks run on.
    void resetMovingLight();
    void removeMovingLight();

private:
    float timeScale;
    /// Both or, without their picture, none.
    std::vector<engine::Sprite*> streaks;
};
