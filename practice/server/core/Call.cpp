/*
 * Carries one request's work on a role: enter() or createRole() makes the role current, grant()
 * and spend() change it in memory, changes() tells the client what differs, and save() writes it.
 * The role as it was on entering is kept beside the current one, and the answer, the list of new
 * cards and the decision to write all come from comparing the two. Hooks of the routes join in at
 * a new role, a new day and each profile.
 */
#include "practice/server/core/Call.h"

#include "practice/server/core/Records.h"
#include "practice/server/core/Text.h"
#include "practice/server/model/Growth.h"
#include "practice/server/model/NewRole.h"
#include "practice/server/model/PlayerJson.h"

namespace practice {
namespace {

constexpr int kFirstRoleId = 100001;
constexpr int kStaminaPerLevel = 10;
// Keeps every count within the client's 32 bits.
constexpr std::int64_t kMaxStock = 999'999'999;

// Realm 2 and account "ann" give "role/2/ann", so one account can have a role in each realm.
std::string documentKey(const RoleKey& key)
{
    return concat("role/", static_cast<int>(key.realm), "/", key.account);
}

Code shortageCode(ItemType type)
{
    return type == ItemType::Diamonds ? Code::NoDiamonds : type == ItemType::Stamina ? Code::NoStamina : Code::Refused;
}

} // namespace

std::optional<Player> loadPlayer(Database& database, const RoleKey& key)
{
    const auto text = database.read(documentKey(key));
    return text ? std::optional(Json::parse(*text).get<Player>()) : std::nullopt;
}

Call::Call(World& world, Form form, RoleKey key, std::int64_t now)
    : world(world), dice(world.dice), form(std::move(form)), now(now), roleKey(std::move(key))
{
}

bool Call::hasRole(const RoleKey& key) const
{
    return world.database.read(documentKey(key)).has_value();
}

void Call::enter(const RoleKey& key)
{
    roleKey = key;
    current = loadPlayer(world.database, key);
    require(hasEntered(), "还没有创建角色", Code::NoRole);
    // Taken before catchUp(), so that what time has done counts as a change, and is sent and
    // saved.
    original = player();
    catchUp();
}

void Call::createRole(const std::string& nickname)
{
    auto& names = shared<std::set<std::string>>(concat("nicknames/", static_cast<int>(roleKey.realm)));
    // Checked before the name, because insert() already adds the name that it tests.
    require(!hasRole(roleKey), "已经创建过角色了");
    require(names.insert(nickname).second, "这个名字已经有人用了");

    current = newRole(roleKey.realm);
    // The count is shared by all realms: at 0 the id is 100001, at 1 it is 100002.
    player().id = kFirstRoleId + shared<int>("roleCount")++;
    player().nickname = nickname;
    player().staminaTime = now;
    for (const auto& hook : world.routes.onNewRole)
        hook(*this);
    catchUp();
}

// Applies what time alone has done since the role's last request.
void Call::catchUp()
{
    Player& role = player();
    role.restoreStamina(now);
    const int day = static_cast<int>(now / kSecondsPerDay);
    // A clock set back starts no new day, and days missed in between count as one login. A role
    // with no login days yet passes whatever its day says.
    if (role.loginDays > 0 && day <= role.day)
        return;
    role.day = day;
    ++role.loginDays;
    // Emptied before the hooks run, so what they put there for the new day stays.
    role.today.clear();
    for (const auto& hook : world.routes.onNewDay)
        hook(*this);
}

// An item with high 0 is given as it stands. Any other is a range: a count of 3 becomes three
// separate draws of one piece each. The result names the pieces drawn, not the range.
Items Call::grant(const Items& items)
{
    Items given;
    for (const Item& item : items) {
        if (item.high == 0)
            given.push_back(item);
        else
            std::generate_n(std::back_inserter(given), item.count, [&] { return drawn(item); });
    }
    for (const Item& item : given)
        give(item);
    return given;
}

Item Call::drawn(const Item& range)
{
    const int rank = dice.between(range.low, range.high);
    if (range.type == ItemType::Shoes)
        return {range.type, shoeId(rank, ShoeEffect{dice.between(1, ShoeKind::kPerGrade)}), 1};
    return {range.type, dice.pick(catalogue().playing(range.type, rank))->id, 1};
}

void Call::give(const Item& item)
{
    Player& role = player();
    if (isCard(item.type)) {
        // Cards are left out of the given counts; granted() finds the new ones by comparison.
        for (int i = 0; i < item.count; ++i)
            role.addCard(item.id);
        return;
    }
    const int levelBefore = role.level();
    int& stock = role.stock(item);
    // Added in 64 bits, as two large ints could overflow: 999,999,990 and 20 more stop at
    // 999,999,999.
    stock = static_cast<int>(std::min(kMaxStock, std::int64_t{stock} + item.count));

    // The item may have raised the level: from 4 to 6 brings 20 stamina. Reading the level before
    // the stock changes is what makes this work.
    const int stamina = kStaminaPerLevel * (role.level() - levelBefore);
    role.stamina += stamina;
    levelUpStamina += stamina;

    switch (item.type) {
    case ItemType::Diamonds: given.diamonds += item.count; break;
    case ItemType::Coins: given.coins += item.count; break;
    case ItemType::Stamina: given.stamina += item.count; break;
    default: given.items[{item.type, item.id}] += item.count; break;
    }
    given.stamina += stamina;
}

Granted Call::granted() const
{
    Granted all = given;
    if (current)
        for (const auto& [id, card] : current->cards)
            if (!original.cards.contains(id))
                all.cards.push_back(id);
    return all;
}

void Call::spend(const Items& items)
{
    // Items are taken one by one, so a shortage at the second throws with the first already gone;
    // such a call must not be saved. A negative count is refused, since subtracting it would add.
    for (const Item& item : items) {
        int& stock = player().stock(item);
        require(item.count >= 0 && stock >= item.count, nameOf(item) + "不足", shortageCode(item.type));
        stock -= item.count;
    }
}

Json Call::changes()
{
    Json data{{"user_info", profile(Scope::Changes)}};
    if (levelUpStamina > 0)
        data["give_power"] = levelUpStamina;

    for (const auto& [id, card] : player().cards) {
        const ItemType type = kindOf(card).type;
        const auto old = original.cards.find(id);
        // The client appends every clothes card of an answer with gains, so only new ones may be listed.
        const bool listed = old == original.cards.end() ||
                            (type == ItemType::PlayerCard &&
                             (card != old->second || strengthOf(player(), card) != strengthOf(original, old->second)));
        // A player card is also listed when only its strength differs, which depends on the role
        // as well as on the card.
        if (listed)
            data[cardListKey(type)].push_back(cardRecord(player(), card));
    }
    return data;
}

Json Call::profile(Scope scope)
{
    Json info = scope == Scope::Whole ? wholeProfile(player()) : changedProfile(original, player());
    for (const auto& hook : world.routes.onProfile)
        hook(*this, info, scope);
    return info;
}

void Call::save()
{
    for (const auto& saveState : savers)
        saveState();
    // A role that is unchanged is not written; the shared states above have their savers run even
    // when there is no role.
    if (current && *current != original)
        world.database.write(documentKey(roleKey), Json(*current).dump());
}

} // namespace practice
