#include "engine/scene/Node.h"

#include "engine/actions/ActionRunner.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

std::uint8_t multiplied(int channel, int factor)
{
    return static_cast<std::uint8_t>(channel * factor / 255);
}

} // namespace

Node::~Node()
{
    for (Node* child : children)
        child->parent = nullptr;
    stopAllActions();
    unscheduleAll();
    if (usesNotifications)
        removeObservers(this);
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
    insertInOrder(child);
    if (running)
        child->onEnter();
}

void Node::insertInOrder(Ref<Node> child)
{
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
    onChildRemoved(*child);
    if (child->running)
        child->onExit();
    child->stopSubtree();
    child->parent = nullptr;
}

void Node::stopSubtree()
{
    stopAllActions();
    unscheduleAll();
    for (Node* child : children)
        child->stopSubtree();
}

Node* Node::findChild(int wanted) const
{
    if (wanted != kNoTag)
        for (Node* child : getChildren())
            if (child->tag == wanted)
                return child;
    return nullptr;
}

void Node::onEnter()
{
    running = true;
    if (usesTimers)
        scheduler().setPaused(this, false);
    // A child's entry may add or remove siblings, or remove this node.
    for (Node* child : Vector<Node>(children))
        if (running && child->parent == this && !child->running)
            child->onEnter();
}

void Node::onExit()
{
    running = false;
    if (std::exchange(usesNotifications, false))
        removeObservers(this);
    removeTouchListeners();
    keyListener = nullptr;
    for (Node* child : Vector<Node>(children))
        if (child->parent == this && child->running)
            child->onExit();
}

void Node::setPosition(Vec2 value)
{
    if (usesActions)
        drift += value - position;
    position = value;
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
    return parent ? parent->getWorldTransform() * getTransform() : getTransform();
}

bool Node::isShown() const
{
    return visible && (!parent || parent->isShown());
}

void Node::setOpacity(int value)
{
    opacity = std::clamp(value, 0, 255);
}

Color Node::getDisplayedColor() const
{
    Color shown{color.r, color.g, color.b, static_cast<std::uint8_t>(opacity)};
    if (!parent || !(parent->cascadesOpacity || parent->cascadesColor))
        return shown;
    const Color above = parent->getDisplayedColor();
    if (parent->cascadesColor)
        shown = {multiplied(shown.r, above.r), multiplied(shown.g, above.g), multiplied(shown.b, above.b), shown.a};
    if (parent->cascadesOpacity)
        shown.a = multiplied(shown.a, above.a);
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
}

void Node::removeTouchListeners()
{
    touchListeners.clear();
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld)
{
    if (!visible)
        return;
    const Affine toWorld = parentToWorld * getTransform();
    auto child = children.begin();
    for (; child != children.end() && (*child)->order < 0; ++child)
        (*child)->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; child != children.end(); ++child)
        (*child)->visit(renderer, toWorld);
}

} // namespace engine
