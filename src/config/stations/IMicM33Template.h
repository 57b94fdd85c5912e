#pragma once
// A button/LCD paging-station template as the root, logins, editors and the preview see it. The
// template owns its buttons and its LCD text table; it reaches the root through a back-link.

#include "config/stations/MicM33ColorRecord.h"
#include "core/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace ConfigurationObjects::MicTemplates {

namespace StationM33 {
class MicM33Button;
class MicM33TextTableEntry;
} // namespace StationM33

class IMicM33Template : public virtual GUI::IQivViewModelBase {
public:
    using ButtonPtr = std::shared_ptr<StationM33::MicM33Button>;
    using EntryPtr = std::shared_ptr<StationM33::MicM33TextTableEntry>;
    using Color = StationM33::MicM33ColorRecord;

    virtual IMorv* ParentSystem() = 0;
    /// The first read of an unset ID takes the root's next template ID.
    virtual qint32 ID() = 0;
    /// Seconds; 900 while unset.
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, LockTimeout)
    /// Whether the template's content is present (only loaded templates are sent).
    QIV_INTERFACE_PROPERTY(bool, IsLoaded)
    QIV_INTERFACE_PROPERTY(bool, EnableKeypad)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Description)
    /// 96 for any stored width of 24 or less.
    QIV_INTERFACE_PROPERTY(qint32, ButtonWidth)
    // Each colour reads its default entry while unset.
    virtual Color DefaultTextColor() = 0;
    virtual void SetDefaultTextColor(const std::optional<Color>& value) = 0;
    virtual Color DefaultButtonColor() = 0;
    virtual void SetDefaultButtonColor(const std::optional<Color>& value) = 0;
    virtual const GUI::ReadOnlyObservableList<ButtonPtr>& ButtonList() = 0;
    QIV_INTERFACE_PROPERTY(ButtonPtr, CurrentlySelectedButton)
    virtual const GUI::ReadOnlyObservableList<EntryPtr>& TextTableEntries() = 0;
    /// One more than the largest button ID, 0 counted.
    virtual qint32 NextMicButtonID() = 0;
    QIV_INTERFACE_PROPERTY(bool, IsSelected)
    /// Appends the button unless the template holds it.
    virtual void AddButton(const ButtonPtr& button) = 0;
    virtual void RemoveButton(const ButtonPtr& button) = 0;
    /// Inserts the button at `index` (the count appends); an index above the count, or a button the
    /// template holds, changes nothing; a negative index is a caller error (std::out_of_range).
    virtual void InsertButton(qsizetype index, const ButtonPtr& button) = 0;
};

} // namespace ConfigurationObjects::MicTemplates
