/*
 * Queues the quads of a frame and turns them into few draw calls at each flush. Drawing methods
 * move corners into the world and record the current clip; a large opaque quad first hides or
 * trims what is queued beneath it. flush sorts the rest into batches, uploads their vertices at
 * once and sets only the state that changes between calls. Drawing belongs between beginFrame and
 * endFrame, with clips and masks popped in pairs. Quads carry their own clip but not their mask,
 * so a mask that takes a stencil bit flushes when it begins and ends.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Strings.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

// With four vertices a quad, a full batch reaches index 16383, which fits the 16-bit indices.
constexpr std::size_t kQuadsPerBatch = 4096;
constexpr int kStencilBits = 8;

constexpr char kPlainVertexShader[] = R"(
attribute vec4 position;
attribute vec4 colour;
attribute vec2 texCoord;
uniform mat4 projection;
varying vec4 tint;
varying vec2 place;
void main()
{
    gl_Position = projection * position;
    tint = colour;
    place = texCoord;
})";

constexpr char kPlainFragmentShader[] = R"(
uniform sampler2D picture;
varying vec4 tint;
varying vec2 place;
void main()
{
    gl_FragColor = texture2D(picture, place) * tint;
})";

int toPixel(float value)
{
    return truncateToInt(std::round(value));
}

/// How many batches and quads a quad may look at for a draw call to join, before it starts one of its own.
constexpr int kLookBack = 256;

/// A bit that stands for the texture, and for some others.
std::uint64_t bitOf(const Texture* texture)
{
    // The top six bits of the product choose one of 64 bits. Textures can share one, so a clear
    // bit proves a texture absent while a set bit proves nothing.
    return std::uint64_t{1} << (reinterpret_cast<std::uintptr_t>(texture) * 0x9E3779B97F4A7C15u >> 58);
}

/// Worth a pass over the queue, or a draw call of its own.
bool isLarge(const Rect& area, Size stage)
{
    return area.size.width * area.size.height >= stage.width * stage.height / 8;
}

bool isOpaque(Color color, const Material& material)
{
    return color.a == 255 && !material.shader && material.blend == Blend{} &&
           (!material.texture || material.texture->isOpaque());
}

void uploadQuadIndices()
{
    std::vector<GLushort> indices;
    indices.reserve(kQuadsPerBatch * 6);
    for (std::size_t quad = 0; quad < kQuadsPerBatch; ++quad)
        for (const std::size_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
}

} // namespace

Renderer::Renderer()
    : white(makeRef<Texture>(Image::filled(1, 1, kWhite))),
      plain(makeRef<Shader>("the plain shader", kPlainVertexShader, kPlainFragmentShader))
{
    GpuName::beginContext();
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    uploadQuadIndices();
}

Renderer::~Renderer()
{
    // The context ends next, and takes all its objects with it.
    GpuName::endContext();
}

void Renderer::beginFrame(Size stageSize, const Rect& viewportArea)
{
    stage = stageSize;
    viewport = viewportArea;
    // The bottom entry is the whole stage. applyClip compares with it to switch the scissor off,
    // so it must stay on the stack.
    clips = {{{}, stage}};
    drawCalls = 0;

    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(toPixel(viewport.left()), toPixel(viewport.bottom()), toPixel(viewport.size.width),
               toPixel(viewport.size.height));
    glEnable(GL_BLEND);

    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    for (const GLuint attribute : {0, 1, 2})
        glEnableVertexAttribArray(attribute);
}

void Renderer::endFrame()
{
    flush();
    applyClip(getClip());
}

void Renderer::fillRect(const Affine& toWorld, const Rect& rect, Color color)
{
    drawQuad(toWorld, rect, {}, color, {});
}

void Renderer::fillPolygon(const Affine& toWorld, std::span<const Vec2> corners, Color color)
{
    // A fan, two triangles at a time.
    const auto corner = [&](std::size_t index) { return toWorld.apply(corners[std::min(index, corners.size() - 1)]); };
    // Five corners give the quads 0, 1, 2, 3 and 0, 3, 4, 4: the last index is held at the end,
    // which leaves an empty second triangle.
    for (std::size_t next = 1; next + 1 < corners.size(); next += 2)
        addQuad({corner(0), corner(next), corner(next + 1), corner(next + 2)}, getClip(), {}, color, {});
}

void Renderer::drawQuad(const Affine& toWorld, const Rect& rect, const TexCorners& source, Color color,
                        const Material& material)
{
    const Rect shown = getClip().intersection(toWorld.bounds(rect));
    if (color.a == 0 || shown.isEmpty())
        return;
    const std::array corners{toWorld.apply(rect.origin), toWorld.apply({rect.right(), rect.bottom()}),
                             toWorld.apply({rect.right(), rect.top()}), toWorld.apply({rect.left(), rect.top()})};
    // Only an upright quad fills its bounds; a tilted one would hide shapes that show past its
    // edges. The cover is applied before the quad joins the queue, or it would hide itself.
    const bool upright = corners[0].y == corners[1].y && corners[1].x == corners[2].x;
    if (isLarge(shown, stage) && upright && isOpaque(color, material))
        hideBehind(shown);
    addQuad(corners, shown, source, color, material);
}

void Renderer::drawFrame(const Affine& toWorld, const Rect& rect, const SpriteFrame& frame, const Rect& part,
                         Color color, Shader* shader)
{
    const Rect shown = part.intersection(frame.getKeptPart());
    if (shown.isEmpty())
        return;
    // With a part of 100 by 50, a kept part from 20 to 80 across and 10 to 40 down, and a rect of
    // 200 by 100, the stretch is 2, the margin 40 and 20, and the target 120 by 60.
    const Vec2 stretch{rect.size.width / part.size.width, rect.size.height / part.size.height};
    // The parts count y downwards, so their top() is the picture's lower edge.
    const Vec2 margin{(shown.left() - part.left()) * stretch.x, (part.top() - shown.top()) * stretch.y};
    const Rect target{rect.origin + margin, {shown.size.width * stretch.x, shown.size.height * stretch.y}};
    drawQuad(toWorld, target, frame.cornersOf(shown), color, {frame.getTexture(), shader});
}

void Renderer::addQuad(const std::array<Vec2, 4>& corners, const Rect& shown, const TexCorners& source, Color color,
                       const Material& material)
{
    const Color tint = premultiplied(color);
    Quad& quad = queue.emplace_back(Quad{.material = material, .clip = getClip(), .shown = shown});
    for (std::size_t i = 0; i < corners.size(); ++i)
        quad.vertices[i] = {corners[i], tint, source[i]};
}

// The queue holds only quads under the same masks, because a change of mask flushes it, so a
// masked cover hides nothing that shows outside its mask.
void Renderer::hideBehind(const Rect& cover)
{
    for (Quad& quad : queue) {
        const Rect& shown = quad.shown;
        if (shown.left() < cover.left() || shown.right() > cover.right())
            continue;
        // A quad that sticks out on one side only can be trimmed by a clip; on both sides it would
        // need two. With a cover from 200 to 600 on a stage 600 high, a full backdrop keeps the
        // strip from 0 to 201. Small quads stay whole, since a clip of their own would cost them
        // their batch.
        const bool showsBelow = shown.bottom() < cover.bottom();
        const bool showsAbove = shown.top() > cover.top();
        if (!showsBelow && !showsAbove) {
            quad.shown = {};
        } else if (showsBelow != showsAbove && isLarge(shown, stage)) {
            // The strip that remains reaches a little under the cover, so that rounding opens no seam.
            const float bottom = showsBelow ? 0 : cover.top() - 1;
            const float top = showsBelow ? cover.bottom() + 1 : stage.height;
            quad.clip = quad.clip.intersection({{0, bottom}, {stage.width, top - bottom}});
            quad.shown = shown.intersection(quad.clip);
        }
    }
}

void Renderer::flush()
{
    for (std::uint32_t index = 0; index < queue.size(); ++index)
        if (!queue[index].shown.isEmpty())
            sort(index);
    // One upload for the whole queue costs the driver far less than one a draw call.
    draws.clear();
    for (const Stretch& stretch : drawingOrder)
        for (const Placed& placed : std::span(stretch.placed).first(stretch.count)) {
            Batch& sorted = batches[placed.batch];
            for (std::size_t quad = 0; quad < sorted.quads.size(); ++quad) {
                // A batch of 5000 quads becomes draws of 4096 and 904, as the index buffer covers
                // no more. The draws keep pointers to batches, whose material and clip outlive the
                // clearing of their lists below.
                if (quad % kQuadsPerBatch == 0)
                    draws.push_back({&sorted, batch.size(), 0});
                draws.back().vertices += 4;
                const std::array<Vertex, 4>& vertices = queue[sorted.quads[quad]].vertices;
                batch.insert(batch.end(), vertices.begin(), vertices.end());
            }
            sorted.quads.clear();
            sorted.shown.clear();
        }
    if (!batch.empty())
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size() * sizeof(Vertex)), batch.data(),
                     GL_STREAM_DRAW);
    for (std::size_t each = 0; each < draws.size(); ++each)
        drawBatch(*draws[each].batch, each == 0 ? nullptr : draws[each - 1].batch, draws[each].firstVertex,
                  draws[each].vertices);
    drawingOrder.clear();
    batchesInUse = 0;
    batch.clear();
    queue.clear();
}

// Walks back from the end of the drawing order, moving the earliest allowed spot along, until the
// quad finds a batch to join or something it overlaps. In a grid queued as frame, icon, frame,
// icon, with cells apart, the second frame passes the first icon and joins the first frame, so two
// draw calls serve all cells.
void Renderer::sort(std::uint32_t index)
{
    const Quad& quad = queue[index];
    const std::uint64_t texture = bitOf(quad.material.texture);
    // A quad may be drawn earlier than it was queued, as long as it overlaps nothing that it passes.
    Spot earliest{};
    if (!drawingOrder.empty())
        earliest = {drawingOrder.size() - 1, drawingOrder.back().count};
    int budget = kLookBack;
    for (std::size_t stretch = drawingOrder.size(); stretch-- > 0;) {
        Stretch& passing = drawingOrder[stretch];
        // Most of the batches that a quad passes lie elsewhere and have none of its textures: it passes them all at
        // the cost of looking at each.
        const auto looks = static_cast<int>(passing.count);
        if ((passing.textures & texture) == 0 && !passing.area.meets(quad.shown) && budget >= looks) {
            budget -= looks;
            earliest = {stretch, 0};
            continue;
        }
        for (std::size_t place = passing.count; place-- > 0;) {
            Placed& passed = passing.placed[place];
            if (passed.texture == quad.material.texture) {
                Batch& same = batches[passed.batch];
                // Joining needs no test against the batch's own quads, because they are drawn in
                // queue order. The clip must match too, since a draw call has one scissor.
                if (same.material == quad.material && same.clip == quad.clip) {
                    passed.area = passed.area.united(quad.shown);
                    passing.area = passing.area.united(quad.shown);
                    same.quads.push_back(index);
                    same.shown.push_back(quad.shown);
                    return;
                }
            }
            // What overlaps must stay beneath, so the new batch goes right after it, at the last
            // spot recorded.
            if (overlaps(passed, quad.shown, budget)) {
                startBatch(index, earliest);
                return;
            }
            earliest = {stretch, place};
        }
    }
    startBatch(index, earliest);
}

void Renderer::startBatch(std::uint32_t index, Spot spot)
{
    const Quad& quad = queue[index];
    const std::uint32_t made = batchesInUse++;
    if (made == batches.size())
        batches.emplace_back();
    Batch& started = batches[made];
    started.material = quad.material;
    started.clip = quad.clip;
    started.quads.push_back(index);
    started.shown.push_back(quad.shown);

    if (drawingOrder.empty())
        drawingOrder.emplace_back();
    // A full stretch of eight splits into four and four to make room. Place 6 then becomes place 2
    // of the later half, while place 4 stays at the end of the earlier one.
    if (drawingOrder[spot.stretch].count == Stretch::kMost) {
        const auto later = drawingOrder.begin() + static_cast<std::ptrdiff_t>(spot.stretch) + 1;
        drawingOrder.insert(later, drawingOrder[spot.stretch].split());
        if (spot.place > drawingOrder[spot.stretch].count)
            spot = {spot.stretch + 1, spot.place - drawingOrder[spot.stretch].count};
    }
    drawingOrder[spot.stretch].insert(spot.place, {quad.shown, quad.material.texture, made});
}

bool Renderer::overlaps(const Placed& passed, const Rect& area, int& budget) const
{
    // A spent budget counts as an overlap: that may cost a draw call, but never the right order.
    if (--budget < 0)
        return true;
    if (!passed.area.meets(area))
        return false;
    for (const Rect& shown : batches[passed.batch].shown)
        if (--budget < 0 || shown.meets(area))
            return true;
    return false;
}

void Renderer::Stretch::insert(std::size_t at, const Placed& batch)
{
    std::copy_backward(placed.begin() + at, placed.begin() + count, placed.begin() + count + 1);
    placed[at] = batch;
    ++count;
    area = count == 1 ? batch.area : area.united(batch.area);
    textures |= bitOf(batch.texture);
}

Renderer::Stretch Renderer::Stretch::split()
{
    Stretch later;
    later.count = count / 2;
    count -= later.count;
    std::copy_n(placed.begin() + count, later.count, later.placed.begin());
    measure();
    later.measure();
    return later;
}

void Renderer::Stretch::measure()
{
    // Measured afresh, because insert only ever widens the area and adds bits, and both would stay
    // too wide after a split. The stretch must hold at least one batch.
    area = placed[0].area;
    textures = 0;
    for (const Placed& batch : std::span(placed).first(count)) {
        area = area.united(batch.area);
        textures |= bitOf(batch.texture);
    }
}

void Renderer::drawBatch(const Batch& sorted, const Batch* previous, std::size_t firstVertex, std::size_t vertices)
{
    // What the flush's previous draw call set up stays in place.
    const Material& material = sorted.material;
    // The first draw of a flush sets everything, as the state may have changed since the last one.
    // A shader whose use fails gives way to the plain one.
    if (!previous || previous->material.shader != material.shader) {
        const float projection[16] = {2 / stage.width, 0, 0, 0, 0, 2 / stage.height, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
        if (!material.shader || !material.shader->use(projection))
            plain->use(projection);
    }
    (material.texture ? material.texture : white.get())->bind();
    if (!previous || previous->material.blend != material.blend)
        glBlendFunc(material.blend.source, material.blend.destination);
    if (!previous || previous->clip != sorted.clip)
        applyClip(sorted.clip);

    // ES 2 has no base vertex for indexed draws, so the attribute pointers move instead and the
    // indices start from zero in every draw.
    describeVertices(firstVertex * sizeof(Vertex));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls;
}

void Renderer::describeVertices(std::size_t offset)
{
    const auto describe = [offset](GLuint index, GLint count, GLenum type, std::size_t member) {
        glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset + member));
    };
    describe(0, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, colour));
    describe(2, 2, GL_FLOAT, offsetof(Vertex, texCoord));
}

void Renderer::pushClip(const Rect& worldRect)
{
    // Intersecting keeps a nested clip inside its parent. No flush is needed here or in popClip,
    // since queued quads hold their own clips.
    clips.push_back(getClip().intersection(worldRect));
}

void Renderer::popClip()
{
    clips.pop_back();
}

void Renderer::applyClip(const Rect& clip) const
{
    if (clip == clips.front()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Affine toPixels{
        {viewport.size.width / stage.width, 0}, {0, viewport.size.height / stage.height}, viewport.origin};
    const Rect box = clip.isEmpty() ? Rect{} : toPixels.bounds(clip);
    const int left = toPixel(box.left());
    const int bottom = toPixel(box.bottom());
    glEnable(GL_SCISSOR_TEST);
    // The edges are rounded, not the size, so clips that share an edge still meet: 10.4 to 20.6
    // becomes 10 to 21.
    glScissor(left, bottom, toPixel(box.right()) - left, toPixel(box.top()) - bottom);
}

void Renderer::beginMask(const std::function<void()>& mask, bool inverted)
{
    // Masks past the eighth are only counted, so that endMask can pair them off first, being the
    // innermost.
    if (maskDepth == kStencilBits) {
        ++masksWithoutABit;
        return;
    }

    // Each level of nesting has a stencil bit, set where that level lets things through.
    flush();
    const GLuint bit = 1u << maskDepth;
    glEnable(GL_STENCIL_TEST);
    // Limits both the clear and the mask's writes to this level's bit, which leaves the outer
    // levels' bits alone.
    glStencilMask(bit);
    applyClip(getClip());
    glClearStencil(inverted ? 0xFF : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // Every fragment fails the test, so no colour is drawn, and failing writes the reference into
    // the bit: set where the mask draws or, inverted, cleared from a bit that started set. The
    // flush after the mask must come while this state holds.
    glStencilFunc(GL_NEVER, inverted ? 0 : 0xFF, bit);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    mask();
    flush();

    ++maskDepth;
    applyMasks();
}

void Renderer::endMask()
{
    if (masksWithoutABit > 0) {
        --masksWithoutABit;
        return;
    }
    flush();
    --maskDepth;
    applyMasks();
}

void Renderer::applyMasks() const
{
    if (maskDepth == 0)
        glDisable(GL_STENCIL_TEST);
    // Passes where the bits of all levels are set: at depth 3 the mask is 7, so bits 0 to 2 must
    // agree.
    glStencilFunc(GL_EQUAL, 0xFF, (1u << maskDepth) - 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

} // namespace engine
