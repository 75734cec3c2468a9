package com.brivanta.game;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;
import java.util.stream.Collectors;
import java.util.stream.Stream;

/** A host activity that writes down what the game asks of it. */
public class AppActivity {
    private static final String NAME = "球星🏀";
    private static final AppActivity INSTANCE = new AppActivity();
    private static final List<String> calls = new ArrayList<>();
    private static final List<WeakReference<Object>> crossings = new ArrayList<>();
    /** The order of the last top-up that the game asked for, which the platform's report names. */
    private static String lastOrder;

    private native void nativeStart();
    private native void loginSuccessForJava(int ignored, long userId);
    private native void qqLoginSuccessForJava(String openKey, String openId, String payToken, String pf, String pfKey);
    private native void wxLoginSuccessForJava(String openKey, String openId, String payToken, String pf, String pfKey);
    private native void loginCancel();
    private native void updateUserInfo();
    private native void qqPaySuccess(String order);

    // What the game calls.

    public static void showQQLogin() { note("showQQLogin"); }
    public static void showWXLogin() { note("showWXLogin"); }
    public static void setLoginServer(String first, String second) { note("setLoginServer", first, second); }
    public static void setGameRoleNameAndGameLevel(String name, String level) { note("role", NAME.equals(name), level); }
    public static String getOpenUDID() { return crossing(new String(NAME)); }
    public static String getVersionName() { return crossing(new String("1.2")); }
    public static String getPackage() { return crossing(new String("com.brivanta.game")); }
    public static void showWebview(String url, int kind) { note("showWebview", url, kind); }
    public static void closeWebview() { note("closeWebview"); }
    public static void showPay(int amount, String order) { note("showPay", amount, order); }
    public static void umengEvent(String event, String key, String value) { note("umengEvent", event, key, value); }
    public static void umengEventBegin(String event) { note("umengEventBegin", event); }
    public static void umengEventEnd(String event) { note("umengEventEnd", event); }
    public static Object getIns() { return crossing(new AppActivity()); }
    public void saveGameCoinsWithNum(int count, String order) {
        note("saveGameCoinsWithNum", count, order);
        // A copy: the game's own string must be free to go.
        lastOrder = new String(order);
    }

    // What the test calls.

    static void load() { System.load(System.getProperty("library")); }
    static void start() {
        load();
        INSTANCE.nativeStart();
    }
    static void logInById() { INSTANCE.loginSuccessForJava(7, 9_007_199_254_740_993L); }
    static void logInWithQQ() { INSTANCE.qqLoginSuccessForJava("key", NAME, "pay", "pf", "pfkey"); }
    static void logInWithWeChat() { INSTANCE.wxLoginSuccessForJava("key2", "id2", null, "pf2", "pfkey2"); }
    static void reportTheRest() {
        INSTANCE.loginCancel();
        INSTANCE.updateUserInfo();
        INSTANCE.qqPaySuccess(lastOrder);
    }
    static String listCalls() { return String.join(" ", calls); }

    /** An object that outlives a collection is still held by a reference that the native side leaked. */
    static String countLeaks() {
        System.gc();
        return String.valueOf(crossings.stream().filter(reference -> reference.get() != null).count());
    }

    private static <T> T crossing(T object) {
        crossings.add(new WeakReference<>(object));
        return object;
    }

    private static void note(String method, Object... arguments) {
        Stream.of(arguments).filter(argument -> argument instanceof String).forEach(AppActivity::crossing);
        calls.add(Stream.of(arguments).map(String::valueOf).collect(Collectors.joining(",", method + "(", ")")));
    }

    /** A host that lacks most methods, and fails in the rest. */
    static class Broken {
        public static String getVersionName() { throw new IllegalStateException(); }
        public static void closeWebview() { throw new IllegalStateException(); }
        public static Object getIns() { return new Broken(); }
    }
}
