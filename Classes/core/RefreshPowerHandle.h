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
    /// Arms the timer from an answer: towards its restore, and then again at the same interval until the next good one.
    void scheduleAfter(int restoreTime);
    /// Seconds until the refresh that follows the restore, on the server's clock as it is now.
    static float untilRefresh(int restoreTime);
    void arm(float interval);
    /// Arms the timer again when the server's time moves, as the answers tell it, until it has rung.
    void followServerClock();
    /// The timer's handler.
    void ring();

    /// The restore time that the timer is armed towards.
    int armedFor = 0;
    /// The interval that the last good answer set, which goes on after a failed one.
    float answeredInterval = 0;
    /// Whether the timer has not yet rung since it was armed towards the restore.
    bool countsTowardsRestore = false;
};
