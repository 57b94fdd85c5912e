#include "logging/PropertiesFlagFormatter.h"

#include "logging/LogEvent.h"
#include "logging/MessageTemplate.h"

#include <QStringList>

namespace Logging {

PropertiesFlagFormatter::PropertiesFlagFormatter(QList<LogProperty> fixedProperties)
    : m_fixedProperties(std::move(fixedProperties))
{
}

void PropertiesFlagFormatter::format(const spdlog::details::log_msg&, const std::tm&, spdlog::memory_buf_t& destination)
{
    QList<LogProperty> properties = m_fixedProperties;
    if (const LogEvent* event = LogEvent::Current())
        properties += event->ContextProperties;
    if (properties.isEmpty())
        return;
    QStringList parts;
    for (const LogProperty& property : properties)
        parts << property.Name + QStringLiteral(": ") + MessageTemplate::ValueText(property.Value);
    const QByteArray text = (QStringLiteral(" {") + parts.join(QStringLiteral(", ")) + QLatin1Char('}')).toUtf8();
    destination.append(text.constData(), text.constData() + text.size());
}

std::unique_ptr<spdlog::custom_flag_formatter> PropertiesFlagFormatter::clone() const
{
    return std::make_unique<PropertiesFlagFormatter>(m_fixedProperties);
}

} // namespace Logging
