#include "engine/scene/Node.h"

#include "engine/actions/ActionRunner.h"
#include "engine/render/Renderer.h"
#include "engine/scene/TouchMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <iterator>
#include <numbers>

namespace engine {
namespace {

std::uint8_t multiplied(int channel, int factor)
{
    return static_cast<std::uint8_t>(channel * factor / 255);
}

/// The stack of a walk of the tree. Walks run inside one another (a mask is drawn inside the drawing of its node, a
/// widget's picture inside the widget's), so each depth of walks keeps a stack of its own, and keeps it from one walk
/// to the next: a frame draws thousands of nodes and must not ask the heap for each.
template <class Step>
class WalkStack {
public:
    WalkStack() : steps(depth < kept().size() ? kept()[depth] : kept().emplace_back()) { ++depth; }
    WalkStack(const WalkStack&) = delete;
    WalkStack& operator=(const WalkStack&) = delete;
    ~WalkStack()
    {
        steps.clear();
        --depth;
    }

    std::vector<Step>& steps;

private:
    /// A deque, whose elements stay where they are as it grows.
    static std::deque<std::vector<Step>>& kept()
    {
        static std::deque<std::vector<Step>> stacks;
        return stacks;
    }
    static inline std::size_t depth = 0;
};

/// A node and the ancestors that a test lets through, on the thread's stack for a tree of any depth built by hand.
class Ancestry {
public:
    /// From the node up, for as long as `goesUp` takes the parent of the last one.
    template <class GoesUp>
    Ancestry(const Node& node, GoesUp goesUp)
    {
        for (const Node* each = &node;; each = each->getParent()) {
            if (size < near.size())
                near[size] = each;
            else
                far.push_back(each);
            ++size;
            if (!each->getParent() || !goesUp(*each->getParent()))
                return;
        }
    }

    /// Calls `visit` for each, the highest first.
    template <class Visit>
    void downwards(Visit visit) const
    {
        for (std::size_t i = size; i-- > 0;)
            visit(i < near.size() ? *near[i] : *far[i - near.size()]);
    }

private:
    std::array<const Node*, 32> near; ///< only those below `size` are set
    std::vector<const Node*> far;
    std::size_t size = 0;
};

/// Fewer children than this are visited without a look.
constexpr std::size_t kFewChildren = 12;
/// Sets a property of where a node reaches, telling whether it changed.
template <class Value>
bool change(Value& property, Value value)
{
    if (property == value)
        return false;
    property = value;
    return true;
}

/// Past this many children reshaped between two looks, all of them are measured anew.
constexpr std::size_t kReshapedAtMost = 64;
/// Allows for what is drawn a little outside its node's drawn area, such as the overhang of a letter.
constexpr float kSlack = 100;

} // namespace

/// What a node that passes over unseen children knows of where they reach.
struct Node::Sight {
    struct Reach {
        const Node* child = nullptr; ///< null until measured
        Rect box;                    ///< around the child's subtree, in the node's space
        Vec2 at;                     ///< where the child stood then
    };

    std::vector<Reach> reaches;
    /// Children whose subtree has changed shape since the last look, which their boxes do not know yet.
    std::vector<const Node*> reshaped;
    /// Whether every box is to be measured again at the next look.
    bool stale = false;
    /// Whether a child has moved since the last look. Until one does, the boxes spare a visit to every child.
    bool moved = true;
    /// Whether one had moved by the look that the present visit began with. A child may move while the visit goes on,
    /// after its box was looked at: that counts for the next look.
    bool movedBeforeLook = true;

    bool knowsAll() const { return !stale && reshaped.empty(); }

    void noteReshaped(const Node& child)
    {
        if (stale || (!reshaped.empty() && reshaped.back() == &child))
            return;
        if (reshaped.size() == kReshapedAtMost) {
            reshaped.clear();
            stale = true;
            return;
        }
        reshaped.push_back(&child);
    }

