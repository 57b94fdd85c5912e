#pragma once
// A destination picker on a touch-template page: a list of items shown on the station, from
// which the station user picks where an announcement goes. The items are named by 16-bit IDs.

#include "config/stations/ITouchMicTemplateObject.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::MicTemplates {

template <class Item>
class IPicker : public virtual ITouchMicTemplateObject {
public:
    using ItemPtr = std::shared_ptr<Item>;

    /// The entry selected in the editor's list.
    QIV_INTERFACE_PROPERTY(ItemPtr, CurrentlySelectedObject)
    virtual const GUI::ReadOnlyObservableList<quint16>& ObjectIDs() = 0;
    /// The items the IDs name, in order; IDs that name nothing are left out.
    virtual QList<ItemPtr> Objects() = 0;
    /// The title above the list on the station.
    QIV_INTERFACE_PROPERTY(std::optional<QString>, HeaderText)
    /// Whether the station user may pick several items.
    virtual bool MultiSelect() = 0;
};

} // namespace ConfigurationObjects::MicTemplates
