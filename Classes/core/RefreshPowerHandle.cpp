#include "Classes/core/RefreshPowerHandle.h"

#include "Classes/core/Core.h"
#include "Classes/core/HeartBeat.h"
#include "Classes/data/DataCenter.h"

#include <utility>

using namespace engine;

namespace {

Ref<RefreshPowerHandle> instance;

} // namespace

RefreshPowerHandle* RefreshPowerHandle::getInstance()
{
    if (!instance) {
        instance = makeRef<RefreshPowerHandle>();
        addObserver(instance.get(), serverClock::kMoved, {instance.get(), &RefreshPowerHandle::followServerClock});
        instance->refresh();
    }
    return instance;
}

void RefreshPowerHandle::destroyInstance()
{
    if (instance) {
        scheduler().unscheduleAll(instance);
        removeObservers(instance.get());
    }
    instance = nullptr;
}

void RefreshPowerHandle::catchUp()
{
    // Only a timer that an answer has set is brought forward: a first request still in flight will set one, and after
    // a failed one the handle asks no more. On the login and role screens no role is in the game to ask for.
    if (instance && HeartBeat::isBeating() && scheduler().isScheduled(instance, &RefreshPowerHandle::refresh))
        instance->refresh();
}

void RefreshPowerHandle::refresh()
{
    GameRequest::getInstance()->refreshPower(this);
}

void RefreshPowerHandle::respCallback(const HttpResponse& response)
{
    // A handle that only its request kept alive belongs to a player who has logged out.
    if (this != instance)
        return;

    const auto answer = Envelope::read(response);
    SelfInfo* profile = DataCenter::getInstance()->selfInfo;
    if (!answer || !answer->succeeded() || !profile)
        return;

    // An older answer, as one to a stamina purchase, leaves what a newer one set.
    profile->set("current_power", profile->current_power, answer->data()["current_power"].textInt());
    profile->set("next_restore_time", profile->next_restore_time, answer->data()["next_restore_time"].textInt());
    post("topInfoChange");
    scheduleAfter(profile->next_restore_time);
}

void RefreshPowerHandle::followServerClock()
{
    // Before the first answer there is no timer, and once it has sent the refresh the answer arms it: a failed one
    // leaves it repeating as the last good one set it.
    if (countsTowardsRestore)
        arm(untilRefresh(armedFor));
}

void RefreshPowerHandle::ring()
{
    if (std::exchange(countsTowardsRestore, false))
        scheduler().schedule(this, &RefreshPowerHandle::refresh, answeredInterval, {this, &RefreshPowerHandle::ring});
    refresh();
}

float RefreshPowerHandle::untilRefresh(int restoreTime)
{
    constexpr long long kGraceSeconds = 5;
    constexpr float kOverdueInterval = 2;

    const long long next = restoreTime + kGraceSeconds;
    // The restore time is the server's: counted on the phone's clock, one set back would never refresh.
    const long long now = serverClock::seconds();
    log("next=%lld,cur=%lld", next, now);
    return next - now < 1 ? kOverdueInterval : static_cast<float>(next - now);
}

void RefreshPowerHandle::scheduleAfter(int restoreTime)
{
    armedFor = restoreTime;
    answeredInterval = untilRefresh(restoreTime);
    arm(answeredInterval);
}

void RefreshPowerHandle::arm(float interval)
{
    // Scheduling over the old timer would keep the time that it has already run.
    scheduler().unscheduleAll(this);
    scheduler().schedule(this, &RefreshPowerHandle::refresh, interval, {this, &RefreshPowerHandle::ring});
    countsTowardsRestore = true;
}
