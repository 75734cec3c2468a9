// One section of a selection list: a title bar with a check-all box, above a grid of cells, four to a row.
#pragma once

#include "Classes/select/SelectLayoutTouchDelegate.h"
#include "Classes/select/SelectWidget.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Layout.h"

class SelectLayout : public engine::Layout {
public:
    /// The key's first byte only orders the sections; the rest is the title. A section without records stays empty.
    void init(std::string key, engine::Vector<BaseModel> shown, bool showsFocus);
    void onEnter() override;

    void setDelegate(SelectLayoutTouchDelegate* delegate) { touchDelegate = delegate; }
    /// The switch for multiple selection: with the box shown, a tap toggles a cell's check mark.
    void showCheckAll(bool shown);
    void focusNone();

    /// The records of the checked cells.
    engine::Vector<BaseModel> getSelections() const;
    // A card is found by its `id`, and shoes by their `shoes_id`.
    /// The record's cell in the section's coordinates; empty when there is none.
    engine::Rect getWorldRect(int id) const;
    /// Acts as a tap on the record's cell; false when there is none.
    bool selectItemBy(int id);

protected:
    virtual SelectWidget* buildWidget(BaseModel* record) = 0;

private:
    void buildCells(float topRowY);
    void buildTitleBar(float gridHeight);
    SelectWidget* findCell(int id) const;
    void touchEvent(SelectWidget* tapped);
    void selectedEvent(engine::CheckBox* box, bool checked);

    std::vector<SelectWidget*> cells;
    bool checkAllShown = true;
    bool focusable = true;
    engine::CheckBox* checkAllBox = nullptr;
    std::string sectionKey;
    engine::Vector<BaseModel> records;
    SelectLayoutTouchDelegate* touchDelegate = nullptr;
};

/// A section of one kind of cell. A record that is not a `Cell::Record` reaches the cell as null.
template <class Cell>
class SelectLayoutOf : public SelectLayout {
protected:
    SelectWidget* buildWidget(BaseModel* record) override
    {
        return Cell::create(engine::as<typename Cell::Record>(record));
    }
};
