/*
 * Subscribes one shared listener to the guides' names, looks up the guide that a notification's
 * text names and lays its layer over the running screen. The guides must be in the store before
 * the first getInstance(), which subscribes to those it finds at that moment.
 */
#include "Classes/widgets/GuideListener.h"

#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/widgets/GuideLayer.h"

using namespace engine;

namespace {

Ref<GuideListener> instance;

} // namespace

GuideListener* GuideListener::getInstance()
{
    if (!instance) {
        instance = makeRef<GuideListener>();
        instance->loadConfig();
    }
    return instance;
}

void GuideListener::destroyInstance()
{
    instance = nullptr;
}

GuideListener::~GuideListener()
{
    removeObservers(this);
}

void GuideListener::loadConfig()
{
    for (const Guide* guide : DataCenter::getInstance()->guides)
        addObserver(this, guide->name, {this, &GuideListener::handleGuide});
}

void GuideListener::handleGuide(Object* name)
{
    const auto* text = as<Text>(name);
    // An object that is not a text names no guide and is ignored.
    if (!text)
        return;
    log("引导通知:%s", text->value.c_str());
    DataCenter& store = *DataCenter::getInstance();
    // Done first, so that the guide is looked up in the store as this call leaves it.
    if (text->value == "taskDone10")
        store.handleGuideNRW();
    currentGuide = store.getGuideByName(text->value);
    loadGuide(currentGuide);
}

void GuideListener::loadGuide(Guide* guide)
{
    if (!guide)
        return;
    post("closeTalkLayer");
    overlay::show(GuideLayer::create(guide), overlay::kGuideOrder);
}
