// Counted objects. Whoever keeps one holds a Ref; create() lends a new one until the end of the frame.
#pragma once

#include <concepts>
#include <cstddef>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// Base of everything that is shared by counting. It may also live by value, as long as no Ref outlives it.
class Object {
public:
    Object() { ++live; }
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { --live; }

    /// What create() calls after construction. A subclass hides it with its own arguments, and may return a bool.
    void init() {}

    /// Keeps the object alive until the end of the current frame.
    void keepForFrame();

    int referenceCount() const { return references; }
    static int liveCount() { return live; }

private:
    template <class T>
    friend class Ref;

    void retain() { ++references; }
    void release();

    int references = 1;
    static inline int live = 0;
};

/// An owning pointer to an Object. It converts to and from T*, so it can stand wherever one does.
/// As with unique_ptr, T must be complete where the Ref is set or destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : pointer(object)
    {
        if (pointer)
            pointer->Object::retain();
    }
    Ref(const Ref& other) : Ref(other.pointer) {}
    Ref(Ref&& other) noexcept : pointer(std::exchange(other.pointer, nullptr)) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.get())
    {
    }
    ~Ref()
    {
        if (pointer)
            pointer->Object::release();
    }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(pointer, other.pointer);
        return *this;
    }

    /// Takes over the reference that a newly allocated object starts with.
    static Ref adopt(T* object)
    {
        Ref ref;
        ref.pointer = object;
        return ref;
    }

    T* get() const { return pointer; }
    T* operator->() const { return pointer; }
    T& operator*() const { return *pointer; }
    operator T*() const { return pointer; }

private:
    T* pointer = nullptr;
};

/// A list that keeps its elements alive.
template <class T>
using Vector = std::vector<Ref<T>>;

/// A map that keeps its values alive; it iterates in byte order of the keys.
template <class T>
using Map = std::map<std::string, Ref<T>, std::less<>>;

/// Constructs an object that only the returned Ref owns.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args)
{
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

/// Constructs a T, calls its init(args...) and lends it until the end of the frame. Null when init returns false.
template <class T, class... Args>
T* create(Args&&... args)
{
    const Ref<T> object = makeRef<T>();
    if constexpr (std::is_void_v<decltype(object->init(std::forward<Args>(args)...))>)
        object->init(std::forward<Args>(args)...);
    else if (!object->init(std::forward<Args>(args)...))
        return nullptr;
    object->keepForFrame();
    return object;
}

/// The object as a T; null when it is null or something else.
template <class T>
T* as(Object* object)
{
    return dynamic_cast<T*>(object);
}

/// Lets go of everything that was kept for the frame. The director calls it.
void drainAutoreleasePool();

} // namespace engine
