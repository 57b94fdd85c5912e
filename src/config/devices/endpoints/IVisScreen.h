#pragma once
// A screen of a visual information sign.

#include "core/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices::Interfaces {

class IDeviceAlertImageEntry;
class IVisScreenMessage;
class IVisScreenOwner;

class IVisScreen : public virtual GUI::IQivViewModelBase {
public:
    // Zones: a sign group has as many zones as the highest zone its displays' screens show.
    /// The sign zone the screen shows; none when unset.
    virtual std::optional<qint32> ZoneID() { return std::nullopt; }

    // Visual-sign screens: the rest of the screen. Defaults answer for a screen that carries none of
    // it, so that older test doubles still build.
    virtual IVisScreenOwner* Owner() { return nullptr; }
    /// The address of every message, one a line.
    virtual QString VisScreenMessageString() { return {}; }
    /// The pages the screen shows in turn, in order.
    virtual const GUI::ReadOnlyObservableList<std::shared_ptr<IVisScreenMessage>>& VisScreenMessages() = 0;
    /// One entry per alert-image category of the system, completed on every read.
    virtual const GUI::ReadOnlyObservableList<std::shared_ptr<IDeviceAlertImageEntry>>& AlertImageEntries() = 0;
    virtual void SetZoneID(const std::optional<qint32>&) {}
    virtual std::optional<qint32> SignID() { return std::nullopt; }
    virtual void SetSignID(const std::optional<qint32>&) {}
    virtual std::optional<qint32> DisplayID() { return std::nullopt; }
    virtual void SetDisplayID(const std::optional<qint32>&) {}
    virtual qint32 Top() { return 0; }
    virtual void SetTop(qint32) {}
    virtual qint32 Left() { return 0; }
    virtual void SetLeft(qint32) {}
    virtual quint32 Width() { return 0; }
    virtual void SetWidth(quint32) {}
    virtual quint32 Height() { return 0; }
    virtual void SetHeight(quint32) {}
    /// Adds a message showing the installation's default page and selects it.
    virtual GUI::RelayCommand& AddMessageCommand() = 0;
    /// Offered while a message is selected and the screen has more than one.
    virtual GUI::RelayCommand& RemoveMessageCommand() = 0;
    QIV_INTERFACE_PROPERTY(std::shared_ptr<IVisScreenMessage>, CurrentlySelectedMessage)
    /// One more than the largest message ID, 1 for the first.
    virtual qint32 NextMessageID() { return 1; }
    /// A copy of the screen and its messages for `owner`.
    virtual std::shared_ptr<IVisScreen> CloneFor(IVisScreenOwner*) { return nullptr; }
};

} // namespace ConfigurationObjects::Devices::Interfaces
