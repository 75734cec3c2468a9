#include "tests/support/Soak.h"

#include <gtest/gtest.h>

#include <iostream>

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

TEST(SoakJourney, TheGameOutlivesMissingPictures)
{
    // The sign-in road keeps its pictures, so that the game can be entered by taps.
    EXPECT_TRUE(
        shortSoak(kFresh, drive::Answers::Honest, 600, {.percent = 20, .keepSignIn = true}).contains("HomeLayer"));
    EXPECT_TRUE(
        shortSoak(kVeteran, drive::Answers::Honest, 600, {.percent = 100, .keepSignIn = true}).contains("HomeLayer"));
}

TEST(SoakJourney, EveryScreenDrawsWithSomeOfItsPicturesMissing)
{
    const auto seen = shortSoak(kVeteran, drive::Answers::Honest, 600, {.percent = 20, .keepSignIn = true}, true);
    EXPECT_TRUE(seen.contains("HomeLayer"));
    EXPECT_GT(seen.size(), 30u);
}
