// Small operations that screens of every kind share.
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"

#include <cstdint>

class CommonUtil {
public:
    static constexpr int kWholeOverlayTag = 24091;
    static constexpr int kRunningStarTag = 12345;

    // Form data.

    /// The value of the first piece that begins with the key, decoded as Form encoded it, or nothing. The match is by
    /// prefix: "e" finds "eid".
    static std::string valueForKeyInData(const std::string& data, std::string_view key);
    static std::string map2str(const engine::Map<engine::Text>& fields);

    // Time. Moments are seconds since 1970 and calendars are UTC.

    static long getTimeStamp();
    /// In milliseconds.
    static std::int64_t getCurrentTime();
    /// `format` is strptime's.
    static long strtotime(const char* text, const char* format);
    /// `format` is printf's, written where it is passed, and gets six integers: year, month, day, hour, minute, second.
    [[gnu::format(printf, 2, 0)]] static std::string timestampToDate(long seconds, const char* format);
    /// "mm:ss" or "hh:mm:ss"; empty for 0 or less.
    static std::string formatSeconds(int seconds);
    /// How long ago the moment was, in words.
    static std::string timeString(int moment);
    static bool isMealTime();
    static std::string nextMealTime();

    // Sound, as far as the player's settings allow.

    /// The store remembers this track and the one before it, also while music is off.
    static void playBackgroundMusic(std::string path, bool loop);
    static void playEffect(std::string_view path);

    // Counts.

    static std::string formatCount(int count);
    /// The red badge; it shows at most 99.
    static engine::Sprite* buildCountIcon(int count);

    // Pictures. `number` picks the overlay that lies on a card's picture, if there is one.

    /// The part of a clothes picture's code that names the team.
    static std::string getTeamString(std::string_view code);
    static engine::ImageView* buildWholeImage(int id, int number);
    /// Null when the picture is missing.
    static engine::Sprite* buildWhole(int id, int number);
    static engine::Sprite* buildHalf(int id, int number);
    /// Null when the code names no team; a placeholder when the team has no picture.
    static engine::Sprite* buildShirtIcon(std::string_view code);
    static engine::Sprite* buildShortIcon(std::string_view code);

    // Grey shading. Null is ignored.

    static void graySprite(engine::Sprite* sprite);
    /// Greys a BaseIcon: its own picture and its child sprites.
    static void grayIcon(engine::ImageView* icon);

    // Small looping animations.

    /// A star that runs round the node, `margin` inside its edge.
    static void addRunningStarOnNode(engine::Node* node, int margin);
    /// A glowing ring on the node's centre.
    static void addRoundAnimateOnNode(engine::Node* node);

    // Sorting, in byte order.

    static void sortArray(std::vector<std::string>& texts);
    static bool less(const std::string& first, const std::string& second);

    /// Writes the MD5 digest to `out` as 32 hexadecimal digits and a terminating zero, and returns 32.
    static int getMD5(const void* data, int length, char* out);
};
