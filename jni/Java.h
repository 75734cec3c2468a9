// The road to the host activity's Java side.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace java {

/// From now on, calls go to this activity's class. Taking the class from the object, not by name, works on threads
/// whose class loader does not know the application.
void attach(JNIEnv* env, jobject activity);
/// The same by the class's name, for a thread whose class loader knows it. Changes nothing when there is no such class.
void attachClass(JNIEnv* env, const char* name);
JavaVM* vm();

/// Through UTF-16, since the "UTF" functions of the native interface mangle what lies beyond U+FFFF. Null is "".
std::string toText(JNIEnv* env, jstring string);
jstring toJava(JNIEnv* env, std::string_view text);

/// One visit to the host. Its end releases every local reference made meanwhile, and leaves no exception pending.
/// A method that the host lacks is not called, and yields null.
class HostCall {
public:
    HostCall();
    HostCall(const HostCall&) = delete;
    HostCall& operator=(const HostCall&) = delete;
    ~HostCall();

    /// Arguments are integers and texts.
    template <class... Args>
    void callStatic(const char* name, const char* descriptor, const Args&... args)
    {
        if (const jmethodID method = findStatic(name, descriptor))
            env->CallStaticVoidMethod(activityClass, method, pass(args)...);
    }
    jobject getObject(const char* name, const char* descriptor);
    std::string getText(const char* name);
    /// False when the object has no such method.
    template <class... Args>
    bool callOn(jobject object, const char* name, const char* descriptor, const Args&... args)
    {
        const jmethodID method = findOn(object, name, descriptor);
        if (method)
            env->CallVoidMethod(object, method, pass(args)...);
        return method != nullptr;
    }

private:
    friend void attach(JNIEnv* env, jobject activity);
    friend void attachClass(JNIEnv* env, const char* name);

    /// Takes over the local reference.
    static void keepClass(JNIEnv* env, jclass type);
    jmethodID findStatic(const char* name, const char* descriptor);
    jmethodID findOn(jobject object, const char* name, const char* descriptor);
    bool clearException();
    jint pass(int value) { return value; }
    jstring pass(const std::string& text) { return toJava(env, text); }

    static inline jclass activityClass = nullptr;
    /// Null before attach, and on a thread that Java does not know.
    JNIEnv* env = nullptr;
};

} // namespace java
