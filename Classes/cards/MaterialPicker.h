// A page on which the player picks one card out of those that the screen beneath has prepared.
#pragma once

#include "Classes/data/Card.h"
#include "Classes/select/SelectList.h"
#include "engine/scene/Layer.h"

class MaterialPicker : public engine::Layer, public SelectLayoutTouchDelegate {
public:
    /// The keys are the sections' whole titles. Each tap writes its card's id to `result`, which must outlive the
    /// picker.
    void init(CardKind listed, const SelectSections& titled, int* result);
    void onEnter() override;
    void itemTouchEvent(SelectWidget* cell) override;

protected:
    /// The player has confirmed; the picker closes next.
    virtual void handOver(int id) = 0;

    CardKind kind = CardKind::Role;

private:
    void confirm();

    SelectSections sections;
    int* chosenId = nullptr;
};
