/*
 * Supplies a source list for grid tests and turns results back into names that can be compared.
 * GridItem exposes its values as Qt properties, so a path such as "Number" or "Owner" can be
 * looked up by name. An ItemList holds the items through shared pointers, and sourceOf wraps that
 * list as a SourceList. namesOf goes the other way, reading each object's objectName, or the
 * value's text where there is no object.
 */
#pragma once
// Items for the list-control tests: a name, an optional number, a kind, a shared owner and a
// plain group text, in an observable list the controls take as their source.

#include "core/ObservableList.h"
#include "ui/framework/grid/SourceList.h"

#include <QObject>
#include <QTime>

#include <memory>
#include <optional>

namespace GridTests {
Q_NAMESPACE

enum class Kind : qint32 { Amplifier = 0, Station = 1, Speaker = 2 };
Q_ENUM_NS(Kind)

class GridItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(std::optional<qint32> Number READ Number)
    Q_PROPERTY(GridTests::Kind Kind READ GetKind)
    Q_PROPERTY(QObject* Owner READ Owner)
    Q_PROPERTY(QString Site READ Site)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(QTime Start READ Start WRITE SetStart)
    Q_PROPERTY(QStringList Tags READ Tags)

public:
    GridItem(QString name, std::optional<qint32> number, GridTests::Kind kind = Kind::Amplifier,
             QObject* owner = nullptr, QString site = {})
        : m_name(std::move(name)), m_number(number), m_kind(kind), m_owner(owner), m_site(std::move(site))
    {
        // Taken once, at construction: SetName changes Name but not objectName, so namesOf still
        // gives the first name after a rename.
        setObjectName(m_name);
    }

    QString Name() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }
    std::optional<qint32> Number() const { return m_number; }
    GridTests::Kind GetKind() const { return m_kind; }
    QObject* Owner() const { return m_owner; }
    QString Site() const { return m_site; }
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool on) { m_enabled = on; }
    QTime Start() const { return m_start; }
    void SetStart(const QTime& time) { m_start = time; }
    QStringList Tags() const { return {}; }

private:
    QString m_name;
    std::optional<qint32> m_number;
    GridTests::Kind m_kind;
    // Not owned and never deleted here, so the owner must outlive the item.
    QObject* m_owner;
    QString m_site;
    bool m_enabled = false;
    QTime m_start{8, 0};
};

/// An item of another class, without most of the properties.
class OtherItem : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name)
public:
    QString Name() const { return QStringLiteral("other"); }
};

using ItemPtr = std::shared_ptr<GridItem>;
using ItemList = GUI::ObservableList<ItemPtr>;

inline std::shared_ptr<GUI::DataGrid::SourceList> sourceOf(const std::shared_ptr<ItemList>& list)
{
    return GUI::DataGrid::SourceList::Of(std::shared_ptr<const ItemList>(list));
}

inline QStringList namesOf(const std::optional<QList<GUI::DataGrid::SourceItem>>& items)
{
    // No list at all gives one marker entry, which keeps it distinct from an empty list, which
    // gives no names.
    if (!items)
        return {QStringLiteral("<none>")};
    QStringList names;
    for (const auto& item : *items)
        names.append(item.Object ? item.Object->objectName() : item.Value.toString());
    return names;
}

} // namespace GridTests
