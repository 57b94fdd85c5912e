#pragma once
// One page a visual-sign screen shows, with its display parameters.

#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class IVisScreen;

class IVisScreenMessage : public virtual GUI::IQivViewModelBase {
public:
    QIV_INTERFACE_PROPERTY(std::optional<QString>, MessageURL)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Format)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, Count)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, Priority)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, HoldTime)
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, RefreshRate)
    virtual IVisScreen* ParentScreen() = 0;
    QIV_INTERFACE_PROPERTY(qint32, ID)
    /// The ID as stored, 0 while none is assigned: what a scan for the next free ID reads.
    virtual qint32 StoredID() = 0;
};

} // namespace ConfigurationObjects::Devices::Interfaces
