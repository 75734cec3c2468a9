// Fragments, the bag, and the offers of the exchange.
#include "Classes/data/DataCenter.h"

#include "Classes/data/Fields.h"
#include "Classes/data/Fragments.h"
#include "Classes/data/RecordList.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace {

// Keeps fragment counts, the bag and the exchange offers. The fragment counts are members of
// selfInfo, reached through the pointer that each FragmentKind carries. Offers are grouped
// separately for each card kind and are loaded by updateAssignDatas; the two smaller updates only
// change offers already there, so they come after it. Flattened lists share the offer objects with
// the groups, so a change made through such a list reaches the stored offer.
template <class T>
Vector<T> flatten(const Groups<T>& groups)
{
    Vector<T> all;
    for (const auto& [key, group] : groups)
        records::append(all, group);
    return all;
}

} // namespace

void DataCenter::updateFragment(ItemCode type, int count)
{
    log("updateFragment : type:%d,count:%d", static_cast<int>(type), count);
    // Stamped as an answer's value is, so that an older answer landing later does not put the count back.
    if (const FragmentKind* kind = findFragment(type); kind && selfInfo)
        selfInfo->set(kind->key, selfInfo.get()->*kind->counter, count);
}

int DataCenter::getFragmentCountByType(ItemCode type) const
{
    const FragmentKind* kind = findFragment(type);
    // Gives 0 for a code that is not a fragment as well as before selfInfo exists.
    return kind && selfInfo ? selfInfo.get()->*kind->counter : 0;
}

bool DataCenter::canExchangeFrags() const
{
    return std::ranges::any_of(fragmentKinds(), [this](const FragmentKind& kind) {
        // Green player fragments do not count, however many there are. For the others, exactly the
        // cost is enough: with a cost of 10, 9 fails and 10 passes.
        return kind.code != ItemCode::GreenRoleFragment && getFragmentCountByType(kind.code) >= kind.exchangeCost;
    });
}

Formula* DataCenter::getFormulaById(int fid) const
{
    return records::find(formulas, &Formula::fid, fid);
}

Formula2* DataCenter::getFormula2(const std::string& group, int fid) const
{
    const auto found = formulas2.find(group);
    // An unknown group gives null, just as an unknown fid within a group does.
    return found == formulas2.end() ? nullptr : records::find(found->second, &Formula2::fid, fid);
}

Props* DataCenter::getPropsById(int pid) const
{
    return records::find(props, &Props::pid, pid);
}

BoxItem* DataCenter::getBoxById(int id) const
{
    return records::find(boxes, &BoxItem::id, id);
}

Vector<Formula> DataCenter::getFormulas() const
{
    return records::filter(formulas, [](const Formula& formula) { return formula.num != 0; });
}

Vector<Props> DataCenter::getProps() const
{
    return records::filter(props, [](const Props& material) { return material.num != 0; });
}

Vector<BoxItem> DataCenter::getBoxs() const
{
    // Boxes need a count above 0, while formulas and props are left out only at exactly 0.
    return records::filter(boxes, [](const BoxItem& box) { return box.num > 0; });
}

Vector<Formula2> DataCenter::getFormulas2() const
{
    return flatten(formulas2);
}

void DataCenter::updateBoxItems(const Json& boxesById)
{
    // Built once before the loop, so that the list need not be searched again for each box. The
    // answer's keys are text and are turned into numbers to match the ids.
    const records::Index<BoxItem, int> index(boxes, &BoxItem::id);
    for (const auto& [id, box] : boxesById.members())
        records::merge(boxes, index, wholeNumber(id), box);
}

Groups<AssignUIItem>& DataCenter::getAssignMap(CardKind kind)
{
    if (kind == CardKind::Role)
        return assignCardMap;
    return kind == CardKind::Shirt ? assignShirtMap : assignShortMap;
}

// The flattened list is gone on return, but the groups still hold the offer. The pointer stays
// good until updateAssignDatas clears them.
AssignUIItem* DataCenter::getAssignItemById(CardKind kind, int id)
{
    return records::find(flatten(getAssignMap(kind)), &AssignUIItem::id, id);
}

void DataCenter::updateAssignDatas(CardKind kind, const Json& data)
{
    // Null keeps the present offers, whereas an empty object clears them.
    if (data.isNull())
        return;
    Groups<AssignUIItem>& groups = getAssignMap(kind);
    groups.clear();
    for (const auto& [key, offers] : data.members())
        groups[key] = records::loadAll<AssignUIItem>(offers);
    for (AssignUIItem* offer : flatten(groups))
        offer->kind = traitsOf(kind).itemCode;
}

void DataCenter::updateSomeAssignDatas(CardKind kind, const Json& answer)
{
    const Json& owned = answer["data"]["frag"];
    if (owned.isNull())
        return;

    // Clothes can also be exchanged for formulas, so their answers name only the counts that changed.
    const bool clothes = kind != CardKind::Role;
    const auto take = [&](std::string_view key, int& count) {
        // If an answer for clothes names only my_normal, the other counts keep their values.
        if (!clothes || owned.has(key))
            fields::always(owned, key, count);
    };
    for (AssignUIItem* offer : flatten(getAssignMap(kind))) {
        // Taken by every offer of the kind, so it must come before the id test; the counts below
        // belong only to the offer that the answer names.
        take("my_normal", offer->my_normal);
        if (offer->id != owned["id"].textInt())
            continue;
        take("my_frag", offer->my_frag);
        if (clothes)
            take("my_formula", offer->my_formula);
    }
}

// Touches only my_frag of the one named offer; my_normal and my_formula stay as they are, and an
// unknown id changes nothing.
void DataCenter::updateAssignFrag(CardKind kind, const Json& answer)
{
    const Json& owned = answer["data"]["frag"];
    if (owned.isNull())
        return;
    if (AssignUIItem* offer = getAssignItemById(kind, owned["id"].textInt()))
        fields::always(owned, "my_frag", offer->my_frag);
}
