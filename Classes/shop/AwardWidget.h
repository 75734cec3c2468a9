// A row of the newbie gifts or of the level rewards: a heading, the items, and a claim button or a mark.
#pragma once

#include "Classes/data/ListRecords.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

struct ButtonPictures;

class AwardWidget : public engine::ImageView {
public:
    /// Null for a row that shows a mark instead. It builds the row, if it had not been.
    engine::Button* getButton();

protected:
    /// Shows the row's picture at once, and its items and what `addParts` adds once it comes near the screen. What a
    /// long list scrolls far away is removed, its glowing items with it, until it comes back.
    /// Keeps the record alive: a late answer may replace the store's list under the row.
    void showWhenSeen(Award* award, engine::Callback<> addParts);
    void addClaimButton(engine::Callback<engine::Widget*> claim);
    void addLockedButton();
    void addMark(std::string_view picture);
    void addClaimedMark() { addMark("act_newbie/got.png"); }

private:
    void addItems(const Award& award);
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
