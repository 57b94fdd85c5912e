#include "app/entry/AppWindow.h"

#include "logging/Logger.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include <exception>

namespace Shell {

AppWindow::AppWindow(QWidget* parent) : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("AppWindow"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    resize(1100, 720);
}

AppWindow::~AppWindow() = default;

void AppWindow::SetContent(QWidget* content)
{
    if (content == m_content)
        return;
    if (m_content) {
        m_layout->removeWidget(m_content);
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = content;
    if (content) {
        content->setParent(this);
        m_layout->addWidget(content);
        content->show();
    }
}

void AppWindow::Activate()
{
    show();
    raise();
    activateWindow();
}

void AppWindow::closeEvent(QCloseEvent* event)
{
    if (m_closeAllowed || !m_check) {
        event->accept();
        emit Closed();
        return;
    }
    event->ignore();
    if (!m_checking)
        checkThenCloseAsync();
}

QCoro::Task<> AppWindow::checkThenCloseAsync()
{
    const QPointer<AppWindow> self(this);
    m_checking = true;
    bool allowed = false;
    try {
        // Named first: this compiler destroys a temporary closure of a co_await twice.
        const CloseCheck check = m_check;
        allowed = co_await check();
    } catch (...) {
        // The check reports its own failures; one that escapes keeps the window open.
        Logging::Logger::Error(std::current_exception(), "The close check failed");
    }
    if (!self)
        co_return;
    m_checking = false;
    if (allowed) {
        m_closeAllowed = true;
        // Queued: a check that answered at once is still inside the close it was asked in, and a
        // close within a close does nothing.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

} // namespace Shell
