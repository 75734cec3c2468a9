#include "Classes/match/Playback.h"

using namespace engine;

namespace playback {

Ref<Replay> load(const Json& answer)
{
    const Json& battle = answer["data"]["battle"];
    if (battle.isNull())
        return nullptr;
    auto replay = makeRef<Replay>();
    replay->loadFromValue(battle);
    return replay;
}

void open(Replay*, int)
{
    // WIRE(ReplayLayer5): show it
}

void loadAndOpen(const Json& answer)
{
    open(load(answer));
}

} // namespace playback
