// The gifts for logging in on each of the first days after registering.
#pragma once

#include "Classes/shop/AwardListPage.h"

class NewbieLayout : public AwardListPage {
public:
    static NewbieLayout* create() { return engine::create<NewbieLayout>(); }

    void init();
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

private:
    void addRows() override;
};
