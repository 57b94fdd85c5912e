#include "ui/framework/StatusFadeBox.h"

#include "core/Messages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace GUI {

StatusFadeBox::StatusFadeBox(QWidget* parent) : QFrame(parent), m_label(new QLabel(this)), m_messagePopper(new QTimer(this))
{
    setObjectName(QStringLiteral("StatusFadeBox"));
    // An informational bar: the palette's tooltip colours, no close button for the operator.
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    m_label->setObjectName(QStringLiteral("Message"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setForegroundRole(QPalette::ToolTipText);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(m_label, 1);
    hide();

    // Each pass waits its interval after the previous one has finished, as a loop would.
    m_messagePopper->setSingleShot(true);
    m_messagePopper->setInterval(PassMilliseconds);
    connect(m_messagePopper, &QTimer::timeout, this, &StatusFadeBox::pass);
    // The messenger calls this on the box's (the UI) thread, whoever sends.
    Messages::RegisterStatusHandler(this, [this](const QString& text) { QueueMessage(text); });
}

void StatusFadeBox::SetIntervals(int passMilliseconds, int fadeMilliseconds)
{
    m_messagePopper->setInterval(passMilliseconds);
    m_fadeMilliseconds = fadeMilliseconds;
}

void StatusFadeBox::QueueMessage(const QString& text)
{
    m_statusQueue.enqueue(text);
    m_fadeTime.setRemainingTime(m_fadeMilliseconds);
    if (!m_running) {
        m_running = true;
        pass();
    }
}

void StatusFadeBox::pass()
{
    if (m_fadeTime.hasExpired() && m_statusQueue.isEmpty()) {
        m_running = false;
        m_message.clear();
        m_label->clear();
        m_statusStrings.clear();
        m_isOpen = false;
        hide();
        emit BoxClosed();
        return;
    }
    if (!m_statusQueue.isEmpty())
        showNext();
    m_messagePopper->start();
}

void StatusFadeBox::showNext()
{
    const QString text = m_statusQueue.dequeue();
    if (!m_statusStrings.contains(text))
        m_statusStrings.prepend(text);
    m_message = m_statusStrings.join(QStringLiteral("\r\n"));
    // The label breaks lines at LF; the bar's message keeps the CR LF.
    m_label->setText(m_statusStrings.join(u'\n'));
    m_isOpen = true;
    show();
    emit TextShown(text);
}

} // namespace GUI

#include "moc_StatusFadeBox.cpp"
