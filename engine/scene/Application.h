#pragma once

namespace engine {

/// What the host drives. Constructing one makes it the process's application.
class Application {
public:
    static Application* getInstance() { return instance; }

    Application() { instance = this; }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application()
    {
        if (instance == this)
            instance = nullptr;
    }

    /// Sets the game up and names its first scene; false gives up.
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;

private:
    static inline Application* instance = nullptr;
};

} // namespace engine
