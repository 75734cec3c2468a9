// The game's trace lines, and the mask that keeps secrets out of them.
#pragma once

#include <string>
#include <string_view>

/// The text with tokens, payment keys, passwords, receipts, orders and the platform user id hidden, in forms, URLs and
/// JSON, whatever characters their keys are spelt with.
std::string maskSecrets(std::string_view text);
/// What a secret that stands alone, without a key, is logged as.
std::string maskedValue(std::string_view value);

/// Logs the label, directly followed by the masked text. Every body, URL and answer is logged through here.
void logMasked(const char* label, std::string_view text);

/// Logs "operation : message".
void trace(const char* operation, const std::string& message = {});
