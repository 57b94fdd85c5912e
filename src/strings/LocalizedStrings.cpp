#include "strings/LocalizedStrings.h"

namespace Types {

const ApplicationStrings LocalizedStrings::AppStrings;

QString LocalizedStrings::Lookup(QStringView path) const
{
    constexpr QStringView prefix = u"ApplicationStrings.";
    const QStringView key = path.startsWith(prefix) ? path.sliced(prefix.size()) : path;
    if (key.contains(u'.')) {
        return QString();
    }
    return ApplicationStrings::GetString(key, ApplicationStrings::Culture());
}

} // namespace Types
