/*
 * Turns an answer's "battle" into a Replay and shows it in a ReplayLayer5 overlay. Without a
 * battle, load returns null and open does nothing with it.
 */
#include "Classes/match/Playback.h"

#include "Classes/match/ReplayLayer5.h"

using namespace engine;

namespace playback {

Ref<Replay> load(const Json& answer)
{
    const Json& battle = answer["data"]["battle"];
    if (battle.isNull())
        return nullptr;
    auto replay = makeRef<Replay>();
    replay->loadFromValue(battle);
    replay->grant = door::grant();
    return replay;
}

void open(Replay* replay, int order)
{
    if (replay)
        overlay::show(ReplayLayer5::create(replay), order);
}

void loadAndOpen(const Json& answer)
{
    open(load(answer));
}

} // namespace playback
