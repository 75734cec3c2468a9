#include "Classes/widgets/Rewards.h"

#include "Classes/core/Overlay.h"
#include "Classes/data/DataCenter.h"
#include "Classes/data/GetHandle.h"
#include "Classes/home/LevelupLayer.h"
#include "Classes/widgets/GetCardLayer.h"

namespace rewards {

bool reveal(int order)
{
    const auto& gains = GetHandle::getInstance()->lastGet();
    return !gains.empty() && overlay::show(GetCardLayer::create(gains), order);
}

bool applyAndReveal(const engine::Json& answer)
{
    GetHandle::getInstance()->updateGet(answer);
    return reveal();
}

bool showLevelUp(int order)
{
    const DataCenter& store = *DataCenter::getInstance();
    return store.showlevelup && store.selfInfo && overlay::show(LevelupLayer::create(), order);
}

} // namespace rewards
