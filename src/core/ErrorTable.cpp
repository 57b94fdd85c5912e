/*
 * Looks entries up by linear search on the exact property name; insertions go through entry(),
 * which keeps those names unique.
 */
#include "core/ErrorTable.h"

namespace GUI {

const PropertyErrors* ErrorTable::find(const QString& propertyName) const
{
    for (const auto& e : m_entries) {
        if (e.PropertyName == propertyName)
            return &e;
    }
    return nullptr;
}

PropertyErrors* ErrorTable::find(const QString& propertyName)
{
    // as_const selects the const overload; without it this call would recurse endlessly.
    return const_cast<PropertyErrors*>(std::as_const(*this).find(propertyName));
}

PropertyErrors& ErrorTable::entry(const QString& propertyName, const QString& displayName)
{
    // An entry already filed keeps its first display name; the one passed now is ignored.
    if (auto* existing = find(propertyName))
        return *existing;
    m_entries.append({propertyName, displayName, {}});
    // A later append or removal may invalidate this reference.
    return m_entries.last();
}

bool ErrorTable::remove(const QString& propertyName)
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].PropertyName == propertyName) {
            m_entries.removeAt(i);
            return true;
        }
    }
    return false;
}

QStringList ErrorTable::names() const
{
    QStringList result;
    result.reserve(m_entries.size());
    for (const auto& e : m_entries)
        result.append(e.PropertyName);
    return result;
}

} // namespace GUI
