#include "Classes/core/AppDelegate.h"

#include "Classes/core/BuildSettings.h"
#include "Classes/core/Logging.h"
#include "Classes/core/RefreshPowerHandle.h"
#include "Classes/core/Session.h"
#include "Classes/core/SettingKeys.h"
#include "Classes/home/LoginLayer.h"
#include "Classes/widgets/PictureRooms.h"
#include "analytics/Analytics.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr Size kDesignSize{640, 1136};
constexpr float kVolume = 0.4f;

} // namespace

AppDelegate::AppDelegate()
{
    page::giveRoomsOfPictures();
    LoginLayer::prepare();
}

AppDelegate::~AppDelegate()
{
    Session::dropSingletons();
}

bool AppDelegate::onLaunch()
{
    trace(__func__);
    TDCCTalkingDataGA::onStart(BuildSettings::get().analyticsKey, BuildSettings::get().channel);
    checkDefaultSetting();

    if (!director().getView())
        director().setView({.title = "Brivanta"});
    director().setDesignSize(kDesignSize);
    Session::openLoginScene();
    return true;
}

void AppDelegate::onBackground()
{
    director().pause();
    audio::pauseMusic();
}

void AppDelegate::onForeground()
{
    director().resume();
    audio::resumeMusic();
    // The header would show the stamina of before the break until the timer, which stood still, next fires.
    RefreshPowerHandle::catchUp();
}

void AppDelegate::checkDefaultSetting()
{
    audio::setMusicVolume(kVolume);
    audio::setEffectsVolume(kVolume);

    // Everywhere else an absent key reads as off. Written with the next flush, which on a first launch the login
    // screen makes at once: the same defaults are set again at every start, and waiting for the disk here would
    // delay the first frame.
    for (const char* key : {setting::kMusic, setting::kEffects})
        settings().setBool(key, settings().getBool(key, true));
}
