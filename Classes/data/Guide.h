// The tutorial's script: guides, each a run of steps that drive the screens through notifications.
#pragma once

#include "Classes/data/BaseModel.h"

#include <string>

class Step : public BaseModel {
public:
    /// Where the arrow points.
    enum class Direction { None = 0, Down = 1, Left = 2, Up = 3, Right = 4 };

    void loadFromValue(const engine::Json& json) override;

    int index = 0;        ///< 0 makes the guide character slide in; it does not order the steps
    std::string posReq;   ///< asks a screen for the target's rectangle; empty for a step without a target
    std::string posRes;   ///< the screen's answer
    std::string exec;     ///< performs the target's action
    std::string precheck; ///< posted when the step loads
    std::string sufcheck; ///< posted after exec
    Direction direction = Direction::None;
    std::string text;
    std::string delay; ///< seconds before the step loads
};

class Guide : public BaseModel {
public:
    void loadFromValue(const engine::Json& json) override;

    std::string name; ///< also the notification that starts it
    std::string type;
    std::string value;
    std::string nextGuide; ///< becomes pending when this one ends
    engine::Vector<Step> steps;
};
