// One request in progress: who asks, their saved state, and the means to change it and to answer.
// What a route changes is saved when it returns, and forgotten when it throws.
#pragma once

#include "practice/server/core/Database.h"
#include "practice/server/core/Dice.h"
#include "practice/server/core/Form.h"
#include "practice/server/core/Routes.h"
#include "practice/server/core/Sessions.h"
#include "practice/server/model/Player.h"

#include <any>

namespace practice {

// What outlives a request.
struct World {
    Database database;
    Dice dice;
    int port = 0;
    Sessions sessions;
    std::map<std::string, std::string> platformKeys; // by account; secrets, so never saved
    Routes routes = allRoutes();
    std::vector<Granted> grants; // of every request acted on, oldest first
};

class Call {
public:
    static constexpr int kSecondsPerDay = 24 * 60 * 60;

    Call(World& world, Form form, RoleKey key, std::int64_t now);

    World& world;
    Dice& dice;
    const Form form;
    const std::int64_t now; // seconds since 1970

    // The account is empty on an open route.
    const RoleKey& key() const { return roleKey; }
    bool isVeteran() const { return roleKey.realm == Realm::Veteran; }

    bool hasRole(const RoleKey& key) const;
    // Loads the role, or refuses. The frame does this for every route with Access::Role.
    void enter(const RoleKey& key);
    // Creates the caller's role and enters it, or refuses when the name is taken.
    void createRole(const std::string& nickname);
    bool hasEntered() const { return current.has_value(); }
    Player& player() { return current.value(); }
    // The role as the request found it.
    const Player& before() const { return original; }

    // A feature's own state for this role: any type with a kKey and JSON conversions.
    template <class State>
    State& state()
    {
        std::string& text = player().states[State::kKey];
        return cached<State>(
            State::kKey, [&] { return text; }, [&text](std::string saved) { text = std::move(saved); });
    }

    // Likewise for state that belongs to no role, under a key of the feature's choosing.
    template <class State>
    State& shared(const std::string& name)
    {
        const std::string key = "shared/" + name;
        return cached<State>(
            key, [&] { return world.database.read(key).value_or(""); },
            [this, key](const std::string& saved) { world.database.write(key, saved); });
    }

    // Gives the items, and returns them with the random ones drawn. Experience raises the level, which gives stamina.
    Items grant(const Items& items);
    Items grant(ItemType type, int count) { return grant({amount(type, count)}); }
    // Takes anything but cards, or refuses with the code that makes the client offer more of it.
    void spend(const Items& items);
    void spend(ItemType type, int count) { spend({amount(type, count)}); }

    // All that grant() has given, and the cards that the request has added.
    Granted granted() const;
    // Notes the count of mails asking for attention that the answer tells.
    void tellMailCount(int count) { given.mailCount = count; }

    // The "data" that reports all this request has done so far: "user_info", the new and the changed players, the new
    // clothes and, after a level-up, "give_power".
    Json changes();
    // The "user_info" alone.
    Json profile(Scope scope);

    void save();

private:
    template <class State, class Load, class Store>
    State& cached(const std::string& key, Load load, Store store)
    {
        std::any& slot = states[key];
        if (!slot.has_value()) {
            const std::string text = load();
            slot = text.empty() ? State{} : Json::parse(text).get<State>();
            savers.push_back([&slot, store] { store(Json(std::any_cast<State&>(slot)).dump()); });
        }
        return std::any_cast<State&>(slot);
    }

    void catchUp();
    Item drawn(const Item& range);
    void give(const Item& item);

    RoleKey roleKey;
    std::optional<Player> current;
    Player original;
    int levelUpStamina = 0;
    Granted given;
    std::map<std::string, std::any> states;
    std::vector<std::function<void()>> savers;
};

// Nothing when the role does not exist.
std::optional<Player> loadPlayer(Database& database, const RoleKey& key);

} // namespace practice
