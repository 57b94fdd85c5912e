/*
 * Loads, edits, checks and saves what one intercom button does. ParseModel and ApplyToModel run
 * the same binding table, whose last step writes two settings of the parent device into the
 * record. The event and the global action are kept as IDs and looked up in the parent's system on
 * each read, so a button without a parent or a system finds neither. The display text, the lookups
 * and saving all go through the parent pointer, which is why Clone hands over the new device once
 * the copy is complete.
 */
#include "config/devices/endpoints/IntercomButtonAction.h"

#include "config/devices/interfaces/IDevice.h"
#include "config/interfaces/IEvent.h"
#include "config/interfaces/IGlobalAction.h"
#include "core/IMorv.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/types/TelephoneEnumerations.h"
#include "strings/ApplicationStrings.h"

#include <QRegularExpression>

#include <cstring>

namespace ConfigurationObjects::Devices {

using namespace GUI::DataAnnotations;
using Record = Model::IntercomButtonAction;

namespace {

// A static object, so the table is registered during static initialisation. The numbers'
// visibility is tied to the action type; the raw event and global action IDs are hidden because
// the editor offers the objects instead.
const AnnotationRegistration<IntercomButtonAction> annotations{AnnotationTable{{
    {IntercomButtonAction::ButtonNumberProperty, {.Hidden = HiddenAttribute()}},
    {IntercomButtonAction::ActionTypeProperty, {.Display = DisplayAttribute::FromCatalogue("Action")}},
    {IntercomButtonAction::NumbersToDialProperty, {.Display = DisplayAttribute::FromCatalogue("DialNumber", "ttNumbersToDial"),
                       .VisibilityControlled = VisibilityControlledAttribute{IntercomButtonAction::ActionTypeProperty}}},
    {IntercomButtonAction::EventIDToStartProperty, {.Hidden = HiddenAttribute()}},
    {IntercomButtonAction::EventToStartProperty, {.Display = DisplayAttribute::FromCatalogue("StartEvent"),
                      .ItemLookupField = ItemLookupFieldAttribute{.ItemsSourceMemberPath = QStringLiteral("ParentDevice.ParentSystem.Events"),
                                                                  .ItemDisplayMemberPath = GUI::IQivViewModelBase::DisplayStringProperty,
                                                                  .SortMemberPath = GUI::IQivViewModelBase::DisplayStringProperty}}},
    {IntercomButtonAction::GlobalActionIDProperty, {.Hidden = HiddenAttribute()}},
    {IntercomButtonAction::GlobalActionProperty, {.Display = DisplayAttribute::FromCatalogue("GlobalActionC")}},
    {IntercomButtonAction::ActiveStateProperty, {.Display = DisplayAttribute::FromCatalogue("LogicStateC")}},
    {IntercomButtonAction::DisplayStringProperty, {.Hidden = HiddenAttribute()}},
}}};

} // namespace

// Read in this order; the device's intercom class and acknowledgement tone are written into every
// button record and never read back from one.
const GUI::RecordBinding<IntercomButtonAction, Model::IntercomButtonAction> IntercomButtonAction::recordBinding{{
    GUI::Bind(ActionTypeProperty, &Record::ActionType),
    GUI::Bind(ButtonNumberProperty, &Record::ButtonNumber),
    GUI::BindStored(EventIDToStartProperty, &Record::EventIDToStart, &IntercomButtonAction::m_EventIDToStart),
    GUI::Bind(NumbersToDialProperty, &Record::NumbersToDial).WithSample(std::optional<QString>(QStringLiteral("123#"))),
    GUI::Bind(ActiveStateProperty, &Record::ActiveState),
    GUI::Bind(GlobalActionIDProperty, &Record::GlobalActionID),
    GUI::ApplyStep("device settings", &IntercomButtonAction::applyDeviceSettings),
},
    // The numbers belong to a button that dials, the state and the global action to one that
    // switches a global action.
    GUI::RoundTrip<Model::IntercomButtonAction>{.Variants = {
        [](Model::IntercomButtonAction& m) { m.ActionType = Types::IntercomButtonActionType::DialNumber; },
        [](Model::IntercomButtonAction& m) { m.ActionType = Types::IntercomButtonActionType::ActivateDeactivateGlobalAction; },
    }, .Exempt = {}}};

IntercomButtonAction::IntercomButtonAction(Interfaces::IDevice* device) : m_parentDevice(device) {}

IntercomButtonAction::IntercomButtonAction(Interfaces::IDevice* device, qint32 buttonNumber) : IntercomButtonAction(device)
{
    m_ButtonNumber = buttonNumber;
}

IntercomButtonAction::~IntercomButtonAction() = default;

// Null without a parent device; the lookups test this before they search the system's lists.
IMorv* IntercomButtonAction::root() const { return m_parentDevice ? m_parentDevice->ParentSystem() : nullptr; }

// Filters rather than rejects: "12a-3#" is stored as "123#", and a text without one dial character
// becomes an empty string, not none.
void IntercomButtonAction::SetNumbersToDial(const std::optional<QString>& value)
{
    // Compared before filtering: a text that filters to the stored one still counts as an edit.
    if (value == m_numbersToDial)
        return;
    QString kept;
    for (const QChar c : value.value_or(QString())) {
        // The test for 0 is needed because strchr also finds the string's terminating null. The
        // test for 128 comes before the narrowing to char, which would otherwise turn some other
        // character into a dial character: U+0131 would be cut to 0x31, the digit 1.
        if (c.unicode() != 0 && c.unicode() < 128 && std::strchr(DialCharacters, char(c.unicode())))
            kept.append(c);
    }
    // A kept value written back (a cancel, a merge) is stored as it was kept: none stays none.
    m_numbersToDial = value || !WritingStoredValues() ? std::optional<QString>(kept) : std::nullopt;
    TrackPropertyChanged(true, NumbersToDialProperty);
}

// Searches the system's events for the stored ID. Entries that do not implement IEvent are passed
// over, and an ID that matches nothing gives null while staying stored.
std::shared_ptr<ConfigurationObjects::Interfaces::IEvent> IntercomButtonAction::EventToStart()
{
    // Both 0 and an empty optional mean no event. The two tests are separate because an empty
    // optional does not compare equal to 0.
    if (m_EventIDToStart == 0 || !m_EventIDToStart || !root())
        return nullptr;
    for (const auto& event : root()->Events()) {
        auto* candidate = dynamic_cast<ConfigurationObjects::Interfaces::IEvent*>(event.get());
        if (candidate && candidate->ID() == *m_EventIDToStart)
            return std::dynamic_pointer_cast<ConfigurationObjects::Interfaces::IEvent>(event);
    }
    return nullptr;
}

// Clearing stores 0 rather than an empty optional; EventToStart reads both as no event.
void IntercomButtonAction::SetEventToStart(const std::shared_ptr<ConfigurationObjects::Interfaces::IEvent>& value)
{
    SetEventIDToStart(value ? value->ID() : 0);
}

std::shared_ptr<ConfigurationObjects::Interfaces::IGlobalAction> IntercomButtonAction::GlobalAction()
{
    // Read through the getter, not the field: while the button does something else the getter
    // answers none, so the action is hidden although its ID is still stored.
    const auto id = GlobalActionID();
    if (!id || !root())
        return nullptr;
    for (const auto& action : root()->GlobalActions()) {
        if (action && action->ID() == *id)
            return action;
    }
    return nullptr;
}

// Unlike the event, a cleared global action is stored as an empty optional, not as 0.
void IntercomButtonAction::SetGlobalAction(const std::shared_ptr<ConfigurationObjects::Interfaces::IGlobalAction>& value)
{
    SetGlobalActionID(value ? std::optional<qint32>(value->ID()) : std::nullopt);
}

QString IntercomButtonAction::DisplayString()
{
    return QStringLiteral("%1: Button %2").arg(m_parentDevice ? m_parentDevice->DisplayString() : QString()).arg(m_ButtonNumber);
}

void IntercomButtonAction::ParseModel(const Model::IntercomButtonAction& record) { recordBinding.Parse(*this, record); }

void IntercomButtonAction::ApplyToModel(Model::IntercomButtonAction& record) { recordBinding.Apply(*this, record); }

// Runs as the last step of saving. Without a parent device the record keeps whatever these two
// fields already held.
void IntercomButtonAction::applyDeviceSettings(Model::IntercomButtonAction& record)
{
    if (!m_parentDevice)
        return;
    record.IntercomAnnouncementClassID = m_parentDevice->IntercomAnnouncementClassID();
    record.IntercomRequestAcknowledgementToneID = m_parentDevice->IntercomRequestAcknowledgementToneID();
}

// The copy is built with the original parent and number, so that the values are copied in the same
// surroundings they were read in. The target device is set afterwards, and this button's own
// parent is left as it is.
std::shared_ptr<Interfaces::IIntercomButtonAction> IntercomButtonAction::Clone(Interfaces::IDevice* device)
{
    auto* parent = m_parentDevice;
    const qint32 number = m_ButtonNumber;
    auto copy = DeepCopy<IntercomButtonAction>([=] { return std::make_shared<IntercomButtonAction>(parent, number); });
    copy->SetParent(device);
    return copy;
}

// The order decides which message the user sees: missing numbers first, then the star, then the
// extensions. A button that does not dial passes at once, even if it still holds numbers.
std::optional<QString> IntercomButtonAction::ValidateDialNumbers(Interfaces::IIntercomButtonAction& button,
                                                                 Types::SipConfigurationModes sipMode,
                                                                 const std::function<bool(const QString&)>& isDirectOrPrompting)
{
    using Strings = Types::ApplicationStrings;
    if (button.ActionType() != Types::IntercomButtonActionType::DialNumber)
        return std::nullopt;
    const QString numbers = button.NumbersToDial().value_or(QString());
    if (numbers.trimmed().isEmpty())
        return Strings::Error_MustProvideNumberToDial();
    // The star is refused in the internal-only mode; in the other modes the same text goes on to
    // the next check.
    if (sipMode == Types::SipConfigurationModes::InternalOnly && numbers.contains(u'*'))
        return Strings::Error_NoStarInNumbersToDial();
    // Static, so the expression is built once. Both dial separators split the text: "101,102|103"
    // is checked as 101, 102 and 103.
    static const QRegularExpression separators(QStringLiteral("[,|]"));
    for (const QString& number : numbers.split(separators)) {
        // An empty function skips this check. Parts are passed on as they are, so "101,,102" also
        // asks about an empty string.
        if (isDirectOrPrompting && isDirectOrPrompting(number))
            return Strings::Error_CannotDialDirectOrPromptingExtensions();
    }
    return std::nullopt;
}

// The getter answers none unless the button switches a global action or stored values are being
// read; the field itself is unchanged, so switching the type back brings the old ID into view
// again.
std::optional<qint32> IntercomButtonAction::GlobalActionID() { return shown(m_GlobalActionID); }

std::optional<Types::LogicStates> IntercomButtonAction::ActiveState() { return shown(m_ActiveState); }

} // namespace ConfigurationObjects::Devices

#include "moc_IntercomButtonAction.cpp"
