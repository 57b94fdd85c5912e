#pragma once
// The window's error bar: collects error texts until the operator closes it. It shows a few
// lines and scrolls the rest, so it takes its room from the window rather than growing it.

#include <QFrame>

class QLabel;
class QScrollArea;
class QToolButton;

namespace GUI {

class ErrorBar : public QFrame {
    Q_OBJECT
public:
    explicit ErrorBar(QWidget* parent = nullptr);

    /// The text becomes the message of an empty bar; otherwise it is added after a blank line,
    /// unless the message already holds it. Then the bar opens.
    void ShowError(const QString& text);
    QString Message() const { return m_message; }
    bool IsOpen() const { return m_isOpen; }
    void Close();

private:
    QString m_message;
    bool m_isOpen = false;
    QLabel* m_label;
    QToolButton* m_closeButton;
    QScrollArea* m_scroller = nullptr;
};

} // namespace GUI
