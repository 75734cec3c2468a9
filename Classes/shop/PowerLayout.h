// The free stamina: one large button that claims it, or tells when the next portion is due. The server decides which.
#pragma once

#include "Classes/shop/ActivityPage.h"

class PowerLayout : public ActivityPage {
public:
    static PowerLayout* create() { return engine::create<PowerLayout>(); }
    /// As the server last said.
    static bool isClaimable();

    void onEnter() override;
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

private:
    void show(const std::string& message);
    void buildButton(engine::Node& area, const std::string& message);
};
