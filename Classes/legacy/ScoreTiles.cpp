/*
 * Lays out three digit tiles, writes a score on them and flips them from one score to another.
 * build must come first, because setScore writes to the labels it makes and flip runs on its
 * sprites. Both split a score through digitsOf, so 47 shows as 0, 4, 7.
 */
#include "Classes/legacy/ScoreTiles.h"

#include "Classes/core/Core.h"

using namespace engine;

namespace {

/// Counting up stops a frame short of the digit's own; the sheet draws both alike.
float changeScoreAnimate(Sprite& tile, int start, int end)
{
    constexpr int kFramesPerDigit = 4;

    if (start == end)
        return 0;
    log("start=%d,end=%d", start, end);
    const int first = kFramesPerDigit * start;
    const int last = kFramesPerDigit * end;
    std::vector<std::string> names;
    // Two frames at each end stand for the whole count: 3 to 5 plays 12, 13, 18, 19, and 5 to 3
    // plays 20, 19, 13, 12.
    for (const int number :
         start < end ? std::array{first, first + 1, last - 2, last - 1} : std::array{first, first - 1, last + 1, last})
        names.push_back(format("%02d.png", number));

    const Action flip = AnimateUtil::actionWith(names, 0.1f);
    tile.run(flip);
    return flip.duration();
}

} // namespace

void ScoreTiles::build(Node& screen, Vec2 tensAt, SpriteFrame* picture)
{
    constexpr float kPitch = 60;

    for (int i = 0; i < kPlaces; ++i) {
        // The middle tile sits on tensAt, with the hundreds 60 to its left.
        digits[i] = screen.place(Sprite::create(), {.at = tensAt + Vec2{(i - 1) * kPitch, 0}});
        digits[i]->setFrame(picture);
        labels[i] = digits[i]->place(Label::create("", font::trebuchet(50)), {.at = digits[i]->getCentre()});
    }
}

void ScoreTiles::setScore(int score)
{
    if (score < 0 || score > 999)
        return;
    for (int i = 0; i < kPlaces; ++i)
        labels[i]->setText(std::to_string(digitsOf(score)[i]));
}

float ScoreTiles::flip(int from, int to)
{
    float longest = 0;
    for (int i = 0; i < kPlaces; ++i)
        longest = std::max(longest, changeScoreAnimate(*digits[i], digitsOf(from)[i], digitsOf(to)[i]));
    return longest;
}
