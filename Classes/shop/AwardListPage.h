// The base of the two pages that list awards, one row each.
#pragma once

#include "Classes/shop/ActivityPage.h"

class AwardListPage : public ActivityPage {
protected:
    static constexpr float kRowMargin = 16;

    /// Rebuilds the rows from the store.
    void show();
    virtual void addRows() = 0;

    /// Null until the first list has arrived.
    engine::ListView* list = nullptr;
};
