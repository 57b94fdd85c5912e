/*
 * Lays out the waiting message and a Cancel button over a busy bar, and joins the ways of giving
 * up (the button, Escape, closing the panel as a window) into one signal, Cancelled. On the button
 * or Escape the panel only emits and stays as it is; whoever is connected takes it away.
 */
#include "app/entry/ConnectingPanel.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace Shell {

ConnectingPanel::ConnectingPanel(const QString& address, QWidget* parent)
    : QFrame(parent), m_text(new QLabel(TextFor(address), this)), m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("ConnectingPanel"));
    setFrameShape(QFrame::StyledPanel);
    m_text->setObjectName(QStringLiteral("TxtConnecting"));
    // The address is text from outside; with the label's automatic format, one such as "<b>x</b>"
    // would be rendered as markup.
    m_text->setTextFormat(Qt::PlainText);
    m_cancel->setObjectName(QStringLiteral("BtnCancelConnecting"));
    auto* busy = new QProgressBar(this);
    busy->setObjectName(QStringLiteral("ConnectingProgress"));
    // An empty range makes the bar show activity instead of a percentage.
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setMaximumHeight(12);

    auto* row = new QHBoxLayout;
    row->addWidget(m_text, 1);
    row->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(busy);
    connect(m_cancel, &QPushButton::clicked, this, &ConnectingPanel::Cancelled);
    setFocusProxy(m_cancel);
}

QString ConnectingPanel::TextFor(const QString& address)
{
    return QStringLiteral("Connecting to the controller at ") + address + QStringLiteral("\u2026");
}

QString ConnectingPanel::Text() const { return m_text->text(); }

void ConnectingPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        emit Cancelled();
        return;
    }
    QFrame::keyPressEvent(event);
}

void ConnectingPanel::closeEvent(QCloseEvent* event)
{
    // Inside another widget the panel is no window, and closing it there gives nothing up.
    if (isWindow())
        emit Cancelled();
    QFrame::closeEvent(event);
}

} // namespace Shell
