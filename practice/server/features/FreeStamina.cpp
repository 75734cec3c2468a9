// A free portion of stamina in each half of the day.
#include "practice/server/features/Feature.h"

namespace practice {
namespace {

// Splits the UTC day at 12:00 and keeps one of today's counters for each half, so claim pays once
// per half.
constexpr int kPortion = 60;

enum class Status { Taken = 1, Ready = 2 };

bool isMorning(const Call& call)
{
    return call.now % Call::kSecondsPerDay < Call::kSecondsPerDay / 2;
}

const char* takenKey(const Call& call)
{
    return isMorning(call) ? "morningStamina" : "eveningStamina";
}

Json status(Call& call)
{
    const bool taken = countIn(call.player().today, takenKey(call)) > 0;
    // The message names the start of the next half, when another portion is due.
    return {{"status", taken ? Status::Taken : Status::Ready},
            {"msg", isMorning(call) ? "12:00 (UTC)" : "00:00 (UTC)"}};
}

Json claim(Call& call)
{
    // Only the first claim raises the counter to exactly 1.
    require(++call.player().today[takenKey(call)] == 1, "还没到吃面的时间");
    call.grant(ItemType::Stamina, kPortion);
    Json data = call.changes();
    data.update(status(call));
    return data;
}

} // namespace

void addFreeStamina(Routes& routes)
{
    routes.add("/user/getPowerStatus", status);
    routes.add("/user/getPower", claim);
}

} // namespace practice
