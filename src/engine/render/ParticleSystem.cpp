/*
 * Simulates and draws short-lived sprites, or plain squares where there is no sprite, for one
 * object. `Play` resets the timing and sets `isPlaying`; while anything plays or lives, `Update`
 * takes a time step from the clock and hands it to `Advance`, which moves the living, drops the
 * expired and tells `Emit` how many are due. `Draw` only reads `particles` and derives width and
 * opacity from age. Stopping ends births alone: the list then empties as lives run out.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// `Emit` stops at this number and drops the rest of its count, which is not made up later.
constexpr int mostParticles = 500;
constexpr float prewarmStep = 0.1f;
/// Particles no faster than this, in units a second, drift: in quick steps of idle motion they still move
/// smoothly, and those no faster than the second in slow steps.
constexpr float driftSpeed = 100, slowDriftSpeed = 25;

}  // namespace

ENGINE_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Extends<Graphic>()
        .Field("sprites", &ParticleSystem::sprites)
        .Field("colors", &ParticleSystem::colors)
        .Field("rate", &ParticleSystem::rate)
        .Field("burst", &ParticleSystem::burst)
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("prewarm", &ParticleSystem::prewarm)
        .Field("emission", &ParticleSystem::emission)
        .Field("destroyWhenDone", &ParticleSystem::destroyWhenDone)
        .Field("life", &ParticleSystem::life)
        .Field("speed", &ParticleSystem::speed)
        .Field("angle", &ParticleSystem::angle)
        .Field("size", &ParticleSystem::size)
        .Field("rotation", &ParticleSystem::rotation)
        .Field("spin", &ParticleSystem::spin)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("endScale", &ParticleSystem::endScale)
        .Field("fade", &ParticleSystem::fade)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop)
        .Operation("SetEmission", &ParticleSystem::SetEmission);
}

void ParticleSystem::Play() {
    if (isPlaying) return;
    isPlaying = true;
    time = owed = 0;
    chance = Random::Fresh();
    Emit(burst);
    if (!prewarm || !loop) return;
    // Runs through the longest life, so that the loop begins with particles of all ages: a life of
    // 1 to 2 seconds takes about 20 steps. `isPlaying` has to be set by now, or `Advance` would
    // bear nothing.
    for (float warmed = 0; warmed < std::max(life.x, life.y); warmed += prewarmStep) Advance(prewarmStep);
}

void ParticleSystem::Clear() {
    particles.clear();
    RequestRedraw();
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Update() {
    // Also keeps `destroyWhenDone` from destroying an object that has not played yet.
    if (!isPlaying && particles.empty()) return;
    const bool drifts = DriftsBelow(driftSpeed);
    const IdleMotion idle(drifts);
    // The fastest particle picks the pace: at 120 units a second the arguments are true and false,
    // at 60 false and true, at 20 both false.
    Advance(clock.Take(!drifts, drifts && !DriftsBelow(slowDriftSpeed)));
    if (destroyWhenDone && !isPlaying && particles.empty()) Owner().Destroy();
}

void ParticleSystem::Advance(float seconds) {
    if (seconds <= 0) return;
    if (!particles.empty()) RequestRedraw();
    // Exponential, so that two half steps slow a particle as much as one whole step; without drag
    // the factor is 1.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + gravity * seconds) * slowing;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Comes before the births, so that the dead make room under the limit and newborns start at
    // age 0, unmoved by this step.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!isPlaying) return;

    // The fraction is carried over: at a rate of 10, steps of 0.25 seconds owe 2.5, bear 2 and
    // leave 0.5, so the next bears 3. Without a loop, only the time left counts. Whole births are
    // subtracted even if `Emit` refused them, so switching emission on releases no backlog.
    owed += rate * (loop ? seconds : std::min(seconds, duration - time));
    Emit(static_cast<int>(owed));
    owed -= std::floor(owed);
    time += seconds;
    if (time < duration) return;
    time = 0;
    isPlaying = loop;
    if (loop) Emit(burst);
}

void ParticleSystem::Emit(int count) {
    if (!emission) return;
    const Rect area = Owner().LocalRect();
    const auto within = [this](Vec2 range) { return chance.Between(range.x, range.y); };
    const auto anyOf = [this](const auto& list) { return chance.Below(static_cast<int>(list.size())); };
    for (; count > 0 && ParticleCount() < mostParticles; --count) {
        const float direction = glm::radians(within(angle));
        // The least life keeps `Opacity` and `Draw` from dividing by zero. The sprite is a plain
        // pointer that owns nothing, so the asset must outlive the particle.
        particles.push_back({.position = {within({area.min.x, area.max.x}), within({area.min.y, area.max.y})},
                             .velocity = Vec2(std::cos(direction), std::sin(direction)) * within(speed),
                             .age = 0,
                             .life = std::max(within(life), 1e-3f),
                             .size = within(size),
                             .rotation = within(rotation),
                             .spin = within(spin),
                             .color = colors.empty() ? Color{} : colors[anyOf(colors)],
                             .sprite = sprites.empty() ? nullptr : sprites[anyOf(sprites)].get()});
        RequestRedraw();
    }
}

bool ParticleSystem::DriftsBelow(float fastest) const {
    const auto isSlow = [&](float unitsPerSecond) { return unitsPerSecond <= fastest; };
    // Takes `speed.y` as the upper end of the range for particles still to come.
    return (!isPlaying || isSlow(speed.y)) && std::ranges::all_of(particles, [&](const Particle& particle) {
               return isSlow(glm::length(particle.velocity));
           });
}

float ParticleSystem::Opacity(const Particle& particle) const {
    const float lived = particle.age / particle.life;
    // The lower ramp wins, and a fade of 0 skips its division. With fades of 0.1 and 0.4, opacity
    // is one half at 5% of the life and again at 80%.
    return std::min({fade.x > 0 ? lived / fade.x : 1, fade.y > 0 ? (1 - lived) / fade.y : 1, 1.0f});
}

void ParticleSystem::Draw(DrawList& list) {
    for (const Particle& particle : particles) {
        const float width = particle.size * std::lerp(1.0f, endScale, particle.age / particle.life);
        const Color shade = particle.color.WithAlpha(particle.color.a * Opacity(particle));
        DrawList own = list;
        own.Transform(Affine::From(particle.position, particle.rotation, Vec2(width)));
        if (const Sprite* sprite = particle.sprite) {
            // Scales the sprite to a width of 1 and keeps its proportions: 64 by 32 gives a corner
            // of (0.5, 0.25), so `size` sets the width and the height follows.
            const Vec2 corner = sprite->Size() / sprite->Size().x / 2.0f;
            own.AddSprite(*sprite, {-corner, corner}, shade);
        } else {
            own.AddRect({Vec2(-0.5f), Vec2(0.5f)}, shade);
        }
    }
}

}  // namespace engine
