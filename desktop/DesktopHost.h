// The host activity's part on a desktop: the login platforms, the payment platform and the web view.
// While one exists, it answers the game's androidNative calls.
#pragma once

#include "Classes/core/HostCallbacks.h"
#include "engine/base/Callback.h"
#include "engine/scene/Node.h"

#include <filesystem>
#include <string>

namespace desktop {

class DesktopHost {
public:
    /// How the person at a platform's login or payment screen behaves.
    struct Conduct {
        /// In game time.
        float seconds = 0.3f;
        bool cancels = false;
        /// A platform may report a payment a second time, this much later; none does when it is negative.
        float repeatsAfter = -1;
    };

    enum class Platform { QQ, WeChat };

    /// Null when there is none; the game's calls then do nothing.
    static DesktopHost* current();

    /// The folder keeps the device's id, and with it the accounts, between runs. With an empty path nothing is
    /// stored and the id is a fixed one.
    explicit DesktopHost(const std::filesystem::path& dataFolder = {});
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;
    ~DesktopHost();

    const std::string& getDeviceId() const { return deviceId; }
    PlatformCredentials getCredentials(Platform platform) const;

    void logIn(Platform platform);
    // The payment platform, which the practice server plays. Its screen takes one payment at a time: while one is
    // open, another is answered as a cancelled one is, with silence.

    /// Raises the player's balance there. The report names the order, so that the game can tell it from another.
    void topUp(int amount, std::string order = {});
    void buyMonthCard(int amount);
    /// Anything but an http or https address is refused.
    void openPage(const std::string& url);
    /// Logs one of the game's calls, and tells onCall.
    void note(const std::string& call);

    Conduct login;
    Conduct payment;
    /// What shows a web page. It starts out as the system's browser; a run without a display replaces it.
    engine::Callback<const std::string&> browser;
    /// What hears that the top-up of an order is paid: the game, unless a test listens in its place.
    engine::Callback<const std::string&> paidTopUp;
    /// Hears each of the game's calls as text, such as "umengEvent(enterMain, , )".
    engine::Callback<const std::string&> onCall;

private:
    void after(float seconds, engine::Callback<> step);
    void pay(const char* path, int amount, engine::Callback<> report);
    void cover();
    void uncover();

    std::string deviceId;
    int steps = 0;
    bool loggingIn = false;
    bool paying = false;
    /// The platform's screen while it takes a payment.
    engine::Ref<engine::Node> sheet;
};

} // namespace desktop
