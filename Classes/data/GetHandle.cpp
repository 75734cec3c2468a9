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

/// Whether the answer in hand is newer than the one that set the profile's value, so that comparing tells its gain.
bool newer(const std::string& key)
{
    return DataCenter::getInstance()->selfInfo->wouldTake(key);
}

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

door::Gains GetHandle::updateGet(const Json& answer)
{
    DataCenter* store = DataCenter::getInstance();
    if (answer.isNull() || !store->selfInfo)
        return {};

    gainedItems.clear();
    const Json& data = answer["data"];
    addCards(data);
    userInfoChanges(data["user_info"]);
    store->updateSelfInfo(data["user_info"]);
    door::noteGains(gainedItems);
    return std::exchange(gainedItems, {});
}

GetItem* GetHandle::itemOfType(const door::Gains& gains, ItemCode type)
{
    return records::find(records::castAll<GetItem>(gains), &GetItem::type, type);
}

bool GetHandle::hasShirtWithName(const door::Gains& gains, std::string_view name)
{
    return records::find(records::castAll<ShirtCard>(gains), &ShirtCard::name, name) != nullptr;
}

void GetHandle::addCards(const Json& data)
{
    DataCenter* store = DataCenter::getInstance();
    for (const Json& json : data["role_cards"].items()) {
        if (RoleCard* known = store->getRoleById(json["id"].textInt()))
            known->reload(json);
        else if (!store->removedSince(CardKind::Role, json["id"].textInt()))
            gainedItems.emplace_back(storeCard(store->roleCards, json, "人物卡"));
    }
    for (const Json& json : data["jacket_cards"].items())
        if (!store->removedSince(CardKind::Shirt, json["id"].textInt()))
            gainedItems.emplace_back(storeCard(store->shirtCards, json, "上衣卡"));
    for (const Json& json : data["pants_cards"].items())
        if (!store->removedSince(CardKind::Shorts, json["id"].textInt()))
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
    const SelfInfo& profile = *DataCenter::getInstance()->selfInfo;
    for (const FragmentKind& kind : fragmentKinds()) {
        if (!profile.wouldTake(kind.key))
            continue;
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
    if (!store->selfInfo->wouldTake("free_shoes"))
        return;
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
        if (!newer("formula." + key))
            continue;
        const int fid = toInt(key);
        const Formula* stored = DataCenter::getInstance()->getFormulaById(fid);
        noteIncrease(ItemCode::Formula, fid, entry["num"].textInt(), stored, entry["name"].text());
    }
}

void GetHandle::noteSpecificFormulas(const Json& groups)
{
    for (const auto& [group, entries] : groups.members()) {
        for (const Json& entry : entries.items()) {
            if (!newer("formula_new." + group + "." + entry["fid"].text()))
                continue;
            const int fid = entry["fid"].textInt();
            const Formula2* stored = DataCenter::getInstance()->getFormula2(group, fid);
            noteIncrease(ItemCode::Formula, fid, entry["num"].textInt(), stored, entry["name"].text());
        }
    }
}

void GetHandle::noteMaterials(const Json& materials)
{
    for (const auto& [key, entry] : materials.members()) {
        if (!newer("props." + key))
            continue;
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
        if (!newer("box." + key))
            continue;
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
