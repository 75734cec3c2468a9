/*
 * Builds a throwaway copy of a resource folder in the temporary directory and deletes pictures
 * from it, either those named or a share picked by a seed. Both public constructors first delegate
 * to the private one, which makes and fills the folder, then delete files and keep their sorted
 * paths in removed. As the object counts as built once that delegation returns, a throw later in
 * either body still runs the destructor, which deletes the folder.
 */
#include "tests/support/ThinnedArt.h"

#include "engine/base/Strings.h"
#include "tests/support/Monkey.h"

#include <algorithm>
#include <stdexcept>
#include <stdlib.h>

namespace drive {
namespace {

namespace fs = std::filesystem;

constexpr std::array kSignInFolders{"start", "serverlist", "create"};

bool isPicture(const fs::path& file)
{
    return file.extension() == ".png" || file.extension() == ".jpg";
}

bool isOnTheSignInRoad(const fs::path& inside)
{
    // Looks at the first part of the path alone: start/a.png matches, ui/start/a.png does not.
    return std::ranges::find(kSignInFolders, inside.begin()->string()) != kSignInFolders.end();
}

fs::path makeFolder()
{
    std::string pattern = (fs::temp_directory_path() / "brivanta-art-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("There is no room for a copy of the resources in " +
                                 fs::temp_directory_path().string() + ".");
    return pattern;
}

} // namespace

ThinnedArt::ThinnedArt(const fs::path& source) : folder(makeFolder())
{
    constexpr auto kCopy = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    std::error_code error;
    // Deleting a hard link leaves the source's file alone, but writing into one would change it.
    // Links fail across file systems, for one; then the files are copied in full.
    fs::copy(source, folder, kCopy | fs::copy_options::create_hard_links, error);
    if (error)
        fs::copy(source, folder, kCopy);
}

ThinnedArt::ThinnedArt(const fs::path& source, std::vector<std::string> gone) : ThinnedArt(source)
{
    removed = std::move(gone);
    std::ranges::sort(removed);
    for (const std::string& path : removed)
        if (!fs::remove(folder / path))
            throw std::runtime_error("There is no " + path + " among the resources.");
}

ThinnedArt::ThinnedArt(const fs::path& source, PictureLoss loss, std::uint32_t seed) : ThinnedArt(source)
{
    std::vector<std::string> candidates;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path inside = entry.path().lexically_relative(folder);
        if (!entry.is_regular_file() || !isPicture(inside))
            continue;
        ++pictureCount;
        if (!loss.keepSignIn || !isOnTheSignInRoad(inside))
            candidates.push_back(inside.generic_string());
    }
    // Directory order is unspecified; without the sort, one seed could pick different pictures on
    // another machine.
    std::ranges::sort(candidates);

    // A partial shuffle by the seed: the first ones go.
    Dice dice(seed);
    // Rounds down: 15 percent of 1213 candidates is 181.
    const auto count = static_cast<std::ptrdiff_t>(std::size(candidates) * std::clamp(loss.percent, 0, 100) / 100);
    for (std::ptrdiff_t index = 0; index < count; ++index)
        std::swap(candidates[index], candidates[index + dice.roll(static_cast<int>(std::ssize(candidates) - index))]);
    removed.assign(candidates.begin(), candidates.begin() + count);
    std::ranges::sort(removed);
    for (const std::string& path : removed)
        fs::remove(folder / path);
}

ThinnedArt::~ThinnedArt()
{
    // With an error code remove_all reports a failed deletion without throwing, which a destructor
    // must not do.
    std::error_code error;
    fs::remove_all(folder, error);
}

std::string ThinnedArt::describe() const
{
    return engine::format("without %zu of its %d pictures", removed.size(), pictureCount);
}

} // namespace drive
