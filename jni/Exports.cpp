// The native methods of com.brivanta.game.AppActivity. The host calls each on the engine's main thread.
#include "Classes/core/AppDelegate.h"
#include "Classes/core/HostCallbacks.h"
#include "analytics/Analytics.h"
#include "jni/AndroidLog.h"
#include "jni/Java.h"
#include "jni/Start.h"

namespace {

constexpr char kActivityClass[] = "com/brivanta/game/AppActivity";

PlatformCredentials toCredentials(JNIEnv* env, jstring openKey, jstring openId, jstring payToken, jstring pf,
                                  jstring pfKey)
{
    return {java::toText(env, openKey), java::toText(env, openId), java::toText(env, payToken), java::toText(env, pf),
            java::toText(env, pfKey)};
}

} // namespace

void phone::startGame()
{
    TDCCTalkingDataGA::setJavaVM(java::vm());
    // It registers itself with the engine, and lasts as long as the process.
    new AppDelegate;
}

extern "C" {

/// Called on the thread that loads the library, whose class loader knows the activity's class; SDL's thread, on which
/// the game starts and runs, would not find it by name.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*)
{
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        return JNI_ERR;
    java::attachClass(env, kActivityClass);
    return JNI_VERSION_1_6;
}

/// The start-up entry: called once, when the activity's drawing surface exists.
JNIEXPORT void JNICALL Java_com_brivanta_game_AppActivity_nativeStart(JNIEnv* env, jobject activity)
{
    androidLog::write(androidLog::Priority::Debug, "main", "nativeStart");
    java::attach(env, activity);
    phone::startGame();
}

JNIEXPORT void JNICALL Java_com_brivanta_game_AppActivity_loginSuccessForJava(JNIEnv*, jobject, jint, jlong userId)
{
    HostCallbacks::loginSuccess(userId);
}

JNIEXPORT void JNICALL Java_com_brivanta_game_AppActivity_qqLoginSuccessForJava(JNIEnv* env, jobject, jstring openKey,
                                                                                jstring openId, jstring payToken,
                                                                                jstring pf, jstring pfKey)
{
    HostCallbacks::qqLoginSuccess(toCredentials(env, openKey, openId, payToken, pf, pfKey));
}

JNIEXPORT void JNICALL Java_com_brivanta_game_AppActivity_wxLoginSuccessForJava(JNIEnv* env, jobject, jstring openKey,
                                                                                jstring openId, jstring payToken,
                                                                                jstring pf, jstring pfKey)
{
    HostCallbacks::wxLoginSuccess(toCredentials(env, openKey, openId, payToken, pf, pfKey));
}

JNIEXPORT void JNICALL Java_com_brivanta_game_AppActivity_loginCancel(JNIEnv*, jobject)
{
    HostCallbacks::loginCancel();
}

JNIEXPORT void JNICALL Java_com_brivanta_game_AppActivity_updateUserInfo(JNIEnv*, jobject)
{
    HostCallbacks::updateUserInfo();
}

/// The order is the one that saveGameCoinsWithNum gave the host for this top-up.
JNIEXPORT void JNICALL Java_com_brivanta_game_AppActivity_qqPaySuccess(JNIEnv* env, jobject, jstring order)
{
    HostCallbacks::qqPaySuccess(java::toText(env, order));
}

} // extern "C"
