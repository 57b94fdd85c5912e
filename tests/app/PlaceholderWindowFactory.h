#pragma once
// The shell's tests' factory of system windows: the light placeholder window. Every window it makes
// is a QWidget (the application object shows it as its window's content).

#include "services/contexts/IMorvWindowFactory.h"

namespace Views {

class PlaceholderWindowFactory : public Repositories::IMorvWindowFactory {
public:
    std::unique_ptr<Repositories::IMorvMainWindow> CreateWindow(Repositories::IMorvContext& context) override;
};

} // namespace Views
