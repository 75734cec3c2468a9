// A request's body, built key by key: Form::withToken().add("tid", 1011).
#pragma once

#include <string>
#include <string_view>

class Form {
public:
    /// A form that starts with the session's token.
    static Form withToken();
    /// A value as it was before add() encoded it. A "%" that starts no escape stays as it is.
    static std::string decode(std::string_view value);

    Form& add(std::string_view key, int value);
    /// Percent-encodes the value, so that a token, a platform's text or a name stays one value whatever it holds.
    /// The comma, which joins lists of ids, goes out as it is.
    Form& add(std::string_view key, std::string_view value);
    Form& addIf(bool condition, std::string_view key, int value);
    /// Percent-encodes every byte of the value but the unreserved ones, the comma included, as for what a player types.
    Form& addTyped(std::string_view key, std::string_view value);

    const std::string& text() const { return body; }

private:
    Form& append(std::string_view key, std::string_view encoded);

    std::string body;
};
