/*
 * Fills the album's cells in two stages: the frame as soon as a cell enters, the pictures and name
 * through buildWhenSeen. Each onEnter reads the cell's record, which must therefore be set by then
 * and stay alive until the deferred part has run, since the callbacks hold a reference to it.
 */
#include "Classes/select/AlbumWidgets.h"

#include "Classes/data/DataCenter.h"
#include "Classes/data/Quality.h"

using namespace engine;

void AlbumWidget::shade(Sprite* picture)
{
    constexpr Color kShade{150, 150, 150};
    setColor(kShade);
    if (picture) {
        // The colour must cascade for the overlay, a child of the picture, to darken too.
        picture->setCascadeColor(true);
        picture->setColor(kShade);
    }
}

void SelectWidget_roleAlbum::onEnter()
{
    AlbumWidget::onEnter();
    const AlbumRole& entry = *getData();
    setQualityFrame(entry.card_quality);
    buildWhenSeen([this, &entry] {
        addPlayerBackground(entry.card_quality);
        Sprite* portrait = addPortrait(entry.card_ico);
        addEntryName(entry.card_name);
        // Ownership is looked up when the cell is built, not when it enters.
        if (!DataCenter::getInstance()->hasRoleCard(entry.card_id))
            shade(portrait);
    });
}

void SelectWidget_clothesAlbum::onEnter()
{
    AlbumWidget::onEnter();
    const AlbumClothes& entry = *getData();
    const CardKind kind{entry.type};
    setQualityFrame(entry.quality);
    buildWhenSeen([this, &entry, kind] {
        addItemBackground(entry.quality);
        // A kind other than shirt or shorts gets no picture, and shade then darkens the frame
        // alone.
        Sprite* picture = kind == CardKind::Shirt || kind == CardKind::Shorts ? addClothes(kind, entry.pic) : nullptr;
        addEntryName(entry.name);
        if (!DataCenter::getInstance()->hasClothesCard(entry.card_id))
            shade(picture);
    });
}

void SelectWidget_shoesAlbum::onEnter()
{
    AlbumWidget::onEnter();
    const Shoes& entry = *getData();
    // Shoes carry a grade, which is converted once for both the frame and the background.
    const int tier = quality::ofShoeGrade(entry.grade);
    setQualityFrame(tier);
    buildWhenSeen([this, &entry, tier] {
        addItemBackground(tier);
        addShoes(entry);
        addEntryName(entry.name);
        if (entry.count != 0)
            addCountBadge(entry.count);
    });
}
