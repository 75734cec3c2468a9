// The square icon of a reward item or of another player's face. The caller fills it through the setters.
#pragma once

#include "engine/scene/Label.h"
#include "engine/ui/ImageView.h"

class BaseIcon : public engine::ImageView {
public:
    static BaseIcon* create() { return engine::create<BaseIcon>(); }

    void init();

    /// Anything but 1 to 4 is ignored.
    void setQuality(int value);
    int getQuality() const { return quality; }
    /// Adds a row of stars; it never removes any.
    void setStar(int count);
    void setCount(int count);
    /// A picture that is missing, or null, changes nothing.
    void setIcon(std::string_view path);
    void setIconBySprite(const engine::Sprite* sprite);
    void setLevel(int value);
    void setRoleLevel(int value);

    void setName(std::string name);
    std::string getName() const override { return nameLabel ? nameLabel->getText() : std::string(); }
    void setNameColor(engine::Color value);
    void setShowNameBg(bool shown) { nameBg->setVisible(shown); }
    /// Moves the plate and the name.
    void moveNameBgBy(engine::Vec2 offset);

private:
    engine::Label* nameLabel = nullptr;
    engine::Sprite* countBg = nullptr;
    engine::Label* countLabel = nullptr;
    engine::Sprite* iconSprite = nullptr;
    int quality = 0;
    int level = 0;
    int roleLevel = 0;
    engine::Label* levelLabel = nullptr;
    engine::Sprite* nameBg = nullptr;
    engine::BitmapLabel* roleLevelLabel = nullptr;
};
