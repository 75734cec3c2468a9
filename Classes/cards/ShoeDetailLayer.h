// The page of one kind of shoes. For the pair that a player wears, it offers to replace them or take them off.
#pragma once

#include "Classes/cards/DetailLayer.h"
#include "Classes/data/Shoes.h"

class ShoeDetailLayer : public DetailLayer {
public:
    /// The buttons need a wearer: see setRoleId.
    static ShoeDetailLayer* create(Shoes* shoes, bool withButtons)
    {
        return engine::create<ShoeDetailLayer>(shoes, withButtons);
    }
    void init(Shoes* shown, bool offersChanges);
    void onEnter() override;
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

    void setRoleId(int id) { roleId = id; }

private:
    void show();
    void buildButtons();
    void openReplacement();

    engine::Ref<Shoes> shoes;
    int roleId = 0;
    bool withButtons = false;
};
