// The awards for the number of days on which the player has logged in.
#pragma once

#include "Classes/core/BaseLayer.h"
#include "engine/ui/ListView.h"

class SignInLayer : public BaseLayer {
public:
    static SignInLayer* create() { return engine::create<SignInLayer>(); }

    void init();
    void onEnter() override;
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

private:
    void loadData();

    engine::ListView* listView = nullptr;
};
