#pragma once
// Small stand-ins for the string catalogue: a test keeps its texts in a hash and looks them up here.

#include <QHash>
#include <QString>

#include <optional>

namespace TestSupport {

inline std::optional<QString> lookupText(const QHash<QString, QString>& texts, const QString& key)
{
    const auto found = texts.constFind(key);
    return found == texts.constEnd() ? std::nullopt : std::optional<QString>(*found);
}

} // namespace TestSupport
