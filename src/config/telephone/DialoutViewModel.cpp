/*
 * Backs a form whose fields are views onto three dial-out actions and the local telephone
 * interface. A getter or setter names its action by a member pointer on the root; action()
 * resolves it, and writeAction() reads the value, writes it, reads it again and raises the field's
 * name when the two readings differ. The two time-outs go through the shared telephone-interface
 * helpers instead. The annotation table supplies labels, groups, ranges and lookups, and the
 * lookup fields take their choices from the Chimes and AnnouncementClasses properties of this same
 * object.
 */
#include "config/telephone/DialoutViewModel.h"

#include "config/actions/MorvAction.h"
#include "config/telephone/TelephoneInterfaceValue.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/RangeAttribute.h"
#include "core/annotations/RequiredAttribute.h"

namespace ConfigurationObjects::Telephone {

using namespace GUI::DataAnnotations;
using Devices::Interfaces::IDevice;

namespace {

// The group names must stay above the annotation table. Namespace-scope objects of one source file
// are built from top to bottom, and the table copies these strings while it is being built; a
// group defined below it would not exist yet.
const QString kIntercomGroup = QStringLiteral("Intercom Action");
const QString kLiveGroup = QStringLiteral("Live Action");
const QString kDelayedGroup = QStringLiteral("Delayed Action");

// The path names a property of the form itself, so the choices are read from the object being
// edited, and a choice is listed by its DisplayString.
ItemLookupFieldAttribute lookupOver(const QString& items)
{
    return ItemLookupFieldAttribute{.ItemsSourceMemberPath = items,
                                    .ItemDisplayMemberPath = GUI::IQivViewModelBase::DisplayStringProperty};
}

// The class is the one lookup that must be filled: RequiredAttribute makes an empty choice fail
// validation. The chime and tone fields have no such rule and may stay empty.
PropertyAnnotations classField(const QString& group)
{
    return {.Display = DisplayAttribute::FromCatalogue("AnnouncementClass", "DialOutAnncClassDescription"),
            .FieldSize = MediumFieldAttribute(), .GroupDisplay = GroupDisplayAttribute{group},
            .ItemLookupField = lookupOver(DialoutViewModel::AnnouncementClassesProperty), .Rules = Rules(RequiredAttribute())};
}

// Serves the monitoring tone and the dial-out tone too, so those are picked from the same chime
// library as the chimes.
PropertyAnnotations chimeField(const char* label, const char* description, const QString& group)
{
    return {.Display = DisplayAttribute::FromCatalogue(label, description), .FieldSize = MediumFieldAttribute(),
            .GroupDisplay = GroupDisplayAttribute{group}, .ItemLookupField = lookupOver(DialoutViewModel::ChimesProperty)};
}

// The ranges agree with the fallbacks of the header: 60 lies within 5 to 120 and 5 within 2 to 30,
// so a form without a telephone interface still shows time-outs that pass their rules. A change to
// either side has to keep this.
const AnnotationRegistration<DialoutViewModel> annotations{AnnotationTable{{
    {DialoutViewModel::ParentSystemProperty, {.Hidden = HiddenAttribute()}},
    {DialoutViewModel::DialoutRingingTimeoutSecondsProperty, {.Display = DisplayAttribute::FromCatalogue("RingingTimeoutSeconds"),
                                      .FieldSize = SmallFieldAttribute(), .Rules = Rules(RangeAttribute(5, 120))}},
    {DialoutViewModel::DialoutUserInactivityTimeoutSecondsProperty, {.Display = DisplayAttribute::FromCatalogue("DialoutUserInactivityTimeoutSeconds"),
                                             .FieldSize = SmallFieldAttribute(), .Rules = Rules(RangeAttribute(2, 30))}},
    {DialoutViewModel::DisplayStringProperty, {.Hidden = HiddenAttribute()}},
    {DialoutViewModel::ChimesProperty, {.Hidden = HiddenAttribute()}},
    {DialoutViewModel::PromptsProperty, {.Hidden = HiddenAttribute()}},
    {DialoutViewModel::AnnouncementClassesProperty, {.Hidden = HiddenAttribute()}},
    {DialoutViewModel::IntercomAnnouncementClassProperty, classField(kIntercomGroup)},
    {DialoutViewModel::IntercomDialoutChimeProperty, chimeField("Chime", "DialOutChimeDescription", kIntercomGroup)},
    {DialoutViewModel::IntercomDialoutMonitoringToneProperty, chimeField("MonitoringTone", "DialOutMonitorToneDescription", kIntercomGroup)},
    {DialoutViewModel::IntercomDialoutToneProperty, chimeField("DialoutTone", "DialOutToneDescription", kIntercomGroup)},
    {DialoutViewModel::LiveAnnouncementClassProperty, classField(kLiveGroup)},
    {DialoutViewModel::LiveDialoutChimeProperty, chimeField("Chime", "DialOutChimeDescription", kLiveGroup)},
    {DialoutViewModel::DelayedAnnouncementClassProperty, classField(kDelayedGroup)},
    {DialoutViewModel::DelayedDialoutChimeProperty, chimeField("Chime", "DialOutChimeDescription", kDelayedGroup)},
    {DialoutViewModel::DelayedPlayCountProperty, {.Display = DisplayAttribute::FromCatalogue("PlayCount", "ttPlayCount"), .FieldSize = SmallFieldAttribute(),
                          .GroupDisplay = GroupDisplayAttribute{kDelayedGroup}}},
    {DialoutViewModel::DelayedRepeatIntervalProperty, {.Display = DisplayAttribute::FromCatalogue("RepeatInterval", "ttRepeatInterval"),
                               .FieldSize = SmallFieldAttribute(), .GroupDisplay = GroupDisplayAttribute{kDelayedGroup}}},
}}};

// No record of its own: the values travel with the actions and the device.
const GUI::UnboundClassRegistration<DialoutViewModel> registration;

// Turns a chosen object into the ID an action stores. An object with ID 7 gives 7; an empty choice
// gives none, which is how a field is cleared.
template <class T>
std::optional<qint32> idOf(const std::shared_ptr<T>& object)
{
    // The explicit optional is needed because a plain number and nullopt have no common type for
    // the conditional.
    return object ? std::optional<qint32>(object->ID()) : std::nullopt;
}

} // namespace

DialoutViewModel::DialoutViewModel(IMorv* system) : m_parentSystem(system) {}

// The result is a shared pointer, so the action stays alive for the caller's whole read or write
// even if the root replaces it meanwhile.
std::shared_ptr<MorvAction> DialoutViewModel::action(ActionLookup lookup) const
{
    return m_parentSystem ? (m_parentSystem->*lookup)() : nullptr;
}

// Compares what the action answers before and after, not the value handed in. If the play count is
// 3 and 3 is written, or the action's setter leaves it at 3, no change is raised; if it goes from
// 3 to 4, the field's name is raised once.
template <class Read, class Write>
void DialoutViewModel::writeAction(ActionLookup lookup, Read read, Write write, const QString& name)
{
    const auto target = action(lookup);
    if (!target)
        return;
    // The read lambdas return by value, so this keeps the old answer while the write changes the
    // action. A lambda that returned a reference would not give a copy to compare by itself. For
    // takes and classes the comparison is by object, not by content.
    const auto before = read(*target);
    write(*target);
    // The action marks itself dirty; the form only tells its field.
    if (read(*target) != before)
        TrackPropertyChanged(false, name);
}

float DialoutViewModel::DialoutRingingTimeoutSeconds()
{
    return ReadTelephoneInterfaceValue(m_parentSystem, &IDevice::DialoutRingingTimeoutSeconds, FallbackRingingTimeoutSeconds);
}

// The helper gets the getter, the setter and the field's name, and its answer decides whether the
// field is told. The false passed on means that the form itself does not count as changed, as in
// writeAction().
void DialoutViewModel::SetDialoutRingingTimeoutSeconds(float value)
{
    const QString name = DialoutRingingTimeoutSecondsProperty;
    if (WriteTelephoneInterfaceValue(m_parentSystem, &IDevice::DialoutRingingTimeoutSeconds,
                                     &IDevice::SetDialoutRingingTimeoutSeconds, name, value))
        TrackPropertyChanged(false, name);
}

float DialoutViewModel::DialoutUserInactivityTimeoutSeconds()
{
    return ReadTelephoneInterfaceValue(m_parentSystem, &IDevice::DialoutUserInactivityTimeoutSeconds,
                                       FallbackUserInactivityTimeoutSeconds);
}

void DialoutViewModel::SetDialoutUserInactivityTimeoutSeconds(float value)
{
    const QString name = DialoutUserInactivityTimeoutSecondsProperty;
    if (WriteTelephoneInterfaceValue(m_parentSystem, &IDevice::DialoutUserInactivityTimeoutSeconds,
                                     &IDevice::SetDialoutUserInactivityTimeoutSeconds, name, value))
        TrackPropertyChanged(false, name);
}

// The three choice lists are returned by value: a list taken earlier does not follow later changes
// of the library. Without a root they are empty, so a lookup has nothing to offer.
QList<DialoutViewModel::TakePtr> DialoutViewModel::Chimes() const
{
    return m_parentSystem ? m_parentSystem->Chimes().items() : QList<TakePtr>();
}

QList<DialoutViewModel::TakePtr> DialoutViewModel::Prompts() const
{
    return m_parentSystem ? m_parentSystem->TelephonePrompts().items() : QList<TakePtr>();
}

QList<DialoutViewModel::ClassPtr> DialoutViewModel::AnnouncementClasses() const
{
    return m_parentSystem ? m_parentSystem->AnnouncementClasses().items() : QList<ClassPtr>();
}

// None can mean that there is no action or that the action has no class; the form shows both
// alike.
DialoutViewModel::ClassPtr DialoutViewModel::announcementClass(ActionLookup lookup) const
{
    const auto target = action(lookup);
    return target ? target->AnncClass() : nullptr;
}

// A class is written by its ID but read back as an object, so the change test in writeAction()
// sees what the action resolves the ID to.
void DialoutViewModel::setAnnouncementClass(ActionLookup lookup, const ClassPtr& value, const QString& name)
{
    writeAction(
        lookup, [](MorvAction& a) { return a.AnncClass(); }, [&](MorvAction& a) { a.SetAnncClassID(idOf(value)); }, name);
}

// Unlike the class and the tones, which are set by ID, a chime is read and written as the selected
// item of the action's chime slot. The slot is used without a test, so an action found here must
// have one.
DialoutViewModel::TakePtr DialoutViewModel::chime(ActionLookup lookup) const
{
    const auto target = action(lookup);
    return target ? target->ChimeSlot()->TypedSelectedItem() : nullptr;
}

void DialoutViewModel::setChime(ActionLookup lookup, const TakePtr& value, const QString& name)
{
    writeAction(
        lookup, [](MorvAction& a) { return a.ChimeSlot()->TypedSelectedItem(); },
        [&](MorvAction& a) { a.ChimeSlot()->SetTypedSelectedItem(value); }, name);
}

DialoutViewModel::ClassPtr DialoutViewModel::IntercomAnnouncementClass() { return announcementClass(&IMorv::DialOutIntercomAction); }
void DialoutViewModel::SetIntercomAnnouncementClass(const ClassPtr& value)
{
    setAnnouncementClass(&IMorv::DialOutIntercomAction, value, IntercomAnnouncementClassProperty);
}

DialoutViewModel::TakePtr DialoutViewModel::IntercomDialoutChime() { return chime(&IMorv::DialOutIntercomAction); }
void DialoutViewModel::SetIntercomDialoutChime(const TakePtr& value)
{
    setChime(&IMorv::DialOutIntercomAction, value, IntercomDialoutChimeProperty);
}

// The monitoring tone and the dial-out tone sit on the same intercom action as two separate
// values: this one is its Tone, the other its DialoutTone. Mixing up the two pairs would compile,
// as both are takes.
DialoutViewModel::TakePtr DialoutViewModel::IntercomDialoutMonitoringTone()
{
    const auto target = action(&IMorv::DialOutIntercomAction);
    return target ? target->Tone() : nullptr;
}

void DialoutViewModel::SetIntercomDialoutMonitoringTone(const TakePtr& value)
{
    writeAction(
        &IMorv::DialOutIntercomAction, [](MorvAction& a) { return a.Tone(); }, [&](MorvAction& a) { a.SetToneID(idOf(value)); },
        IntercomDialoutMonitoringToneProperty);
}

DialoutViewModel::TakePtr DialoutViewModel::IntercomDialoutTone()
{
    const auto target = action(&IMorv::DialOutIntercomAction);
    return target ? target->DialoutTone() : nullptr;
}

void DialoutViewModel::SetIntercomDialoutTone(const TakePtr& value)
{
    writeAction(
        &IMorv::DialOutIntercomAction, [](MorvAction& a) { return a.DialoutTone(); },
        [&](MorvAction& a) { a.SetDialoutToneID(idOf(value)); }, IntercomDialoutToneProperty);
}

DialoutViewModel::ClassPtr DialoutViewModel::LiveAnnouncementClass() { return announcementClass(&IMorv::DialOutLiveAction); }
void DialoutViewModel::SetLiveAnnouncementClass(const ClassPtr& value)
{
    setAnnouncementClass(&IMorv::DialOutLiveAction, value, LiveAnnouncementClassProperty);
}

DialoutViewModel::TakePtr DialoutViewModel::LiveDialoutChime() { return chime(&IMorv::DialOutLiveAction); }
void DialoutViewModel::SetLiveDialoutChime(const TakePtr& value)
{
    setChime(&IMorv::DialOutLiveAction, value, LiveDialoutChimeProperty);
}

DialoutViewModel::ClassPtr DialoutViewModel::DelayedAnnouncementClass() { return announcementClass(&IMorv::DialOutDelayedAction); }
void DialoutViewModel::SetDelayedAnnouncementClass(const ClassPtr& value)
{
    setAnnouncementClass(&IMorv::DialOutDelayedAction, value, DelayedAnnouncementClassProperty);
}

DialoutViewModel::TakePtr DialoutViewModel::DelayedDialoutChime() { return chime(&IMorv::DialOutDelayedAction); }
void DialoutViewModel::SetDelayedDialoutChime(const TakePtr& value)
{
    setChime(&IMorv::DialOutDelayedAction, value, DelayedDialoutChimeProperty);
}

std::optional<quint8> DialoutViewModel::DelayedPlayCount()
{
    const auto target = action(&IMorv::DialOutDelayedAction);
    return target ? target->PlayCount() : std::nullopt;
}

// An empty value is passed on as none rather than turned into 0, so the action can tell a cleared
// count from a number.
void DialoutViewModel::SetDelayedPlayCount(const std::optional<quint8>& value)
{
    writeAction(
        &IMorv::DialOutDelayedAction, [](MorvAction& a) { return a.PlayCount(); }, [&](MorvAction& a) { a.SetPlayCount(value); },
        DelayedPlayCountProperty);
}

std::optional<qint32> DialoutViewModel::DelayedRepeatInterval()
{
    const auto target = action(&IMorv::DialOutDelayedAction);
    return target ? target->RepeatInterval() : std::nullopt;
}

void DialoutViewModel::SetDelayedRepeatInterval(const std::optional<qint32>& value)
{
    writeAction(
        &IMorv::DialOutDelayedAction, [](MorvAction& a) { return a.RepeatInterval(); },
        [&](MorvAction& a) { a.SetRepeatInterval(value); }, DelayedRepeatIntervalProperty);
}

} // namespace ConfigurationObjects::Telephone

#include "moc_DialoutViewModel.cpp"
