// The game's one modal question: a talk panel with a message and one or two buttons.
// The opener adds it to the running scene: overlay::show(DialogLayer::create(text, this, DialogType::TwoButtons)).
#pragma once

#include "Classes/core/DialogButtonDelegate.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"

struct ButtonPictures;

enum class DialogType { OneButton, TwoButtons, Reconnect };

class DialogLayer : public engine::Layer {
public:
    /// A delegate that is a counted object stays alive for as long as the dialog is open.
    static DialogLayer* create(std::string text, DialogButtonDelegate* delegate, DialogType type)
    {
        return engine::create<DialogLayer>(std::move(text), delegate, type);
    }

    void init(std::string text, DialogButtonDelegate* delegate, DialogType type);
    void onEnter() override;
    void onExit() override;

    /// Acts only once the dialog is on stage.
    void changeNpc(std::string_view picture);

private:
    void buildPanel();
    void buildButtons();
    engine::Button* addButton(const ButtonPictures& pictures, float x, int tag);
    void touchEvent(engine::Widget* sender);

    DialogButtonDelegate* delegate = nullptr;
    engine::Ref<engine::Object> keptDelegate;
    DialogType type = DialogType::OneButton;
    std::string text;
    engine::Button* firstButton = nullptr;
    engine::Button* secondButton = nullptr;
    engine::Sprite* npc = nullptr;
};
