#pragma once
// The status line: shows each status text in turn for a while, then fades it out.

#include <QLabel>
#include <QQueue>

class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QTimer;

namespace GUI {

class StatusFadeBox : public QLabel {
    Q_OBJECT
public:
    /// Registers for "Status" texts for as long as the box lives.
    explicit StatusFadeBox(QWidget* parent = nullptr);

    /// Queues a text for display.
    void Enqueue(const QString& text);
    /// How long a text stays fully visible; tests shorten it.
    void SetHoldTime(int milliseconds);
    int PendingCount() const { return int(m_pending.size()); }

signals:
    void TextShown(const QString& text);

private:
    void showNext();

    QQueue<QString> m_pending;
    bool m_showing = false;
    QTimer* m_hold;
    QGraphicsOpacityEffect* m_opacity;
    QPropertyAnimation* m_fade;
};

} // namespace GUI
