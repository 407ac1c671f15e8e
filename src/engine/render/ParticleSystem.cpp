/*
 * Emits particles and works out their look from their age, without moving them step by step.
 * Playing starts the emission clock; each advance then drops the dead, emits what the rate owes
 * and either repeats or stops. Drawing asks for the look of each particle by index, so it must not
 * outlast a change to the list. World particles are placed once at birth, local ones anew at each
 * look.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/content/Codecs.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// Gives each system a seed of its own.
struct ParticleSeeds {
    std::mt19937 next;
};

}  // namespace

void ParticleSystem::Play() {
    if (!IsActiveAndEnabled()) return;
    // An estimate of how many live at once, to spare regrowth: a burst of 40, a rate of 10 and a
    // longest life of 1.5 make 56.
    _particles.reserve(std::min<float>(_maxParticles, _burst + _rate * _lifetime.y + 1));
    // Having a value is what marks the system as emitting.
    _elapsed = 0;
    _owed = 0;
    Emit(_burst);
}

ParticleSystem::Look ParticleSystem::LookOf(std::size_t index) const {
    const Particle& particle = _particles[index];
    const auto age = static_cast<float>(Global<GameClock>().now - particle.birth);
    const float life = Clamp01(age / particle.lifetime);

    // How far a unit of speed and a unit of acceleration have carried it, against the drag.
    const bool hasDrag = _drag > 0.01f;
    const float coasted = hasDrag ? -std::expm1(-_drag * age) / _drag : age;
    // At age 1 a drag of 1 gives about 0.63 coasted and 0.37 fallen, against 1 and 0.5 without
    // drag.
    const float fallen = hasDrag ? (age - coasted) / _drag : age * age / 2;

    Look look{particle.origin + particle.velocity * coasted - Axis::Up * _gravity * fallen,
              AngleAxis(particle.angle + particle.spin * age, particle.spinAxis),
              Vec3(1, _aspect, 1) * particle.size * Lerp(1.0f, _endSize, life), particle.color};
    // With a fade of 0.3, a particle at 0.85 of its life keeps half its alpha.
    if (_fade > 0) look.color.a *= Clamp01((1 - life) / _fade);
    if (_space == ParticleSpace::Local) {
        look.position = Owner().TransformPoint(look.position);
        // The owner's x scale stands for all axes, and a mirrored owner does not turn the particle
        // inside out.
        look.scale *= std::abs(Owner().Scale().x);
    }
    return look;
}

void ParticleSystem::AdvanceAll() {
    Global<Roster<ParticleSystem>>().ForEach([](ParticleSystem& system) { system.Advance(); });
}

void ParticleSystem::Describe(Fields& fields) {
    fields("playOnEnable", _playOnEnable);
    fields("burst", _burst);
    fields("rate", _rate);
    fields("duration", _duration);
    fields("loop", _loop);
    fields("maxParticles", _maxParticles);
    fields("space", _space);
    fields("origin", _origin);
    fields("area", _area);
    fields("direction", _direction);
    fields("spread", _spread);
    fields("speed", _speed);
    fields("gravity", _gravity);
    fields("drag", _drag);
    fields("lifetime", _lifetime);
    fields("spin", _spin);
    fields("tumble", _tumble);
    fields("size", _size);
    fields("aspect", _aspect);
    fields("endSize", _endSize);
    fields("fade", _fade);
    fields("colors", _colors);
    fields("texture", _texture);
    fields("additive", _additive);
    fields("mesh", _mesh);
    fields("material", _material);
    fields.Check(_burst >= 0, "burst", "it cannot be negative");
    fields.Check(_rate >= 0, "rate", "it cannot be negative");
    fields.Check(_duration > 0, "duration", "it must be above 0");
    fields.Check(_maxParticles > 0, "maxParticles", "it must be above 0");
    // Age is divided by the lifetime to get the share of life spent.
    fields.Check(_lifetime.x > 0 && _lifetime.y > 0, "lifetime", "it must be above 0");
    fields.Check(!_mesh || _space != ParticleSpace::Screen, "mesh", "particles on the screen are flat");
}

void ParticleSystem::Awake() {
    _random.seed(Global<ParticleSeeds>().next());
    _plainMaterial.texture = _texture;
    if (!_mesh) {
        _plainMaterial.lit = false;
        _plainMaterial.cull = CullMode::Off;
        _plainMaterial.blend = BlendMode::Alpha;
    }
    // Comes last, so that additive overrides the alpha blending of flat pieces.
    if (_additive) _plainMaterial.blend = BlendMode::Additive;
}

void ParticleSystem::OnEnable() {
    Global<Roster<ParticleSystem>>().Join(*this, _place);
    if (_playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Global<Roster<ParticleSystem>>().Leave(_place);
    Stop();
    Clear();
}

void ParticleSystem::Advance() {
    const double now = Global<GameClock>().now;
    // Done first, to make room under the maximum, and also after emission has stopped, so the last
    // particles still expire.
    std::erase_if(_particles, [now](const Particle& particle) { return now - particle.birth >= particle.lifetime; });
    if (!_elapsed) return;

    // A rate of 10 over 0.25 s owes 2.5: two are emitted and 0.5 waits for the next frame. Without
    // a loop, only the time left of the duration counts in the final frame.
    _owed += _rate * (_loop ? Time::Delta() : std::min(Time::Delta(), _duration - *_elapsed));
    Emit(static_cast<int>(std::min<float>(_owed, _maxParticles)));
    // Drops the whole part even where the maximum held particles back, so no backlog bursts out
    // later.
    _owed -= std::floor(_owed);

    *_elapsed += Time::Delta();
    if (*_elapsed < _duration) return;
    if (!_loop) return Stop();
    // Keeps the overshoot: 1.1 s into a duration of 1 becomes 0.1. A frame that spans several
    // durations still brings one burst.
    _elapsed = std::fmod(*_elapsed, _duration);
    Emit(_burst);
}

void ParticleSystem::Emit(int count) {
    while (count-- > 0 && std::ssize(_particles) < _maxParticles) _particles.push_back(MakeParticle());
}

ParticleSystem::Particle ParticleSystem::MakeParticle() {
    constexpr Vec2 EitherSide{-0.5f, 0.5f};
    // The braces evaluate in member order, so moving a member changes which random number each one
    // gets. Without spin the angle stays 0 and pieces stand upright.
    Particle particle{.origin = _origin + _area * Vec3{Draw(EitherSide), Draw(EitherSide), Draw(EitherSide)},
                      .velocity = DrawDirection(_direction, _spread),
                      .birth = Global<GameClock>().now,
                      .lifetime = Draw(_lifetime),
                      .size = Draw(_size),
                      .spinAxis = _tumble ? DrawDirection(Axis::Up, 180) : Axis::Forward,
                      .angle = _spin == Vec2(0) ? 0 : Draw({0, 360}),
                      .spin = Draw(_spin),
                      .color = _colors.empty() ? Color() : _colors[_random() % _colors.size()]};
    particle.velocity *= Draw(_speed);
    if (_space == ParticleSpace::World) {
        particle.origin = Owner().TransformPoint(particle.origin);
        // Turned but not scaled, so the owner's size leaves the speed alone.
        particle.velocity = Owner().Rotation() * particle.velocity;
    }
    return particle;
}

Vec3 ParticleSystem::DrawDirection(const Vec3& axis, float spreadDegrees) {
    // Even in height along the axis is even over the sphere.
    const float along = Draw({std::cos(glm::radians(std::clamp(spreadDegrees, 0.0f, 180.0f))), 1});
    // Completes a unit vector; the `max` keeps rounding from putting a negative number under the
    // root.
    const float aside = std::sqrt(std::max(0.0f, 1 - along * along));
    const float around = Draw({0, glm::two_pi<float>()});
    // The cone was drawn about the forward axis, and this turns it onto `axis`.
    return LookRotation(axis) * Vec3(aside * std::cos(around), aside * std::sin(around), along);
}

float ParticleSystem::Draw(const Vec2& range) {
    // The generator starts at 1, so the share lies just above 0 and reaches 1. A range given high
    // to low works too.
    return Lerp(range.x, range.y, static_cast<float>(_random()) / static_cast<float>(std::minstd_rand::max()));
}

void PaintOnScreen(const ParticleSystem& system, ScreenPainter& painter, std::vector<ScreenVertex>& triangles) {
    // A unit square about the particle's place, as two triangles.
    static constexpr Vec2 Corners[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f},
                                       {-0.5f, -0.5f}, {0.5f, 0.5f},  {-0.5f, 0.5f}};
    if (system.ParticleCount() == 0) return;
    triangles.clear();
    for (std::size_t i = 0; i < system.ParticleCount(); ++i) {
        const auto [position, rotation, scale, color] = system.LookOf(i);
        for (const Vec2& corner : Corners) {
            triangles.push_back({position + rotation * (scale * Vec3(corner, 0)), corner + 0.5f, color});
        }
    }
    painter.Draw({.triangles = triangles, .material = &system.GetMaterial()});
    // `Draw` has finished with the vertices by now; clearing keeps the capacity for the next
    // system.
    triangles.clear();
}

}  // namespace Engine
