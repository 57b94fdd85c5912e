#include "ui/framework/dataform/ValidationSummaryItem.h"

#include <QHashFunctions>

namespace GUI::Controls {

QString ValidationSummaryItem::ToString() const
{
    const QString errors = m_errors ? QLatin1Char('[') + m_errors->join(QStringLiteral(", ")) + QLatin1Char(']') : QString();
    return QStringLiteral("ValidationSummaryItem { Errors = ") + errors + QStringLiteral(", MemberName = ") + m_memberName
           + QStringLiteral(" }");
}

size_t qHash(const ValidationSummaryItem& item, size_t seed)
{
    return qHashMulti(seed, item.MemberName(), item.Errors().get());
}

} // namespace GUI::Controls
