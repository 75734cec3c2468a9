#include "Classes/data/GetHandle.h"

#include "Classes/data/DataCenter.h"
#include "Classes/data/Fields.h"
#include "Classes/data/Fragments.h"
#include "Classes/data/RecordList.h"
#include "Classes/data/Saturate.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace {

/// Every pair is an item of its own, so an absurd count would use up the memory. The store still gets all of them.
constexpr int kMostPairsListed = 999;

Ref<GetHandle> instance;

/// New cards go to the end of their collection, where compounding looks for what it has just made.
template <class T>
Ref<T> storeCard(Vector<T>& collection, const Json& json, const char* logName)
{
    const Ref<T> card = records::load<T>(json);
    log("%s:%d", logName, card->id);
    collection.push_back(card);
    return card;
}

} // namespace

GetHandle* GetHandle::getInstance()
{
    if (!instance)
        instance = makeRef<GetHandle>();
    return instance;
}

void GetHandle::destroyInstance()
{
    instance = nullptr;
}

void GetHandle::updateGet(const Json& answer)
{
    DataCenter* store = DataCenter::getInstance();
    if (answer.isNull() || !store->selfInfo)
        return;

    reset();
    const Json& data = answer["data"];
    addCards(data);
    userInfoChanges(data["user_info"]);
    store->updateSelfInfo(data["user_info"]);
}

GetItem* GetHandle::lastGetItemByType(ItemCode type) const
{
    return records::find(records::castAll<GetItem>(gainedItems), &GetItem::type, type);
}

bool GetHandle::hasShirtWithName(std::string_view name) const
{
    return records::find(records::castAll<ShirtCard>(gainedItems), &ShirtCard::name, name) != nullptr;
}

void GetHandle::addCards(const Json& data)
{
    DataCenter* store = DataCenter::getInstance();
    for (const Json& json : data["role_cards"].items()) {
        if (RoleCard* known = store->getRoleById(json["id"].textInt()))
            known->loadFromValue(json);
        else
            gainedItems.emplace_back(storeCard(store->roleCards, json, "人物卡"));
    }
    for (const Json& json : data["jacket_cards"].items())
        gainedItems.emplace_back(storeCard(store->shirtCards, json, "上衣卡"));
    for (const Json& json : data["pants_cards"].items())
        gainedItems.emplace_back(storeCard(store->shortsCards, json, "裤子卡"));
}

void GetHandle::userInfoChanges(const Json& userInfo)
{
    noteFragments(userInfo);
    noteShoes(userInfo["free_shoes"]);
    noteFormulas(userInfo["formula"]);
    noteSpecificFormulas(userInfo["formula2"]);
    noteMaterials(userInfo["props"]);
    noteBoxes(userInfo["box"]);
}

void GetHandle::noteFragments(const Json& userInfo)
{
    for (const FragmentKind& kind : fragmentKinds()) {
        const int before = DataCenter::getInstance()->getFragmentCountByType(kind.code);
        int now = before;
        fields::whenPresent(userInfo, kind.key, now);
        if (const int gained = saturatedDifference(now, before); gained > 0)
            note(kind.code, 0, gained, kind.formatCount(gained));
    }
}

void GetHandle::noteShoes(const Json& freeShoes)
{
    DataCenter* store = DataCenter::getInstance();
    for (const auto& [key, pairs] : freeShoes.members()) {
        const int id = toInt(key);
        const int now = pairs.integer();
        const int before = store->getIdleShoeCount(id);
        log("%d >? %d ", now, before);
        const int listed = std::min(saturatedDifference(now, before), kMostPairsListed);
        for (int pair = 0; pair < listed; ++pair) {
            note(ItemCode::Shoes, id, 1, "1双" + store->getShoesName(id));
            log("鞋子:%d", id);
        }
    }
}

void GetHandle::noteFormulas(const Json& formulas)
{
    for (const auto& [key, entry] : formulas.members()) {
        const int fid = toInt(key);
        const Formula* stored = DataCenter::getInstance()->getFormulaById(fid);
        noteIncrease(ItemCode::Formula, fid, entry["num"].textInt(), stored, entry["name"].text());
    }
}

void GetHandle::noteSpecificFormulas(const Json& groups)
{
    for (const auto& [group, entries] : groups.members()) {
        for (const Json& entry : entries.items()) {
            const int fid = entry["fid"].textInt();
            const Formula2* stored = DataCenter::getInstance()->getFormula2(group, fid);
            noteIncrease(ItemCode::Formula, fid, entry["num"].textInt(), stored, entry["name"].text());
        }
    }
}

void GetHandle::noteMaterials(const Json& materials)
{
    for (const auto& [key, entry] : materials.members()) {
        int pid = toInt(key);
        fields::whenPresent(entry, "pid", pid);
        const Props* stored = DataCenter::getInstance()->getPropsById(pid);
        const MaterialKind* kind = findMaterial(pid);
        noteIncrease(ItemCode::Props, pid, entry["num"].textInt(), stored, kind ? kind->name : "");
    }
}

void GetHandle::noteBoxes(const Json& boxes)
{
    for (const auto& [key, entry] : boxes.members()) {
        const int id = toInt(key);
        const BoxItem* stored = DataCenter::getInstance()->getBoxById(id);
        const std::string& name = entry["name"].text();
        noteIncrease(ItemCode::Box, id, entry["num"].textInt(), stored, name.empty() ? BoxItem::kPlainName : name);
    }
}

template <class Stock>
void GetHandle::noteIncrease(ItemCode type, int id, int owned, const Stock* stored, const std::string& nameIfNew)
{
    const int gained = saturatedDifference(owned, stored ? stored->num : 0);
    if (gained > 0)
        note(type, id, gained, format("%d个%s", gained, (stored ? stored->name : nameIfNew).c_str()));
}

void GetHandle::note(ItemCode type, int id, int count, std::string text)
{
    const auto item = makeRef<GetItem>();
    item->type = type;
    item->id = id;
    item->count = count;
    item->text = std::move(text);
    gainedItems.emplace_back(item);
}
