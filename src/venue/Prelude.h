#pragma once

#include "ar/Prelude.h"
#include "ar/helpers/Utils.h"

namespace Orvane::PlatformV2 {

template <class Result>
using SuccessCallback = AR::Utils::SuccessCallbackDelegate<Result>;
using FailureCallback = AR::Utils::FailureCallbackDelegate;

}  // namespace Orvane::PlatformV2
