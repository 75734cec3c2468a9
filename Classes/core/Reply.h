// Where a request's answer goes: `this` for its respCallback, {this, &Screen::handler}, or nullptr for nowhere.
// The request keeps the target alive until the answer has been handled.
#pragma once

#include "engine/net/Http.h"

struct Reply {
    Reply(std::nullptr_t) {}

    template <std::derived_from<engine::Object> T>
    Reply(T* target) : Reply(target, &T::respCallback)
    {
    }

    template <std::derived_from<engine::Object> T, class Owner>
    Reply(T* target, void (Owner::*member)(const engine::HttpResponse&))
    {
        if (target && member) {
            this->target = target;
            handler = {target, member};
        }
    }

    engine::Object* target = nullptr;
    engine::Callback<const engine::HttpResponse&> handler;
};
