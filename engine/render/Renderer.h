// Draws a frame on OpenGL ES 2. Shapes are queued first, so that those behind an opaque backdrop are never drawn:
// screens pile up on one another. Shapes of one material share a draw call when nothing drawn between them overlaps
// them, as with the cells of a grid, which each stack pictures of several materials.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Shader.h"
#include "engine/render/Textures.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace engine {

/// OpenGL's blend factors, by their numbers, which is how particle files give them.
struct Blend {
    unsigned source = 1;           ///< GL_ONE
    unsigned destination = 0x0303; ///< GL_ONE_MINUS_SRC_ALPHA

    bool operator==(const Blend&) const = default;
};

struct Material {
    Texture* texture = nullptr; ///< null is plain white
    Shader* shader = nullptr;   ///< null is the plain shader
    Blend blend;

    bool operator==(const Material&) const = default;
};

/// Needs a current GL context for as long as it lives; a Window or an Offscreen surface provides both.
class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Clears to black and maps the stage, in design units, onto the viewport, in pixels from the lower left.
    void beginFrame(Size stage, const Rect& viewport);
    void endFrame();
    /// Since the frame began.
    int countDrawCalls() const { return drawCalls; }

    // Shapes. Colours are not premultiplied. What lies outside the clip is dropped.

    void fillRect(const Affine& toWorld, const Rect& rect, Color color);
    /// The polygon must be convex.
    void fillPolygon(const Affine& toWorld, std::span<const Vec2> corners, Color color);
    void drawQuad(const Affine& toWorld, const Rect& rect, const TexCorners& source, Color color,
                  const Material& material);
    /// Draws `part` of the frame (in its untrimmed pixels, y down from the top) stretched over `rect`.
    void drawFrame(const Affine& toWorld, const Rect& rect, const SpriteFrame& frame, const Rect& part, Color color,
                   Shader* shader = nullptr);

    // Clips and masks. Both nest.

    void pushClip(const Rect& worldRect);
    void popClip();
    /// The part of the world that can still be seen.
    Rect getClip() const { return clips.back(); }
    bool canSee(const Rect& worldRect) const { return !getClip().intersection(worldRect).isEmpty(); }

    /// Until the matching endMask, shows what is drawn only where `mask` draws or, inverted, only where it does not.
    void beginMask(const std::function<void()>& mask, bool inverted);
    void endMask();

private:
    struct Vertex {
        Vec2 position;
        Color colour;
        Vec2 texCoord;
    };

    struct Quad {
        std::array<Vertex, 4> vertices;
        Material material;
        Rect clip;
        Rect shown; ///< bounds what can be seen of it; empty once it is hidden
    };

    /// Quads that one draw call can take, in their order in the queue.
    struct Batch {
        Material material;
        Rect clip;
        std::vector<std::uint32_t> quads;
        /// What can be seen of each of its quads, side by side, for the search for overlaps.
        std::vector<Rect> shown;
    };
    /// A batch in the drawing order, with what a quad that passes it looks at first.
    struct Placed {
        Rect area; ///< around all the batch's quads
        const Texture* texture;
        std::uint32_t batch;
    };
    /// Batches next to one another in the drawing order, with what lets a quad pass them all at one look.
    struct Stretch {
        static constexpr std::size_t kMost = 8;

        std::array<Placed, kMost> placed;
        std::size_t count = 0;
        Rect area;                  ///< around all their quads
        std::uint64_t textures = 0; ///< a bit for each of their textures, which other textures may share

        void insert(std::size_t at, const Placed& batch);
        /// Gives up its later half.
        Stretch split();
        void measure();
    };
    /// Where a batch may go in the drawing order: before the one in the stretch's place, or after its last one.
    struct Spot {
        std::size_t stretch;
        std::size_t place;
    };

    void addQuad(const std::array<Vec2, 4>& corners, const Rect& shown, const TexCorners& source, Color color,
                 const Material& material);
    /// Drops, or clips, the queued quads that the area will cover.
    void hideBehind(const Rect& cover);
    void flush();
    /// Puts the quad into the earliest batch that it may join, or a new one.
    void sort(std::uint32_t index);
    void startBatch(std::uint32_t index, Spot spot);
    /// Whether the batch has a quad that the area overlaps, or may have: the search spends the budget.
    bool overlaps(const Placed& passed, const Rect& area, int& budget) const;
    /// Draws the vertices, which the buffer holds from the first on, with the batch's material, after the previous
    /// batch of the flush, if any.
    void drawBatch(const Batch& sorted, const Batch* previous, std::size_t firstVertex, std::size_t vertices);
    void describeVertices(std::size_t offset);
    void applyClip(const Rect& clip) const;
    void applyMasks() const;

    Ref<Texture> white;
    Ref<Shader> plain;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;

    Size stage;
    Rect viewport;
    std::vector<Rect> clips{Rect{}};
    int maskDepth = 0;
    /// Masks nested deeper than the stencil has bits, which show all.
    int masksWithoutABit = 0;
    int drawCalls = 0;

    std::vector<Quad> queue;
    /// The batches of the queue, of which the first are in use.
    std::vector<Batch> batches;
    std::uint32_t batchesInUse = 0;
    std::vector<Stretch> drawingOrder;
    /// The draw calls of a flush: at most a full index buffer's quads each.
    struct Draw {
        const Batch* batch;
        std::size_t firstVertex;
        std::size_t vertices;
    };
    std::vector<Draw> draws;
    /// The vertices of all of them.
    std::vector<Vertex> batch;
};

} // namespace engine
