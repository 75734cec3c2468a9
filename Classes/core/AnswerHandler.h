// A screen's handling of a successful answer, in two halves. What the answer means for the store holds although the
// screen may have closed before it came; what it shows belongs to the screen alone.
#pragma once

#include "engine/json/Json.h"
#include "engine/net/Http.h"

class AnswerHandler {
public:
    virtual ~AnswerHandler() = default;

    /// Applies the answer to the store, with the notifications that follow. It runs first, on stage or off. An answer
    /// to a player who has left since never comes this far, nor does a refusal.
    virtual void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json);
    /// Shows the answer: the form that was sent, the request's tag, and the whole envelope. The screen may have left
    /// the stage by now. What the store half granted is door::grant().
    virtual void parseData(const std::string& body, const std::string& tag, const engine::Json& json);

protected:
    /// Hands a successful answer to both halves.
    void handOn(const engine::HttpRequest& request, const engine::Json& json);
};
