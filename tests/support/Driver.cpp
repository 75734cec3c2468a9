/*
 * Plays the scene frame by frame on a frozen clock. Everything that lets game time pass ends in
 * frame(), which first waits in real time for the servers' answers, then advances the clock, then
 * updates the director. The gestures are built from press, moveTo and release, which share the
 * finger's position and throw when called out of order. Targets are resolved by aimAt, which may
 * scroll lists with drags of its own before it gives a point.
 */
#include "tests/support/Driver.h"

#include "engine/Engine.h"
#include "engine/platform/Offscreen.h"
#include "engine/platform/TextInput.h"
#include "tests/support/Scenery.h"

#include <thread>

using namespace engine;
using namespace std::chrono_literals;

namespace drive {
namespace {

constexpr int kSlideFrames = 8;
constexpr float kLongFrameSeconds = 0.25f;
constexpr float kRestSeconds = 0.15f;
// In real time: how long a frame waits for answers, and how long settling does. The game's clock stands still
// meanwhile, and the HTTP client's time limit runs on it, so a server that never answers is a fault of the script.
constexpr auto kFrameWait = 5s;
constexpr auto kSettleWait = 70s;
/// Frames of answers that each set off another request.
constexpr int kLongestChain = 200;

/// "x 674–854, y 40–112", in design units.
std::string spanOf(const Rect& box)
{
    return format("x %g–%g, y %g–%g", box.left(), box.right(), box.bottom(), box.top());
}

/// A finger lands only on the screen.
void checkOnScreen(Vec2 point, const std::string& name)
{
    const Size window = windowSize();
    if (!Rect{{}, window}.contains(point))
        throw Failure(format("%s lies outside the %gx%g window, where no finger can touch", name.c_str(), window.width,
                             window.height));
}

int framesIn(float seconds)
{
    // Rounds because a float can fall just short of a whole frame: 0.7f times 60 is slightly under
    // 42 and would be cut to 41. Less than half a frame gives no frame at all.
    return truncateToInt(std::round(static_cast<double>(seconds) * Driver::kFramesPerSecond));
}

} // namespace

Driver::Driver(std::uint32_t seed) : seed(seed)
{
    clock::freezeAt(kStartMilliseconds);
}

Driver::~Driver()
{
    clock::unfreeze();
}

void Driver::tap(const Target& target)
{
    press(target);
    release();
}

void Driver::press(const Target& target)
{
    if (finger)
        throw Failure("the finger is already down");
    // The finger is set only once aimAt has returned, because scrolling to the target presses and
    // releases this same finger.
    finger = aimAt(target);
    director().touch(TouchPhase::Began, *finger);
    frame();
}

void Driver::moveTo(Vec2 point)
{
    if (!finger)
        throw Failure("the finger is not down");
    checkOnScreen(point, Target(point).getName());
    finger = point;
    director().touch(TouchPhase::Moved, point);
    frame();
}

void Driver::release()
{
    if (!finger)
        throw Failure("the finger is not down");
    // The finger is cleared before the touch is delivered, so it counts as up even if handling the
    // touch throws.
    director().touch(TouchPhase::Ended, *std::exchange(finger, std::nullopt));
    frame();
}

void Driver::slide(Vec2 from, Vec2 to)
{
    press(from);
    // Eight equal moves, one a frame: from 100 to 260 the finger goes 20 units at a time and the
    // last move ends on the goal.
    for (int step = 1; step <= kSlideFrames; ++step)
        moveTo(from + (to - from) * (static_cast<float>(step) / kSlideFrames));
}

void Driver::drag(Vec2 from, Vec2 to)
{
    slide(from, to);
    // Nine still frames, so that the list sees no speed when the finger lifts.
    wait(kRestSeconds);
    release();
}

void Driver::flick(Vec2 from, Vec2 to)
{
    slide(from, to);
    release();
}

Vec2 Driver::aimAt(const Target& target)
{
    if (const auto point = target.getPoint()) {
        checkOnScreen(*point, target.getName());
        return *point;
    }
    // The reference keeps the node alive through the frames that scrolling runs, in which the
    // scene may let go of it.
    const Ref<Node> node = &expect(target);
    // A finger lands on what it sees, and what has no size shows nothing.
    if (node->getWorldBox().isEmpty())
        throw Failure(format("%s (a %s at %s) has no size", target.getName().c_str(), classOf(*node).c_str(),
                             spanOf(node->getWorldBox()).c_str()));
    scrollTo(node.get());
    const auto part = partInView(*node);
    if (!part)
        throw Failure(format("%s (a %s over %s) cannot be scrolled into view", target.getName().c_str(),
                             classOf(*node).c_str(), spanOf(node->getWorldBox()).c_str()));
    const Vec2 centre = node->getWorldBox().centre();
    // When the centre is cut off, the middle of the part still in view is touched instead.
    return part->contains(centre) ? centre : part->centre();
}

void Driver::scrollTo(const Target& target)
{
    const Ref<Node> node = &expect(target);
    Vector<ScrollView> lists;
    for (Node* above = node->getParent(); above; above = above->getParent())
        if (auto* list = as<ScrollView>(above))
            lists.emplace(lists.begin(), list);
    // Outermost list first, as the loop above put them: an inner list has to be in view itself
    // before a drag can land on it.
    for (ScrollView* list : lists)
        scrollIntoView(*node, *list);
}

// Repeats measure and drag until the node is in view or nothing more is gained. It gives up
// without throwing, so aimAt checks the result itself.
void Driver::scrollIntoView(Node& node, ScrollView& list)
{
    constexpr float kShortestDrag = 20;
    constexpr int kMostDrags = 1000;
    const bool vertical = list.getDirection() == Direction::Vertical;
    const Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
    const auto along = [=](Vec2 point) { return vertical ? point.y : point.x; };

    float lastDistance = std::numeric_limits<float>::infinity();
    for (int drags = 0; drags < kMostDrags; ++drags) {
        // Positions measured while the list still glides would be out of date by the time of the
        // drag.
        waitUntil([&] { return !list.isScrollingByItself(); });
        const auto window = partInView(list);
        if (!window || !node.isRunning())
            return;
        const Rect box = node.getWorldBox();
        const float room = along(window->size.centre());
        const float distance = along(window->centre() - box.centre());
        // Room is half the window's length. In a window of 400, a node 60 long is in view when the
        // centres are at most 200 - 30 + 1 = 171 apart. For a node longer than half the window the
        // deduction stops at 100, since it might never fit whole.
        const bool inView = std::abs(distance) <= room - std::min(along(box.size.centre()), room / 2) + 1;
        // A drag that gained less than one unit means that the list has reached its end. The first
        // round compares with infinity and so is never stuck.
        const bool stuck = std::abs(distance) > std::abs(lastDistance) - 1;
        const float stroke = std::clamp(distance, -room, room);
        if (inView || stuck || std::abs(stroke) < kShortestDrag)
            return;
        lastDistance = distance;
        // The stroke is centred on the window and at most half its length, so both ends stay
        // inside; a longer way takes several drags. Dragging between points does not scroll again,
        // as aimAt returns points at once.
        drag(window->centre() - axis * (stroke / 2), window->centre() + axis * (stroke / 2));
    }
}

void Driver::type(std::string_view text)
{
    TextReceiver* field = textInput::focused();
    if (!field)
        throw Failure("no text field has the keyboard");
    field->insertText(text);
    frame();
}

void Driver::back()
{
    // With the keyboard open, back only takes the focus away and the director gets no key.
    if (textInput::focused())
        textInput::focus(nullptr);
    else
        director().pressKey(kBackKey);
    frame();
}

bool Driver::awaitAnswers(int tolerated, std::chrono::seconds limit) const
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Tolerated and held answers add up: with 3 unanswered, 1 tolerated and 2 held, there is
    // nothing to wait for.
    while (http::countUnanswered() > tolerated && http::countUnanswered() > tolerated + countHeldAnswers()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(500us);
    }
    return true;
}

