// A row of the newbie gifts or of the level rewards: a heading, the items, and a claim button or a mark.
#pragma once

#include "Classes/data/ListRecords.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

struct ButtonPictures;

class AwardWidget : public engine::ImageView {
public:
    /// Null for a row that shows a mark instead.
    engine::Button* getButton() const { return button; }

protected:
    /// Keeps the record alive: a late answer may replace the store's list under the row.
    void buildItems(Award* award);
    void addClaimButton(engine::Callback<engine::Widget*> claim);
    void addLockedButton();
    void addMark(std::string_view picture);
    void addClaimedMark() { addMark("act_newbie/got.png"); }

private:
    void addButton(const ButtonPictures& pictures);

    engine::Button* button = nullptr;
};

class NewbieWidget : public AwardWidget {
public:
    static NewbieWidget* create(NewbiewAward* gift, engine::Callback<engine::Widget*> claim)
    {
        return engine::create<NewbieWidget>(gift, std::move(claim));
    }

    void init(NewbiewAward* gift, engine::Callback<engine::Widget*> claim);
};

/// Its tag is its level.
class LevelWidget : public AwardWidget {
public:
    static LevelWidget* create(LevelAward* reward, engine::Callback<engine::Widget*> claim)
    {
        return engine::create<LevelWidget>(reward, std::move(claim));
    }

    void init(LevelAward* reward, engine::Callback<engine::Widget*> claim);
};
