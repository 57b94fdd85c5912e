#pragma once
// The page of a zone-group picker and four action buttons beside it (a column right of it when
// horizontal, a stack below it when vertical): the buttons' actions announce to the zone groups
// the station user picks.

#include "config/stations/IButtonPage4ZoneGroupPicker.h"
#include "config/stations/IPickerMicTemplatePage.h"
#include "config/stations/touch/TouchMicTemplatePage.h"

namespace ConfigurationObjects::MicTemplates::Touch {

class ButtonPage4ZoneGroupPicker : public TouchMicTemplatePage,
                                   public virtual IButtonPage4ZoneGroupPicker,
                                   public IPickerMicTemplatePage {
    Q_OBJECT

public:
    explicit ButtonPage4ZoneGroupPicker(ITouchMicTemplate* parent = nullptr) : TouchMicTemplatePage(parent) {}
    ~ButtonPage4ZoneGroupPicker() override;

    static QString PageType() { return QStringLiteral("ZonePickerW4"); }
    QString PageTypeName() const override { return PageType(); }
    QString FriendlyName() const override;
    PagePtr Clone(ITouchMicTemplate* parent) override { return CloneAs<ButtonPage4ZoneGroupPicker>(parent); }

    /// PromptForZoneGroup.
    QList<Types::ActionDestinationTypes> DestinationTypes() override { return {Types::ActionDestinationTypes::PromptForZoneGroup}; }
    /// The ID of the first zone-group picker; 0 without one.
    qint32 PickerId() override;

protected:
    /// A picker headed "Destination" and four buttons captioned "Template Button 1" to "4".
    QList<ObjectPtr> BuildObjects() override;
    void ArrangeObjectsForHorizontal(const QList<ObjectPtr>& objects) override { arrange(objects, true); }
    void ArrangeObjectsForVertical(const QList<ObjectPtr>& objects) override { arrange(objects, false); }

private:
    void arrange(const QList<ObjectPtr>& objects, bool horizontal);
};

} // namespace ConfigurationObjects::MicTemplates::Touch
