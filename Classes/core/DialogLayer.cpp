/*
 * Shows a message with one or two buttons and reports the tap. init stores the text, the delegate
 * and the type, and has to run before the dialog enters the stage, since onEnter builds the panel
 * and buttons from them. A tap passes the button's tag to the delegate and then removes the
 * dialog. While the dialog is open it holds on to a delegate that is an engine object, and onExit
 * lets it go.
 */
#include "Classes/core/DialogLayer.h"

#include "Classes/core/Dimmer.h"
#include "Classes/core/Fonts.h"
#include "Classes/widgets/PageFrame.h"
#include "engine/Engine.h"

using namespace engine;

void DialogLayer::init(std::string text, DialogButtonDelegate* delegate, DialogType type)
{
    this->text = std::move(text);
    this->delegate = delegate;
    this->type = type;
    // Casts across from the interface to the engine's Object. The result is null for a delegate
    // that is no Object; such a delegate is not kept and must outlive the dialog by other means.
    keptDelegate = dynamic_cast<Object*>(delegate);
}

void DialogLayer::onEnter()
{
    Layer::onEnter();
    shieldTouches();
    addChild(createDimmer());
    buildPanel();
    buildButtons();
}

void DialogLayer::onExit()
{
    Layer::onExit();

    // Let go now, or a dialog inside its own delegate would keep both alive for ever.
    if (keptDelegate) {
        // The dialog can be removed from inside the delegate's own DialogButtonClicked, so the
        // delegate has to survive until that call has returned.
        keptDelegate->keepForFrame();
        keptDelegate = nullptr;
        delegate = nullptr;
    }
}

void DialogLayer::changeNpc(std::string_view picture)
{
    // buildPanel creates the picture, so a change takes effect only once the dialog has entered
    // the stage.
    if (npc)
        npc->setPicture(picture);
}

void DialogLayer::buildPanel()
{
    constexpr float kPanelBottom = 136;
    constexpr float kNpcX = 70;
    constexpr Vec2 kMessageAt{186, 150};
    constexpr Size kMessageBox{400, 140};

    auto* panel = page::addGround(*this, "talk/bg.png", page::kCreamShade,
                                  {.at = {windowSize().width / 2, kPanelBottom}, .anchor = Anchor::Bottom});
    npc = panel->place(Sprite::create("talk/npc.png"), {.at = {kNpcX, panel->getHeight() / 2}});
    panel->place(Label::create(text, font::trebuchet(24, kBlack, kMessageBox)),
                 {.at = kMessageAt, .anchor = Anchor::TopLeft});
}

void DialogLayer::buildButtons()
{
    constexpr float kSecondX = 458;
    const float middle = windowSize().width / 2;
    // A lone button is centred; beside a second one it moves 20 to the left, to 300 in a window
    // 640 wide.
    const float firstX = type == DialogType::OneButton ? middle : middle - 20;

    // Signing in again carries the confirm tag and reconnecting the cancel tag. BaseLayer's
    // timeout handling relies on this: confirm logs out, the other button signs in with the known
    // account.
    if (type == DialogType::Reconnect) {
        firstButton = addButton({"talk/relogin1.png", "talk/relogin2.png", "重新登录"}, firstX,
                                DialogButtonDelegate::kConfirmButton);
        secondButton = addButton({"talk/reconnect1.png", "talk/reconnect2.png", "重新连接"}, kSecondX,
                                 DialogButtonDelegate::kCancelButton);
        return;
    }
    firstButton = addButton({"talk/qd01.png", "talk/qd02.png", "确定"}, firstX, DialogButtonDelegate::kConfirmButton);
    if (type == DialogType::TwoButtons)
        secondButton =
            addButton({"talk/sl01.png", "talk/sl02.png", "算了"}, kSecondX, DialogButtonDelegate::kCancelButton);
}

Button* DialogLayer::addButton(const ButtonPictures& pictures, float x, int tag)
{
    constexpr float kButtonY = 184;

    // Large enough to read at the button's scale.
    ButtonPictures face = pictures;
    face.wordsSize = 32;
    auto* button = page::placeButton(*this, face, {.at = {x, kButtonY}, .tag = tag, .scale = 0.8f});
    button->onTap({this, &DialogLayer::touchEvent});
    return button;
}

void DialogLayer::touchEvent(Widget* sender)
{
    if (!sender)
        return;
    // Without a delegate a button only closes the dialog, which would otherwise block the game for good.
    if (delegate)
        delegate->DialogButtonClicked(sender->getTag(), getTag());
    // Comes after the delegate's call, because leaving the stage runs onExit, which clears the
    // delegate.
    removeFromParent();
}
