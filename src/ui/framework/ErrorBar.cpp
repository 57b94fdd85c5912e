#include "ui/framework/ErrorBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace GUI {

ErrorBar::ErrorBar(QWidget* parent) : QFrame(parent), m_label(new QLabel(this)), m_closeButton(new QToolButton(this))
{
    setObjectName(QStringLiteral("ErrorBar"));
    setFrameShape(QFrame::StyledPanel);
    // By class, so that a window may give the bar a name of its own.
    setStyleSheet(QStringLiteral("GUI--ErrorBar { background: #FDE7E9; border: 1px solid #C42B1C; }"));
    m_label->setObjectName(QStringLiteral("ErrorText"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_closeButton->setObjectName(QStringLiteral("CloseButton"));
    m_closeButton->setText(QStringLiteral("✕"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_label, 1);
    layout->addWidget(m_closeButton, 0, Qt::AlignTop);
    connect(m_closeButton, &QToolButton::clicked, this, &ErrorBar::Close);
    hide();
}

void ErrorBar::ShowError(const QString& text)
{
    if (m_message.isEmpty())
        m_message = text;
    else if (!m_message.contains(text))
        m_message += QStringLiteral("\r\n\r\n") + text;
    // The message keeps the controller-style CR LF; the label wants plain line feeds.
    m_label->setText(QString(m_message).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_isOpen = true;
    show();
}

void ErrorBar::Close()
{
    // Closing empties the bar: the next error starts a fresh list.
    m_message.clear();
    m_label->clear();
    m_isOpen = false;
    hide();
}

} // namespace GUI

#include "moc_ErrorBar.cpp"
