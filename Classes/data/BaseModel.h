// The base of every record that fills itself from the server's JSON.
#pragma once

#include "engine/base/Object.h"
#include "engine/json/Json.h"

class BaseModel : public engine::Object {
public:
    /// Never fails: whatever is missing or mistyped reads as 0 or as empty text, or is left as it was.
    virtual void loadFromValue(const engine::Json&) {}
};
