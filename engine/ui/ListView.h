#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

/// A scroll view that lines its items up. It lays out before the next timer, touch or draw.
class ListView : public ScrollView {
public:
    static ListView* create(Size size = {}, Direction direction = Direction::Vertical);

    ListView();

    void addItem(Widget* item);
    void insertItem(Widget* item, int index);
    void removeItem(int index);
    void removeAllItems();
    const Vector<Widget>& getItems() const;
    /// Null for a bad index.
    Widget* getItem(int index) const;

    void setItemMargin(float value);
    /// For items that name no gravity of their own. At first Start (left) in a vertical list, Centre in a horizontal.
    void setItemGravity(Gravity value);
    /// Lays out at once, for a caller that needs positions or the container's size.
    void layOut();
};

} // namespace engine
