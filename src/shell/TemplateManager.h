#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/controls/Button.h"
#include "shell/Prelude.h"

namespace Main::Scripts {

/// Runs the templates without a host: it shows a button for each, starts the chosen one, and shows the list again
/// when that has finished. It tells the host nothing.
class TemplateManager final : public Component {
public:
    struct TemplateItem {
        /// Of the button, on its label, and of the running template.
        std::string name;
        /// Whether the button is shown.
        bool active = false;
        /// Below "Prefabs/".
        std::string experienceStartPrefabName;
        /// Optional; shown by the button's "Icon".
        Asset<Texture> icon;

        void Describe(Fields& fields);
    };

    static constexpr std::string_view TAG = "TemplateManager";

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void BuildButtons();
    Ref<Button> MakeButton(const TemplateItem& item);
    void RequestPermissions();

    void StartTemplate(const TemplateItem& item);
    void OnTemplateFinished();
    void ShowList(bool show);

    Asset<Prefab> _buttonPrefab;
    Ref<SceneObject> _templatesRoot;
    Ref<SceneObject> _buttonContainer;
    Ref<Camera> _camera;
    std::vector<TemplateItem> _templates;

    std::vector<Ref<Button>> _buttons;
    Ref<SceneObject> currTemplate;
};

}  // namespace Main::Scripts
