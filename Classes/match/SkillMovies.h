// The full-screen movies that follow a skill. Each playback has its own table of the cards that have a movie to
// themselves; all other cards share three.
#pragma once

#include "engine/actions/Action.h"

#include <span>
#include <string>

namespace skillMovie {

struct Casting {
    int firstCard;
    int lastCard;
    /// Their frames, in order of name, are one movie.
    std::vector<std::string> sheets;
};

/// For an empty sprite: the card's own movie, or else one of the common ones at random.
engine::Action play(std::span<const Casting> castings, int cardId, float secondsPerFrame);
/// Drops every movie's frames and texture from the caches.
void unload(std::span<const Casting> castings);

} // namespace skillMovie
