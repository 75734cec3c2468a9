/*
 * Builds an emitter from a recipe and runs it frame by frame. Entering the stage schedules a step
 * that moves the living particles, drops the dead and emits those that are due; once a limited
 * duration is over and no particle is left, the step unschedules itself. Steps and drawing both
 * read the recipe, so it has to be set before the node enters the stage.
 */
#include "engine/scene/Particles.h"

#include "engine/render/ParticleRecipe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Keeps the divisions by a lifespan, in the emission rate and in a particle's progress, away from
// zero.
constexpr float kShortestLife = 1.f / 60;

Vec2 heading(float degrees)
{
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

Vec2 quarterTurn(Vec2 v)
{
    return {-v.y, v.x};
}

} // namespace

Particles* Particles::create(std::string_view path)
{
    auto recipe = ParticleRecipe::load(path);
    if (!recipe)
        return nullptr;
    auto* emitter = engine::create<Particles>();
    emitter->path = path;
    emitter->recipe = std::make_shared<const ParticleRecipe>(std::move(*recipe));
    return emitter;
}

void Particles::onEnter()
{
    Node::onEnter();
    schedule(&Particles::step, 0);
}

void Particles::step(float seconds)
{
    for (Particle& particle : particles)
        move(particle, seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifespan; });

    // The rate is the one that keeps the emitter just full.
    const bool endless = recipe->duration < 0;
    // A limited emitter counts only the time before its end: with a duration of 1 and 0.99
    // elapsed, a frame of 0.02 emits for 0.01.
    const float emitting = endless ? seconds : std::clamp(recipe->duration - elapsed, 0.f, seconds);
    elapsed += seconds;
    // A capacity of 100 and a mean life of 2 seconds make 50 particles a second, so a frame of
    // 0.01 adds 0.5.
    owed += emitting * static_cast<float>(recipe->capacity) / std::max(recipe->lifespan.mean, kShortestLife);
    for (; owed >= 1 && countParticles() < recipe->capacity; --owed)
        particles.push_back(emit());
    // Forgets the whole particles that found no room, so that a full emitter saves up no burst,
    // and keeps the fraction.
    owed = std::fmod(owed, 1.f);

    if (!endless && elapsed >= recipe->duration && particles.empty()) {
        unschedule(&Particles::step);
        if (removesWhenDone)
            removeFromParent();
    }
}

Particles::Particle Particles::emit() const
{
    using Spread = ParticleRecipe::Spread;
    // A finish mean of exactly -1 holds the value at its birth; negative picks become 0.
    const auto length = [](const Spread& start, const Spread& finish) {
        const float birth = std::max(start.pick(), 0.f);
        return Course{birth, finish.mean == -1 ? birth : std::max(finish.pick(), 0.f)};
    };

    Particle particle;
    particle.lifespan = std::max(recipe->lifespan.pick(), kShortestLife);
    particle.source = {recipe->sourceX.pick(), recipe->sourceY.pick()};
    particle.size = length(recipe->startSize, recipe->finishSize);
    particle.spin = {recipe->startSpin.pick(), recipe->finishSpin.pick()};
    for (std::size_t i = 0; i < particle.channels.size(); ++i)
        particle.channels[i] = {std::clamp(recipe->startColor[i].pick(), 0.f, 1.f),
                                std::clamp(recipe->finishColor[i].pick(), 0.f, 1.f)};
    particle.angle = recipe->angle.pick();
    if (recipe->orbits) {
        particle.radius = length(recipe->startRadius, recipe->finishRadius);
        particle.angularSpeed = recipe->angularSpeed.pick();
    } else {
        particle.velocity = heading(particle.angle) * recipe->speed.pick();
        particle.radialAcceleration = recipe->radialAcceleration.pick();
        particle.tangentialAcceleration = recipe->tangentialAcceleration.pick();
    }
    // No time passes, but an orbiting particle gets its first offset here; without it, it would
    // start at the source.
    move(particle, 0);
    return particle;
}

void Particles::move(Particle& particle, float seconds) const
{
    particle.age += seconds;
    if (recipe->orbits) {
        particle.angle += particle.angularSpeed * seconds;
        // The particle lies opposite its angle: at angle 0 and radius 10 the offset is {-10, 0}.
        particle.offset = -heading(particle.angle) * particle.radius.at(particle.age / particle.lifespan);
        return;
    }
    const Vec2 place = particle.source + particle.offset;
    // Outwards is measured from the node's origin, not from the source. A particle exactly there
    // has no direction, and dividing by its length must be avoided.
    const Vec2 outwards = place == Vec2{} ? place : place / place.length();
    const Vec2 pull = recipe->gravity + outwards * particle.radialAcceleration +
                      quarterTurn(outwards) * particle.tangentialAcceleration;
    particle.velocity += pull * seconds;
    particle.offset += particle.velocity * seconds;
}

void Particles::draw(Renderer& renderer, const Affine& toWorld)
{
    const SpriteFrame& picture = *recipe->picture;
    const Material material{.texture = picture.getTexture(), .blend = recipe->blend};
    const TexCorners whole = picture.cornersOf(picture.getKeptPart());
    for (const Particle& particle : particles) {
        const float progress = particle.age / particle.lifespan;
        const auto channel = [&](std::size_t i) {
            return static_cast<std::uint8_t>(255 * particle.channels[i].at(progress));
        };
        // `heading` turns counterclockwise, so the minus makes a positive spin turn clockwise.
        const Vec2 across = heading(-particle.spin.at(progress));
        const Affine placed{across, quarterTurn(across), particle.source + particle.offset};
        const float side = particle.size.at(progress);
        renderer.drawQuad(toWorld * placed, Rect::around({}, {side, side}), whole,
                          {channel(0), channel(1), channel(2), channel(3)}, material);
    }
}

} // namespace engine
