/*
 * Holds one input's settings and looks up the actions it fires on demand. No action is stored
 * here: the input number is shifted by an offset that depends on the device, and the owner's list
 * is searched for that logic ID and state. Supervision and latch time go through their getters and
 * setters on the way to and from the record, so their defaults and limits apply there too.
 */
#include "config/devices/LogicInput.h"

#include "config/actions/MorvAction.h"
#include "config/devices/Device.h"
#include "config/devices/DeviceActionSlots.h"

namespace ConfigurationObjects::Devices {

LogicInput::LogicInput(Interfaces::ILogicInputOwner* owner, bool canBeSupervised) : m_owner(owner), m_canBeSupervised(canBeSupervised) {}

LogicInput::~LogicInput() = default;

std::optional<bool> LogicInput::IsSupervised()
{
    // Comes before the stored flag is looked at, so a value loaded for an input that cannot be
    // supervised is neither shown nor saved.
    if (!m_canBeSupervised)
        return std::nullopt;
    if (!m_IsSupervised)
        m_IsSupervised = false;
    return m_IsSupervised;
}

std::optional<double> LogicInput::LatchSeconds()
{
    if (!m_latchSeconds)
        m_latchSeconds = 0.0;
    return m_latchSeconds;
}

void LogicInput::SetLatchSeconds(const std::optional<double>& value)
{
    if (value == m_latchSeconds)
        return;
    // A negative (or NaN) latch time means none.
    std::optional<double> stored = value;
    // The negated test also catches NaN, for which `<= 0.0` would be false. -2 becomes 0, 2.5
    // stays, and an unset value passes through to read as 0 later.
    if (stored && !(*stored > 0.0))
        stored = 0.0;
    SetProperty(m_latchSeconds, stored, LatchSecondsProperty);
}

qint32 LogicInput::InputOffset() const
{
    // An owner that is not a Device has no offset, so the input number itself serves as the logic
    // ID.
    auto* device = dynamic_cast<Device*>(m_owner);
    if (!device)
        return 0;
    const auto type = device->Type();
    return DeviceActionSlots::LogicIdOffset(type, device->LogicInputSlotCount().value_or(0));
}

std::shared_ptr<MorvAction> LogicInput::actionFor(Types::LogicStates state)
{
    // ON and OFF are matched alike, on the logic ID and the state: a slot action's entry code may
    // have been changed since it was made, its logic ID names the input.
    auto* owner = dynamic_cast<ConfigurationObjects::Interfaces::IActionOwner*>(m_owner);
    if (!owner)
        return nullptr;
    // Widened before adding, so a large number from a record cannot overflow. Input 3 with an
    // offset of 8 looks for logic ID 11.
    const qint64 logicId = qint64(m_ID) + InputOffset();
    for (const auto& action : owner->Actions()) {
        // Actions without a logic ID are passed over, and the first match in list order wins.
        if (action && action->LogicID() && *action->LogicID() == logicId && action->LogicState() == state)
            return action;
    }
    return nullptr;
}

std::shared_ptr<MorvAction> LogicInput::OnAction() { return actionFor(Types::LogicStates::On); }
std::shared_ptr<MorvAction> LogicInput::OffAction() { return actionFor(Types::LogicStates::Off); }

QString LogicInput::DisplayString()
{
    auto* owner = dynamic_cast<GUI::QivViewModelBase*>(m_owner);
    const QString ownerText = owner ? owner->DisplayString() : QString();
    if (!m_Description || m_Description->isEmpty())
        return QStringLiteral("%1: Logic Input %2").arg(ownerText).arg(m_ID);
    return ownerText + QStringLiteral(": ") + *m_Description;
}

void LogicInput::ParseModel(const Model::Devices::LogicInput& record)
{
    m_ID = record.ID;
    SetDescription(record.Description);
    SetIsSupervised(record.IsSupervised);
    SetLatchSeconds(record.LatchSeconds.value_or(0.0));
}

void LogicInput::ApplyToModel(Model::Devices::LogicInput& record)
{
    record.ID = m_ID;
    record.Description = m_Description;
    record.IsSupervised = IsSupervised();
    const double latch = LatchSeconds().value_or(0.0);
    // Cleared first, so a reused record keeps no old time. A latch of 0 is saved as absent, which
    // ParseModel turns back into 0.
    record.LatchSeconds.reset();
    if (latch > 0.0)
        record.LatchSeconds = latch;
}

} // namespace ConfigurationObjects::Devices

#include "moc_LogicInput.cpp"
