// The analytics kit's stand-in: every call becomes one line of the log, and nothing leaves the machine.
#pragma once

#include <functional>
#include <map>
#include <string>

class TDCCTalkingDataGA {
public:
    using EventParameters = std::map<std::string, std::string>;

    /// Hands over the Java VM, on a host that has one.
    static void setJavaVM(void* vm);
    static void onStart(const std::string& appKey, const std::string& channel);
    static void onKill();
    static void onEvent(const std::string& event, const EventParameters& parameters = {});
};

class TDCCAccount {
public:
    /// Never null; the kit owns the account.
    static TDCCAccount* setAccount(const std::string& accountId);

    void setAccountType(int type);
    void setAccountName(const std::string& name);
    void setLevel(int level);
    void setGameServer(const std::string& server);
};

class TDCCItem {
public:
    static void onPurchase(const std::string& item, int count, double price);
};

class TDCCVirtualCurrency {
public:
    static void onChargeSuccess(const std::string& orderId);
};

class TDCCMission {
public:
    static void onBegin(const std::string& mission);
    static void onCompleted(const std::string& mission);
    static void onFailed(const std::string& mission, const std::string& cause);
};

namespace analytics {

/// The observer hears every call as text, such as "onPurchase(购买体力, 1, 50)". An empty one ends that.
void setObserver(std::function<void(const std::string& call)> observer);

} // namespace analytics
