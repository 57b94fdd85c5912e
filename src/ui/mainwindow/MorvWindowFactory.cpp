/*
 * Builds each system window from its own copy of the shell's services and, on release, turns the
 * smart pointer to the window into a plain widget.
 */
#include "ui/mainwindow/MorvWindowFactory.h"

#include "ui/mainwindow/MorvMainWindow.h"

namespace Views {

MorvWindowFactory::MorvWindowFactory(MorvWindowServices services)
    : m_services(std::move(services)), m_repository(m_services.Repository)
{
    m_services.Repository.reset();
}

std::unique_ptr<Repositories::IMorvMainWindow> MorvWindowFactory::CreateWindow(Repositories::IMorvContext& context)
{
    MorvWindowServices services = m_services;
    // Null once the repository is gone; the window is built all the same.
    services.Repository = m_repository.lock();
    return std::make_unique<MorvMainWindow>(context, std::move(services));
}

QWidget* MorvWindowFactory::Release(std::unique_ptr<Repositories::IMorvMainWindow> window)
{
    auto* widget = dynamic_cast<MorvMainWindow*>(window.get());
    if (!widget)
        return nullptr;
    window.release();
    return widget;
}

} // namespace Views
