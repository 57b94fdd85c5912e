/*
 * Accepts or refuses a file name by its characters alone, without touching the disk.
 */
#include "core/helpers/PlainFileName.h"

#include <algorithm>

namespace Helpers {

bool IsPlainFileName(const QString& name)
{
    // Two dots are refused anywhere, so "a..b" fails too.
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control;
    });
}

} // namespace Helpers
