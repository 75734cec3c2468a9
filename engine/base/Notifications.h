// Named, synchronous notifications: how screens and the store talk without knowing each other.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Object.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A text that travels as a notification's object.
class Text : public Object {
public:
    explicit Text(std::string value) : value(std::move(value)) {}

    /// The text that the object carries; empty when it is null or not a Text.
    static std::string of(Object* object);

    std::string value;
};

/// Calls the name's observers in the order of their registration.
void post(std::string_view name, Object* object = nullptr);
/// Posts with a Text as the object.
void postText(std::string_view name, std::string text);

/// The target only identifies the observer and is not kept alive; a target observes a name at most once.
/// Nodes use Node::observe, which ends by itself.
void addObserver(const void* target, std::string_view name, Callback<Object*> handler);
void removeObservers(const void* target);

} // namespace engine
