// A cell of the selection grid. Its picture is the quality frame and its user object is the record that it shows.
#pragma once

#include "Classes/data/BaseModel.h"
#include "Classes/widgets/IconParts.h"
#include "engine/ui/ImageView.h"

class Shoes;
enum class CardKind;

class SelectWidget : public engine::ImageView {
public:
    void init(BaseModel* record) { setUserObject(record); }

    bool isChecked() const { return checkState; }
    bool isFocused() const { return focusState; }
    /// A plain cell is never checked or focused; see PickerWidget.
    virtual void setChecked(bool) {}
    virtual void setFocused(bool) {}
    virtual void disableFocus() {}

protected:
    // The parts that the cells are put together from. The frame comes first, since it gives the cell its size.

    /// Adds the picture at the centre, beneath the frame and above those added before it.
    template <class T>
    T* addInside(T* picture)
    {
        return place(picture, {.at = getCentre(), .order = icon::kInsideOrder});
    }
    void addItemBackground(int quality) { addInside(engine::Sprite::create(icon::itemBackground(quality))); }
    void addPlayerBackground(int quality) { addInside(engine::Sprite::create(icon::playerBackground(quality))); }
    engine::Sprite* addPortrait(const std::string& pictureCode) { return addInside(icon::portrait(pictureCode)); }
    engine::Sprite* addClothes(CardKind kind, const std::string& pictureCode);
    void addShoes(const Shoes& shoes);
    void addName(std::string name, float fontSize) { nameLabel = icon::addName(*this, std::move(name), fontSize); }
    engine::Sprite* addCountBadge(int count);

    engine::Label* nameLabel = nullptr;
    bool checkState = false;
    bool focusState = false;
};
