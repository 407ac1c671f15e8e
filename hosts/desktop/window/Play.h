#pragma once

#include "hosts/desktop/Host.h"
#include "hosts/desktop/window/Window.h"

namespace Desktop {

/// Runs the module in real time in a window, until that is closed or the module has sent "app_exit".
void PlayInWindow(const HostOptions& options);

}  // namespace Desktop
