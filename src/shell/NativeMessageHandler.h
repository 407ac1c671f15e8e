#pragma once

#include <array>

#include "shell/TemplatesData.h"

namespace Main::Scripts {

/// Runs the template that the host asks for, and tells the host when it is ready and when it is over.
class NativeMessageHandler final : public Component {
public:
    using SetTemplateData = Scripts::SetTemplateData;

    static constexpr std::string_view TAG = "NativeMessageHandler";
    static constexpr std::string_view NATIVE_COMMUNICATION_BRIDGE_APP_READY = "app_ready";
    static constexpr std::string_view NATIVE_COMMUNICATION_BRIDGE_APP_EXIT = "app_exit";

    static constexpr std::string_view SNAP_QUEST = "snapquest";
    static constexpr std::string_view DRIZZET = "drzzt";
    static constexpr std::string_view MORABY = "morbnet";
    static constexpr std::string_view LURK_FIND = "lurkfind";
    static constexpr std::string_view TANDREL = "tndrel";

    void Describe(Fields& fields) override;

    /// A request that can be read ends the running template, even when it names no other.
    void HandleNativeMessage(const std::string& message);

    static bool IsValidJson(std::string_view text);

private:
    struct Template {
        std::string_view code;
        /// The field under which the designer names its object tree.
        std::string_view field;
        std::string prefabName;
        /// The tree last loaded for this code. Kept, though nothing reads it again.
        Asset<Prefab> prefab;
    };

    void Awake() override;
    void Start() override;

    void Launch(Template& chosen, const std::string& parameters);
    void OnTemplateReady();
    void OnTemplateFinished();

    Ref<SceneObject> _templateManager;
    Ref<SceneObject> _templatesRoot;
    std::array<Template, 5> _templates{{
        {SNAP_QUEST, "_skoviaPrefabName"},
        {DRIZZET, "_drizzetPrefabName"},
        {MORABY, "_morabyPrefabName"},
        {LURK_FIND, "_fennickPrefabName"},
        {TANDREL, "_tandrelPrefabName"},
    }};

    Ref<SceneObject> _activeTemplate;
};

}  // namespace Main::Scripts
