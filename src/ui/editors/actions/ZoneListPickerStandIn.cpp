/*
 * Shows an action's zone numbers in one label and writes them again when the action reports a
 * change of ZoneNumbers or Type. SetEditAction moves the connection along with the action, so one
 * action at most drives the label.
 */
#include "ui/editors/actions/ZoneListPickerStandIn.h"

#include "config/actions/MorvAction.h"

#include <QHBoxLayout>
#include <QLabel>

namespace Controls {

ZoneListPickerStandIn::ZoneListPickerStandIn(QWidget* parent) : QWidget(parent), m_text(new QLabel(this))
{
    setObjectName(QStringLiteral("ZoneListPicker"));
    m_text->setObjectName(QStringLiteral("ZoneNumberString"));
    m_text->setTextFormat(Qt::PlainText);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text, 1);
}

ZoneListPickerStandIn::~ZoneListPickerStandIn() { disconnect(m_connection); }

void ZoneListPickerStandIn::SetEditAction(ActionPtr value)
{
    // Without this a former action that is still held elsewhere would go on refreshing the label.
    disconnect(m_connection);
    m_action = std::move(value);
    if (m_action)
        m_connection = connect(m_action.get(), &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
            if (name == QLatin1String("ZoneNumbers") || name == QLatin1String("Type"))
                refresh();
        });
    refresh();
}

QString ZoneListPickerStandIn::ZoneNumberString() const
{
    if (!m_action)
        return {};
    // Zones 1, 4 and 12 give "1, 4, 12", in the action's order; no zones give an empty text.
    QStringList numbers;
    for (const qint32 zone : m_action->ZoneNumbers())
        numbers.append(QString::number(zone));
    return numbers.join(QStringLiteral(", "));
}

void ZoneListPickerStandIn::refresh() { m_text->setText(ZoneNumberString()); }

} // namespace Controls
