/*
 * Reduces the four kinds of bag record to one set of looks, from which the cell is drawn. The
 * frame needs only the quality and is set on entry; show works out the looks again, so it draws
 * the record as it is by then.
 */
#include "Classes/select/SelectItemWidget.h"

#include "Classes/data/ItemRecords.h"
#include "Classes/data/Quality.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace {

struct Looks {
    int quality = 0;
    std::string name;
    int count = 0;
    std::string icon;
    float iconScale = 0.8f;
};

// One template serves both formula types, which share these field names. A nameless formula gets a
// general title.
Looks looksOfFormula(const auto& formula)
{
    return {formula.sort, formula.name.empty() ? "配方" : formula.name, formula.num, "icon/middle/pf.png"};
}

Looks looksOf(BaseModel* record)
{
    if (const auto* props = as<Props>(record)) {
        const auto* material = findMaterial(props->pid);
        // Props take a fixed quality; their picture is found through the material with the same
        // pid.
        return {quality::kBlue, props->name, props->num, material ? format("icon/middle/%s.png", material->code) : ""};
    }
    if (const auto* formula = as<Formula>(record))
        return looksOfFormula(*formula);
    if (const auto* formula2 = as<Formula2>(record))
        return looksOfFormula(*formula2);
    if (const auto* box = as<BoxItem>(record))
        return {box->sort, box->name, box->num, "package/boxIcon.png", 1};
    // A record of another type gets the defaults: quality 0 and no count badge.
    return {};
}

} // namespace

void SelectItemWidget::onEnter()
{
    PickerWidget::onEnter();
    frames::addSheet(icon::kSheet);
    // The frame gives the cell its size at once; the rest waits until the cell comes near the screen.
    setQualityFrame(looksOf(getData()).quality);
    buildWhenSeen({this, &SelectItemWidget::show});
}

void SelectItemWidget::show()
{
    const Looks looks = looksOf(getData());
    addItemBackground(looks.quality);
    if (Sprite* picture = addInside(Sprite::create(looks.icon)))
        picture->setScale(looks.iconScale);
    else
        addInside(Sprite::create("home/testIcon.png"));
    addName(looks.name, 22);
    if (looks.count != 0)
        addCountBadge(looks.count);
    addFocusFrame();
}
