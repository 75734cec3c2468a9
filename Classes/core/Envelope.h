// A server's answer: {"code", "msg", "data"}. Every response handler reads it through here.
#pragma once

#include "engine/json/Json.h"
#include "engine/net/Http.h"

#include <optional>

/// The codes that mean the same in every answer.
enum class ResultCode {
    /// The answer is not JSON, or has no code.
    Unreadable = -1,
    Success = 0,
    NotEnoughDiamonds = 2,
    SessionExpired = 9,
    NoRole = 100,
    NoStaminaPurchases = 201,
    NotEnoughStamina = 203,
    NoArenaFights = 600,
};

struct Envelope {
    /// Logs the response, secrets masked, and parses it. Nothing when the exchange failed.
    static std::optional<Envelope> read(const engine::HttpResponse& response);

    /// A code that is not a JSON integer reads as success.
    ResultCode code() const { return json.has("code") ? ResultCode{json["code"].integer()} : ResultCode::Unreadable; }
    bool succeeded() const { return code() == ResultCode::Success; }
    const engine::Json& data() const { return json["data"]; }
    /// Empty when there is none.
    const std::string& message() const { return json["msg"].text(); }
    /// The message, or "未知错误" when there is none.
    std::string messageOrUnknown() const;

    /// Tells the player: the error sound, and a toast with messageOrUnknown().
    void reportFailure() const { reportFailure(messageOrUnknown()); }
    static void reportFailure(std::string text);

    engine::Json json;
};
