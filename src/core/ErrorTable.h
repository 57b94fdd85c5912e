#pragma once
// Per-property validation errors of one configuration object, in the order they were first filed.

#include <QList>
#include <QString>
#include <QStringList>

namespace GUI {

struct PropertyErrors {
    QString PropertyName;
    QString DisplayName;
    QStringList Messages;
};

class ErrorTable {
public:
    using const_iterator = QList<PropertyErrors>::const_iterator;

    bool contains(const QString& propertyName) const { return find(propertyName) != nullptr; }
    const PropertyErrors* find(const QString& propertyName) const;
    PropertyErrors* find(const QString& propertyName);
    /// The entry of `propertyName`, made with `displayName` when there is none yet.
    PropertyErrors& entry(const QString& propertyName, const QString& displayName);
    bool remove(const QString& propertyName);
    QStringList names() const;
    void clear() { m_entries.clear(); }

    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    const_iterator begin() const { return m_entries.cbegin(); }
    const_iterator end() const { return m_entries.cend(); }

private:
    QList<PropertyErrors> m_entries;
};

} // namespace GUI
