// The activities that the server can open, in the order in which the panel shows them.
#pragma once

#include <span>
#include <string_view>

class ActivityPage;

struct Activity {
    static constexpr char kLevelRewards[] = "act_level";
    static constexpr char kFirstRecharge[] = "act_firstRecharge";

    static std::span<const Activity> all();
    /// Null for an unknown key.
    static const Activity* withPageKey(std::string_view key);

    /// Its switch in the store's activity status map.
    const char* statusKey;
    /// Names its page, its icon, and the folder of its pictures.
    const char* pageKey;
    /// What its icon's picture says.
    const char* name;
    ActivityPage* (*createPage)();
    bool (*hasReward)() = [] { return false; };
};
