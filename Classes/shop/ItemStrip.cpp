#include "Classes/shop/ItemStrip.h"

#include "Classes/core/CommonUtil.h"
#include "Classes/data/ItemHandle.h"
#include "Classes/data/Quality.h"
#include "Classes/widgets/BaseIcon.h"
#include "engine/base/Strings.h"

using namespace engine;

ListView* buildItemStrip(std::string_view packedItems, float width, float margin)
{
    constexpr float kHeight = 220;
    ListView* strip = ListView::create({width, kHeight}, Direction::Horizontal);
    strip->setItemMargin(margin);
    for (const std::string& item : split(packedItems, ',')) {
        BaseIcon* icon = ItemHandle::loadNodeFrom(item);
        if (icon->getQuality() > quality::kBlue)
            CommonUtil::addRoundAnimateOnNode(icon);
        strip->addItem(icon);
    }
    return strip;
}
