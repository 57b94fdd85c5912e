#pragma once
// The shell's factory of system windows, handed to every context (SetWindowFactory): it builds a
// MorvMainWindow over the context with the services it was made with. It holds the repository
// weakly (the repository holds the contexts, which hold the factory); each window holds it. The window it returns is a
// widget without a parent; the shell makes it the central widget of the instance's QMainWindow,
// which then owns it:
//
//   auto window = context.CreateWindow();
//   mainWindow.setCentralWidget(Views::MorvWindowFactory::Release(std::move(window)));

#include "services/contexts/IMorvWindowFactory.h"
#include "ui/mainwindow/MorvWindowServices.h"

class QWidget;

namespace Views {

class MorvWindowFactory : public Repositories::IMorvWindowFactory {
public:
    explicit MorvWindowFactory(MorvWindowServices services);

    std::unique_ptr<Repositories::IMorvMainWindow> CreateWindow(Repositories::IMorvContext& context) override;

    /// Gives up ownership of a window this factory made, as the widget it is (for a parent to
    /// take); null, and the window destroyed, for any other kind of window.
    static QWidget* Release(std::unique_ptr<Repositories::IMorvMainWindow> window);

private:
    MorvWindowServices m_services; // without the repository
    std::weak_ptr<Repositories::IMorvLookup> m_repository;
};

} // namespace Views
