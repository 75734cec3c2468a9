#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Viewport;

/// A node that can take touches inside its content size. It anchors at its centre and starts with touch disabled.
class Widget : public Node {
public:
    static Widget* create() { return engine::create<Widget>(); }

    /// The least room of a widget that can be tapped although it shows no picture: about a fingertip.
    static constexpr float kFingerWidth = 88;

    Widget();

    bool isTouchEnabled() const { return touchEnabled; }
    void setTouchEnabled(bool value);
    /// A disabled widget takes nothing, and neither do the widgets inside it.
    bool isEnabled() const { return enabled; }
    void setEnabled(bool value) { enabled = value; }
    void setSwallowsTouches(bool value);

    /// Enables touch and sets the widget's one handler: for every phase, or only for a release on the widget.
    /// Either takes a lambda or {this, &Screen::touchEvent}.
    void onTouch(Callback<Widget*, TouchPhase> handler);
    void onTap(Callback<Widget*> handler);
    /// The touch that is on the widget, or last was.
    const Touch& getTouch() const { return touch; }

    void onExit() override;

protected:
    /// At least a fingertip in both directions.
    static Size fingerRoom(Size size);
    /// For a widget whose size depends on whether it takes touches.
    virtual void touchEnabledChanged() {}
    /// Whether a finger is on the widget, and lifting it now would be a tap.
    bool isPressed() const { return pressed; }
    /// The widget's own reaction to a phase, before its handler's.
    virtual void react(TouchPhase /*phase*/) {}
    /// Draws a node that is a piece of the widget's own looks, not a child, faded and tinted with the widget.
    void drawPiece(Node& piece, Renderer& renderer, const Affine& toWorld) const;

    std::shared_ptr<TouchListener> getOwnTouchListener() override;

private:
    TouchListener& ownListener();
    bool isReachableAt(Vec2 world);
    bool beginTouch(const Touch& finger);
    void moveTouch(const Touch& finger);
    void endTouch(const Touch& finger, bool lifted);
    Viewport* chooseViewport() const;
    void letGoOfViewports();
    void report(TouchPhase phase);

    std::shared_ptr<TouchListener> listener;
    Callback<Widget*, TouchPhase> touchHandler;
    Touch touch;
    /// While a finger is down: the viewports that its drag could move, the nearest first, and the one that it does.
    std::vector<Viewport*> heldViewports;
    Viewport* draggedViewport = nullptr;
    bool touchEnabled = false;
    bool enabled = true;
    bool pressed = false;
};

} // namespace engine
