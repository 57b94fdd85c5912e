#include "core/annotations/HostNameAttribute.h"

#include "core/annotations/RegularExpressionAttribute.h"

#include <QRegularExpression>

namespace GUI::DataAnnotations {

ValidationResultPtr HostNameAttribute::IsValid(const QVariant& value, const ValidationContext& validationContext) const
{
    if (value.metaType().id() != QMetaType::QString)
        return nullptr;
    const QString text = value.toString();
    if (text.trimmed().isEmpty())
        return nullptr;
    static const QRegularExpression address(QString::fromUtf16(ValidIpAddressRegex));
    static const QRegularExpression hostName(QString::fromUtf16(ValidHostnameRegex));
    if (RegularExpressionAttribute::MatchesWhole(address, text) || RegularExpressionAttribute::MatchesWhole(hostName, text))
        return nullptr;
    return std::make_shared<ValidationResult>(validationContext.DisplayName
                                              + QStringLiteral(" must be either a DNS Host Name or Ip Address"));
}

} // namespace GUI::DataAnnotations
