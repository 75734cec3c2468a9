// The album's three lists. Each is its sister picker, help text and tutorial hooks included, with the album's cells.
#pragma once

#include "Classes/select/AlbumWidgets.h"
#include "Classes/select/SelectClothesList.h"
#include "Classes/select/SelectRoleList.h"
#include "Classes/select/SelectShoesList.h"

// Turns a picker list into an album list by overriding the one step that builds a section, so that
// its cells come from Section. Self is the finished class, which lets create return that type and
// hide the sister's own create. The two flags turn multiple selection off and the focus on.
template <class Self, class Sister, class Section>
class AlbumList : public Sister {
public:
    static Self* create(SelectSections sections) { return engine::create<Self>(std::move(sections), false, true); }

private:
    SelectLayout* buildLayout(const std::string& key, const engine::Vector<BaseModel>& shown) override
    {
        // The base depends on a template parameter, so the call needs both this and the template
        // keyword to compile.
        return this->template buildSection<Section>(key, shown);
    }
};

// The sections differ only in the cell class that they are given.
class SelectRoleLayout_album : public SelectLayoutOf<SelectWidget_roleAlbum> {};
class SelectClothesLayout_album : public SelectLayoutOf<SelectWidget_clothesAlbum> {};
class SelectShoesLayout_album : public SelectLayoutOf<SelectWidget_shoesAlbum> {};

class SelectRoleList_album : public AlbumList<SelectRoleList_album, SelectRoleList, SelectRoleLayout_album> {};
class SelectClothesList_album
    : public AlbumList<SelectClothesList_album, SelectClothesList, SelectClothesLayout_album> {};
class SelectShoesList_album : public AlbumList<SelectShoesList_album, SelectShoesList, SelectShoesLayout_album> {};
