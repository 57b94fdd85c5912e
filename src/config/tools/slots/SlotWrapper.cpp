/*
 * Names a slot without a resolved item: empty text for ID 0, otherwise the ID, so 7 reads "Unknown
 * (7)".
 */
#include "config/tools/slots/SlotWrapper.h"


namespace ConfigurationObjects::Tools {

QString SlotWrapper::fallbackDisplayString() const
{
    if (m_ItemID == 0)
        return QString(QLatin1String(""));
    return QStringLiteral("Unknown (%1)").arg(m_ItemID);
}

} // namespace ConfigurationObjects::Tools

#include "moc_SlotWrapper.cpp"
