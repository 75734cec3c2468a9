/*
 * Works out what the player gained by comparing the totals in an answer with the newest totals
 * told before it. noteTotals files counts in a history by order number, while updateGet stores the
 * new cards, saves the display names, hands the profile to the store and returns a grant. For a
 * server answer the comparison in tellGains waits inside the grant, and for the game's own change
 * it runs at once. The note methods share gainedItems and names, which hold useful values only
 * while tellGains runs.
 */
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
constexpr std::string_view kShoesPrefix = "free_shoes.";

Ref<GetHandle> instance;

/// New cards go to the end of their collection, where compounding looks for what it has just made.
template <class T>
Ref<T> storeCard(Vector<T>& collection, const Json& json, const char* logName)
{
    // The collection and the returned reference share one record, so a gain list shows later
    // changes to the card too.
    const Ref<T> card = records::load<T>(json);
    log("%s:%d", logName, card->id);
    collection.push_back(card);
    return card;
}

std::string keyOf(std::string_view family, std::string_view id)
{
    return std::string(family) + "." + std::string(id);
}

// The entry's own "pid" wins over the key it is filed under, which serves only when "pid" is
// missing or null.
int materialId(const std::string& key, const Json& entry)
{
    int pid = wholeNumber(key);
    fields::whenPresent(entry, "pid", pid);
    return pid;
}

/// The names that the gains of these counts are shown with: the stored item's, as it was before the answer, else
/// the answer's own.
std::map<std::string, std::string, std::less<>> namesOf(const Json& userInfo)
{
    // The keys built here must match those of forEachTotal, because noteIncrease finds a name by
    // the key of its total.
    DataCenter* store = DataCenter::getInstance();
    std::map<std::string, std::string, std::less<>> names;
    for (const auto& [key, entry] : userInfo["formula"].members()) {
        const Formula* stored = store->getFormulaById(wholeNumber(key));
        names[keyOf("formula", key)] = stored ? stored->name : entry["name"].text();
    }
    for (const auto& [group, entries] : userInfo["formula2"].members()) {
        for (const Json& entry : entries.items()) {
            const Formula2* stored = store->getFormula2(group, entry["fid"].textInt());
            names[keyOf("formula_new." + group, entry["fid"].text())] = stored ? stored->name : entry["name"].text();
        }
    }
    for (const auto& [key, entry] : userInfo["props"].members()) {
        const int pid = materialId(key, entry);
        const Props* stored = store->getPropsById(pid);
        const MaterialKind* kind = findMaterial(pid);
        // A material that is neither stored nor known to findMaterial gets an empty name, so its
        // text shows the count alone.
        names[keyOf("props", std::to_string(pid))] = stored ? stored->name : kind ? kind->name : "";
    }
    for (const auto& [key, entry] : userInfo["box"].members()) {
        const BoxItem* stored = store->getBoxById(wholeNumber(key));
        const std::string& name = entry["name"].text();
        names[keyOf("box", key)] = stored ? stored->name : name.empty() ? BoxItem::kPlainName : name;
    }
    return names;
}

/// Calls `each` with the key and the count of every total that the profile tells.
template <class Each>
void forEachTotal(const Json& userInfo, Each each)
{
    // A fragment count missing from the profile is not told at all. Telling 0 instead would make
    // the next full count look like a gain.
    for (const FragmentKind& kind : fragmentKinds()) {
        int count = 0;
        if (fields::whenPresent(userInfo, kind.key, count))
            each(std::string(kind.key), count);
    }
    // Shoe pairs are read as real JSON integers, while the other counts travel as decimal strings.
    for (const auto& [id, pairs] : userInfo["free_shoes"].members())
        each(keyOf("free_shoes", id), pairs.integer());
    for (const auto& [id, entry] : userInfo["formula"].members())
        each(keyOf("formula", id), entry["num"].textInt());
    // A specific formula is stored from one family and revealed from the other.
    for (const char* family : {"formula_new", "formula2"})
        for (const auto& [group, entries] : userInfo[family].members())
            for (const Json& entry : entries.items())
                each(keyOf("formula_new." + group, entry["fid"].text()), entry["num"].textInt());
    for (const auto& [id, entry] : userInfo["props"].members())
        each(keyOf("props", std::to_string(materialId(id, entry))), entry["num"].textInt());
    for (const auto& [id, entry] : userInfo["box"].members())
        each(keyOf("box", id), entry["num"].textInt());
}

} // namespace

GetHandle* GetHandle::getInstance()
{
    if (!instance)
        instance = makeRef<GetHandle>();
    return instance;
}

// Waiting grants hold their own reference, so the old handle lives until they are released. The
// next getInstance starts with an empty history.
void GetHandle::destroyInstance()
{
    instance = nullptr;
}

// Answers get even numbers and the game's own changes odd ones, so a change sorts between two
// answers. Answer 6 gives 12, a change made after it 13, and answer 7 gives 14.
GetHandle::Order GetHandle::orderNow()
{
    return door::answering() ? 2 * door::current() : 2 * door::lastStamped() + 1;
}

