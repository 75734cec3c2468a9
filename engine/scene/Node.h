// The element of the scene graph: a place, children, and the actions, timers and listeners that live with it.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Notifications.h"
#include "engine/base/Object.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Touch.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Renderer;
class TouchMap;

inline constexpr int kNoTag = -1;

/// How Node::place sets a child up. What is left out stays as it is.
struct Placement {
    /// An optional point that can be written {x, y}.
    struct Point : std::optional<Vec2> {
        constexpr Point() = default;
        constexpr Point(Vec2 point) : optional(point) {}
        constexpr Point(Number auto x, Number auto y) : Point(Vec2{x, y}) {}
    };

    Point at;
    Point anchor;
    std::optional<int> order;
    std::optional<int> tag;
    std::optional<float> scale;
    std::optional<int> opacity;
    std::optional<Color> color;
    bool hidden = false;
};

/// Engine nodes are complete once constructed, so a subclass's init need not call its engine base's.
class Node : public Object {
public:
    static Node* create() { return engine::create<Node>(); }

    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    // The tree. A removed node stays alive until the frame ends, and its subtree's actions and timers stop.

    /// Sets the child up, adds it and returns it. A null child (a missing picture) is passed through.
    template <std::derived_from<Node> T>
    T* place(T* child, const Placement& placement = {})
    {
        placeChild(child, placement);
        return child;
    }
    /// Adds at the child's own order, unless one is given. Null is ignored.
    void addChild(Node* child) { placeChild(child, {}); }
    void addChild(Node* child, int order) { placeChild(child, {.order = order}); }
    void addChild(Node* child, int order, int tag) { placeChild(child, {.order = order, .tag = tag}); }
    void removeFromParent();
    void removeChildByTag(int tag);
    virtual void removeAllChildren();

    Node* getParent() const { return parent; }
    /// In drawing order. Copy the list before a loop that adds or removes children.
    virtual const Vector<Node>& getChildren() const { return children; }
    template <class T = Node>
    T* getChildByTag(int wanted) const
    {
        return as<T>(findChild(wanted));
    }
    /// The children that are a T, in drawing order.
    template <class T>
    std::vector<T*> getChildrenOf() const
    {
        std::vector<T*> found;
        for (Node* child : getChildren())
            if (T* match = as<T>(child))
                found.push_back(match);
        return found;
    }
    /// The node's real children, which for a scrolling view is its container. For walks over the whole tree.
    const Vector<Node>& getBranches() const { return children; }

    int getOrder() const { return order; }
    /// The node goes above its siblings of the same order.
    void setOrder(int value);

    // The stage.

    bool isRunning() const { return running; }
    /// An override calls its base first; children added after that enter at once.
    virtual void onEnter();
    /// Ends the node's observations and removes its touch and key listeners.
    virtual void onExit();

    // Geometry.

    Vec2 getPosition() const { return position; }
    /// A moveBy that is under way carries on from the new place.
    void setPosition(Vec2 value);
    void setPositionX(float x) { setPosition({x, position.y}); }
    void setPositionY(float y) { setPosition({position.x, y}); }
    Vec2 getAnchor() const { return anchor; }
    void setAnchor(Vec2 value);
    /// When set, the position names the lower-left corner and the anchor only matters for scale and rotation.
    void setPlacedByCorner(bool value);
    /// Unscaled.
    Size getContentSize() const { return contentSize; }
    virtual void setContentSize(Size value);
    float getWidth() const { return contentSize.width; }
    float getHeight() const { return contentSize.height; }
    /// The middle of the content, in the node's own coordinates.
    Vec2 getCentre() const { return contentSize.centre(); }
    float getScale() const { return scale.x; }
    float getScaleX() const { return scale.x; }
    float getScaleY() const { return scale.y; }
    void setScale(float value);
    void setScaleX(float value);
    void setScaleY(float value);
    /// Degrees, clockwise.
    float getRotation() const { return rotation; }
    void setRotation(float degrees);

