#pragma once

#include <QString>

#include <optional>

namespace Types {

/// The one door from annotations and enumerations to the string catalogue.
class CatalogueText {
public:
    /// The current language's text of `key`; none when the catalogue has no such key.
    static std::optional<QString> lookup(const QString& key);
};

} // namespace Types
