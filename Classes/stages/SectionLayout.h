// One section's tile on the campaign map. The picture of the section in progress pans to and fro.
#pragma once

#include "Classes/data/StageRecords.h"
#include "engine/ui/Layout.h"

#include <cstdint>

class SectionLayout : public engine::Layout {
public:
    /// The frame designs, numbered from 1, repeat after this many sections.
    static constexpr int kDesigns = 7;
    static engine::Size sizeOfDesign(int design);
    /// The design that a section's id gives, 1 to kDesigns for every id the server may send, 0 and below included.
    static constexpr int designOf(int sheetId)
    {
        const std::int64_t place = (std::int64_t{sheetId} - 1) % kDesigns;
        return static_cast<int>(place < 0 ? place + kDesigns : place) + 1;
    }

    static SectionLayout* create(Section* section) { return engine::create<SectionLayout>(section); }
    void init(Section* shown);
    void onEnter() override;

private:
    int design() const { return designOf(section->sheet_id); }
    void show();
    void pan(engine::Node& picture) const;

    engine::Ref<Section> section;
};