void Driver::frame(double seconds)
{
    // After a timeout, whatever is unanswered is tolerated, so the next frame does not spend
    // another five seconds on it. The number then only shrinks as those answers arrive: from 2 to
    // 1 once one has come, so that a new request is waited for again.
    slowRequests = awaitAnswers(slowRequests, kFrameWait) ? std::min(slowRequests, http::countUnanswered())
                                                          : http::countUnanswered();
    clock::advance(seconds);
    director().update(static_cast<float>(seconds));
}

void Driver::wait(float seconds)
{
    for (int left = framesIn(seconds); left > 0; --left)
        frame();
}

void Driver::skip(float seconds)
{
    // The last frame takes what is left: 0.6 seconds run as 0.25, 0.25 and 0.1.
    for (; seconds > 0; seconds -= kLongFrameSeconds)
        frame(std::min(seconds, kLongFrameSeconds));
}

void Driver::settle()
{
    // An answer may make the game send the next request, so each round waits for the answers and
    // then runs one frame to let the game have them.
    for (int link = 0; link < kLongestChain; ++link) {
        if (!awaitAnswers(0, kSettleWait))
            throw Failure("a request is still unanswered");
        if (http::countInFlight() <= countHeldAnswers())
            return;
        frame();
    }
    throw Failure(director().isPaused() ? "answers wait while the game is in the background"
                                        : "the requests never end");
}

bool Driver::waitUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is tested before any frame runs, so with zero seconds it judges the scene as
    // it stands; expect and expectNo rely on this.
    for (int left = framesIn(seconds); !condition(); --left) {
        if (left <= 0)
            return false;
        frame();
    }
    return true;
}

Node& Driver::waitFor(const Target& target, float seconds)
{
    if (target.getPoint())
        throw Failure("a point cannot be looked for");
    Node* found = nullptr;
    if (!waitUntil([&] { return (found = target.find()) != nullptr; }, seconds))
        throw Failure("nothing visible matches " + target.getName());
    return *found;
}

void Driver::waitForNo(const Target& target, float seconds)
{
    if (target.getPoint())
        throw Failure("a point cannot be looked for");
    if (!waitUntil([&] { return target.findAll().empty(); }, seconds))
        throw Failure("something visible matches " + target.getName());
}

void Driver::shot(const std::filesystem::path& file)
{
    // Made once and kept, so later shots have the size that the first one found.
    if (!offscreen)
        offscreen = std::make_unique<Offscreen>(director().getView() ? director().getView()->pixels : windowSize());
    if (!offscreen->capture().savePng(file))
        throw Failure("cannot write " + file.string());
}

} // namespace drive
