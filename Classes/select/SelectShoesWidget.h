// The small picture of a kind of shoes with the number of pairs or, without a record, an empty slot for a pair.
#pragma once

#include "Classes/data/Shoes.h"
#include "Classes/select/EquipmentWidget.h"

class SelectShoesWidget : public EquipmentWidget {
public:
    using Record = Shoes;

    static SelectShoesWidget* create(Shoes* shoes) { return engine::create<SelectShoesWidget>(shoes); }

    /// Null for an empty slot.
    Shoes* getData() const { return getUserObject<Shoes>(); }
    void setShowCount(bool shown);

private:
    void showFrame() override;
    void show() override;
    void showShoes(const Shoes& shoes);
    void showEmptySlot();

    bool showCount = true;
    engine::Sprite* countBadge = nullptr;
};
