/*
 * Parses short texts and checks what the getters give back, above all when the text is wrong. A
 * broken structure makes the whole result null, while a bad string or an oversized number spoils
 * that one value and leaves its neighbours readable.
 */
#include "engine/json/Json.h"

#include <climits>
#include <gtest/gtest.h>

using engine::Json;

TEST(Json, GettersNeverCoerceAndLookupsChainThroughAnything)
{
    const Json json = Json::parse(
        R"({"n": 5, "s": "5", "d": 5.0, "b": true, "z": null, "a": [{"k": "v"}], "big": 18446744073709551615})");
    EXPECT_EQ(json["n"].integer(), 5);
    EXPECT_EQ(json["s"].textInt(), 5);
    // The value is 2^64 - 1, which is cut down to the largest int rather than wrapped.
    EXPECT_EQ(json["big"].integer(), INT_MAX);
    // "d" is among these because 5.0 is written as a fraction, so it does not count as an integer.
    for (const char* key : {"s", "d", "b", "z", "a", "absent"})
        EXPECT_EQ(json[key].integer(), 0) << key;
    for (const char* key : {"n", "d", "b", "z", "a", "absent"})
        EXPECT_EQ(json[key].text(), "") << key;

    EXPECT_EQ(json["a"].at(0)["k"].text(), "v");
    // A key asked of an array gives null, and null answers further lookups with null.
    EXPECT_TRUE(json["a"]["k"].at(3)["deeper"].isNull());
    EXPECT_FALSE(json.has("z"));
}

TEST(Json, MembersComeInByteOrderAndTheLastDuplicateWins)
{
    const Json json = Json::parse(R"({"2": "b", "球": "e", "10": "x", "1": "a", "10": "c"})");
    std::string walk;
    for (const auto& [key, value] : json.members())
        walk += key + value.text();
    // Bytes decide the order, so "10" comes before "2"; of the two values for "10", the later "c"
    // stays.
    EXPECT_EQ(walk, "1a10c2b球e");
}

TEST(Json, WhatDoesNotParseIsNull)
{
    // In the two texts with a backslash the string never closes. The last one is balanced, but
    // nested 100,000 deep.
    const std::string bad[] = {"",
                               "<html>",
                               R"({"a": 1)",
                               "{} trailing",
                               "\xFF",
                               "[\"\\ud83c]",
                               "[\"\\\"]",
                               "[01]",
                               "[1e]",
                               "[1e400",
                               std::string(100000, '[') + std::string(100000, ']')};
    for (const std::string& text : bad)
        EXPECT_TRUE(Json::parse(text).isNull()) << text.substr(0, 20);
}

TEST(Json, ABadTextCostsOnlyItself)
{
    // In the fourth case the first half has no partner and is replaced, while the second pairs up
    // with the third.
    const std::string cases[][2] = {
        {R"("Ace\ud83c")", "Ace\uFFFD"},
        {R"("\udc00Ace")", "\uFFFDAce"},
        {R"("\ud83c\u0041")", "\uFFFDA"},
        {R"("\ud83c\ud83c\udfc0")", "\uFFFD\U0001F3C0"},
        {R"("\ud83c\"")", "\uFFFD\""},
        {R"("\\ud83c")", "\\ud83c"},
        {R"("\u0000")", std::string(1, '\0')},
        {"\"Ace\xF0\x9F\"", "Ace\uFFFD"},
        {"\"\xC0\xAF\xFF\xE7\x90\x83\"", "\uFFFD\uFFFD\uFFFD球"},
        {"\"\xED\xA0\xBC\"", "\uFFFD"},
        {"\"a\tb\nc\"", "a\tb\nc"},
        {R"("it\'s \x41\u00, \"\\\/\b\f\n\r\t")", "it\uFFFDs \uFFFD41\uFFFD00, \"\\/\b\f\n\r\t"},
    };
    for (const auto& [sent, read] : cases) {
        const Json answer = Json::parse(R"({"code": "0", "data": [{"name": )" + sent + R"(}, {"name": "Bo"}]})");
        EXPECT_EQ(answer["data"].at(0)["name"].text(), read) << sent;
        EXPECT_EQ(answer["data"].at(1)["name"].text(), "Bo") << sent;
    }
    EXPECT_EQ(Json::parse("{\"\xFF\": \"x\"}")["\uFFFD"].text(), "x");
}

TEST(Json, ANumberBeyondADoubleCostsOnlyItself)
{
    // The third number is a 1 with 400 zeros; the fourth is too small rather than too large.
    const Json answer = Json::parse(R"({"code": 0, "far": [1e400, -1E+400, 1)" + std::string(400, '0') +
                                    R"(, 1e-400], "data": {"name": "Bo"}})");
    EXPECT_EQ(answer["code"].integer(), 0);
    EXPECT_EQ(answer["data"]["name"].text(), "Bo");
    ASSERT_EQ(answer["far"].items().size(), 4u);
    for (const Json& number : answer["far"].items()) {
        EXPECT_FALSE(number.isNull() || number.isInteger());
        EXPECT_EQ(number.integer(), 0);
    }
}
