// The selection list of shoes.
#pragma once

#include "Classes/select/SelectList.h"
#include "Classes/select/SelectShoesWidget.h"

// A record that is not a Shoes becomes null in the template's cast, and the cell then draws an
// empty slot.
class SelectShoesLayout : public SelectLayoutOf<SelectShoesWidget> {};

class SelectShoesList : public SelectList {
public:
    static SelectShoesList* create(SelectSections sections, bool multiSelect, bool focusable)
    {
        return engine::create<SelectShoesList>(std::move(sections), multiSelect, focusable);
    }

    SelectShoesList();
    void onEnter() override;

private:
    // Runs from SelectList::onEnter, since the sections are made there and not in init.
    SelectLayout* buildLayout(const std::string& key, const engine::Vector<BaseModel>& shown) override
    {
        return buildSection<SelectShoesLayout>(key, shown);
    }
};
