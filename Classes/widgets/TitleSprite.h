// The strip at the top of a full-screen page: the page's title picture, and a button that removes the strip's parent.
#pragma once

#include "engine/ui/Button.h"

class TitleSprite : public engine::Sprite {
public:
    static TitleSprite* create(std::string titlePicture)
    {
        return engine::create<TitleSprite>(std::move(titlePicture));
    }

    bool init(std::string picture);
    void onEnter() override;

    /// In the coordinates of the strip's parent; empty until the strip has entered the stage.
    engine::Rect getCloseWorldRect() const;

private:
    void touchEvent() { getParent()->removeFromParent(); }

    std::string titlePicture;
    engine::Button* closeButton = nullptr;
};
