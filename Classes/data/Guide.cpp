/*
 * Reads the tutorial's guides from JSON: a guide loads its own fields and then each entry of
 * "steps" as a Step, which turns the word for its arrow into a Direction.
 */
#include "Classes/data/Guide.h"

#include "Classes/data/Fields.h"
#include "Classes/data/RecordList.h"

using namespace engine;

namespace {

Step::Direction parseDirection(std::string_view word)
{
    using enum Step::Direction;
    for (const auto& [name, direction] : {std::pair{"down", Down}, {"left", Left}, {"up", Up}, {"right", Right}}) {
        if (word == name)
            return direction;
    }
    // An empty or unknown word gives None; the match is exact, so "Down" with a capital counts as
    // unknown.
    return None;
}

} // namespace

void Step::loadFromValue(const Json& json)
{
    fields::always(json, "index", index);
    fields::always(json, "posReq", posReq);
    fields::always(json, "posRes", posRes);
    fields::always(json, "exec", exec);
    fields::always(json, "precheck", precheck);
    fields::always(json, "sufcheck", sufcheck);
    fields::always(json, "text", text);
    fields::always(json, "delay", delay);
    direction = parseDirection(json["direction"].text());
}

void Guide::loadFromValue(const Json& json)
{
    fields::always(json, "name", name);
    fields::always(json, "type", type);
    fields::always(json, "value", value);
    fields::always(json, "nextGuide", nextGuide);
    // The assignment replaces the whole list, so loading again does not pile up steps.
    steps = records::loadAll<Step>(json["steps"]);
}
