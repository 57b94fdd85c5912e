#include "strings/StringKeys.h"

#include <QHash>

namespace Types {

int StringKeys::IndexOf(QStringView key)
{
    // The views point at the generated literals, so the index owns no text of its own.
    static const QHash<QStringView, int> index = [] {
        QHash<QStringView, int> result;
        const std::span<const QStringView> keys = All();
        result.reserve(static_cast<qsizetype>(keys.size()));
        for (std::size_t i = 0; i < keys.size(); ++i) {
            result.insert(keys[i], static_cast<int>(i));
        }
        return result;
    }();
    const auto found = index.constFind(key);
    return found == index.cend() ? -1 : found.value();
}

} // namespace Types
