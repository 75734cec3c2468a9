// A request's body, built key by key: Form::withToken().add("tid", 1011).
#pragma once

#include <string>
#include <string_view>

class Form {
public:
    /// A form that starts with the session's token.
    static Form withToken();

    Form& add(std::string_view key, int value);
    /// The value goes out as it is, which is how the server expects id lists and the platform's texts.
    Form& add(std::string_view key, std::string_view value);
    Form& addIf(bool condition, std::string_view key, int value);
    /// Percent-encodes the value, so that whatever the player typed stays one value.
    Form& addTyped(std::string_view key, std::string_view value);

    const std::string& text() const { return body; }

private:
    std::string body;
};
