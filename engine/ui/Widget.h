#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Where a list puts a row across its direction.
enum class Gravity { Start, Centre, End };

/// A node that can take touches inside its content size. It anchors at its centre and starts with touch disabled.
class Widget : public Node {
public:
    static Widget* create() { return engine::create<Widget>(); }

    Widget();

    bool isTouchEnabled() const;
    void setTouchEnabled(bool value);
    /// A disabled widget takes nothing, and neither do the widgets inside it.
    bool isEnabled() const;
    void setEnabled(bool value);
    void setSwallowsTouches(bool value);

    /// Enables touch and sets the widget's one handler: for every phase, or only for a release on the widget.
    /// Either takes a lambda or {this, &Screen::touchEvent}.
    void onTouch(Callback<Widget*, TouchPhase> handler);
    void onTap(Callback<Widget*> handler);
    /// The touch that is on the widget, or last was.
    const Touch& getTouch() const;

    /// Overrides the gravity of the list that the widget is a row of.
    void setGravity(Gravity value);
};

} // namespace engine
