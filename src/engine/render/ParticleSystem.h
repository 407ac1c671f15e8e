#pragma once

#include <optional>
#include <random>
#include <vector>

#include "engine/core/Roster.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Painters.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Where particles live: left behind in the world, carried along by their object, or on the screen. There a canvas
/// draws them in their place among its objects, so that what comes after covers them; those on no canvas lie over all
/// UI.
enum class ParticleSpace { World, Local, Screen };

/// Confetti, splashes and sparkles. Every key is optional; where a pair is shown, each particle draws a value between
/// the two, and one number will do.
///
///     "ParticleSystem": {
///       "playOnEnable": true, "burst": 40, "rate": 0, "duration": 1, "loop": false, "maxParticles": 500,
///       "space": "World", "origin": [0, 0, 0], "area": [0, 0, 0], "direction": [0, 1, 0], "spread": 30,
///       "speed": [1, 2], "gravity": 0, "drag": 0, "lifetime": [1, 1.5], "spin": [-180, 180], "tumble": false,
///       "size": [0.05, 0.1], "aspect": 1, "endSize": 1, "fade": 0.3, "colors": ["#ff5577", "#ffdd33"],
///       "texture": "Art/Star", "additive": false }
///
/// A particle is a flat piece that faces the camera, or with "mesh" (and a "material", if need be) a small solid.
/// On the screen, lengths are pixels and "origin" counts from its bottom left corner. Particles draw on random numbers
/// of their own, never on the game's, and vanish when the system is disabled.
class ParticleSystem : public Component {
public:
    /// How a particle looks in this frame. Its position is in the world, or on the screen.
    struct Look {
        Vec3 position;
        /// On top of facing the camera.
        Quat rotation;
        Vec3 scale;
        Color color;
    };

    /// Starts over: the burst comes at once. Particles that are still about live on.
    void Play();
    /// Ends the emission, and leaves the particles to live out their lives.
    void Stop() { _elapsed.reset(); }
    void Clear() { _particles.clear(); }

    /// While it emits or has particles.
    bool IsPlaying() const { return _elapsed || !_particles.empty(); }
    std::size_t ParticleCount() const { return _particles.size(); }

    // For the renderer.
    Look LookOf(std::size_t particle) const;
    ParticleSpace Space() const { return _space; }
    /// Null for flat pieces.
    const Mesh* GetMesh() const { return _mesh.get(); }
    const Material& GetMaterial() const { return _material ? *_material : _plainMaterial; }

    /// Called by the runtime.
    static void AdvanceAll();

    void Describe(Fields& fields) override;

private:
    /// Its whole flight follows from its birth, so a frame that is not drawn has nothing to move.
    struct Particle {
        Vec3 origin;
        Vec3 velocity;
        double birth;
        float lifetime;
        float size;
        Vec3 spinAxis;
        float angle;
        float spin;
        Color color;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Advance();
    void Emit(int count);
    Particle MakeParticle();
    Vec3 DrawDirection(const Vec3& axis, float spreadDegrees);
    float Draw(const Vec2& range);

    bool _playOnEnable = true;
    int _burst = 0;
    /// Particles a second, for `_duration` seconds. With `_loop`, the burst and the rate then begin again.
    float _rate = 0;
    float _duration = 1;
    bool _loop = false;
    int _maxParticles = 500;

    ParticleSpace _space = ParticleSpace::World;
    Vec3 _origin{0};
    /// The size of the box about the origin in which they are born.
    Vec3 _area{0};
    Vec3 _direction = Axis::Up;
    /// Degrees to either side of the direction; 180 is all round.
    float _spread = 30;
    Vec2 _speed{1};
    /// Downwards, in lengths a second squared.
    float _gravity = 0;
    /// The share of its speed that the air takes in a second, roughly.
    float _drag = 0;
    Vec2 _lifetime{1};
    /// Degrees a second: flat against the screen, or with `_tumble` about any axis.
    Vec2 _spin{0};
    bool _tumble = false;

    Vec2 _size{0.1f};
    /// Height over width.
    float _aspect = 1;
    /// The size at death over that at birth.
    float _endSize = 1;
    /// The last share of its life, in which it fades away.
    float _fade = 0.3f;
    std::vector<Color> _colors;
    Asset<Texture> _texture;
    bool _additive = false;
    Asset<Mesh> _mesh;
    Asset<Material> _material;

    Material _plainMaterial;
    std::minstd_rand _random;
    std::vector<Particle> _particles;
    /// Since `Play`; nothing while it does not emit.
    std::optional<float> _elapsed;
    float _owed = 0;
    RosterPlace _place;
};

/// Draws the particles of a system on the screen. `triangles` is working space.
void PaintOnScreen(const ParticleSystem& system, ScreenPainter& painter, std::vector<ScreenVertex>& triangles);

}  // namespace Engine
