// A role and a request's gains as JSON: the database keeps roles so, and the server's orders carry both.
#pragma once

#include "practice/server/model/Player.h"

#include <nlohmann/json.hpp>

namespace practice {

// With defaults, so that a save from before a field was added still loads.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Card, id, kind, exp, star, position, shirt, shorts, shoes,
                                                attackTraining, defenceTraining)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Player, id, nickname, exp, vipLevel, totalPay, coins, diamonds,
                                                arenaPoints, manuals, skips, stamina, staminaTime, cards, lastCardId,
                                                fragments, cardFragments, idleShoes, formulas, materials, boxes,
                                                tacticLevels, day, loginDays, counters, today, states)

inline void to_json(nlohmann::json& json, const Granted& granted)
{
    json = {{"path", granted.path},
            {"cards", granted.cards},
            {"items", granted.items},
            {"diamonds", granted.diamonds},
            {"coins", granted.coins},
            {"stamina", granted.stamina},
            {"mailCount", granted.mailCount ? nlohmann::json(*granted.mailCount) : nlohmann::json()}};
}

inline void from_json(const nlohmann::json& json, Granted& granted)
{
    json.at("path").get_to(granted.path);
    json.at("cards").get_to(granted.cards);
    json.at("items").get_to(granted.items);
    json.at("diamonds").get_to(granted.diamonds);
    json.at("coins").get_to(granted.coins);
    json.at("stamina").get_to(granted.stamina);
    const nlohmann::json& mailCount = json.at("mailCount");
    granted.mailCount = mailCount.is_null() ? std::nullopt : std::optional(mailCount.get<int>());
}

} // namespace practice
