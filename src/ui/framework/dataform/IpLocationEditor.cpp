/*
 * Lays out two line edits, a separator and a button in one row and ties each to an IpLocation
 * object. Values flow from the object into the widgets through PropertyBinding, and typed text
 * flows back through Write. The bindings belong to the widgets they serve, while the editor's
 * shared pointer keeps the location alive for them.
 */
#include "ui/framework/dataform/IpLocationEditor.h"

#include "core/tools/IpLocation.h"
#include "strings/ApplicationStrings.h"
#include "ui/framework/dataform/CommandBinding.h"
#include "ui/framework/dataform/PropertyBinding.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace GUI::DataForm {

IpLocationEditor::IpLocationEditor(std::shared_ptr<Tools::IpLocation> location, QWidget* parent)
    : QWidget(parent), m_location(std::move(location)), m_host(new QLineEdit(this)), m_separator(new QLabel(QStringLiteral(":"), this)),
      m_port(new QLineEdit(this)), m_reset(new QPushButton(Types::ApplicationStrings::Reset(), this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_host->setObjectName(QStringLiteral("HostName"));
    m_host->setMinimumWidth(50);
    m_port->setObjectName(QStringLiteral("PortString"));
    m_port->setFixedWidth(50);
    m_reset->setObjectName(QStringLiteral("ResetPort"));
    layout->addWidget(m_host, 1);
    layout->addWidget(m_separator, 0, Qt::AlignVCenter);
    layout->addWidget(m_port);
    layout->addWidget(m_reset);

    // textEdited fires for typing only, not for setText, so showing a value does not start a
    // write.
    auto* host = new PropertyBinding(*m_host, *m_location, QStringLiteral("HostName"),
                                     [this](const QVariant& value) { m_host->setText(value.toString()); });
    connect(m_host, &QLineEdit::textEdited, host, [host](const QString& text) { host->Write(text); });
    auto* port = new PropertyBinding(*m_port, *m_location, QStringLiteral("PortString"),
                                     [this](const QVariant& value) { m_port->setText(value.toString()); });
    connect(m_port, &QLineEdit::textEdited, port, [port](const QString& text) { port->Write(text); });
    // This binding only shows: nothing calls its Write. It refreshes once while being constructed,
    // so the three widgets have the right visibility from the start.
    new PropertyBinding(*m_separator, *m_location, QStringLiteral("HasPort"), [this](const QVariant& value) {
        const bool shown = value.toBool();
        m_separator->setVisible(shown);
        m_port->setVisible(shown);
        m_reset->setVisible(shown);
    });
    BindCommand(*m_reset, m_location->ResetPortCommand());
}

} // namespace GUI::DataForm

#include "moc_IpLocationEditor.cpp"
