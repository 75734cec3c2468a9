// A screen's side of the tutorial. The tutorial asks where a target is, cuts a hole there, and on a tap in the hole
// posts the target's action; the screen then acts as if tapped and lets the tutorial advance.
#pragma once

#include "engine/scene/Node.h"

namespace guide {

struct HookNames {
    /// "draw10" stands for "draw10Req", "draw10Res" and the action "draw10".
    HookNames(const char* stem) : HookNames(std::string(stem)) {}
    HookNames(const std::string& stem) : HookNames(stem + "Req", stem + "Res", stem) {}
    HookNames(std::string request, std::string answer, std::string action)
        : request(std::move(request)), answer(std::move(answer)), action(std::move(action))
    {
    }

    /// "levelPage" stands for "levelPagePosReq", "levelPagePosRes" and the action "levelPage".
    /// The suffix ends all three names, as in "evolvePosReq2".
    static HookNames withPos(const std::string& stem, const std::string& suffix = {})
    {
        return {stem + "PosReq" + suffix, stem + "PosRes" + suffix, stem + suffix};
    }

    std::string request;
    std::string answer;
    std::string action;
};

/// When the tutorial goes on after the action: at once, or when the screen calls advance(), having had its answer.
enum class Advance { AtOnce, Later };

/// Where a target is while there is none: the request stays unanswered, and the tutorial repeats it.
inline constexpr engine::Rect kNowhere{};

/// Serves the hook for as long as the screen is on stage. `where` gives the target in world coordinates, or kNowhere.
/// A target that lacks its picture is answered with the size it has, however small, so that the tutorial goes on.
void hook(engine::Node& screen, const HookNames& names, std::function<engine::Rect()> where, engine::Callback<> act,
          Advance advance = Advance::AtOnce);
/// The same for a target that is one node, which must live as long as the screen.
void hook(engine::Node& screen, const HookNames& names, const engine::Node* target, engine::Callback<> act,
          Advance advance = Advance::AtOnce);

/// The node's unscaled size around its centre in the world, so that a target that is still growing gets a hole of its
/// full size. kNowhere for null.
engine::Rect rectOf(const engine::Node* target);
/// Posts the rectangle's centre and size under the answer's name, unless it is kNowhere.
void answer(std::string_view name, const engine::Rect& rect);
void answerEvenIfEmpty(std::string_view name, const engine::Rect& rect);
void advance();

void start(const std::string& name);
/// Starts the guide that waits in the store and clears it; false when none waits.
bool startPending();

} // namespace guide
