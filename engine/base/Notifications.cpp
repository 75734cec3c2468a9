#include "engine/base/Notifications.h"

#include "engine/base/Extract.h"

#include <algorithm>

namespace engine {
namespace {

struct Observer {
    const void* target;
    std::string name;
    Callback<Object*> handler;
};

using Observers = std::vector<std::shared_ptr<Observer>>;

Observers& observers()
{
    static auto& all = *new Observers;
    return all;
}

} // namespace

std::string Text::of(Object* object)
{
    const Text* text = as<Text>(object);
    return text ? text->value : std::string();
}

void post(std::string_view name, Object* object)
{
    // Handlers may add and remove observers, drop the object or change the text that `name` views.
    const Ref<Object> kept = object;
    std::vector<std::weak_ptr<Observer>> audience;
    for (const auto& observer : observers())
        if (observer->name == name)
            audience.emplace_back(observer);

    for (const auto& member : audience) {
        Callback<Object*> handler;
        if (const auto observer = member.lock())
            handler = observer->handler;
        handler(object);
    }
}

void postText(std::string_view name, std::string text)
{
    post(name, makeRef<Text>(std::move(text)));
}

void addObserver(const void* target, std::string_view name, Callback<Object*> handler)
{
    const auto same = [&](const auto& observer) { return observer->target == target && observer->name == name; };
    if (std::ranges::none_of(observers(), same))
        observers().push_back(std::make_shared<Observer>(target, std::string(name), std::move(handler)));
}

void removeObservers(const void* target)
{
    extractIf(observers(), [&](const auto& observer) { return observer->target == target; });
}

} // namespace engine