    /// Readies a box for each child, leaving those of the reshaped children to be measured again. A look may add
    /// or remove children while it goes on, so the boxes change only here.
    void look(const Vector<Node>& children)
    {
        reaches.resize(children.size());
        if (std::exchange(stale, false)) {
            for (Reach& reach : reaches)
                reach.child = nullptr;
        } else {
            for (const Node* child : reshaped)
                if (const auto found = std::ranges::find(children, child); found != children.end())
                    reaches[static_cast<std::size_t>(found - children.begin())].child = nullptr;
        }
        reshaped.clear();
        movedBeforeLook = std::exchange(moved, false);
    }
};

Node::Node() = default;

Node::~Node()
{
    for (Node* child : children)
        child->parent = nullptr;
    stopAllActions();
    unscheduleAll();
    if (usesNotifications)
        removeObservers(this);

    // Letting the children go here would destroy a long chain one level of the stack at a time. The first node to
    // die keeps the children of all the nodes that die after it, and lets them go one by one.
    static Vector<Node>* orphans = nullptr;
    if (orphans) {
        std::ranges::move(children, std::back_inserter(*orphans));
        return;
    }
    Vector<Node> left = std::move(children);
    orphans = &left;
    // By index, in their order, as each may leave more.
    for (std::size_t next = 0; next < left.size(); ++next)
        Ref<Node>(std::move(left[next]));
    orphans = nullptr;
}

void Node::placeChild(Node* child, const Placement& placement)
{
    if (!child)
        return;
    child->removeFromParent();
    if (placement.at)
        child->setPosition(*placement.at);
    child->anchor = placement.anchor.value_or(child->anchor);
    child->order = placement.order.value_or(child->order);
    child->tag = placement.tag.value_or(child->tag);
    if (placement.scale)
        child->setScale(*placement.scale);
    if (placement.opacity)
        child->setOpacity(*placement.opacity);
    if (placement.color)
        child->setColor(*placement.color);
    if (placement.hidden)
        child->visible = false;
    adoptChild(child);
}

void Node::adoptChild(Node* child)
{
    child->parent = this;
    if (child->listeners.any())
        countListeners(child->listeners);
    insertInOrder(child);
    if (running)
        child->onEnter();
}

void Node::insertInOrder(Ref<Node> child)
{
    if (sight)
        sight->stale = true;
    if (touchMap)
        touchMap->noteRearranged();
    noteReshaped();
    const auto above =
        std::ranges::upper_bound(children, child->order, {}, [](const Node* node) { return node->order; });
    children.insert(above, std::move(child));
}

void Node::setOrder(int value)
{
    order = value;
    if (const Ref<Node> self = this; parent && std::erase(parent->children, this) > 0)
        parent->insertInOrder(self);
}

void Node::removeFromParent()
{
    if (parent)
        parent->detach(this);
}

void Node::removeChildByTag(int wanted)
{
    if (Node* child = findChild(wanted))
        child->removeFromParent();
}

void Node::removeAllChildren()
{
    for (Node* child : Vector<Node>(children))
        detach(child);
}

void Node::detach(Node* child)
{
    const auto found = std::find(children.begin(), children.end(), child);
    if (found == children.end())
        return; // it is already on its way out
    child->keepForFrame();
    children.erase(found);
    if (sight)
        sight->stale = true;
    if (touchMap)
        touchMap->noteRearranged();
    noteReshaped();
    onChildRemoved(*child);
    if (child->running)
        child->onExit();
    child->stopSubtree();
    // Leaving the stage has counted off what it removed; what the branch keeps goes with it.
    if (child->listeners.any())
        countListeners(-child->listeners);
    child->parent = nullptr;
}

void Node::stopSubtree()
{
    const WalkStack<Node*> walk;
    std::vector<Node*>& left = walk.steps;
    left.push_back(this);
    while (!left.empty()) {
        Node* node = left.back();
        left.pop_back();
        node->stopAllActions();
        node->unscheduleAll();
        for (Node* child : node->children)
            left.push_back(child);
    }
}

Node* Node::findChild(int wanted) const
{
    if (wanted != kNoTag)
        for (Node* child : getChildren())
            if (child->tag == wanted)
                return child;
    return nullptr;
}

/// Entering and leaving the stage nest as deep as the tree. Past a depth that no tree built by hand reaches, the
/// children of a node enter or leave once the outermost entry or exit has done the rest, not inside their parent's, so
/// that a chain of any length costs no more of the stack than that.
struct Node::Passage {
    static constexpr int kDeepest = 200;

    struct Step {
        Ref<Node> parent;
        Ref<Node> child;
        bool enters;
    };

