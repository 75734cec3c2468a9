// A resource folder that lacks some of its pictures, as art brought from elsewhere may.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace drive {

struct PictureLoss {
    /// Of the pictures that may go.
    int percent = 0;
    /// The pictures of the login, the server list and the role creation stay, so that a player can get in by taps.
    bool keepSignIn = false;
    /// The soak names, under each seed, the pictures that its copy lacks.
    bool named = false;
};

/// A copy of a resource folder, made of links where it can be, without a share of its pictures that the seed
/// chooses. It is removed with the object.
class ThinnedArt {
public:
    ThinnedArt(const std::filesystem::path& source, PictureLoss loss, std::uint32_t seed);
    /// Without the pictures named, as paths inside the folder.
    ThinnedArt(const std::filesystem::path& source, std::vector<std::string> gone);
    ThinnedArt(const ThinnedArt&) = delete;
    ThinnedArt& operator=(const ThinnedArt&) = delete;
    ~ThinnedArt();

    const std::filesystem::path& getFolder() const { return folder; }
    /// As paths inside the folder, sorted.
    const std::vector<std::string>& getRemoved() const { return removed; }
    int getPictureCount() const { return pictureCount; }
    /// "without 182 of its 1213 pictures"
    std::string describe() const;

private:
    explicit ThinnedArt(const std::filesystem::path& source);

    std::filesystem::path folder;
    std::vector<std::string> removed;
    int pictureCount = 0;
};

} // namespace drive
