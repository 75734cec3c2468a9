// The small picture of a shirt or shorts card or, without a card, an empty slot for one.
#pragma once

#include "Classes/data/ClothesCard.h"
#include "Classes/select/EquipmentWidget.h"

class SelectClothesWidget : public EquipmentWidget {
public:
    using Record = ClothesCard;

    static SelectClothesWidget* create(ClothesCard* card) { return engine::create<SelectClothesWidget>(card); }

    /// Null for an empty slot.
    ClothesCard* getData() const { return getUserObject<ClothesCard>(); }
    /// Which outline an empty slot shows.
    void setType(CardKind kind) { slotKind = kind; }
    /// Whether a card that somebody wears is marked.
    void setShowOnStatus(bool shown);

private:
    void showFrame() override;
    void show() override;
    void showCard(const ClothesCard& card);
    void showEmptySlot();

    std::optional<CardKind> slotKind;
    bool showOnStatus = true;
    engine::Sprite* onMark = nullptr;
};
