// The shared library inside a real, checking Java VM, beside AppActivity.java.
#include "Classes/core/OSNative.h"
#include "Classes/data/DataCenter.h"
#include "engine/base/Log.h"
#include "engine/base/Notifications.h"
#include "engine/base/Strings.h"
#include "engine/scene/Application.h"
#include "jni/Java.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

// The VM takes segmentation faults on purpose, and never frees what it starts with.
extern "C" const char* __asan_default_options()
{
    return "handle_segv=0:detect_leaks=0:use_sigaltstack=0";
}

namespace {

constexpr char kActivity[] = "com/brivanta/game/AppActivity";

class JavaBridge : public testing::Test {
protected:
    static void SetUpTestSuite() { startJava("start"); }

    void SetUp() override { attachTo(kActivity); }

    void TearDown() override
    {
        engine::removeObservers(this);
        EXPECT_FALSE(env->ExceptionCheck());
        EXPECT_EQ(vmOutput, "");
    }

    /// Starts the VM, unless an earlier suite did, and has the activity's class run the method.
    static void startJava(const char* method)
    {
        if (env) {
            runInJava(method);
            return;
        }
        JavaVMOption options[] = {
            {const_cast<char*>("-Xcheck:jni")},
            {const_cast<char*>("-XX:+UseSerialGC")},
            {const_cast<char*>("-Djava.class.path=" JAVA_CLASSES)},
            {const_cast<char*>("-Dlibrary=" JNI_LIBRARY)},
            {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&collectOutput)},
        };
        JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options, JNI_FALSE};
        JavaVM* vm = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK) << vmOutput;
        activity = env->FindClass(kActivity);
        testing::internal::CaptureStderr();
        runInJava(method);
        startOutput = testing::internal::GetCapturedStderr();
    }

    static void attachTo(const char* className) { java::attach(env, env->AllocObject(env->FindClass(className))); }

    static void runInJava(const char* method)
    {
        env->CallStaticVoidMethod(activity, env->GetStaticMethodID(activity, method, "()V"));
        ASSERT_FALSE(env->ExceptionCheck()) << method;
    }

    static std::string askJava(const char* method) { return java::HostCall().getText(method); }

    [[gnu::format(printf, 2, 0)]] static jint collectOutput(FILE*, const char* pattern, va_list arguments)
    {
        vmOutput += engine::formatList(pattern, arguments);
        return 0;
    }

    static inline JNIEnv* env = nullptr;
    static inline jclass activity = nullptr;
    static inline std::string vmOutput;
    /// What the library wrote to standard error, which stands in for the phone's log, as it started.
    static inline std::string startOutput;
};

TEST_F(JavaBridge, EveryCallReachesItsHostMethodAndLeaksNothing)
{
    EXPECT_NE(engine::Application::getInstance(), nullptr);
    EXPECT_NE(startOutput.find("D/main: nativeStart\n"), std::string::npos) << startOutput;

    OSNative::showQQLogin();
    OSNative::showWXLogin();
    OSNative::setLoginServer("a", "b");
    OSNative::setGameRoleNameAndGameLevel("球星🏀", "12");
    OSNative::openWebview("http://host/act/help", WebPage::Help);
    OSNative::closeWebview();
    OSNative::showPay(25, "1700000000");
    OSNative::saveGameCoinsWithNum(300, "1700000001");
    OSNative::umengEvent("guide_a", "index", "");
    OSNative::umengEventBegin("begin");
    OSNative::umengEventEnd("end");
    EXPECT_EQ(OSNative::udid(), "球星🏀");
    EXPECT_EQ(OSNative::getVersionName(), "1.2");
    EXPECT_EQ(OSNative::getPackageName(), "com.brivanta.game");

    EXPECT_EQ(askJava("listCalls"),
              "showQQLogin() showWXLogin() setLoginServer(a,b) role(true,12) "
              "showWebview(http://host/act/help,2) closeWebview() showPay(25,1700000000) "
              "saveGameCoinsWithNum(300,1700000001) umengEvent(guide_a,index,) umengEventBegin(begin) "
              "umengEventEnd(end)");
    EXPECT_EQ(askJava("countLeaks"), "0");
}

TEST_F(JavaBridge, AMissingOrFailingHostMethodLosesOnlyItsFeature)
{
    attachTo("com/brivanta/game/AppActivity$Broken");

    EXPECT_EQ(OSNative::udid(), "");
    EXPECT_EQ(OSNative::getVersionName(), "");
    OSNative::showPay(25, "1");
    OSNative::closeWebview();
    OSNative::saveGameCoinsWithNum(300, "1700000001");

    attachTo("java/lang/Object");
    OSNative::saveGameCoinsWithNum(300, "1700000001");
}

