/*
 * Sends the server a request on a repeating timer and, when an answer carries a non-zero code,
 * shows a one-button dialog that leads back to the login screen. An unreadable answer is ignored
 * and the timer runs on. The scheduler itself holds the running state, so there is no flag to keep
 * in step.
 */
#include "Classes/core/HeartBeat.h"

#include "Classes/core/Core.h"
#include "Classes/core/Session.h"

using namespace engine;

namespace {

constexpr float kIntervalSeconds = 300;

Ref<HeartBeat> instance;

} // namespace

HeartBeat* HeartBeat::getInstance()
{
    if (!instance)
        instance = makeRef<HeartBeat>();
    return instance;
}

void HeartBeat::destroyInstance()
{
    // Dropping the reference alone would not take the timer off the scheduler.
    if (instance)
        instance->stop();
    instance = nullptr;
}

void HeartBeat::start()
{
    scheduler().schedule(this, &HeartBeat::post, kIntervalSeconds, {this, &HeartBeat::post});
}

void HeartBeat::stop()
{
    scheduler().unscheduleAll(this);
}

bool HeartBeat::isBeating()
{
    // Reads the instance directly, as getInstance would create one just to answer false.
    return instance && scheduler().isScheduled(instance, &HeartBeat::post);
}

void HeartBeat::post()
{
    trace(__func__);
    GameRequest::getInstance()->sendToServer("/stat/heartbeat", "", door::Holdings::Unchanged,
                                             {this, &HeartBeat::callback});
}

void HeartBeat::callback(const HttpResponse& response)
{
    trace(__func__);
    const auto answer = Envelope::read(response);
    // Only a refusal is worth interrupting the player for; a proxy's error page is not one.
    if (!answer || answer->json["code"].integer() == 0)
        return;

    const std::string complaint = "心跳错误:" + answer->message();
    logMasked("", complaint);
    overlay::show(DialogLayer::create(complaint, this, DialogType::OneButton));
}

void HeartBeat::DialogButtonClicked(int, int)
{
    Session::returnToLogin();
}
