#pragma once

#include <map>
#include <vector>

#include "engine/render/Painters.h"
#include "engine/xr/ARSurroundings.h"
#include "sim/phone/PhoneBody.h"

namespace Sim {

/// What the phone's AR session knows of the plaza. All of it is kept in the plaza's space, so it stays in place when
/// the session's origin slips. The only surface that it reconstructs is the paving, in square tiles around the phone.
class PhoneSurroundings final : public Engine::ARSurroundings {
public:
    static constexpr float TileSize = 2;

    PhoneSurroundings(const PhoneBody& body, const Engine::Pose& origin) : _body(body), _origin(origin) {}

    const Engine::AROcclusionModes& OcclusionModes() const { return _modes; }
    /// Has a person fill that part of the view, in viewport coordinates; or nobody.
    void ShowPerson(std::optional<Engine::ScreenRect> viewport);
    void Forget();

    void SetOcclusionModes(const Engine::AROcclusionModes& modes) override { _modes = modes; }
    std::shared_ptr<Engine::Texture> HumanStencil() override;
    std::span<const Engine::ARMeshPatch> ReconstructMeshes() override;
    int AddAnchor(const Engine::Pose& pose) override;
    void RemoveAnchor(int id) override { _anchors.erase(id); }
    std::optional<Engine::Pose> AnchorPose(int id) const override;

private:
    void Discover(const Engine::Vec3& tileCentre);

    const PhoneBody& _body;
    const Engine::Pose& _origin;
    int _lastId = 0;

    Engine::AROcclusionModes _modes;
    std::optional<Engine::ScreenRect> _person;
    std::shared_ptr<Engine::Texture> _stencil;

    std::shared_ptr<Engine::Mesh> _tileMesh;
    /// These two go together, index by index.
    std::vector<Engine::Vec3> _tileCentres;
    std::vector<Engine::ARMeshPatch> _patches;

    std::map<int, Engine::Pose> _anchors;
};

}  // namespace Sim
