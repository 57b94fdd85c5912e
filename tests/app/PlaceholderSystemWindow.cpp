/*
 * Builds the whole window in its constructor: error bar on top, then the system's name in larger
 * type, then a line of address and state. The texts are taken from the context once and do not
 * follow later changes. Child widgets belong to the window through Qt's parent ownership, so the
 * destructor frees nothing itself.
 */
#include "app/PlaceholderSystemWindow.h"

#include "app/entry/StateText.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvContext.h"
#include "ui/framework/ErrorBar.h"
#include "ui/framework/WindowMessageHandlers.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Views {

PlaceholderSystemWindow::PlaceholderSystemWindow(Repositories::IMorvContext& context, QWidget* parent)
    : QWidget(parent), m_heading(new QLabel(this)), m_errorBar(new GUI::ErrorBar(this))
{
    setObjectName(QStringLiteral("MorvMainWindow"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_errorBar);
    m_heading->setObjectName(QStringLiteral("TxtSystemName"));
    // Keeps a name that contains markup characters from being rendered as rich text.
    m_heading->setTextFormat(Qt::PlainText);
    QFont big = m_heading->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    m_heading->setFont(big);
    m_heading->setText(context.DisplayString());
    layout->addWidget(m_heading);
    auto* details = new QLabel(this);
    details->setObjectName(QStringLiteral("TxtSystemDetails"));
    details->setTextFormat(Qt::PlainText);
    QString text = Shell::StateText::Of(context.State());
    // Null for a system without a connection, which then shows its state alone.
    if (Repositories::IConnectedMorvContext* online = context.Connected())
        text = online->IpAddress() + QStringLiteral("  ·  ") + text;
    details->setText(text);
    layout->addWidget(details);
    layout->addStretch();
    // Owned by the window: the registrations end with it.
    new GUI::WindowMessageHandlers(this, m_errorBar);
}

PlaceholderSystemWindow::~PlaceholderSystemWindow() = default;

void PlaceholderSystemWindow::NavigateToPage(const QMetaObject&, const QUuid&, const QVariantList&) {}

} // namespace Views
