// The small picture of something in the bag: a Props, a Formula, a Formula2 or a BoxItem.
#pragma once

#include "Classes/select/PickerWidget.h"

class SelectItemWidget : public PickerWidget {
public:
    using Record = BaseModel;

    static SelectItemWidget* create(BaseModel* record) { return engine::create<SelectItemWidget>(record); }

    void onEnter() override;
    /// Items are picked one at a time.
    void setChecked(bool) override {}

    BaseModel* getData() const { return getUserObject<BaseModel>(); }

private:
    void show();
};
