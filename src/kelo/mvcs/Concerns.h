#pragma once

#include "kelo/mvcs/IContext.h"

/// A small model-view-controller-service framework, for code that is built on the engine core. Main thread only.
namespace Orvane::Kelo::Core::MVCS {

/// For a class that is initialised without a context.
class IInitializable {
public:
    virtual ~IInitializable() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void RequireIsInitialized() const = 0;
};

/// Joins one context, once.
class ContextMember {
public:
    virtual ~ContextMember() = default;

    /// Does nothing the second time.
    virtual void Initialize(Ref<IContext> context) {
        if (!std::exchange(_isInitialized, true)) _context = context;
    }

    void RequireIsInitialized() const {
        if (!_isInitialized) throw InvalidOperationError("MustBeInitialized");
    }

    bool IsInitialized() const { return _isInitialized; }
    Ref<IContext> GetContext() const { return _context; }

private:
    bool _isInitialized = false;
    Ref<IContext> _context;
};

/// Enters its context's model locator under the empty key, so a context has one model of each class.
class BaseModel : public IModel, public ContextMember {
public:
    void Initialize(Ref<IContext> context) override {
        if (IsInitialized()) return;
        ContextMember::Initialize(context);
        if (!context) throw NullReferenceError("Context is null!");
        context->GetModelLocator().AddItem(this, "");
    }

protected:
    BaseModel() = default;
};

class BaseService : public IService, public ContextMember {
protected:
    BaseService() = default;
};

/// The model, the view and the service outlive their controller.
template <class TModel, class TView, class TService>
class BaseController : public IController, public ContextMember {
protected:
    BaseController(TModel& model, TView& view, TService& service) : _model(model), _view(view), _service(service) {}

    TModel& _model;
    TView& _view;
    TService& _service;
};

}  // namespace Orvane::Kelo::Core::MVCS
