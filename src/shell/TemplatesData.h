#pragma once

#include "shell/Prelude.h"

namespace Main::Scripts {

/// The host's request to run a template.
struct SetTemplateData {
    /// The template's code.
    std::string name;
    /// Its parameter string.
    std::string title;
};

/// A designer's list of templates.
struct TemplatesData {
    struct TemplateItem {
        std::string name;
        std::string title;
        Asset<Prefab> templatePrefab;
        bool active = false;

        void Describe(Fields& fields) {
            fields("name", name);
            fields("title", title);
            fields("templatePrefab", templatePrefab);
            fields("active", active);
        }
    };

    std::vector<TemplateItem> templates;

    void Describe(Fields& fields) { fields("templates", templates); }
};

}  // namespace Main::Scripts
