#pragma once
// What the operator sees while the console waits for a controller it was asked to open: "Connecting
// to the controller at <address>…" over a busy bar, and a Cancel button (also Escape). It stands
// as a small window of its own while the process works out its instance, as the content of an
// instance's window before its system window exists, and on the start page above its lists.
//
// UI thread only.

#include <QFrame>
#include <QString>

class QLabel;
class QPushButton;

namespace Shell {

class ConnectingPanel : public QFrame {
    Q_OBJECT

public:
    explicit ConnectingPanel(const QString& address, QWidget* parent = nullptr);

    /// "Connecting to the controller at " + the address + "…".
    static QString TextFor(const QString& address);
    QString Text() const;
    QPushButton& CancelButton() const { return *m_cancel; }

signals:
    /// The operator gave up waiting.
    void Cancelled();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    /// As a window of its own, closing it is giving up.
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_text;
    QPushButton* m_cancel;
};

} // namespace Shell
