#include "tests/support/Soak.h"

#include <gtest/gtest.h>

#include <iostream>
#include <regex>
#include <sstream>
#include <vector>

namespace {

constexpr std::uint32_t kFresh = 1;
constexpr std::uint32_t kVeteran = 2;

std::set<std::string> shortSoak(std::uint32_t seed, drive::Answers answers, int steps = 1000,
                                drive::PictureLoss loss = {}, bool drawn = false)
{
    return drive::soak({.seed = seed}, answers, steps, std::cout, loss, drawn);
}

} // namespace

TEST(SoakJourney, RandomPlayGetsThroughTheFirstGuidesAndBackHome)
{
    const auto seen = shortSoak(kFresh, drive::Answers::Honest);
    for (const char* name : {"GuideLayer", "ResultLayer", "TeamInfo"})
        EXPECT_TRUE(seen.contains(name)) << name;
}

TEST(SoakJourney, AVeteransRandomPlayGetsFarAndBackHome)
{
    EXPECT_GT(shortSoak(kVeteran, drive::Answers::Honest).size(), 40u);
}

TEST(SoakJourney, TheGameOutlivesHostileAnswers)
{
    for (const std::uint32_t seed : {kFresh, kVeteran})
        EXPECT_TRUE(shortSoak(seed, drive::Answers::Hostile).contains("HomeLayer"));
}

TEST(SoakJourney, AnswersThatComeLateLeaveTheStoreWhereTheServerIs)
{
    // Each sitting ends by comparing the two, and throws with what differs.
    for (const std::uint32_t seed : {kFresh, kVeteran})
        EXPECT_TRUE(shortSoak(seed, drive::Answers::Late).contains("HomeLayer"));
}

TEST(SoakJourney, WhatThePlatformTakesSurvivesKillsAndSpoiltAnswers)
{
    // Each sitting ends with the server's ledger, and throws with what it found.
    std::ostringstream progress;
    EXPECT_NO_THROW(drive::paymentSoak(kFresh, 24, progress)) << progress.str();
    EXPECT_TRUE(std::regex_search(progress.str(), std::regex("confirmed [1-9][0-9]* top-ups"))) << progress.str();
    // A sitting whose server spoils a shortfall into another within the amount, which is left as the server wrote it.
    std::ostringstream spoiltShortfall;
    EXPECT_NO_THROW(drive::paymentSoak(20014, 12, spoiltShortfall)) << spoiltShortfall.str();
    // A sitting whose credit is answered with a refusal, and whose platform takes a large top-up's money late, between
    // its try and that of a smaller one that the platform never had the money of.
    std::ostringstream takenBetweenTries;
    EXPECT_NO_THROW(drive::paymentSoak(72014, 12, takenBetweenTries)) << takenBetweenTries.str();
}

TEST(SoakJourney, ASeedWithLateAnswersReplaysExactly)
{
    const auto play = [] {
        std::ostringstream trace;
        const auto seen = drive::soak({.seed = kVeteran}, drive::Answers::Late, 400, std::cout, {}, false, &trace);
        std::istringstream written(trace.str());
        std::vector<std::string> lines;
        // A tap guard's first tap is timed from a clock that the stepped clock does not start.
        for (std::string line; std::getline(written, line);)
            if (!line.starts_with("temp diff="))
                lines.push_back(line);
        return std::pair(seen, lines);
    };
    const auto [firstSeen, first] = play();
    const auto [secondSeen, second] = play();
    EXPECT_EQ(firstSeen, secondSeen);
    ASSERT_GT(first.size(), 100u);
    // The whole log, and so every request and every answer that the store was told, in the order handled.
    const auto [one, other] = std::ranges::mismatch(first, second);
    EXPECT_TRUE(one == first.end() && other == second.end()) << "from line " << one - first.begin() << ":\n"
                                                             << (one == first.end() ? "(the end)" : *one) << "\n"
                                                             << (other == second.end() ? "(the end)" : *other);
}

TEST(SoakJourney, TheGameOutlivesMissingPictures)
{
    // The sign-in road keeps its pictures, so that the game can be entered by taps.
    EXPECT_TRUE(
        shortSoak(kFresh, drive::Answers::Honest, 600, {.percent = 20, .keepSignIn = true}).contains("HomeLayer"));
    std::ostringstream progress;
    EXPECT_TRUE(
        drive::soak({.seed = kVeteran}, drive::Answers::Honest, 600, progress, {.percent = 100, .keepSignIn = true})
            .contains("HomeLayer"));
    // The home tab shows its words for its picture, so the player makes for home by them and never has to start again.
    const std::string told = progress.str();
    EXPECT_NE(told.find("started the game again 0 times"), std::string::npos) << told;
    EXPECT_EQ(told.find("went home 0 times"), std::string::npos) << told;
}

TEST(SoakJourney, ANewPlayerSignsInWithoutTheSignInPictures)
{
    // By the words and places that stand in for the road's pictures he gets in about as soon as he does by them.
    const auto stepsSigningIn = [](std::uint32_t seed, drive::PictureLoss loss) {
        std::ostringstream progress;
        EXPECT_TRUE(drive::soak({.seed = seed}, drive::Answers::Honest, 200, progress, loss).contains("HomeLayer"));
        std::smatch spent;
        const std::string told = progress.str();
        EXPECT_TRUE(std::regex_search(told, spent, std::regex("spent (\\d+) steps signing in"))) << told;
        return spent.empty() ? 0 : std::stoi(spent[1]);
    };
    constexpr int kSlack = 5;
    for (const std::uint32_t seed : {kFresh, kFresh + 2})
        EXPECT_LE(stepsSigningIn(seed, {.percent = 100}),
                  stepsSigningIn(seed, {.percent = 100, .keepSignIn = true}) + kSlack)
            << seed;
}

TEST(SoakJourney, EveryScreenDrawsWithSomeOfItsPicturesMissing)
{
    const auto seen = shortSoak(kVeteran, drive::Answers::Honest, 600, {.percent = 20, .keepSignIn = true}, true);
    EXPECT_TRUE(seen.contains("HomeLayer"));
    EXPECT_GT(seen.size(), 30u);
}
