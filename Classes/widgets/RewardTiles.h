// The card-sized faces of gains that are not cards. They show no text: the reward overlay adds that.
#pragma once

#include "Classes/data/GetHandle.h"
#include "Classes/widgets/CardFace.h"

class RewardTile : public CardFace {
public:
    /// The large picture of a fragment, formula, material or box; empty for anything else.
    static std::string pictureOf(ItemCode type, int id);

protected:
    void build(int quality, const std::string& picture);
};

class FragWidget : public RewardTile {
public:
    static FragWidget* create(ItemCode type, int count) { return engine::create<FragWidget>(type, count); }

    void init(ItemCode type, int count);
    void onEnter() override;

private:
    ItemCode fragType = ItemCode::None;
    int fragCount = 0;
};

/// A formula, a material or a box.
class ItemWidget : public RewardTile {
public:
    static ItemWidget* create(GetItem* item) { return engine::create<ItemWidget>(item); }

    void init(GetItem* shown) { item = shown; }
    void onEnter() override;

private:
    engine::Ref<GetItem> item;
};
