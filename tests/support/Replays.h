// Match records written by hand, and the table of odd ones that every playback must bring to its result screen.
#pragma once

#include "Classes/data/Replay.h"

#include <string>
#include <vector>

namespace drive {

struct MatchRecord {
    struct Player {
        int position = 1;
        int power = 100;
        int quality = 2;
        std::string picture = "7";
        int cardId = 40001;
    };

    /// Position 0 is nobody. A skill of 0 is none, and any other is worth its own number.
    struct Round {
        int position1 = 1;
        int position2 = 1;
        int win = 1;
        int score1 = 7;
        int score2 = 6;
        int skill1 = 0;
        int skill2 = 0;
    };

    /// Positions 1 to `count`, with a different picture and quality from one to the next.
    static std::vector<Player> team(int count, int firstPicture = 1);
    /// Ten a side and ten rounds, with every outcome, stunt style and kind of movie.
    static MatchRecord fullMatch();

    /// As the server sends it under "battle".
    std::string json() const;
    engine::Ref<Replay> load() const;

    std::vector<Player> team1 = team(1);
    std::vector<Player> team2 = team(1, 11);
    std::vector<Round> rounds = {Round{}};
    int score1 = 321;
    int score2 = 123;
    /// Negative for a match without a rating.
    int star = 3;
    std::string reward = "4:0:120,1:0:3500";
};

struct OddReplay {
    /// Fit for a test's name.
    const char* name;
    MatchRecord record;
};

/// The pictures that some of them lack match kOddPictures.
const std::vector<OddReplay>& oddReplays();
inline constexpr char kOddPictures[] = "draw/*";

} // namespace drive
