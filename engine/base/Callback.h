#pragma once

#include <concepts>
#include <functional>
#include <utility>

namespace engine {

/// A handler that may ignore its arguments: a callable, or {object, &Class::member}, taking all of Args or none.
/// It does not keep the object alive. Calling an empty one does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires(!std::same_as<F, Callback> && (std::invocable<F&, Args...> || std::invocable<F&>)) Callback(F handler)
    {
        if constexpr (std::invocable<F&, Args...>)
            function = std::move(handler);
        else
            function = [handler = std::move(handler)](Args...) mutable { handler(); };
    }

    template <class T, class Member>
    Callback(T* object, Member member)
    {
        if constexpr (std::invocable<Member, T*, Args...>)
            function = [=](Args... args) { (object->*member)(args...); };
        else
            function = [=](Args...) { (object->*member)(); };
    }

    explicit operator bool() const { return static_cast<bool>(function); }

    void operator()(Args... args) const
    {
        // Run a copy: the handler may replace or destroy this callback.
        if (const auto running = function)
            running(args...);
    }

private:
    std::function<void(Args...)> function;
};

} // namespace engine
