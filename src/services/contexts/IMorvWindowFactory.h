#pragma once
// Builds the per-system window over a context. The shell implements it and hands it to the
// contexts (InMemoryMorvContext::SetWindowFactory), so that services create windows without
// knowing them.

#include "services/contexts/IMorvMainWindow.h"

#include <memory>

namespace Repositories {

class IMorvContext;

class IMorvWindowFactory {
public:
    virtual ~IMorvWindowFactory() = default;
    /// A new window showing `context`; the caller owns it.
    virtual std::unique_ptr<IMorvMainWindow> CreateWindow(IMorvContext& context) = 0;
};

} // namespace Repositories
