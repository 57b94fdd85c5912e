/*
 * Computes a transmitter's group and port from its owner's system number and its own ID unless
 * other values are stored. The setters turn a value equal to the default back into "none stored",
 * so it goes on following the system number. Reading the port or the display text may assign the
 * ID, which the owner works out by reading the IDs of its other transmitters. Validation uses the
 * effective values, so defaults are checked as well as stored ones.
 */
#include "config/controllers/RtpTransmitter.h"

#include "config/actions/ObjectValidation.h"
#include "config/controllers/IRtpTransmitterOwner.h"
#include "config/tools/ipv4/IPv4Address.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/IpAddressAttribute.h"
#include "core/annotations/RangeAttribute.h"

namespace ConfigurationObjects {

using namespace GUI::DataAnnotations;

namespace {


// The port checks are the port's own, so that the form shows them beside the field.
CustomValidationAttribute portRule()
{
    // The value passed in is ignored because the check needs the whole transmitter, its siblings
    // included. A null result means the rule is met, which is also the answer for an object of
    // another type.
    return CustomValidationAttribute([](const QVariant&, const ValidationContext& context) -> ValidationResultPtr {
        auto* transmitter = qobject_cast<RtpTransmitter*>(context.ObjectInstance);
        return transmitter ? RtpTransmitter::ValidatePort(*transmitter) : nullptr;
    });
}

// Range and port rules hang on the port field, while the multicast check is a rule of the object
// as a whole.
const AnnotationRegistration<RtpTransmitter> annotations{AnnotationTable{
    {
        {RtpTransmitter::IDProperty, {.Display = DisplayAttribute::FromCatalogue("ID")}},
        {RtpTransmitter::AudioIPProperty, {.Display = DisplayAttribute::FromCatalogue("AudioIP"), .Rules = Rules(IpAddressAttribute())}},
        {RtpTransmitter::AudioPortProperty, {.Display = DisplayAttribute::FromCatalogue("AudioPort"), .Rules = Rules(RangeAttribute(1, 65535), portRule())}},
        {RtpTransmitter::DefaultAudioIpProperty, {.Hidden = HiddenAttribute()}},
        {RtpTransmitter::DefaultAudioPortProperty, {.Hidden = HiddenAttribute()}},
        {RtpTransmitter::DisplayStringProperty, {.Hidden = HiddenAttribute()}},
    },
    Rules(ObjectValidator<RtpTransmitter, &RtpTransmitter::ValidateIpAddress>())}};

// Naming the member ties the result to its field even when an object-wide rule reports it.
ValidationResultPtr failureOn(const QString& member, const QString& message)
{
    return std::make_shared<ValidationResult>(message, QStringList{member});
}

} // namespace

const GUI::RecordBinding<RtpTransmitter, Model::RtpTransmitter> RtpTransmitter::recordBinding{
    GUI::Bind(RtpTransmitter::IDProperty, &Model::RtpTransmitter::ID),
    GUI::Bind(RtpTransmitter::AudioIPProperty, &Model::RtpTransmitter::AudioIP),
    GUI::Bind(RtpTransmitter::AudioPortProperty, &Model::RtpTransmitter::AudioPort),
};

RtpTransmitter::RtpTransmitter(Controllers::IRtpTransmitterOwner* owner) : m_owner(owner) {}

// With an RtpTransmitterSet as the source of the next ID, the count reads each sibling's ID and so
// numbers the unset ones first, each inside the other's call. For three new transmitters A, B and
// C, reading A gives C 1, B 2 and A 3. Without the -1 the calls would never end, since each unset
// transmitter would ask again. Without an owner the ID stays 0.
qint32 RtpTransmitter::ID()
{
    if (m_id == 0) {
        // -1 while the owner counts keeps this transmitter out of the maximum.
        m_id = -1;
        m_id = m_owner ? m_owner->NextRtpTransmitterID() : 0;
    }
    return m_id;
}

std::optional<QString> RtpTransmitter::AudioIP()
{
    if (IsBlank(m_audioIp))
        return DefaultAudioIp();
    return m_audioIp;
}

void RtpTransmitter::SetAudioIP(const std::optional<QString>& value)
{
    SetProperty(m_audioIp, value == DefaultAudioIp() ? std::nullopt : value, AudioIPProperty);
}

std::optional<qint32> RtpTransmitter::AudioPort()
{
    // The stored port as it is: an odd one or one a sibling uses is reported by the validation
    // instead of being swapped for the default unseen.
    if (m_audioPort)
        return m_audioPort;
    return DefaultAudioPort();
}

// The comparison builds the default port from the ID, so the ID should be set before the port;
// otherwise an unset ID is assigned here.
void RtpTransmitter::SetAudioPort(const std::optional<qint32>& value)
{
    SetProperty(m_audioPort, value == DefaultAudioPort() ? std::nullopt : value, AudioPortProperty);
}

std::optional<QString> RtpTransmitter::DefaultAudioIp()
{
    if (!m_owner)
        return std::nullopt;
    return QStringLiteral("239.192.0.%1").arg(m_owner->SystemNumber());
}

// System 1 with ID 3 gives 5 x 1000 + 6 = 5006, and the doubled ID keeps the port even. Each
// system has a block of 1000 ports, so the defaults of two systems stay apart for IDs below 500.
qint32 RtpTransmitter::DefaultAudioPort()
{
    if (!m_owner)
        return 0;
    return (m_owner->SystemNumber() + 4) * 1000 + 2 * ID();
}

QString RtpTransmitter::DisplayString()
{
    return QStringLiteral("%1 - RTP Tx %2").arg(m_owner ? m_owner->DisplayString() : QString()).arg(ID());
}

void RtpTransmitter::ParseModel(const Model::RtpTransmitter& m) { recordBinding.Parse(*this, m); }

void RtpTransmitter::ApplyToModel(Model::RtpTransmitter& m) { recordBinding.Apply(*this, m); }

// The copy gets the same owner because its defaults are read from there.
std::shared_ptr<RtpTransmitter> RtpTransmitter::Clone()
{
    return DeepCopy<RtpTransmitter>([this] { return std::make_shared<RtpTransmitter>(m_owner); });
}

ValidationResultPtr RtpTransmitter::ValidateIpAddress(RtpTransmitter& transmitter)
{
    // A blank stored text already reads as the default, so a blank here means that there is no
    // owner and nothing to check.
    const auto address = transmitter.AudioIP();
    if (IsBlank(address))
        return nullptr;
    const auto parsed = Tools::IPv4Address::TryParse(*address);
    if (!parsed)
        return failureOn(AudioIPProperty, QStringLiteral("Must be a valid IP address"));
    const quint8 first = parsed->GetAddressBytes()[0];
    if (first < 224 || first > 239)
        return failureOn(AudioIPProperty, QStringLiteral("Must be a valid Multicast address"));
    return nullptr;
}

ValidationResultPtr RtpTransmitter::ValidatePort(RtpTransmitter& transmitter)
{
    const auto port = transmitter.AudioPort();
    if (!port)
        return nullptr;
    if (*port % 2 != 0)
        return failureOn(AudioPortProperty, QStringLiteral("Must be an even port"));
    if (!transmitter.m_owner)
        return nullptr;
    // Compares effective ports, so a stored port can clash with a sibling's default: in system 1,
    // storing 5002 for ID 2 collides with ID 1. The transmitter skips itself by address, not by
    // ID.
    for (const auto& other : transmitter.m_owner->RtpTransmitters()) {
        if (other && other.get() != &transmitter && other->AudioPort() == port)
            return failureOn(AudioPortProperty, QStringLiteral("Port must be unique"));
    }
    return nullptr;
}

} // namespace ConfigurationObjects

#include "moc_RtpTransmitter.cpp"
