#pragma once

// What nearly all game code needs, and so precompiled. Drawing, UI, animation and the other systems are included by
// name.

#include "engine/content/Codecs.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/Enums.h"
#include "engine/core/Errors.h"
#include "engine/core/Event.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Waits.h"
