/*
 * Ties a screen to the tutorial with two observers per hook: one replies to the request with the
 * target's rectangle as text, the other runs the screen's action and may then advance the guide.
 * Guides are started by posting their name as both the notification and its text.
 */
#include "Classes/widgets/GuideHooks.h"

#include "Classes/data/DataCenter.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace guide {

void hook(Node& screen, const HookNames& names, std::function<Rect()> where, Callback<> act, Advance when)
{
    screen.observe(names.request, [name = names.answer, where = std::move(where)] { answer(name, where()); });
    screen.observe(names.action, [act = std::move(act), when] {
        act();
        if (when == Advance::AtOnce)
            advance();
    });
}

void hook(Node& screen, const HookNames& names, const Node* target, Callback<> act, Advance when)
{
    hook(
        screen, names, [target] { return rectOf(target); }, std::move(act), when);
}

Rect rectOf(const Node* target)
{
    return target ? Rect::around(target->toWorld(target->getCentre()), target->getContentSize()) : kNowhere;
}

void answer(std::string_view name, const Rect& rect)
{
    if (rect != kNowhere)
        answerEvenIfEmpty(name, rect);
}

void answerEvenIfEmpty(std::string_view name, const Rect& rect)
{
    // The centre comes first: a target of 100 by 40 around (200, 300) begins with 200 and 300,
    // then 100 and 40.
    postText(name, format("%f,%f,%f,%f", rect.centre().x, rect.centre().y, rect.size.width, rect.size.height));
}

void advance()
{
    post("loadNextGuide");
}

void start(const std::string& name)
{
    postText(name, name);
}

bool startPending()
{
    // The name is taken out of the store before the guide starts, so a second call cannot start it
    // again.
    const std::string name = std::exchange(DataCenter::getInstance()->nextGuideName, {});
    if (!name.empty())
        start(name);
    return !name.empty();
}

} // namespace guide
