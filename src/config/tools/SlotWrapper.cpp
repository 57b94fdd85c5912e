#include "config/tools/SlotWrapper.h"


namespace ConfigurationObjects::Tools {

void SlotWrapper::SetItemID(qint32 value)
{
    SetProperty(m_itemId, value, QStringLiteral("ItemID"), {QStringLiteral("SelectedItem")});
}

QString SlotWrapper::fallbackDisplayString() const
{
    if (m_itemId == 0)
        return QString(QLatin1String(""));
    return QStringLiteral("Unknown (%1)").arg(m_itemId);
}

} // namespace ConfigurationObjects::Tools
