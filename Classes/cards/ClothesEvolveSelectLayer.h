// Picks a shirt or shorts card for a star upgrade or for compounding. Every tap writes to the opener's int at once;
// only confirming posts the kind's notification.
#pragma once

#include "Classes/cards/MaterialPicker.h"

class ClothesEvolveSelectLayer : public MaterialPicker {
public:
    /// A ShirtEvolveSelectLayer or a ShortEvolveSelectLayer.
    static ClothesEvolveSelectLayer* create(CardKind kind, const SelectSections& titled, int* result);
    static const char* notificationOf(CardKind kind);

private:
    void handOver(int id) override;
};

class ShirtEvolveSelectLayer : public ClothesEvolveSelectLayer {
public:
    static ShirtEvolveSelectLayer* create(const SelectSections& titled, int* result)
    {
        return engine::create<ShirtEvolveSelectLayer>(CardKind::Shirt, titled, result);
    }
};

class ShortEvolveSelectLayer : public ClothesEvolveSelectLayer {
public:
    static ShortEvolveSelectLayer* create(const SelectSections& titled, int* result)
    {
        return engine::create<ShortEvolveSelectLayer>(CardKind::Shorts, titled, result);
    }
};
