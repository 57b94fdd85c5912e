#pragma once
// The window's status line: an information bar showing the status texts of the message facade,
// newest first, each text once, joined by CR LF. Texts appear one per pass (200 ms); the bar stays
// open until 5 s after the last queued text and until every queued text has been shown, and closes
// on the next pass after that. A text already on show is not repeated but still keeps the bar open.
//
// Lives on the UI thread; the passes are a QTimer, so nothing is shared with another thread. Tests
// shorten both intervals.

#include <QFrame>
#include <QDeadlineTimer>
#include <QQueue>
#include <QStringList>

class QLabel;
class QTimer;

namespace GUI {

class StatusFadeBox : public QFrame {
    Q_OBJECT
public:
    static constexpr int PassMilliseconds = 200;
    static constexpr int FadeMilliseconds = 5000;

    /// Registers for "Status" texts for as long as the box lives. Starts closed.
    explicit StatusFadeBox(QWidget* parent = nullptr);

    /// Queues a text; the status handler.
    void QueueMessage(const QString& text);
    /// The time between passes and the time the bar stays open after the last text.
    void SetIntervals(int passMilliseconds, int fadeMilliseconds);

    /// The texts on show, newest first.
    const QStringList& StatusStrings() const { return m_statusStrings; }
    /// The bar's message: StatusStrings joined by "\r\n".
    QString Message() const { return m_message; }
    bool IsOpen() const { return m_isOpen; }

signals:
    /// A pass took `text` from the queue (shown now, or already on show).
    void TextShown(const QString& text);
    void BoxClosed();

private:
    void pass();
    void showNext();

    QQueue<QString> m_statusQueue;
    QDeadlineTimer m_fadeTime;
    QStringList m_statusStrings;
    QString m_message;
    bool m_isOpen = false;
    bool m_running = false; // a pass is due
    int m_fadeMilliseconds = FadeMilliseconds;
    QLabel* m_label;
    QTimer* m_messagePopper;
};

} // namespace GUI
