#pragma once
// A small class declared through the shown forms: a setting hidden while it is not carried and
// stored with its default on the first read, a value the object reports, a quiet tuning value and
// a value stored by the class's own store.

#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"

#include <QStringList>

#include <optional>

namespace DeclaredFixtures {

class IPanel {
public:
    virtual ~IPanel() = default;
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Reported)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, Tuning)
};

class Panel : public GUI::QivViewModelBase, public IPanel {
    Q_OBJECT
    QIV_SHOWN(NONCONST, TRACKED, std::optional<qint32>, Rate, QStringLiteral("Summary"), QStringLiteral("Range"))
    QIV_SHOWN(OVERRIDE, UNTRACKED, std::optional<QString>, Reported)
    QIV_SHOWN(OVERRIDE, QUIET, std::optional<qint32>, Tuning)
    QIV_SHOWN(NONCONST, BY(storeLogged), std::optional<qint32>, Limit)

public:
    /// Whether the panel carries the rate and the tuning (a type gate).
    bool Carried = true;

    /// The names the class's own store was called with.
    QStringList Stores;

    GUI::ViewModelList OwnedObjects() override { return {}; }
    QString DisplayString() override { return {}; }

private:
    void storeLogged(std::optional<qint32>& field, const std::optional<qint32>& value, const QString& name, std::initializer_list<QString>)
    {
        Stores.append(name);
        SetProperty(field, value, name, {QStringLiteral("Summary")});
    }
};

} // namespace DeclaredFixtures
