#pragma once
// A button/LCD template's scroll box as editors and the preview see it: a titled list of choices
// in six palette colours. The box owns its items; it reaches its button through a back-link.

#include "config/stations/MicM33ColorRecord.h"
#include "core/IQivViewModelBase.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"

#include <QBrush>
#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::MicTemplates {

namespace StationM33 {
class MicM33ScrollItem;
}
class IMicM33Button;

class IMicM33ScrollBox : public virtual GUI::IQivViewModelBase {
public:
    using ItemPtr = std::shared_ptr<StationM33::MicM33ScrollItem>;
    using Color = StationM33::MicM33ColorRecord;

    virtual IMicM33Button* ParentButton() = 0;
    /// Never blank: a blank title reads "Scroll Box".
    QIV_INTERFACE_PROPERTY(std::optional<QString>, Title)
    /// 250 while unset.
    QIV_INTERFACE_PROPERTY(std::optional<qint32>, Width)
    // Each colour reads its default entry while unset.
    virtual Color TitleBackgroundColor() = 0;
    virtual void SetTitleBackgroundColor(const std::optional<Color>& value) = 0;
    virtual Color ItemBackgroundColor() = 0;
    virtual void SetItemBackgroundColor(const std::optional<Color>& value) = 0;
    virtual Color SelectedItemBackgroundColor() = 0;
    virtual void SetSelectedItemBackgroundColor(const std::optional<Color>& value) = 0;
    virtual Color TitleTextColor() = 0;
    virtual void SetTitleTextColor(const std::optional<Color>& value) = 0;
    virtual Color ItemTextColor() = 0;
    virtual void SetItemTextColor(const std::optional<Color>& value) = 0;
    virtual Color SelectedItemTextColor() = 0;
    virtual void SetSelectedItemTextColor(const std::optional<Color>& value) = 0;
    virtual const GUI::ReadOnlyObservableList<ItemPtr>& ScrollItems() = 0;
    /// The item texts one a line, or "Scroll Box (n items)" above five items.
    virtual QString ScrollItemText() = 0;
    virtual QBrush SelectedItemTextBrush() = 0;
    virtual QBrush ItemTextBrush() = 0;
    virtual QBrush TitleTextBrush() = 0;
    virtual QBrush SelectedItemBackgroundBrush() = 0;
    virtual QBrush ItemBackgroundBrush() = 0;
    virtual QBrush TitleBackgroundBrush() = 0;
    QIV_INTERFACE_PROPERTY(ItemPtr, CurrentlySelectedScrollItem)
    virtual void AddScrollItem(const ItemPtr& item) = 0;
    virtual void RemoveScrollItem(const ItemPtr& item) = 0;
};

} // namespace ConfigurationObjects::MicTemplates
