// The question that the back key asks, and the way out of the game.
#pragma once

#include "Classes/core/DialogLayer.h"

class ExitPrompt {
public:
    /// Closes the prompt if it is open, and returns null. Otherwise opens it; confirming it quits the game.
    static DialogLayer* toggle(std::string question = "现在退出游戏？");

    /// Ends the analytics session and then the engine.
    static void quitGame();
};