    /// Whether the children of a node at this depth go now.
    static bool goesNow() { return depth < kDeepest; }
    static void later(Node& parent, const Vector<Node>& children, bool enters)
    {
        for (Node* child : children)
            waiting.push_back({&parent, child, enters});
    }
    /// Lets the children that were left for later go, by the outermost entry or exit.
    static void catchUp()
    {
        if (depth > 0 || catchingUp)
            return;
        catchingUp = true;
        // By index, as the steps taken leave more for later.
        for (std::size_t next = 0; next < waiting.size(); ++next) {
            const Step step = waiting[next];
            if (step.child->parent != step.parent.get())
                continue;
            if (step.enters && step.parent->running && !step.child->running)
                step.child->onEnter();
            else if (!step.enters && step.child->running)
                step.child->onExit();
        }
        waiting.clear();
        catchingUp = false;
    }

    static inline int depth = 0;
    static inline bool catchingUp = false;
    static inline std::vector<Step> waiting;
};

void Node::onEnter()
{
    running = true;
    if (usesTimers)
        scheduler().setPaused(this, false);
    if (!Passage::goesNow()) {
        Passage::later(*this, children, true);
        return;
    }
    ++Passage::depth;
    // A child's entry may add or remove siblings, or remove this node.
    for (Node* child : Vector<Node>(children))
        if (running && child->parent == this && !child->running)
            child->onEnter();
    --Passage::depth;
    Passage::catchUp();
}

void Node::onExit()
{
    running = false;
    if (std::exchange(usesNotifications, false))
        removeObservers(this);
    removeTouchListeners();
    listenToKeys({});
    if (!Passage::goesNow()) {
        Passage::later(*this, children, false);
        return;
    }
    ++Passage::depth;
    for (Node* child : Vector<Node>(children))
        if (child->parent == this && child->running)
            child->onExit();
    --Passage::depth;
    Passage::catchUp();
}

void Node::setPosition(Vec2 value)
{
    if (usesActions)
        drift += value - position;
    position = value;
    noteMoved();
}

void Node::noteMoved()
{
    if (!parent)
        return;
    if (parent->sight)
        parent->sight->moved = true;
    if (parent->touchMap)
        parent->touchMap->noteChanged(*this);
    parent->noteReshaped();
}

void Node::noteReshaped()
{
    for (const Node* node = this; node->parent; node = node->parent) {
        if (Sight* watcher = node->parent->sight.get())
            watcher->noteReshaped(*node);
        if (TouchMap* map = node->parent->touchMap.get())
            map->noteChanged(*node);
    }
}

void Node::setAnchor(Vec2 value)
{
    if (change(anchor, value))
        noteReshaped();
}

void Node::setPlacedByCorner(bool value)
{
    if (change(placedByCorner, value))
        noteReshaped();
}

void Node::setContentSize(Size value)
{
    if (change(contentSize, value))
        noteReshaped();
}

void Node::setScale(float value)
{
    if (change(scale, Vec2{value, value}))
        noteReshaped();
}

void Node::setScaleX(float value)
{
    if (change(scale.x, value))
        noteReshaped();
}

void Node::setScaleY(float value)
{
    if (change(scale.y, value))
        noteReshaped();
}

void Node::setRotation(float degrees)
{
    if (change(rotation, degrees))
        noteReshaped();
}

Affine Node::getTransform() const
{
    Affine transform{{scale.x, 0}, {0, scale.y}, {}};
    if (rotation != 0) {
        const float radians = rotation * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        transform.xAxis = Vec2{cosine, -sine} * scale.x;
        transform.yAxis = Vec2{sine, cosine} * scale.y;
    }
    const Vec2 pivot{anchor.x * contentSize.width, anchor.y * contentSize.height};
    transform.origin = (placedByCorner ? position + pivot : position) - transform.direction(pivot);
    return transform;
}

Affine Node::getWorldTransform() const
{
    // From the root down, so that the products round as they always have.
    Affine transform;
    bool atTop = true;
    Ancestry(*this, [](const Node&) { return true; }).downwards([&](const Node& node) {
        transform = std::exchange(atTop, false) ? node.getTransform() : transform * node.getTransform();
    });
    return transform;
}

bool Node::isShown() const
{
    for (const Node* node = this; node; node = node->parent)
        if (!node->visible)
            return false;
    return true;
}

void Node::setOpacity(int value)
{
    opacity = std::clamp(value, 0, 255);
}

Color Node::getDisplayedColor() const
{
    const Color own{color.r, color.g, color.b, static_cast<std::uint8_t>(opacity)};
    const auto reachesDown = [](const Node& node) { return node.cascadesOpacity || node.cascadesColor; };
    if (!parent || !reachesDown(*parent))
        return own;
    // The ancestors whose colour reaches down, then from the highest of them down.
    Color shown;
    bool atTop = true;
    Ancestry(*this, reachesDown).downwards([&](const Node& each) {
        const Color mine{each.color.r, each.color.g, each.color.b, static_cast<std::uint8_t>(each.opacity)};
        if (std::exchange(atTop, false)) {
            shown = mine;
            return;
        }
        const Color above = shown;
        shown = mine;
        if (each.parent->cascadesColor)
            shown = {multiplied(mine.r, above.r), multiplied(mine.g, above.g), multiplied(mine.b, above.b), mine.a};
        if (each.parent->cascadesOpacity)
            shown.a = multiplied(mine.a, above.a);
    });
    return shown;
}

void Node::run(const Action& action)
{
    if (!action)
        return;
    usesActions = true;
    actionRunner().add(*this, action);
}

void Node::stopAllActions()
{
    if (std::exchange(usesActions, false))
        actionRunner().stop(*this);
}

int Node::countActions() const
{
    return usesActions ? actionRunner().count(*this) : 0;
}

void Node::schedule(TimerKey key, float interval, Callback<float> handler)
{
    usesTimers = true;
    scheduler().schedule(this, std::move(key), interval, std::move(handler));
    scheduler().setPaused(this, !running);
}

void Node::scheduleOnce(TimerKey key, float seconds, Callback<float> handler)
{
    usesTimers = true;
    scheduler().scheduleOnce(this, std::move(key), seconds, std::move(handler));
    scheduler().setPaused(this, !running);
}

void Node::unschedule(const TimerKey& key)
{
    scheduler().unschedule(this, key);
}

void Node::unscheduleAll()
{
    if (std::exchange(usesTimers, false))
        scheduler().unscheduleAll(this);
}

bool Node::isScheduled(const TimerKey& key) const
{
    return scheduler().isScheduled(this, key);
}

void Node::observe(std::string_view name, Callback<Object*> handler)
{
    usesNotifications = true;
    addObserver(this, name, std::move(handler));
}

void Node::listenToTouches(TouchListener listener)
{
    touchListeners.push_back(std::make_shared<TouchListener>(std::move(listener)));
    countListeners({.added = 1});
}

void Node::removeTouchListeners()
{
    if (touchListeners.empty())
        return;
    countListeners({.added = -static_cast<int>(touchListeners.size())});
    touchListeners.clear();
}

void Node::listenToKeys(Callback<int> handler)
{
    const bool had = static_cast<bool>(keyListener);
    keyListener = std::move(handler);
    if (const bool has = static_cast<bool>(keyListener); has != had)
        countListeners({.keys = has ? 1 : -1});
}

void Node::noteTakesTouches(bool value)
{
    if (std::exchange(takesTouches, value) != value)
        countListeners({.widgets = value ? 1 : -1});
}

void Node::countListeners(const Listeners& change)
{
    for (Node* node = this; node; node = node->parent)
        node->listeners += change;
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld)
{
    // Recursion is the cheaper walk, and trees built by hand are far shallower than this; a chain that an answer made
    // as long as it liked goes on by a stack, so that no depth of the tree can use up the thread's.
    constexpr int kRecursedLevels = 64;
    visitNear(renderer, parentToWorld, kRecursedLevels);
}

void Node::visitNear(Renderer& renderer, const Affine& parentToWorld, int levelsLeft)
{
    if (levelsLeft == 0) {
        visitByStack(renderer, parentToWorld);
        return;
    }
    Affine placed = parentToWorld;
    if (!visible || !beginVisit(renderer, placed))
        return;
    const Affine toWorld = placed * getTransform();
    const std::optional<Rect> seen = lookAround(renderer, toWorld);
    const auto visitChild = [&](std::size_t index) {
        if (seen && !isInSight(index, *seen))
            return;
        Node& child = *children[index];
        // What lies inside may hold as many nodes, such as a grid in a list.
        child.skipsUnseen = child.skipsUnseen || skipsUnseen;
        child.visitNear(renderer, toWorld, levelsLeft - 1);
    };
    std::size_t index = 0;
    for (; index < children.size() && children[index]->order < 0; ++index)
        visitChild(index);
    // What the drawing adds is visited after it, whatever its order.
    draw(renderer, toWorld);
    for (; index < children.size(); ++index)
        visitChild(index);
    endVisit(renderer);
}

void Node::visitByStack(Renderer& renderer, const Affine& parentToWorld)
{
    struct Step {
        Node* node;
        Affine toWorld;
        std::optional<Rect> seen;
        std::size_t next = 0; ///< the child to visit next
        bool drawn = false;
    };
    const WalkStack<Step> walk;
    std::vector<Step>& steps = walk.steps;
    const auto enter = [&](Node& node, const Affine& toParentWorld) {
        Affine placed = toParentWorld;
        if (!node.visible || !node.beginVisit(renderer, placed))
            return;
        const Affine toWorld = placed * node.getTransform();
        if (!node.children.empty()) {
            steps.push_back({&node, toWorld, node.lookAround(renderer, toWorld)});
            return;
        }
        // Most nodes hold nothing, and are drawn at once, unless their drawing gives them something to hold.
        node.draw(renderer, toWorld);
        if (node.children.empty())
            node.endVisit(renderer);
        else
            steps.push_back({&node, toWorld, node.lookAround(renderer, toWorld), 0, true});
    };

    enter(*this, parentToWorld);
    while (!steps.empty()) {
        Step& step = steps.back();
        Node& node = *step.node;
        if (step.next == node.children.size() || (!step.drawn && node.children[step.next]->order >= 0)) {
            if (!std::exchange(step.drawn, true))
                node.draw(renderer, step.toWorld);
            if (step.next == node.children.size()) {
                steps.pop_back();
                node.endVisit(renderer);
            }
            continue;
        }
        const std::size_t index = step.next++;
        if (step.seen && !node.isInSight(index, *step.seen))
            continue;
        Node& child = *node.children[index];
        // What lies inside may hold as many nodes, such as a grid in a list.
        child.skipsUnseen = child.skipsUnseen || node.skipsUnseen;
        enter(child, Affine(step.toWorld));
    }
}

std::optional<Rect> Node::lookAround(const Renderer& renderer, const Affine& toWorld)
{
    if (!skipsUnseen || children.size() < kFewChildren)
        return std::nullopt;
    if (!sight)
        sight = std::make_unique<Sight>();
    sight->look(children);

    const Rect clip = toWorld.inverse().bounds(renderer.getClip());
    return Rect{clip.origin - Vec2{kSlack, kSlack}, {clip.size.width + 2 * kSlack, clip.size.height + 2 * kSlack}};
}

bool Node::isInSight(std::size_t index, const Rect& seen)
{
    if (index >= sight->reaches.size())
        sight->reaches.resize(children.size());
    Sight::Reach& reach = sight->reaches[index];
    if (reach.child != children[index].get()) {
        const Node& child = *children[index];
        reach = {&child, child.measureSubtree(child.getTransform()), child.position};
    } else if (sight->movedBeforeLook || sight->moved) {
        reach.box.origin += reach.child->position - reach.at;
        reach.at = reach.child->position;
    }
    return reach.box.meets(seen);
}

Rect Node::measureSubtree(const Affine& toSpace) const
{
    Rect box = toSpace.bounds(getDrawnArea());
    const WalkStack<std::pair<const Node*, Affine>> walk;
    std::vector<std::pair<const Node*, Affine>>& left = walk.steps;
    left.emplace_back(this, toSpace);
    while (!left.empty()) {
        const auto [node, space] = left.back();
        left.pop_back();
        // What a node has measured itself saves walking all it holds, unless some of it has changed since.
        const auto& sight = node->sight;
        const std::vector<Sight::Reach>* known = sight && sight->knowsAll() ? &sight->reaches : nullptr;
        for (std::size_t i = 0; i < node->children.size(); ++i) {
            const Node& child = *node->children[i];
            if (known && i < known->size() && (*known)[i].child == &child) {
                const Sight::Reach& reach = (*known)[i];
                Rect moved = reach.box;
                moved.origin += child.position - reach.at;
                box = box.united(space.bounds(moved));
            } else {
                const Affine childSpace = space * child.getTransform();
                box = box.united(childSpace.bounds(child.getDrawnArea()));
                if (!child.children.empty())
                    left.emplace_back(&child, childSpace);
            }
        }
    }
    return box;
}

} // namespace engine
