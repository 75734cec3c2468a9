// The selection list of player cards.
#pragma once

#include "Classes/select/SelectList.h"
#include "Classes/select/SelectRoleWidget.h"

// The template casts the records to SelectRoleWidget::Record, which is RoleCard.
class SelectRoleLayout : public SelectLayoutOf<SelectRoleWidget> {};

class SelectRoleList : public SelectList {
public:
    static SelectRoleList* create(SelectSections sections, bool multiSelect, bool focusable)
    {
        return engine::create<SelectRoleList>(std::move(sections), multiSelect, focusable);
    }

    SelectRoleList();
    void onEnter() override;

private:
    // SelectList::onEnter calls this once for each key; the section type named here decides which
    // cells the list shows.
    SelectLayout* buildLayout(const std::string& key, const engine::Vector<BaseModel>& shown) override
    {
        return buildSection<SelectRoleLayout>(key, shown);
    }
};
