#pragma once
// The intercom / monitor page: a picker of every intercom station by its access code, an entry
// field for the code, and the fixed intercom and monitor buttons, whose actions belong to the
// root's touch-station default device. Slots as on the zone-group picker page: the field in the
// first, the buttons in the third and fourth, the second left empty.

#include "config/stations/IButtonPageIntercomMonitor.h"
#include "config/stations/IPickerMicTemplatePage.h"
#include "config/stations/touch/TouchMicTemplatePage.h"

namespace ConfigurationObjects::MicTemplates::Touch {

class ButtonPageIntercomMonitor : public TouchMicTemplatePage,
                                  public virtual IButtonPageIntercomMonitor,
                                  public IPickerMicTemplatePage {
    Q_OBJECT

public:
    explicit ButtonPageIntercomMonitor(ITouchMicTemplate* parent = nullptr) : TouchMicTemplatePage(parent) {}
    ~ButtonPageIntercomMonitor() override;

    static QString PageType() { return QStringLiteral("IAccessCodePickerIM"); }
    QString PageTypeName() const override { return PageType(); }
    QString FriendlyName() const override;
    PagePtr Clone(ITouchMicTemplate* parent) override { return CloneAs<ButtonPageIntercomMonitor>(parent); }

    /// PromptForAccessCode.
    QList<Types::ActionDestinationTypes> DestinationTypes() override { return {Types::ActionDestinationTypes::PromptForAccessCode}; }
    /// The ID of the first access-code picker; 0 without one.
    qint32 PickerId() override;

protected:
    /// The picker headed "Destination", the numeric field prompting "Access Code", and, when the
    /// root has a touch-station default device, the "Intercom" and "Monitor" buttons with new
    /// actions of those types.
    QList<ObjectPtr> BuildObjects() override;
    void ArrangeObjectsForHorizontal(const QList<ObjectPtr>& objects) override { arrange(objects, true); }
    void ArrangeObjectsForVertical(const QList<ObjectPtr>& objects) override { arrange(objects, false); }
    /// Every recorded button becomes a fixed button bound to its recorded action.
    void ReadObjects(const Record& record) override;

private:
    void arrange(const QList<ObjectPtr>& objects, bool horizontal);
};

} // namespace ConfigurationObjects::MicTemplates::Touch
