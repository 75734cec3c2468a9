#include "engine/base/Notifications.h"

#include <map>
#include <unordered_map>

namespace engine {
namespace {

struct Observer {
    const void* target;
    std::string name;
    Callback<Object*> handler;
    std::uint64_t registered; ///< the place in the order of registration
};

/// The observers by name, in the order of their registration, and by target, so that neither a post nor the end of a
/// target looks through everybody else's.
struct Observers {
    std::unordered_map<std::string, std::map<std::uint64_t, std::shared_ptr<Observer>>> byName;
    std::unordered_map<const void*, std::vector<std::shared_ptr<Observer>>> byTarget;
    std::uint64_t registered = 0;
};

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
    if (const auto named = observers().byName.find(std::string(name)); named != observers().byName.end()) {
        audience.reserve(named->second.size());
        for (const auto& [registered, observer] : named->second)
            audience.emplace_back(observer);
    }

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
    Observers& all = observers();
    std::vector<std::shared_ptr<Observer>>& own = all.byTarget[target];
    for (const auto& observer : own)
        if (observer->name == name)
            return;
    const auto observer = std::make_shared<Observer>(target, std::string(name), std::move(handler), ++all.registered);
    own.push_back(observer);
    auto& named = all.byName[observer->name];
    named.emplace_hint(named.end(), observer->registered, observer);
}

void removeObservers(const void* target)
{
    Observers& all = observers();
    const auto found = all.byTarget.find(target);
    if (found == all.byTarget.end())
        return;
    // Destroyed only once the lists are whole again: a handler's captures may come back here as they die.
    const std::vector<std::shared_ptr<Observer>> removed = std::move(found->second);
    all.byTarget.erase(found);
    for (const auto& observer : removed) {
        const auto named = all.byName.find(observer->name);
        named->second.erase(observer->registered);
        if (named->second.empty())
            all.byName.erase(named);
    }
}

} // namespace engine
