#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"

namespace engine {

/// Small sprites that are born in the object's rectangle, and fly and fade in its space.
class ParticleSystem final : public Graphic {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// Starts from the beginning, unless it is playing.
    void Play();
    /// No more are born; those that live fly on.
    void Stop() { isPlaying = false; }
    void Clear();
    /// While emission is off, a playing system bears nothing.
    void SetEmission(bool enabled) { emission = enabled; }
    /// From `Play` until `Stop` or the end of its duration.
    bool IsEmitting() const { return isPlaying && emission; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(DrawList& list) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, life, size, rotation, spin;
        Color color;
        const Sprite* sprite;
    };

    void Advance(float seconds);
    /// Whether every particle, and every one still to come, is no faster than `fastest` units a second.
    bool DriftsBelow(float fastest) const;
    void Emit(int count);
    float Opacity(const Particle& particle) const;

    std::vector<Asset<Sprite>> sprites;
    std::vector<Color> colors;
    float rate = 0;
    int burst = 0;
    float duration = 1;
    bool loop = false, playOnEnable = true, prewarm = false, emission = true, destroyWhenDone = false;
    /// Ranges, from x to y.
    Vec2 life{1}, speed{100}, angle{0, 360}, size{32}, rotation{0}, spin{0};
    Vec2 gravity{0};
    float drag = 0, endScale = 1;
    /// The fractions of a life spent fading in and out.
    Vec2 fade{0.1f, 0.4f};

    Random::Generator chance{0};
    std::vector<Particle> particles;
    bool isPlaying = false;
    float time = 0, owed = 0;
    /// Particles that drift move at the rate of idle motion.
    IdleClock clock;
};

}  // namespace engine
