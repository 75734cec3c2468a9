// One section's tile on the campaign map. The picture of the section in progress pans to and fro.
#pragma once

#include "Classes/data/StageRecords.h"
#include "engine/ui/Layout.h"

class SectionLayout : public engine::Layout {
public:
    /// The frame designs, numbered from 1, repeat after this many sections.
    static constexpr int kDesigns = 7;
    static engine::Size sizeOfDesign(int design);

    static SectionLayout* create(Section* section) { return engine::create<SectionLayout>(section); }
    void init(Section* shown);
    void onEnter() override;

private:
    int design() const { return (section->sheet_id - 1) % kDesigns + 1; }
    void show();
    void pan(engine::Node& picture) const;

    engine::Ref<Section> section;
};
