// One step of the cumulative-login awards: the number of days, the items, and a claim button when it is due.
#pragma once

#include "Classes/data/ListRecords.h"
#include "engine/ui/Widget.h"

class SignInWidget : public engine::Widget {
public:
    static SignInWidget* create(const TotalLoginAward& award, engine::Callback<engine::Widget*> claim)
    {
        return engine::create<SignInWidget>(award, std::move(claim));
    }

    void init(const TotalLoginAward& award, engine::Callback<engine::Widget*> claim);

private:
    void show(const TotalLoginAward& award, const engine::Callback<engine::Widget*>& claim);
};
