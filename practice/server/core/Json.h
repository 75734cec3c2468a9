// Answers as JSON. Routes write plain numbers and flags; the envelope turns them into the strings that the client
// reads.
#pragma once

#include "practice/server/core/Refusal.h"

#include <nlohmann/json.hpp>

namespace practice {

using Json = nlohmann::json;

// A number that stays one on the wire, for the few keys that the client reads as integers.
Json bareNumber(int value);

std::string successEnvelope(Json data);
std::string refusalEnvelope(const Refusal& refusal);

} // namespace practice