int GetHandle::before(Order order, const std::string& key) const
{
    const auto found = totals.find(key);
    if (found == totals.end())
        return 0;
    // Only counts told strictly before the order matter. With 10 told at order 4 and 13 at order
    // 8, order 8 yields 10, while order 4 yields 0 because nothing precedes it.
    const auto newer = found->second.lower_bound(order);
    return newer == found->second.begin() ? 0 : std::prev(newer)->second;
}

void GetHandle::tell(Order order, const std::string& key, int count)
{
    // A second count under the same order replaces the first, so the last one told stands.
    totals[key][order] = count;
}

void GetHandle::noteTotals(const Json& userInfo)
{
    // Another player's counts, or those of an earlier sign-in, say nothing of what this one held.
    if (const std::string session = door::sessionInHand(); !session.empty() && session != totalsToken) {
        // Counts noted while no session was known are kept and pass to the first session that
        // appears. Only a change from one known session to another empties the history.
        if (!totalsToken.empty()) {
            totals.clear();
            roleOrigins.clear();
        }
        totalsToken = session;
    }
    const Order order = orderNow();
    forEachTotal(userInfo, [&](const std::string& key, int count) { tell(order, key, count); });
    // The idle shoes are told whole: a pair that is not named is no longer there.
    if (userInfo.has("free_shoes"))
        for (auto& [key, told] : totals)
            if (key.starts_with(kShoesPrefix) && !userInfo["free_shoes"].has(key.substr(kShoesPrefix.size())))
                told[order] = 0;
    forgetWhatNoGrantNeeds();
}

void GetHandle::forgetWhatNoGrantNeeds()
{
    // Every grant still to be told is newer than this, so each needs at most the newest count told before it.
    const Order oldest = 2 * door::oldestUnsettled();
    for (auto& [key, told] : totals) {
        // If the oldest unsettled answer is 5, the bound is 10. From counts told at 4, 8 and 12,
        // the one at 8 stays as the baseline and the one at 4 goes.
        const auto needed = told.lower_bound(oldest);
        if (needed != told.begin())
            told.erase(told.begin(), std::prev(needed));
    }
}

Ref<door::Grant> GetHandle::updateGet(const Json& answer)
{
    DataCenter* store = DataCenter::getInstance();
    // Without a player profile nothing is stored either, not even the cards.
    if (answer.isNull() || !store->selfInfo)
        return door::nothingGranted();

    const Json& data = answer["data"];
    const door::Sequence sent = door::current();
    const Order order = orderNow();
    door::Gains cards = addCards(data, sent);
    // The names are taken before updateSelfInfo runs, so they are the ones the store held before
    // this answer.
    Told told{.userInfo = data["user_info"], .names = namesOf(data["user_info"])};
    Ref<door::Grant> grant;
    if (!door::answering()) {
        // The game's own change is told at once, against what was told before it.
        door::Gains gains = tellGains(order + 1, sent, cards, told);
        store->updateSelfInfo(told.userInfo);
        grant = door::expectGrant([gains = std::move(gains)] { return gains; });
    } else {
        store->updateSelfInfo(told.userInfo);
        // The comparison is put off so that totals from older answers that arrive late can still
        // become the baseline. The captured reference keeps this object alive until then.
        grant = door::expectGrant([this, self = Ref<GetHandle>(this), order, sent, cards = std::move(cards),
                                   told = std::move(told)] { return tellGains(order, sent, cards, told); });
    }
    // The server names the level only in an answer that raised it.
    if (const Json& reached = data["user_info"]["role_level"]; !reached.isNull())
        grant->setLevelReached(reached.textInt());
    return grant;
}

GetItem* GetHandle::itemOfType(const door::Gains& gains, ItemCode type)
{
    return records::find(records::castAll<GetItem>(gains), &GetItem::type, type);
}

bool GetHandle::hasShirtWithName(const door::Gains& gains, std::string_view name)
{
    return records::find(records::castAll<ShirtCard>(gains), &ShirtCard::name, name) != nullptr;
}

door::Gains GetHandle::addCards(const Json& data, door::Sequence sent)
{
    DataCenter* store = DataCenter::getInstance();
    door::Gains listed;
    for (const Json& json : data["role_cards"].items()) {
        const int id = json["id"].textInt();
        if (RoleCard* known = store->getRoleById(id)) {
            known->reload(json);
            // A newer answer may have listed it first; the older one granted it.
            if (const auto origin = roleOrigins.find(id); origin != roleOrigins.end() && origin->second >= sent) {
                origin->second = sent;
                listed.emplace_back(known);
            }
        } else if (!store->removedSince(CardKind::Role, id)) {
            // The removal check keeps a late answer from bringing back a card that a newer one
            // took away.
            listed.emplace_back(storeCard(store->roleCards, json, "人物卡"));
            roleOrigins[id] = sent;
        }
    }
    for (const Json& json : data["jacket_cards"].items())
        if (!store->removedSince(CardKind::Shirt, json["id"].textInt()))
            listed.emplace_back(storeCard(store->shirtCards, json, "上衣卡"));
    for (const Json& json : data["pants_cards"].items())
        if (!store->removedSince(CardKind::Shorts, json["id"].textInt()))
            listed.emplace_back(storeCard(store->shortsCards, json, "裤子卡"));
    return listed;
}

