#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

/// Where a list puts its items across its direction.
enum class Gravity { Start, Centre, End };

/// A scroll view that lines its items up, each in the room it is drawn in, scaled or not. It lays out before the next
/// timer, touch or draw.
class ListView : public ScrollView {
public:
    static ListView* create(Size size = {}, Direction direction = Direction::Vertical);

    void addItem(Widget* item);
    void removeItem(int index);
    void removeAllItems();
    const Vector<Widget>& getItems() const { return items; }
    /// Null for a bad index.
    Widget* getItem(int index) const;

    void setItemMargin(float value);
    /// At first Start (left) in a vertical list, Centre in a horizontal.
    void setItemGravity(Gravity value);
    /// Lays out at once, for a caller that needs positions or the container's size.
    void layOut();

    void removeAllChildren() override { removeAllItems(); }
    void onEnter() override;

protected:
    void onReshaped() override { layOutSoon(); }
    void finishLayout() override;
    void onContentRemoved(Node& child) override;

private:
    void layOutSoon();
    void fitContainerTo(float length);

    Vector<Widget> items;
    std::optional<Gravity> itemGravity;
    /// Where the list stood when it was emptied.
    std::optional<float> offsetToRestore;
    float itemMargin = 0;
    bool needsLayout = false;
};

} // namespace engine
