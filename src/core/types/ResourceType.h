#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace Types {

/// Names a table of localized texts, the way annotations point at the string catalogue: a display
/// name, a group caption or an owner text is a key, and the resource type turns it into the text of
/// the current language. A resource type without a lookup stands for a type that holds no texts.
class ResourceType {
public:
    using Lookup = std::optional<QString> (*)(const QString& key);

    constexpr ResourceType(QStringView name, Lookup lookup) : m_name(name), m_lookup(lookup) {}

    /// The application's string catalogue.
    static const ResourceType& catalogue();

    QStringView name() const { return m_name; }
    bool holdsTexts() const { return m_lookup != nullptr; }
    /// The text stored under `key`; none when the table lacks the key or holds no texts at all.
    std::optional<QString> text(const QString& key) const { return m_lookup ? m_lookup(key) : std::nullopt; }

    friend bool operator==(const ResourceType& a, const ResourceType& b)
    {
        return a.m_name == b.m_name && a.m_lookup == b.m_lookup;
    }

private:
    QStringView m_name;
    Lookup m_lookup;
};

} // namespace Types
