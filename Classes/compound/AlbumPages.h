// The album's three pages. The catalogues of players and clothes are fetched once and then stay in the store.
#pragma once

#include "Classes/core/BaseLayer.h"
#include "Classes/select/SelectLayoutTouchDelegate.h"

class SelectList;

class AlbumPage : public BaseLayer, public SelectLayoutTouchDelegate {
protected:
    void addList(SelectList* list);
    /// Over the whole album. Null is ignored.
    void openDetail(engine::Node* detail) { getParent()->addChild(detail, 1); }
};

class AlbumRoleLayer : public AlbumPage {
public:
    static AlbumRoleLayer* create() { return engine::create<AlbumRoleLayer>(); }
    void onEnter() override;
    void itemTouchEvent(SelectWidget* cell) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

private:
    void show();
};

class AlbumClothesLayer : public AlbumPage {
public:
    static AlbumClothesLayer* create() { return engine::create<AlbumClothesLayer>(); }
    void onEnter() override;
    void itemTouchEvent(SelectWidget* cell) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

private:
    void show();
};

class AlbumShoesLayer : public AlbumPage {
public:
    static AlbumShoesLayer* create() { return engine::create<AlbumShoesLayer>(); }
    void onEnter() override;
    void itemTouchEvent(SelectWidget* cell) override;
};
