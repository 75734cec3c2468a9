// Small text helpers.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace practice {

// The non-empty pieces between the separators.
inline std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        if (!piece.empty())
            pieces.push_back(piece);
        text.remove_prefix(piece.size() < text.size() ? piece.size() + 1 : piece.size());
    }
    return pieces;
}

// Nothing unless the whole text is a number.
inline std::optional<int> parseInt(std::string_view text, int base = 10)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// Texts and numbers, one after another.
template <class... Pieces>
std::string concat(const Pieces&... pieces)
{
    std::string text;
    const auto append = [&]<class Piece>(const Piece& piece) {
        if constexpr (std::is_integral_v<Piece>)
            text += std::to_string(piece);
        else
            text += piece;
    };
    (append(pieces), ...);
    return text;
}

} // namespace practice
