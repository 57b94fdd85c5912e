#pragma once
// A soft button of a button/LCD template as editors and the preview see it: two caption lines in
// two palette colours and one function (an action, an entry code, a scroll box or logout). The
// button owns its scroll box; it reaches its template through a back-link.

#include "config/Forward.h"
#include "config/stations/MicM33ColorRecord.h"
#include "core/IQivViewModelBase.h"
#include "core/PropertyDeclaration.h"

#include <QBrush>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace ConfigurationObjects::MicTemplates {

namespace StationM33 {
class MicM33ScrollBox;
}
class IMicM33Template;

class IMicM33Button : public virtual GUI::IQivViewModelBase {
public:
    using ScrollBoxPtr = std::shared_ptr<StationM33::MicM33ScrollBox>;
    using Color = StationM33::MicM33ColorRecord;

    virtual IMicM33Template* ParentTemplate() = 0;
    /// The first read of an unset ID takes the template's next button ID.
    QIV_INTERFACE_PROPERTY(qint32, ID)
    virtual std::optional<qint32> ButtonActionID() = 0;
    /// Stores the reference only; the other functions stay as they are.
    virtual void SetButtonActionID(const std::optional<qint32>& value) = 0;
    /// The action of ButtonActionID among the root's actions; none when the ID matches none.
    virtual std::shared_ptr<MorvAction> ButtonAction() = 0;
    /// Makes the action the button's one function and names an uncaptioned button after it;
    /// none changes nothing (ClearButtonAction removes the action).
    virtual void SetButtonAction(const std::shared_ptr<MorvAction>& action) = 0;
    /// Setting a code drops the scroll box and logout.
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, EntryCode)
    virtual QString ScrollBoxText() = 0;
    /// Setting a box drops the entry code and logout.
    QIV_INTERFACE_PROPERTY(ScrollBoxPtr, ScrollBox)
    // Each colour reads its default entry while unset.
    virtual Color BackgroundColor() = 0;
    virtual void SetBackgroundColor(const std::optional<Color>& value) = 0;
    virtual Color TextColor() = 0;
    virtual void SetTextColor(const std::optional<Color>& value) = 0;
    virtual QBrush BackgroundBrush() = 0;
    virtual QBrush TextBrush() = 0;
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Caption1)
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Caption2)
    /// The caption lines as the station shows them.
    virtual QString ButtonText() = 0;
    /// Setting it drops the scroll box and the entry code.
    QIV_INTERFACE_PROPERTY(bool, IsLogout)
    virtual void ClearButtonAction() = 0;
};

} // namespace ConfigurationObjects::MicTemplates
