/*
 * Keeps the Java VM and a global reference to the host's class, and reaches the host's methods
 * through them. attach or attachClass must have stored both before a HostCall can do anything. A
 * HostCall then takes the current thread's environment and opens a frame for local references,
 * which its destructor closes. Text crosses as UTF-16 and is converted here from and to UTF-8.
 */
#include "jni/Java.h"

#include "engine/base/Strings.h"

#include <vector>

namespace java {
namespace {

constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEach = 0x400;
constexpr char32_t kReplacement = 0xFFFD;

JavaVM* javaVm = nullptr;

bool isAmong(char32_t surrogates, char32_t unit)
{
    return unit >= surrogates && unit < surrogates + kSurrogatesEach;
}

} // namespace

void HostCall::keepClass(JNIEnv* env, jclass type)
{
    env->GetJavaVM(&javaVm);
    if (HostCall::activityClass)
        env->DeleteGlobalRef(HostCall::activityClass);
    // The local reference ends with the native call and serves one thread; the global one outlives
    // both.
    HostCall::activityClass = static_cast<jclass>(env->NewGlobalRef(type));
    env->DeleteLocalRef(type);
}

void attach(JNIEnv* env, jobject activity)
{
    HostCall::keepClass(env, env->GetObjectClass(activity));
}

void attachClass(JNIEnv* env, const char* name)
{
    // A failed lookup leaves an exception pending, which must go before other JNI calls; the class
    // kept earlier stays.
    if (const jclass type = env->FindClass(name))
        HostCall::keepClass(env, type);
    else
        env->ExceptionClear();
}

JavaVM* vm()
{
    return javaVm;
}

std::string toText(JNIEnv* env, jstring string)
{
    if (!string)
        return {};
    std::vector<jchar> units(env->GetStringLength(string));
    env->GetStringRegion(string, 0, static_cast<jsize>(units.size()), units.data());

    std::u32string points;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // D83D DE00 gives 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600, and ++i consumes the second
        // half. A half without its partner becomes U+FFFD.
        if (isAmong(kHighSurrogates, unit) && i + 1 < units.size() && isAmong(kLowSurrogates, units[i + 1]))
            points += kFirstSupplementary + (unit - kHighSurrogates) * kSurrogatesEach + (units[++i] - kLowSurrogates);
        else
            points += isAmong(kHighSurrogates, unit) || isAmong(kLowSurrogates, unit) ? kReplacement : unit;
    }
    return engine::encodeUtf8(points);
}

jstring toJava(JNIEnv* env, std::string_view text)
{
    std::u16string units;
    for (const char32_t point : engine::decodeUtf8(text)) {
        if (point < kFirstSupplementary) {
            units += static_cast<char16_t>(point);
        } else {
            // The way back: 0x1F600 less 0x10000 is 0xF600, which splits into 0x3D and 0x200.
            units += static_cast<char16_t>(kHighSurrogates + (point - kFirstSupplementary) / kSurrogatesEach);
            units += static_cast<char16_t>(kLowSurrogates + (point - kFirstSupplementary) % kSurrogatesEach);
        }
    }
    return env->NewString(reinterpret_cast<const jchar*>(units.c_str()), static_cast<jsize>(units.size()));
}

HostCall::HostCall()
{
    constexpr jint kMostReferences = 8;

    if (!javaVm || javaVm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        return;
    // Without a frame env goes back to null, so that the destructor does not pop one that was
    // never pushed.
    if (env->PushLocalFrame(kMostReferences) != JNI_OK) {
        clearException();
        env = nullptr;
    }
}

HostCall::~HostCall()
{
    if (env) {
        clearException();
        env->PopLocalFrame(nullptr);
    }
}

jobject HostCall::getObject(const char* name, const char* descriptor)
{
    const jmethodID method = findStatic(name, descriptor);
    if (!method)
        return nullptr;
    const jobject result = env->CallStaticObjectMethod(activityClass, method);
    return clearException() ? nullptr : result;
}

std::string HostCall::getText(const char* name)
{
    // Without an environment getObject yields null, and toText returns "" before it touches env.
    return toText(env, static_cast<jstring>(getObject(name, "()Ljava/lang/String;")));
}

jmethodID HostCall::findOn(jobject object, const char* name, const char* descriptor)
{
    // Unlike findStatic this does not check env, so the object must come from a visit that has
    // one.
    const jmethodID method = env->GetMethodID(env->GetObjectClass(object), name, descriptor);
    return clearException() ? nullptr : method;
}

jmethodID HostCall::findStatic(const char* name, const char* descriptor)
{
    if (!env)
        return nullptr;
    const jmethodID method = env->GetStaticMethodID(activityClass, name, descriptor);
    return clearException() ? nullptr : method;
}

bool HostCall::clearException()
{
    const bool pending = env->ExceptionCheck();
    if (pending)
        env->ExceptionClear();
    return pending;
}

} // namespace java
