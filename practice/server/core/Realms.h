// The two listed servers. They share one port, so the host name that a request was sent to tells them apart.
#pragma once

#include "practice/server/model/Player.h"

#include <string_view>

namespace practice {

struct RealmInfo {
    Realm realm;
    const char* name;
    const char* host;
    int badge; // 1 new, 2 busy
};

constexpr RealmInfo kRealms[] = {
    {Realm::Fresh, "新秀赛场", "127.0.0.1", 1},
    {Realm::Veteran, "名宿殿堂", "localhost", 2},
};

constexpr Realm realmAt(std::string_view host)
{
    for (const RealmInfo& info : kRealms)
        if (host == info.host)
            return info.realm;
    return Realm::Fresh;
}

} // namespace practice
