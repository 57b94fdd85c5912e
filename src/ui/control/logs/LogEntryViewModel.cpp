#include "ui/control/logs/LogEntryViewModel.h"

#include "config/controllers/ILocalMorvController.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/root/Morv.h"
#include "services/contexts/IMorvContext.h"

#include <QLocale>

namespace ViewModels::Control {

LogEntryViewModel::LogEntryViewModel(std::shared_ptr<Repositories::IMorvContext> context) : m_context(std::move(context)) {}

QString LogEntryViewModel::TimeFormat()
{
    const QLocale locale;
    QString date = locale.dateFormat(QLocale::ShortFormat);
    if (!date.contains(QStringLiteral("yyyy")))
        date.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return date + QLatin1Char(' ') + locale.timeFormat(QLocale::ShortFormat);
}

void LogEntryViewModel::SetTime(const QString& value)
{
    m_time = value;
    m_sortableTime.reset();
    if (value.isNull())
        return;
    QDateTime parsed = QLocale().toDateTime(value, TimeFormat());
    if (!parsed.isValid())
        parsed = QDateTime::fromString(value, Qt::ISODate);
    if (parsed.isValid())
        m_sortableTime = parsed;
}

QString LogEntryViewModel::DisplayedMessage() const
{
    if (!m_displayed)
        m_displayed = LogMessages::DisplayedMessage(m_source, m_message, deviceNames());
    return *m_displayed;
}

QString LogEntryViewModel::ShortMessage() const
{
    if (!m_short)
        m_short = LogMessages::ShortMessage(DisplayedMessage());
    return *m_short;
}

LogDeviceNames LogEntryViewModel::deviceNames() const
{
    LogDeviceNames names;
    if (m_source != LogMessages::SupervisionSource || !m_context)
        return names;
    const auto root = m_context->ConfigSystem();
    if (!root)
        return names;
    if (const auto local = root->LocalSystem())
        names.LocalController = local->DisplayString();
    for (const auto& device : root->DeviceList().items())
        if (device && !names.Devices.contains(device->ID()))
            names.Devices.insert(device->ID(), device->DisplayString());
    return names;
}

} // namespace ViewModels::Control

#include "moc_LogEntryViewModel.cpp"
