/*
 * Turns sprite sheets or frame names into an animation. The variants that take sheets load them
 * first, because frames are found by name among those loaded, and then pass a list of names to the
 * overload that looks them up.
 */
#include "Classes/core/AnimateUtil.h"

#include "Classes/core/CommonUtil.h"
#include "engine/Engine.h"

using namespace engine;

Action AnimateUtil::actionWith(std::string_view sheet, float delay)
{
    frames::addSheet(sheet);
    const auto names = frames::namesIn(sheet);
    return names ? actionWith(*names, delay) : Action();
}

Action AnimateUtil::actionWithFiles(const std::vector<std::string>& sheets, float delay)
{
    if (sheets.empty())
        return {};

    std::vector<std::string> allNames;
    for (const std::string& sheet : sheets) {
        frames::addSheet(sheet);
        if (const auto names = frames::namesIn(sheet))
            allNames.insert(allNames.end(), names->begin(), names->end());
    }
    // Byte order puts "a10.png" before "a2.png", so numbered frames play in sequence only when
    // padded to equal width.
    CommonUtil::sortArray(allNames);
    return actionWith(allNames, delay);
}

Action AnimateUtil::actionWith(const std::vector<std::string>& names, float delay)
{
    Vector<SpriteFrame> found;
    // An unknown name shortens the animation: ten names with two unknown, at 0.1 seconds a frame,
    // last 0.8 seconds.
    for (const std::string& name : names)
        if (SpriteFrame* frame = frames::find(name))
            found.emplace_back(frame);
    return animate(std::move(found), delay);
}

Action AnimateUtil::actionWith(std::string_view sheet, const char* prefix, int start, int end, int digits, float delay)
{
    log("start=%d,end=%d", start, end);
    frames::addSheet(sheet);

    const int step = end < start ? -1 : 1;
    std::vector<std::string> names;
    // Stopping at end + step includes end itself. From 3 to 1 the step is -1 and the loop stops at
    // 0, giving 3, 2, 1; equal bounds give one frame.
    for (int number = start; number != end + step; number += step)
        names.push_back(format("%s%0*d.png", prefix, digits, number));
    return actionWith(names, delay);
}
