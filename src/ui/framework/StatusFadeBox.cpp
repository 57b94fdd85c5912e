#include "ui/framework/StatusFadeBox.h"

#include "core/Messages.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QTimer>

namespace GUI {

StatusFadeBox::StatusFadeBox(QWidget* parent)
    : QLabel(parent), m_hold(new QTimer(this)), m_opacity(new QGraphicsOpacityEffect(this)),
      m_fade(new QPropertyAnimation(m_opacity, "opacity", this))
{
    setObjectName(QStringLiteral("StatusFadeBox"));
    setTextFormat(Qt::PlainText);
    setGraphicsEffect(m_opacity);
    m_opacity->setOpacity(0.0);
    m_hold->setSingleShot(true);
    m_hold->setInterval(3000);
    m_fade->setDuration(400);
    m_fade->setStartValue(1.0);
    m_fade->setEndValue(0.0);
    connect(m_hold, &QTimer::timeout, m_fade, [this] { m_fade->start(); });
    connect(m_fade, &QPropertyAnimation::finished, this, [this] {
        m_showing = false;
        showNext();
    });
    // The messenger calls this on the box's (the UI) thread, whoever sends.
    Messages::RegisterStatusHandler(this, [this](const QString& text) { Enqueue(text); });
}

void StatusFadeBox::SetHoldTime(int milliseconds)
{
    m_hold->setInterval(milliseconds);
    m_fade->setDuration(qMax(1, milliseconds / 8));
}

void StatusFadeBox::Enqueue(const QString& text)
{
    m_pending.enqueue(text);
    if (!m_showing)
        showNext();
}

void StatusFadeBox::showNext()
{
    if (m_pending.isEmpty()) {
        clear();
        return;
    }
    m_showing = true;
    const QString text = m_pending.dequeue();
    setText(text);
    m_opacity->setOpacity(1.0);
    emit TextShown(text);
    m_hold->start();
}

} // namespace GUI
