// The game's trace lines, and the mask that keeps secrets out of them.
#pragma once

#include <string>
#include <string_view>

/// The text with tokens, payment keys, passwords and the platform user id hidden, in forms, URLs and JSON.
std::string maskSecrets(std::string_view text);

/// Logs the label, directly followed by the masked text. Every body, URL and answer is logged through here.
void logMasked(const char* label, std::string_view text);

/// Logs "operation : message".
void trace(const char* operation, const std::string& message = {});
