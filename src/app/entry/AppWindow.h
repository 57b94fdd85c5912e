#pragma once
// The one window of a console instance. Its content is the start page or one system's window; the
// application object decides which. A close (the close box, the desktop) is first put to the
// close check: the window ignores the close, awaits the check, and closes itself again when the
// check lets it. Closes that come while a check runs are ignored.
//
// UI thread only.

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace Shell {

class AppWindow : public QWidget {
    Q_OBJECT

public:
    /// Completes with whether the window may close.
    using CloseCheck = std::function<QCoro::Task<bool>()>;

    explicit AppWindow(QWidget* parent = nullptr);
    ~AppWindow() override;

    /// Makes `content` (taken over) what the window shows; the content before is deleted.
    void SetContent(QWidget* content);
    QWidget* Content() const { return m_content; }
    /// None lets every close through.
    void SetCloseCheck(CloseCheck check) { m_check = std::move(check); }
    bool IsCheckingClose() const { return m_checking; }
    /// Shows the window and brings it to the front.
    void Activate();

signals:
    /// The window has closed (the check let it).
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QCoro::Task<> checkThenCloseAsync();

    QVBoxLayout* m_layout;
    QPointer<QWidget> m_content;
    CloseCheck m_check;
    bool m_checking = false;
    bool m_closeAllowed = false;
};

} // namespace Shell