    Affine getTransform() const;
    Affine getWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return getWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return getWorldTransform().inverse().apply(world); }
    /// The box around the content in the parent's coordinates, and in the world's.
    Rect getBoundingBox() const { return getTransform().bounds({{}, contentSize}); }
    Rect getWorldBox() const { return getWorldTransform().bounds({{}, contentSize}); }
    bool containsWorldPoint(Vec2 world) const { return Rect{{}, contentSize}.contains(toLocal(world)); }

    // Looks.

    bool isVisible() const { return visible; }
    void setVisible(bool value) { visible = value; }
    /// Whether the node and all its ancestors are visible.
    bool isShown() const;
    int getOpacity() const { return opacity; }
    /// 0 to 255.
    virtual void setOpacity(int value);
    Color getColor() const { return color; }
    /// The tint; its alpha is ignored.
    virtual void setColor(Color value) { color = {value.r, value.g, value.b}; }
    /// When set, the node's opacity (or tint) multiplies its children's, and theirs in turn if they ask too.
    void setCascadeOpacity(bool value) { cascadesOpacity = value; }
    void setCascadeColor(bool value) { cascadesColor = value; }
    /// Tint and opacity as drawn, with what cascades from above.
    Color getDisplayedColor() const;

    // Identity.

    int getTag() const { return tag; }
    void setTag(int value) { tag = value; }
    virtual std::string getName() const { return {}; }
    template <class T = Object>
    T* getUserObject() const
    {
        return as<T>(userObject);
    }
    /// Kept alive by the node.
    void setUserObject(Object* object) { userObject = object; }
    /// The picture's path or frame name, and the text, that the node itself shows. Tools find nodes by them.
    virtual std::string getShownPicture() const { return {}; }
    virtual std::string getShownText() const { return {}; }

    // Actions and timers. They advance only while the node is on stage.

    /// The action starts in the next frame's update, from the node's state at that moment.
    void run(const Action& action);
    void stopAllActions();
    int countActions() const;

    /// The member takes the elapsed seconds, or nothing. An interval of 0 is every frame.
    template <class T, class... Args>
    void schedule(void (T::*member)(Args...), float interval)
    {
        schedule(member, interval, {static_cast<T*>(this), member});
    }
    template <class T, class... Args>
    void scheduleOnce(void (T::*member)(Args...), float seconds)
    {
        scheduleOnce(member, seconds, {static_cast<T*>(this), member});
    }
    void schedule(TimerKey key, float interval, Callback<float> handler);
    void scheduleOnce(TimerKey key, float seconds, Callback<float> handler);
    void unschedule(const TimerKey& key);
    void unscheduleAll();
    bool isScheduled(const TimerKey& key) const;

    // Listening. All of it ends when the node leaves the stage or dies.

    /// The member takes the notification's Object*, or nothing.
    template <class T, class... Args>
    void observe(std::string_view name, void (T::*member)(Args...))
    {
        observe(name, {static_cast<T*>(this), member});
    }
    void observe(std::string_view name, Callback<Object*> handler);

    /// The listener hears every touch, wherever it falls and whether or not the node is visible.
    void listenToTouches(TouchListener listener);
    /// Keeps every touch from the nodes drawn beneath this one.
    void shieldTouches() { listenToTouches({}); }
    void removeTouchListeners();
    /// Only the topmost node with a key listener hears a key.
    void listenToKeys(Callback<int> handler);
    /// Whether the widgets in the node, itself included, may take a touch at this point of the world.
    virtual bool letsTouchesIn(Vec2 /*world*/) const { return visible; }

    // Drawing.

    /// Draws the children of negative order, the node itself, then the other children, and theirs in turn.
    void visit(Renderer& renderer, const Affine& parentToWorld);
    /// Where `draw` may put anything, in the node's own coordinates. A node whose drawn area changes calls
    /// `noteReshaped`.
    virtual Rect getDrawnArea() const { return {{}, contentSize}; }

protected:
    /// From now on, drawing passes over the children that lie far outside what can still be seen, and so do all the
    /// nodes inside that have many children. For content that may hold thousands of nodes, such as a scrolling view's;
    /// what is drawn stays the same.
    void skipUnseenChildren() { skipsUnseen = true; }

    virtual void draw(Renderer&, const Affine& /*toWorld*/) {}
    /// Around the drawing of a shown node and all it holds. The first may change the world it is placed in, or tell
    /// to draw none of it; the second undoes what the first did, when that drew.
    virtual bool beginVisit(Renderer&, Affine& /*parentToWorld*/) { return true; }
    virtual void endVisit(Renderer&) {}
    /// Tells the nodes above that look where their children lie that this one may now reach elsewhere. Changes of
    /// geometry and of children call it themselves.
    void noteReshaped();
    /// Where an added child really goes; a scrolling view sends it on to its container.
    virtual void adoptChild(Node* child);
    virtual void onChildRemoved(Node& /*child*/) {}
    /// Lets a widget take touches through a listener that lasts as long as it does; asked before the added ones.
    virtual std::shared_ptr<TouchListener> getOwnTouchListener() { return nullptr; }
    /// A widget tells whether it takes touches now, through the listener that `getOwnTouchListener` gives.
    void noteTakesTouches(bool value);

