// The selection list of shirt and shorts cards, which may stand side by side.
#pragma once

#include "Classes/select/SelectClothesWidget.h"
#include "Classes/select/SelectList.h"

class SelectClothesLayout : public SelectLayoutOf<SelectClothesWidget> {};

class SelectClothesList : public SelectList {
public:
    static SelectClothesList* create(SelectSections sections, bool multiSelect, bool focusable)
    {
        return engine::create<SelectClothesList>(std::move(sections), multiSelect, focusable);
    }

    SelectClothesList();
    void onEnter() override;

private:
    SelectLayout* buildLayout(const std::string& key, const engine::Vector<BaseModel>& shown) override
    {
        return buildSection<SelectClothesLayout>(key, shown);
    }
};
