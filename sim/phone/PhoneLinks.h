#pragma once

#include <deque>
#include <vector>

#include "engine/platform/Links.h"

namespace Sim {

/// A browser that only notes what it is to show. The host plays the visitor who comes back from it.
class PhoneLinks final : public Engine::Links {
public:
    void OpenInBrowser(const std::string& url) override { opened.push_back(url); }

    std::optional<std::string> PollDeepLink() override {
        if (_deepLinks.empty()) return std::nullopt;
        std::string link = std::move(_deepLinks.front());
        _deepLinks.pop_front();
        return link;
    }

    void OpenApp(std::string deepLink) { _deepLinks.push_back(std::move(deepLink)); }

    std::vector<std::string> opened;

private:
    std::deque<std::string> _deepLinks;
};

}  // namespace Sim
