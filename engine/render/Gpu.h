// Objects on the GPU. Pictures and shaders are loaded with no GL context, and may outlive one.
#pragma once

namespace engine {

/// Owns the name of a GL object, which lapses with the context that issued it.
class GpuName {
public:
    using Deleter = void (*)(unsigned name);

    explicit GpuName(Deleter deleter) : deleter(deleter) {}
    GpuName(const GpuName&) = delete;
    GpuName& operator=(const GpuName&) = delete;
    ~GpuName() { reset(0); }

    /// 0 until one is set in the present context.
    unsigned get() const { return context == currentContext ? name : 0; }
    void reset(unsigned value)
    {
        if (get() != 0)
            deleter(name);
        name = value;
        context = currentContext;
    }

    // For the renderer, of which there is at most one at a time.

    static void beginContext() { currentContext = ++contextsMade; }
    static void endContext() { currentContext = 0; }
    static bool hasContext() { return currentContext != 0; }

private:
    Deleter deleter;
    unsigned name = 0;
    unsigned context = 0;

    static inline unsigned currentContext = 0;
    static inline unsigned contextsMade = 0;
};

} // namespace engine
