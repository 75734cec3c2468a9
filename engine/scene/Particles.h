#pragma once

#include "engine/scene/Node.h"

#include <array>

namespace engine {

struct ParticleRecipe;

/// An emitter described by a property list. It starts emitting when it enters the stage.
class Particles : public Node {
public:
    /// Null when the file is missing or corrupt.
    static Particles* create(std::string_view path);

    /// Leaves its parent once the last particle has died.
    void setRemovesWhenDone(bool value) { removesWhenDone = value; }
    int countParticles() const { return static_cast<int>(particles.size()); }

    void onEnter() override;
    std::string getShownPicture() const override { return path; }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;
    /// Anywhere: particles fly where they will.
    Rect getDrawnArea() const override { return {{-kFar, -kFar}, {2 * kFar, 2 * kFar}}; }

private:
    static constexpr float kFar = 1e9f;

    /// A value that goes evenly from birth to death.
    struct Course {
        float birth = 0;
        float death = 0;

        float at(float progress) const { return birth + (death - birth) * progress; }
    };

    struct Particle {
        float age = 0;
        float lifespan = 0;
        Vec2 source;
        Vec2 offset; ///< from the source
        Course size;
        Course spin;
        std::array<Course, 4> channels;
        // In flight, under gravity:
        Vec2 velocity;
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;
        // Or in orbit around the source:
        Course radius;
        float angle = 0;
        float angularSpeed = 0;
    };

    void step(float seconds);
    Particle emit() const;
    void move(Particle& particle, float seconds) const;

    std::string path;
    std::shared_ptr<const ParticleRecipe> recipe;
    std::vector<Particle> particles;
    float elapsed = 0;
    float owed = 0; ///< particles that are due, with the fraction left from earlier frames
    bool removesWhenDone = false;
};

} // namespace engine
