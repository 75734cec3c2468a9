// Keeps the profile's stamina current, by asking the server just after each restore.
#pragma once

#include "engine/net/Http.h"

class RefreshPowerHandle : public engine::Object {
public:
    /// The call that creates the handle also sends its first request.
    static RefreshPowerHandle* getInstance();
    static void destroyInstance();
    /// Asks at once, if a handle exists: its timer stood still while the game was in the background, and the server
    /// went on restoring stamina meanwhile.
    static void catchUp();

    void refresh();
    void respCallback(const engine::HttpResponse& response);

private:
    void scheduleAfter(int restoreTime);
    /// Arms the timer again when the server's time moves, as the answers tell it.
    void followServerClock();

    /// The restore time that the timer is armed towards.
    int armedFor = 0;
};
