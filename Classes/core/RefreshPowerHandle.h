// Keeps the profile's stamina current, by asking the server just after each restore.
#pragma once

#include "engine/net/Http.h"

class RefreshPowerHandle : public engine::Object {
public:
    /// The call that creates the handle also sends its first request.
    static RefreshPowerHandle* getInstance();
    static void destroyInstance();

    void refresh();
    void respCallback(const engine::HttpResponse& response);

private:
    void scheduleAfter(int restoreTime);
};
