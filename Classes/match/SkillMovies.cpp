/*
 * Resolves a card number to an animation built from sprite sheets, and clears those sheets from
 * the caches afterwards. The castings passed to play and unload should be the same table, since
 * unload frees only the sheets it is given plus the shared ones.
 */
#include "Classes/match/SkillMovies.h"

#include "Classes/core/AnimateUtil.h"
#include "engine/base/Random.h"

#include <algorithm>

using namespace engine;

namespace skillMovie {
namespace {

constexpr const char* kCommonSheets[]{"replay/skill/common/gl/gl.plist", "replay/skill/common/sl/sl.plist",
                                      "replay/skill/common/gr/gr.plist"};

// Frames and textures are cached apart, so both go. The texture has the sheet's path with another
// extension: a/b.plist gives a/b.png.
void unloadSheet(const std::string& sheet)
{
    frames::removeSheet(sheet);
    textures::evict(sheet.substr(0, sheet.rfind('.')) + ".png");
}

} // namespace

Action play(std::span<const Casting> castings, int cardId, float secondsPerFrame)
{
    // Both ends of a range count, and the first matching row wins where ranges overlap.
    for (const Casting& casting : castings)
        if (cardId >= casting.firstCard && cardId <= casting.lastCard)
            return AnimateUtil::actionWithFiles(casting.sheets, secondsPerFrame);
    return AnimateUtil::actionWithFiles({kCommonSheets[random::below(std::size(kCommonSheets))]}, secondsPerFrame);
}

void unload(std::span<const Casting> castings)
{
    for (const Casting& casting : castings)
        std::ranges::for_each(casting.sheets, unloadSheet);
    std::ranges::for_each(kCommonSheets, unloadSheet);
}

} // namespace skillMovie
