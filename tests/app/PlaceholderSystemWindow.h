#pragma once
// A light system window for the shell's tests, which need no real main window: the system's name,
// address and state, and the error bar that collects the message facade's errors for it. It
// navigates nowhere.

#include "services/contexts/IMorvMainWindow.h"

#include <QWidget>

class QLabel;

namespace GUI {
class ErrorBar;
}
namespace Repositories {
class IMorvContext;
}

namespace Views {

class PlaceholderSystemWindow : public QWidget, public Repositories::IMorvMainWindow {
    Q_OBJECT

public:
    explicit PlaceholderSystemWindow(Repositories::IMorvContext& context, QWidget* parent = nullptr);
    ~PlaceholderSystemWindow() override;

    void NavigateToPage(const QMetaObject& pageType, const QUuid& systemId, const QVariantList& parameters) override;

private:
    QLabel* m_heading;
    GUI::ErrorBar* m_errorBar;
};

} // namespace Views
