#pragma once

#include "kelo/mvcs/Locator.h"

namespace Orvane::Kelo::Core::CommandPattern {
class ICommandInvoker;
}

namespace Orvane::Kelo::Core::MVCS {

// What a class of an application can be. The marks carry nothing.
struct IConcern {};
struct IView : IConcern {};
struct IService : IConcern {};
struct IController : IConcern {};
struct IModel : Object, IConcern {};

using ModelLocator = Locator<IModel>;

/// What the models, services and controllers of one application share.
class IContext : public Object {
public:
    virtual ModelLocator& GetModelLocator() = 0;
    virtual CommandPattern::ICommandInvoker& GetCommandInvoker() = 0;
    virtual void Dispose() = 0;
};

}  // namespace Orvane::Kelo::Core::MVCS