private:
    friend struct Motion;
    friend class Director;
    friend class InputRouter;
    friend class TouchMap;

    struct Sight;
    struct Passage;

    /// How many listeners the subtree holds, the node's own included, so that a touch or a key passes over the
    /// branches that hold none.
    struct Listeners {
        int added = 0;   ///< touch listeners added by `listenToTouches`, which hear every touch
        int widgets = 0; ///< widgets that take touches, which only hear those on them
        int keys = 0;

        Listeners& operator+=(const Listeners& other)
        {
            added += other.added;
            widgets += other.widgets;
            keys += other.keys;
            return *this;
        }
        Listeners operator-() const { return {-added, -widgets, -keys}; }
        bool any() const { return added != 0 || widgets != 0 || keys != 0; }
    };

    void placeChild(Node* child, const Placement& placement);
    void insertInOrder(Ref<Node> child);
    void detach(Node* child);
    void stopSubtree();
    Node* findChild(int wanted) const;
    /// `visit` by recursion, for `levelsLeft` levels, and below them by a stack of its own.
    void visitNear(Renderer& renderer, const Affine& parentToWorld, int levelsLeft);
    void visitByStack(Renderer& renderer, const Affine& parentToWorld);
    /// The box around the node and all it holds, in the space that `toSpace` maps the node into.
    Rect measureSubtree(const Affine& toSpace) const;
    /// Where the children must reach for a visit to draw anything; nothing when they are all visited.
    std::optional<Rect> lookAround(const Renderer& renderer, const Affine& toWorld);
    bool isInSight(std::size_t index, const Rect& seen);
    /// Tells a parent that looks where its children lie to look again, and those above that the parent reshaped.
    void noteMoved();
    /// Adds to the counts of the node and of all above it.
    void countListeners(const Listeners& change);

    Node* parent = nullptr;
    Vector<Node> children;
    Ref<Object> userObject;
    std::unique_ptr<Sight> sight;
    std::vector<std::shared_ptr<TouchListener>> touchListeners;
    Callback<int> keyListener;
    Listeners listeners;
    /// Where the children can be touched, for a node with many of them, and the node's place in its parent's.
    std::unique_ptr<TouchMap> touchMap;
    std::uint32_t touchSlot = 0;

    Vec2 position;
    Vec2 drift; // all that setPosition has moved the node, as opposed to its actions
    Vec2 anchor;
    Vec2 scale{1, 1};
    Size contentSize;
    float rotation = 0;
    int order = 0;
    int tag = kNoTag;
    int opacity = 255;
    Color color;

    bool visible = true;
    bool running = false;
    bool placedByCorner = false;
    bool cascadesOpacity = false;
    bool cascadesColor = false;
    bool skipsUnseen = false;
    bool takesTouches = false;
    // Most nodes never use the shared services; these spare them the search when they leave or die.
    bool usesActions = false;
    bool usesTimers = false;
    bool usesNotifications = false;
};

/// Calls `visit` for every node of the tree, in drawing order, leaving out the subtrees of the nodes that `goesInto`
/// refuses. By a stack of its own, so that no depth of the tree can use up the thread's.
template <class GoesInto, class Visit>
void walkInDrawingOrder(Node& root, GoesInto goesInto, Visit visit)
{
    struct Step {
        Node* node;
        std::size_t next = 0; ///< the branch to go down next
        bool visited = false;
    };
    std::vector<Step> steps;
    if (std::invoke(goesInto, root))
        steps.push_back({&root});
    while (!steps.empty()) {
        Step& step = steps.back();
        const Vector<Node>& branches = step.node->getBranches();
        if (!step.visited && (step.next == branches.size() || branches[step.next]->getOrder() >= 0)) {
            step.visited = true;
            std::invoke(visit, *step.node);
        } else if (step.next == branches.size()) {
            steps.pop_back();
        } else if (Node* branch = branches[step.next++]; std::invoke(goesInto, *branch)) {
            steps.push_back({branch});
        }
    }
}

} // namespace engine
