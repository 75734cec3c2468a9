#include "Classes/widgets/Rewards.h"

#include "Classes/core/Overlay.h"
#include "Classes/data/DataCenter.h"
#include "Classes/home/LevelupLayer.h"
#include "Classes/widgets/GetCardLayer.h"

namespace rewards {

bool reveal(const door::Gains& gains, int order)
{
    return !gains.empty() && overlay::show(GetCardLayer::create(gains), order);
}

bool showLevelUp(int order)
{
    const DataCenter& store = *DataCenter::getInstance();
    return store.showlevelup && store.selfInfo && overlay::show(LevelupLayer::create(), order);
}

} // namespace rewards
