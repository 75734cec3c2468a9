// The list through which the player picks cards, clothes, shoes and items: one titled section for each key of a map.
// It builds its sections when it enters the stage, so a screen adds the list first and sets the delegate afterwards.
#pragma once

#include "Classes/data/RecordList.h"
#include "Classes/select/SelectLayout.h"
#include "engine/ui/ListView.h"

struct GameState;

/// Records under their section keys. It is made from such a map of any type of record.
struct SelectSections : std::map<std::string, engine::Vector<BaseModel>> {
    SelectSections() = default;
    template <class T>
    SelectSections(const std::map<std::string, engine::Vector<T>>& groups)
    {
        for (const auto& [key, list] : groups)
            records::append((*this)[key], list);
    }
};

class SelectList : public engine::ListView {
public:
    /// With `multiSelect`, taps toggle check marks. With `focusable`, the cell tapped last shows a frame.
    void init(SelectSections sections, bool multiSelect, bool focusable);
    void onEnter() override;

    /// Reaches the sections that the list has now.
    void setDelegate(SelectLayoutTouchDelegate* delegate);
    /// A list without records puts a help text on its parent. This moves it, before the list enters the stage.
    void setHelpBelowTop(float distance) { help.belowTop = distance; }

    /// The checked records, in display order.
    template <class T = BaseModel>
    engine::Vector<T> getSelections() const
    {
        engine::Vector<T> checked;
        for (const SelectLayout* section : getChildrenOf<SelectLayout>())
            records::append(checked, records::castAll<T>(section->getSelections()));
        return checked;
    }
    /// Scrolls the record's cell into view and gives its place in the list's parent; empty when there is no such cell.
    engine::Rect getWorldRect(int id);
    /// The same for a cell of this list. An id would not do: a shirt and shorts may have the same one.
    engine::Rect getWorldRect(const SelectWidget& cell);
    /// Acts as a tap on the record's cell; false when there is none.
    bool selectItemBy(int id);

protected:
    struct Help {
        const char* text = "";
        float belowTop = 0; ///< from the top of the window to the top of the text
        float height = 260;
    };

    explicit SelectList(Help help) : help(help) {}

    virtual SelectLayout* buildLayout(const std::string& key, const engine::Vector<BaseModel>& shown) = 0;
    template <class Section>
    SelectLayout* buildSection(const std::string& key, const engine::Vector<BaseModel>& shown) const
    {
        SelectLayout* section = engine::create<Section>(key, shown, focusable);
        section->showCheckAll(multiSelect);
        return section;
    }

    /// Lets the tutorial point at and tap the cell of `targetId`, which is read anew each time.
    /// The hook's names are the stem, then "Req", "Res" or nothing, then the number unless that is 1.
    void hookCell(const std::string& stem, int number, std::function<int()> targetId);
    /// The same for the cards that the store has chosen for the tutorial, numbered from 1.
    void hookGuideCards(const std::string& stem, std::initializer_list<int GameState::*> ids);

private:
    void showHelp();
    engine::Rect bringIntoView(const engine::Node& section, engine::Rect rect);
    float scrollIntoView(float y);

    SelectSections dataMap;
    Help help;
    bool multiSelect = true;
    bool focusable = true;
};
