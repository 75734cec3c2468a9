// The selection list of formulas, materials and boxes. They are picked one at a time, and show the focus.
#pragma once

#include "Classes/select/SelectItemWidget.h"
#include "Classes/select/SelectList.h"

class SelectItemLayout : public SelectLayoutOf<SelectItemWidget> {};

class SelectItemList : public SelectList {
public:
    static SelectItemList* create(SelectSections sections)
    {
        return engine::create<SelectItemList>(std::move(sections), false, true);
    }

    SelectItemList();

private:
    SelectLayout* buildLayout(const std::string& key, const engine::Vector<BaseModel>& shown) override
    {
        return buildSection<SelectItemLayout>(key, shown);
    }
};
