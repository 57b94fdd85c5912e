#pragma once
// One picker of a column of references (a slot): it names one item of a list by its ID, 0 for none.

#include "config/Forward.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"

#include <memory>

namespace ConfigurationObjects::Tools {

class SlotWrapper : public GUI::QivViewModelBase {
    Q_OBJECT
    QIV_PROPERTY(qint32, ItemID, SelectedItemProperty)

public:
    /// Whether an item of the source answers to the ID.
    virtual bool HasSelectedItem() = 0;
    /// The text that names the selected item.
    virtual QString ItemDisplayString() = 0;

    QString DisplayString() override { return QStringLiteral("Slot Wrapper"); }
    GUI::ViewModelList OwnedObjects() override { return {}; }

protected:
    SlotWrapper() = default;
    /// The text of a slot whose item is missing or unset.
    QString fallbackDisplayString() const;

public:
    QIV_PROPERTY_NAME(SelectedItem)
};

} // namespace ConfigurationObjects::Tools
