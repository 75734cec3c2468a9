#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ScrollView;
class Viewport;

/// A node that can take touches inside its content size. It anchors at its centre and starts with touch disabled.
class Widget : public Node {
public:
    static Widget* create() { return engine::create<Widget>(); }

    /// The least room of a widget that can be tapped although it shows no picture: about a fingertip.
    static constexpr float kFingerWidth = 88;

    Widget();
    ~Widget() override;

    bool isTouchEnabled() const { return touchEnabled; }
    void setTouchEnabled(bool value);
    /// A disabled widget takes nothing, and neither do the widgets inside it.
    bool isEnabled() const { return enabled; }
    void setEnabled(bool value) { enabled = value; }
    bool letsTouchesIn(Vec2 world) const override;
    void setSwallowsTouches(bool value);

    /// Enables touch and sets the widget's one handler: for every phase, or only for a release on the widget.
    /// Either takes a lambda or {this, &Screen::touchEvent}.
    void onTouch(Callback<Widget*, TouchPhase> handler);
    void onTap(Callback<Widget*> handler);
    /// The touch that is on the widget, or last was.
    const Touch& getTouch() const { return touch; }

    /// Puts off building what the widget shows until a scrolling view around it brings it near the screen, so that a
    /// list of thousands builds a screenful of them. The widget must have its size, which building keeps. With
    /// `forget`, what was built is removed again once the widget is scrolled far away, its actions with it, and
    /// `forget` lets go of what pointed into it; it is built again when it comes back. Outside a scrolling view it is
    /// built on entering the stage.
    void buildWhenSeen(Callback<> build, Callback<> forget = {});
    /// Builds at once what is put off, for a caller that needs the parts; nothing when they are there.
    void buildNow();
    bool isBuilt() const;

    void onEnter() override;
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
    friend class ScrollView;
    struct Deferred {
        Callback<> build;
        Callback<> forget;
        bool built = false;
        /// The scrolling view that tells the widget when to build and when to forget, and the widget's place in its
        /// list; whether it is in its list of those that have something to forget.
        ScrollView* watcher = nullptr;
        std::size_t slot = 0;
        bool live = false;
    };

    void startWatching();
    /// Removes what was built, for a widget that can build it again.
    void unbuild();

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
    std::unique_ptr<Deferred> deferred;
    bool touchEnabled = false;
    bool enabled = true;
    bool pressed = false;
};

} // namespace engine
