// Texts, time and sound. The pictures are in CommonUtilPictures.cpp.
#include "Classes/core/CommonUtil.h"

#include "Classes/core/Form.h"
#include "Classes/core/ServerClock.h"
#include "Classes/core/SettingKeys.h"
#include "Classes/data/DataCenter.h"
#include "Classes/legacy/MD5.h"
#include "engine/Engine.h"

#include <algorithm>
#include <ctime>

using namespace engine;

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
// A month is a flat 30 days, which is enough for the rough ages in timeString.
constexpr int kMonth = 30 * kDay;

/// Whole hours of the UTC day, both bounds included.
struct Hours {
    int from;
    int to;

    bool containNow() const
    {
        const long timeOfDay = static_cast<long>(serverClock::seconds() % kDay);
        // Both ends count to the second: hours 4 to 5 cover seconds 14400 to 18000 of the day, the
        // last one included.
        return timeOfDay >= from * kHour && timeOfDay <= to * kHour;
    }
};

// Noon and six in the evening, China time.
constexpr Hours kLunch{4, 5};
// 10 UTC is 18:00 in China, which matches the evening text in nextMealTime.
constexpr Hours kDinner{10, 11};

/// The caller's pattern, which the compiler saw where it was written, with the caller's integers.
[[gnu::format(printf, 1, 0)]] std::string formatFields(const char* pattern, ...)
{
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

} // namespace

std::string CommonUtil::valueForKeyInData(const std::string& data, std::string_view key)
{
    // The character after the key is taken to be the equals sign and skipped. With the key "uid",
    // "uid=7" gives "7", while "uid=" gives an empty text, just as an absent key does. The first
    // matching piece wins.
    for (const std::string& piece : split(data, '&'))
        if (piece.starts_with(key) && piece.size() > key.size())
            return Form::decode(piece.substr(key.size() + 1));
    return {};
}

std::string CommonUtil::map2str(const Map<Text>& fields)
{
    Form form;
    for (const auto& [key, value] : fields)
        form.add(key, Text::of(value));
    return form.text();
}

long CommonUtil::getTimeStamp()
{
    return engine::clock::seconds();
}

std::int64_t CommonUtil::getCurrentTime()
{
    return engine::clock::milliseconds();
}

long CommonUtil::strtotime(const char* text, const char* format)
{
    // Starts at zero because strptime fills in just the fields that the format names.
    std::tm fields{};
    strptime(text, format, &fields);
    // timegm reads the fields as UTC, so the device's time zone has no influence, and
    // timestampToDate can turn the result back.
    return timegm(&fields);
}

std::string CommonUtil::timestampToDate(long seconds, const char* format)
{
    constexpr std::size_t kLongest = 127;

    const std::time_t moment = seconds;
    std::tm date{};
    gmtime_r(&moment, &date);
    // tm counts years from 1900 and months from 0, hence the additions. A pattern may use fewer
    // than six fields, but only from the front: printf ignores surplus arguments.
    return formatFields(format, date.tm_year + 1900, date.tm_mon + 1, date.tm_mday, date.tm_hour, date.tm_min,
                        date.tm_sec)
        .substr(0, kLongest);
}

// Hours appear only from 3600 seconds on and do not wrap at a day: 125 gives "02:05", 3725 gives
// "01:02:05" and 90000 gives "25:00:00".
std::string CommonUtil::formatSeconds(int seconds)
{
    if (seconds <= 0)
        return {};
    const std::string hours = seconds >= kHour ? format("%02d:", seconds / kHour) : "";
    return hours + format("%02d:%02d", seconds % kHour / kMinute, seconds % kMinute);
}

std::string CommonUtil::timeString(int moment)
{
    // The moment is the server's.
    const long age = static_cast<long>(serverClock::seconds() - moment);
    // Strictly more than 30 days, so an age of exactly 30 days still reads as 30 days. The
    // divisions below round down: 7199 seconds count as one hour.
    if (age > kMonth)
        return "超过一月以前";
    if (age >= kDay)
        return format("%ld天以前", age / kDay);
    if (age >= kHour)
        return format("%ld小时以前", age / kHour);
    if (age >= kMinute)
        return format("%ld分钟以前", age / kMinute);
    // Also reached when the moment lies in the future, since a negative age passes none of the
    // tests above.
    return "刚刚";
}

bool CommonUtil::isMealTime()
{
    return kLunch.containNow() || kDinner.containNow();
}

std::string CommonUtil::nextMealTime()
{
    // Spans from the start of lunch to the end of dinner, 4 to 11 UTC. During lunch the text
    // therefore already names the evening meal, and during dinner it still does.
    return Hours{kLunch.from, kDinner.to}.containNow() ? "18点---19点" : "12点---13点";
}

void CommonUtil::playBackgroundMusic(std::string path, bool loop)
{
    DataCenter& store = *DataCenter::getInstance();
    // Moves the current track to lastMusic and stores the new one in a single step, before the
    // setting is checked.
    store.lastMusic = std::exchange(store.currentMusic, path);
    log("file=%s,before=%s,last=%s", path.c_str(), store.lastMusic.c_str(), store.currentMusic.c_str());

    audio::stopMusic();
    if (settings().getBool(setting::kMusic))
        audio::playMusic(path, loop);
}

void CommonUtil::playEffect(std::string_view path)
{
    if (settings().getBool(setting::kEffects))
        audio::playEffect(path);
}

std::string CommonUtil::formatCount(int count)
{
    // 99999 is written out in full and 100000 becomes "10万". The division drops the remainder, so
    // 129999 shows as "12万".
    return count < 100'000 ? std::to_string(count) : format("%d万", count / 10'000);
}

void CommonUtil::sortArray(std::vector<std::string>& texts)
{
    std::ranges::sort(texts, less);
}

bool CommonUtil::less(const std::string& first, const std::string& second)
{
    return first < second;
}

// `out` needs room for 33 characters. A negative length counts as zero and gives the digest of
// empty input.
int CommonUtil::getMD5(const void* data, int length, char* out)
{
    MY_MD5_Context context;
    MY_MD5_Init(&context);
    MY_MD5_Update(&context, data, static_cast<std::uint32_t>(std::max(length, 0)));
    unsigned char digest[kMD5DigestSize];
    MY_MD5_Final(digest, &context);

    std::string digits;
    for (const unsigned char byte : digest)
        digits += format("%02x", byte);
    std::copy_n(digits.c_str(), digits.size() + 1, out);
    return static_cast<int>(digits.size());
}
