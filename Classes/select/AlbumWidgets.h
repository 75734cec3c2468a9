// The album's cells. An entry that the player lacks is shaded; shoes show how many pairs he has instead.
#pragma once

#include "Classes/data/AlbumRecords.h"
#include "Classes/data/Shoes.h"
#include "Classes/select/SelectWidget.h"

class AlbumWidget : public SelectWidget {
protected:
    void setQualityFrame(int quality) { setPicture(icon::plainFramePicture(quality)); }
    void addEntryName(std::string name) { addName(std::move(name), 26); }
    /// Shades the frame, and the picture with its overlay.
    void shade(engine::Sprite* picture);
};

class SelectWidget_roleAlbum : public AlbumWidget {
public:
    using Record = AlbumRole;

    static SelectWidget_roleAlbum* create(AlbumRole* entry) { return engine::create<SelectWidget_roleAlbum>(entry); }

    void onEnter() override;
    AlbumRole* getData() const { return getUserObject<AlbumRole>(); }
};

class SelectWidget_clothesAlbum : public AlbumWidget {
public:
    using Record = AlbumClothes;

    static SelectWidget_clothesAlbum* create(AlbumClothes* entry)
    {
        return engine::create<SelectWidget_clothesAlbum>(entry);
    }

    void onEnter() override;
    AlbumClothes* getData() const { return getUserObject<AlbumClothes>(); }
};

class SelectWidget_shoesAlbum : public AlbumWidget {
public:
    using Record = Shoes;

    static SelectWidget_shoesAlbum* create(Shoes* entry) { return engine::create<SelectWidget_shoesAlbum>(entry); }

    void onEnter() override;
    Shoes* getData() const { return getUserObject<Shoes>(); }
};
