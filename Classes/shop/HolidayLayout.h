// The festival page. It is a display only: its contents are fixed, and its buttons do nothing.
#pragma once

#include "Classes/shop/ActivityPage.h"

class HolidayLayout : public ActivityPage {
public:
    static HolidayLayout* create() { return engine::create<HolidayLayout>(); }

    void onEnter() override;

private:
    void show();
};
