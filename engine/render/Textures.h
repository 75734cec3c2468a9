// Pictures and sprite sheets, and the caches that load them by path.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A picture file. Its pixels reach the GPU when it is first drawn.
class Texture : public Object {
public:
    Size getSize() const;
};

/// A named part of a texture, or all of it.
class SpriteFrame : public Object {
public:
    /// Untrimmed.
    Size getSize() const;
    /// The frame's name in its sheet, or the file's path.
    const std::string& getName() const;
};

namespace textures {

/// The whole file as a frame; null when it is missing or corrupt.
SpriteFrame* load(std::string_view path);
/// Drops the file from the cache. Whatever shows it goes on showing it.
void evict(std::string_view path);
/// Textures alive, cached or not.
int liveCount();

} // namespace textures

namespace frames {

/// Makes a property-list sheet's frames known by name. Adding it again is cheap.
void addSheet(std::string_view path);
void removeSheet(std::string_view path);
/// The sheet's frame names in byte order; nothing when it is missing or has no "frames".
std::optional<std::vector<std::string>> namesIn(std::string_view path);
/// Null when no added sheet has the name.
SpriteFrame* find(std::string_view name);

} // namespace frames

} // namespace engine