TEST_F(JavaBridge, CallbacksReachTheStoreAndTheObservers)
{
    DataCenter& store = *DataCenter::getInstance();
    const auto login = [&] {
        return std::vector{store.loginType, store.loginUid, store.openKey, store.openId,
                           store.payToken,  store.pf,       store.pfKey};
    };
    std::vector<std::string> heard;
    for (const char* name : {"sdklogin", "sdklogincancel", "checkpay"})
        engine::addObserver(this, name, [&heard, name] { heard.emplace_back(name); });

    runInJava("logInById");
    EXPECT_EQ(store.loginUid, "9007199254740993");
    // Each login is of a sign-in of its own: a platform user who is signed in is kept.
    store.loginUid.clear();
    runInJava("logInWithQQ");
    EXPECT_EQ(login(), (std::vector<std::string>{"1", "球星🏀", "key", "球星🏀", "pay", "pf", "pfkey"}));
    store.loginUid.clear();
    runInJava("logInWithWeChat");
    EXPECT_EQ(login(), (std::vector<std::string>{"2", "id2", "key2", "id2", "", "pf2", "pfkey2"}));
    // The phone's report names the order that the game gave the host, which the game did not ask for here.
    store.updateSelfInfo(engine::Json::parse(R"({"stone":"1"})"));
    OSNative::saveGameCoinsWithNum(300, "1700000001");
    std::string lines;
    engine::setVerbose(true);
    engine::setLogSink([&lines](engine::LogLevel, std::string_view line) { lines.append(line).append("\n"); });
    runInJava("reportTheRest");
    engine::setLogSink({});
    engine::setVerbose(false);
    EXPECT_NE(lines.find("no top-up of ours has that order"), lines.npos) << lines;
    EXPECT_EQ(heard, (std::vector<std::string>{"sdklogin", "sdklogincancel"}));
}

/// SDL's start of the game, with the arguments that its activity passes: the program, then what the host hands. The
/// activity has only loaded the library, and calls no start-up entry of its own.
class SdlStart : public JavaBridge {
protected:
    static void SetUpTestSuite() { startJava("load"); }
    void SetUp() override {}

    SdlStart()
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "empty");
    }
    ~SdlStart() override { std::filesystem::remove_all(folder); }

    /// The exit status, and what the library wrote to the phone's log meanwhile.
    std::pair<int, std::string> start(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), "app_process");
        std::vector<char*> pointers;
        for (std::string& argument : arguments)
            pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        testing::internal::CaptureStderr();
        const int status = SDL_main(static_cast<int>(arguments.size()), pointers.data());
        return {status, testing::internal::GetCapturedStderr()};
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("brivanta-phone-" + std::to_string(getpid()));
    const std::string data = (folder / "data").string();
};

TEST_F(SdlStart, OpensTheWindowAndRunsTheGameOnTheFoldersItIsHanded)
{
    // Waiting for the first frame's look at the events: the player closes the game there.
    ASSERT_EQ(engine::Application::getInstance(), nullptr) << "an earlier suite started the game";
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    const auto [status, log] = start({data, BRIVANTA_RESOURCES_FOLDER});
    SDL_QuitSubSystem(SDL_INIT_EVENTS);

    EXPECT_EQ(status, EXIT_SUCCESS) << log;
    EXPECT_NE(log.find("D/main: SDL_main\n"), std::string::npos) << log;
    EXPECT_NE(engine::Application::getInstance(), nullptr);
    // The login screen was built, and stored in the data folder that it has been entered.
    std::ostringstream settings;
    settings << std::ifstream(std::filesystem::path(data) / "settings").rdbuf();
    EXPECT_NE(settings.str().find("firstEnterGame"), std::string::npos) << settings.str();
    // The host is reached through the class that loading the library found.
    EXPECT_NE(askJava("listCalls").find("umengEvent(enterLogin,,)"), std::string::npos);
}

TEST_F(SdlStart, ASecondStartInTheSameProcessBeginsAfresh)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    // The host signed the player in during the first game.
    DataCenter::getInstance()->loginUid = "9007199254740993";
    for (int round = 0; round < 2; ++round) {
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
        const auto [status, log] = start({data, BRIVANTA_RESOURCES_FOLDER});
        EXPECT_EQ(status, EXIT_SUCCESS) << log;
        // The game that starts next knows nothing of the one that ended.
        EXPECT_EQ(DataCenter::getInstance()->loginUid, "") << round;
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    const std::string calls = askJava("listCalls");
    EXPECT_NE(calls.find("umengEvent(enterLogin,,)"), calls.rfind("umengEvent(enterLogin,,)")) << calls;
}

TEST_F(SdlStart, RefusesFoldersThatItCannotUse)
{
    const std::string empty = (folder / "empty").string();
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "must hand the data folder and the resource folder."},
        {{data}, "must hand the data folder and the resource folder."},
        {{"data", BRIVANTA_RESOURCES_FOLDER}, "as absolute paths."},
        {{data, empty}, "The resource folder \"" + empty + "\" is empty or cannot be read."},
        {{data, (folder / "none").string()}, "There is no resource folder at"},
    };
    for (const auto& [arguments, why] : cases) {
        const auto [status, log] = start(arguments);
        EXPECT_EQ(status, EXIT_FAILURE) << why;
        EXPECT_TRUE(log.starts_with("E/main: ") && log.find(why) != std::string::npos) << log;
    }
}

} // namespace