door::Gains GetHandle::tellGains(Order order, door::Sequence sent, const door::Gains& cards, const Told& told)
{
    const Json& userInfo = told.userInfo;
    // The pointer borrows from the caller's Told, so it is cleared before returning and must not
    // be kept.
    names = &told.names;
    gainedItems.clear();
    for (BaseModel* card : cards) {
        const auto* role = as<RoleCard>(card);
        const auto origin = role ? roleOrigins.find(role->id) : roleOrigins.end();
        // A player whose origin has moved to another answer is left out here. Clothes have no
        // recorded origin and always pass.
        if (!role || origin == roleOrigins.end() || origin->second == sent)
            gainedItems.emplace_back(card);
    }
    noteFragments(order, userInfo);
    noteShoes(order, userInfo["free_shoes"]);
    noteFormulas(order, userInfo["formula"]);
    noteSpecificFormulas(order, userInfo["formula2"]);
    noteMaterials(order, userInfo["props"]);
    noteBoxes(order, userInfo["box"]);
    names = nullptr;
    // The exchange hands the list over and leaves the member empty for the next call.
    return std::exchange(gainedItems, {});
}

void GetHandle::noteFragments(Order order, const Json& userInfo)
{
    for (const FragmentKind& kind : fragmentKinds()) {
        int now = 0;
        if (!fields::whenPresent(userInfo, kind.key, now))
            continue;
        // A count of 12 now against 5 before gives 7. An unchanged or lower count is not shown.
        if (const int gained = saturatedDifference(now, before(order, kind.key)); gained > 0)
            note(kind.code, 0, gained, kind.formatCount(gained));
    }
}

void GetHandle::noteShoes(Order order, const Json& freeShoes)
{
    DataCenter* store = DataCenter::getInstance();
    for (const auto& [key, pairs] : freeShoes.members()) {
        const int id = wholeNumber(key);
        const int now = pairs.integer();
        const int earlier = before(order, keyOf("free_shoes", key));
        log("%d >? %d ", now, earlier);
        // Going from 3 pairs to 5 lists two items of one pair each. A drop gives a negative
        // number, and the loop does not run.
        const int listed = std::min(saturatedDifference(now, earlier), kMostPairsListed);
        for (int pair = 0; pair < listed; ++pair) {
            note(ItemCode::Shoes, id, 1, "1双" + store->getShoesName(id));
            log("鞋子:%d", id);
        }
    }
}

void GetHandle::noteFormulas(Order order, const Json& formulas)
{
    for (const auto& [key, entry] : formulas.members()) {
        const std::string total = keyOf("formula", key);
        const int gained = saturatedDifference(entry["num"].textInt(), before(order, total));
        noteIncrease(ItemCode::Formula, wholeNumber(key), gained, total);
    }
}

void GetHandle::noteSpecificFormulas(Order order, const Json& groups)
{
    for (const auto& [group, entries] : groups.members()) {
        for (const Json& entry : entries.items()) {
            // The prefix is "formula_new" although the entries come from "formula2", because
            // forEachTotal files both families under that one key.
            const std::string total = keyOf("formula_new." + group, entry["fid"].text());
            const int gained = saturatedDifference(entry["num"].textInt(), before(order, total));
            noteIncrease(ItemCode::Formula, entry["fid"].textInt(), gained, total);
        }
    }
}

void GetHandle::noteMaterials(Order order, const Json& materials)
{
    for (const auto& [key, entry] : materials.members()) {
        const int pid = materialId(key, entry);
        // The key uses the resolved pid, not the JSON key, just as forEachTotal does. Otherwise
        // the earlier count would not be found and the whole stock would appear as gained.
        const std::string total = keyOf("props", std::to_string(pid));
        const int gained = saturatedDifference(entry["num"].textInt(), before(order, total));
        noteIncrease(ItemCode::Props, pid, gained, total);
    }
}

void GetHandle::noteBoxes(Order order, const Json& boxes)
{
    for (const auto& [key, entry] : boxes.members()) {
        const std::string total = keyOf("box", key);
        const int gained = saturatedDifference(entry["num"].textInt(), before(order, total));
        noteIncrease(ItemCode::Box, wholeNumber(key), gained, total);
    }
}

void GetHandle::noteIncrease(ItemCode type, int id, int gained, const std::string& total)
{
    // Spending also lowers totals, so a zero or negative difference is dropped here for formulas,
    // materials and boxes alike.
    if (gained <= 0)
        return;
    const auto name = names->find(total);
    note(type, id, gained, format("%d个%s", gained, name == names->end() ? "" : name->second.c_str()));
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
