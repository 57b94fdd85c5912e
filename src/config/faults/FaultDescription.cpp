#include "config/faults/FaultDescription.h"

#include "config/actions/ObjectValidation.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/faults/FaultDescriptionManager.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/types/EnumNames.h"
#include "strings/ApplicationStrings.h"

#include <tuple>

namespace ConfigurationObjects::Faults {

using namespace GUI::DataAnnotations;

namespace {

const QString kNone = QStringLiteral("None...");

const AnnotationRegistration<FaultDescription> annotations{AnnotationTable{
    {
        {FaultDescription::TypeProperty, {.Hidden = HiddenAttribute()}},
        {FaultDescription::FaultTypeProperty, {.Display = DisplayAttribute::FromCatalogue("FaultType")}},
        {FaultDescription::FaultNumberProperty, {.Display = DisplayAttribute::FromCatalogue("FaultNumber")}},
        {FaultDescription::DeviceFaultTypeProperty, {.Display = DisplayAttribute::FromCatalogue("DeviceType")}},
        {FaultDescription::FaultDeviceIDProperty, {.Hidden = HiddenAttribute()}},
        {FaultDescription::DescriptionProperty, {.Display = DisplayAttribute::FromCatalogue("Description")}},
    },
    Rules(ObjectValidator<FaultDescription, &FaultDescription::ValidateFaultDescription>())}};

qint32 orZero(const std::optional<qint32>& value) { return value.value_or(0); }

} // namespace

// The kind is not in the record: the list that holds an entry gives it.
const GUI::RecordBinding<FaultDescription, Model::FaultDescription> FaultDescription::recordBinding{
    GUI::Bind<std::optional<QString>>(
        DescriptionProperty, &Model::FaultDescription::Description, [](const std::optional<QString>& text) { return text; },
        [](const std::optional<QString>& text) { return std::optional<QString>(text.value_or(QString())); }),
    GUI::Bind(FaultDescription::DeviceFaultTypeProperty, &Model::FaultDescription::DeviceFaultType),
    GUI::Bind(FaultDescription::FaultDeviceIDProperty, &Model::FaultDescription::FaultDeviceID),
    GUI::Bind(FaultDescription::FaultNumberProperty, &Model::FaultDescription::FaultNumber),
    GUI::Bind(FaultDescription::FaultTypeProperty, &Model::FaultDescription::FaultType),
};

FaultDescription::FaultDescription(FaultDescriptionManager* manager, Types::FaultDescriptionType type)
    : m_manager(manager)
{
    m_Type = type;
}

std::optional<QString> FaultDescription::Description()
{
    if (!m_Description && !ReadingStoredValues())
        m_Description = QString();
    return m_Description;
}

QString FaultDescription::DeviceTypeName()
{
    return m_DeviceFaultType ? Types::EnumNames::toName(*m_DeviceFaultType) : kNone;
}

FaultDescription::DevicePtr FaultDescription::FaultDevice()
{
    if (!m_manager || !m_FaultDeviceID)
        return nullptr;
    for (const auto& device : m_manager->FaultDeviceList()) {
        if (device && device->ID() == *m_FaultDeviceID)
            return device;
    }
    return nullptr;
}

void FaultDescription::SetFaultDevice(const DevicePtr& value)
{
    SetFaultDeviceID(value ? std::optional<qint32>(value->ID()) : std::nullopt);
}

QString FaultDescription::FaultDeviceName()
{
    const auto device = FaultDevice();
    return device ? device->DisplayString() : kNone;
}

bool FaultDescription::Equals(const QivViewModelBase& other) const
{
    if (this == &other)
        return true;
    const auto* typed = dynamic_cast<const FaultDescription*>(&other);
    return typed && m_DeviceFaultType == typed->m_DeviceFaultType && m_FaultDeviceID == typed->m_FaultDeviceID &&
           m_FaultNumber == typed->m_FaultNumber && m_FaultType == typed->m_FaultType && m_Type == typed->m_Type;
}

qint32 FaultDescription::GetHashCode() const
{
    // Wrapping 32-bit arithmetic, done unsigned so that it is defined.
    quint32 h = quint32(m_DeviceFaultType ? qint32(*m_DeviceFaultType) : 0);
    for (const qint32 value : {orZero(m_FaultDeviceID), orZero(m_FaultNumber), orZero(m_FaultType), qint32(m_Type)})
        h = (h * 397u) ^ quint32(value);
    return qint32(h);
}

int FaultDescription::CompareTo(const FaultDescription& other) const
{
    // Compared part by part: a single packed key overflows for the system's device ID and for
    // device-type entries.
    const auto key = [](const FaultDescription& d) {
        return std::make_tuple(d.m_DeviceFaultType ? qint32(*d.m_DeviceFaultType) : 0, orZero(d.m_FaultDeviceID),
                               orZero(d.m_FaultType), orZero(d.m_FaultNumber));
    };
    const auto mine = key(*this);
    const auto theirs = key(other);
    return mine < theirs ? -1 : (theirs < mine ? 1 : 0);
}

QString FaultDescription::ConvertToStar(const std::optional<qint32>& value)
{
    return value ? QString::number(*value) : QStringLiteral("*");
}

QString FaultDescription::DisplayString()
{
    const QString text = m_Description.value_or(QString());
    const QString codes = ConvertToStar(m_FaultType) + QLatin1Char('/') + ConvertToStar(m_FaultNumber);
    if (!m_DeviceFaultType)
        return QLatin1Char('(') + codes + QStringLiteral("): ") + text;
    return QLatin1Char('[') + Types::EnumNames::toName(*m_DeviceFaultType) + QStringLiteral("](") + codes +
           QStringLiteral(") ") + text;
}

ValidationResultPtr FaultDescription::ValidateFaultDescription(FaultDescription& d)
{
    if (d.m_Description.value_or(QString()).isEmpty())
        return Failure(Types::ApplicationStrings::errNoDescription());
    const auto needCodes = [&d]() -> ValidationResultPtr {
        if (!d.m_FaultType)
            return Failure(Types::ApplicationStrings::errNoFaultType());
        if (!d.m_FaultNumber)
            return Failure(Types::ApplicationStrings::errNoFaultNumber());
        return nullptr;
    };
    switch (d.m_Type) {
    case Types::FaultDescriptionType::Specific:
        d.SetFaultDeviceID(std::nullopt);
        d.SetDeviceFaultType(std::nullopt);
        return needCodes();
    case Types::FaultDescriptionType::DevTypeSpecific:
        d.SetFaultDeviceID(std::nullopt);
        if (!d.m_DeviceFaultType)
            return Failure(Types::ApplicationStrings::errNoDeviceType());
        return needCodes();
    case Types::FaultDescriptionType::DevSpecific:
    case Types::FaultDescriptionType::Exception:
        d.SetDeviceFaultType(std::nullopt);
        if (!d.FaultDevice())
            return Failure(Types::ApplicationStrings::errNoFaultDevice());
        return needCodes();
    default:
        d.SetDeviceFaultType(std::nullopt);
        d.SetFaultDeviceID(std::nullopt);
        d.SetFaultNumber(std::nullopt);
        if (!d.m_FaultType)
            return Failure(Types::ApplicationStrings::errNoFaultType());
        return nullptr;
    }
}

std::shared_ptr<FaultDescription> FaultDescription::Clone()
{
    const auto manager = m_manager;
    const auto type = m_Type;
    return DeepCopy<FaultDescription>(
        [manager, type] { return std::make_shared<FaultDescription>(manager, type); });
}

void FaultDescription::ParseModel(const Model::FaultDescription& m) { recordBinding.Parse(*this, m); }

void FaultDescription::ApplyToModel(Model::FaultDescription& m) { recordBinding.Apply(*this, m); }

} // namespace ConfigurationObjects::Faults

#include "moc_FaultDescription.cpp"
