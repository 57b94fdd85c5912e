/*
 * Runs a device through an ordered chain of rules and returns the first failure, or null when no
 * rule objects. Validate first looks for a refusal already recorded on the device, then runRules
 * applies the rules of its type and after them the common ones. The order is part of the logic:
 * type rules raise the mic and frame flags in the shared Run, and frameRules, the first common
 * rule, acts on them. The rule tables are built once and serve all devices, so state of a single
 * pass belongs in Run and not in a rule. Rules that compare devices read the parent system's lists
 * and find nothing to object to without one.
 */
#include "config/devices/DeviceValidation.h"

#include "config/controllers/IController.h"
#include "config/devices/AudioSource.h"
#include "config/devices/Device.h"
#include "config/devices/DeviceChannels.h"
#include "config/devices/DeviceNumbering.h"
#include "config/devices/endpoints/DanteModule.h"
#include "config/devices/endpoints/IntercomButtonAction.h"
#include "config/devices/endpoints/SipExtension.h"
#include "config/devices/interfaces/ISipExtensionOwner.h"
#include "config/telephone/ISipConfiguration.h"
#include "core/IMorv.h"
#include "logging/Logger.h"
#include "strings/ApplicationStrings.h"
#include "strings/StringFormat.h"

#include <QLatin1String>

#include <algorithm>
#include <functional>
#include <vector>

namespace ConfigurationObjects::Devices {

namespace {

using Strings = Types::ApplicationStrings;
using Types::DeviceTypes;
using GUI::DataAnnotations::ValidationResult;
using GUI::DataAnnotations::ValidationResultPtr;
using DevicePtr = std::shared_ptr<Interfaces::IDevice>;

/// One run of the rules over a device, with the two flags the type rules raise for the common ones.
struct Run {
    // Held by reference and not owned; a Run lives for a single call of runRules.
    Device& device;
    /// The device must have a mic number on its first input.
    bool micFlag = false;
    /// The device must have a frame number.
    bool frameFlag = false;
};

/// A rule: its failure, or none to go on.
using Rule = std::function<ValidationResultPtr(Run&)>;
using Message = QString (*)();

// The members name the properties the failure belongs to; an empty list ties it to none. A null
// ValidationResultPtr is how the rules say that nothing is wrong.
ValidationResultPtr failure(const QString& message, QStringList members = {})
{
    return std::make_shared<const ValidationResult>(message, std::move(members));
}

// A device without a type is in no list, so callers needn't test for that first.
bool isOneOf(const std::optional<DeviceTypes>& type, std::initializer_list<DeviceTypes> types)
{
    return type && std::find(types.begin(), types.end(), *type) != types.end();
}

// No text and text of length zero count alike; a name made of spaces is not empty.
bool isEmptyText(const std::optional<QString>& text) { return !text || text->isEmpty(); }

// A device outside a system gives an empty list, so the duplicate checks built on it find no
// rival. Entries may be null, and whoever walks this list directly has to test for that.
QList<DevicePtr> systemDevices(Device& device)
{
    return device.ParentSystem() ? device.ParentSystem()->DeviceList().items() : QList<DevicePtr>();
}

/// The root's devices whose ID differs from this device's.
QList<DevicePtr> otherDevices(Device& device)
{
    // Told apart by ID, not by address: an entry with this device's ID is left out even if it is
    // another object. Null entries are dropped too, so callers use the results without a test.
    QList<DevicePtr> others;
    const qint32 id = device.ID();
    for (const auto& candidate : systemDevices(device)) {
        if (candidate && candidate->ID() != id)
            others.append(candidate);
    }
    return others;
}

// Compares identity, not ID. The cast gives both sides the same pointer type, so they compare as
// the IDevice part of one object.
bool isThis(const DevicePtr& candidate, Device& device)
{
    return candidate && candidate.get() == static_cast<Interfaces::IDevice*>(&device);
}

QString extensionText(const std::optional<quint64>& extension) { return extension ? QString::number(*extension) : QString(); }

// A null device or one that owns no extensions gives an empty list, since dynamic_cast yields null
// for both.
QList<std::shared_ptr<Interfaces::ISipExtension>> extensionsOf(const DevicePtr& device)
{
    auto* owner = dynamic_cast<Interfaces::ISipExtensionOwner*>(device.get());
    return owner ? owner->SIPExtensions() : QList<std::shared_ptr<Interfaces::ISipExtension>>();
}

QList<std::shared_ptr<Interfaces::IDanteModule>> modulesOf(Device& device) { return device.DanteModules().items(); }

// The transmitters are read through the concrete DanteModule, so a null module or another
// implementation of the interface counts as 0.
qsizetype transmitterCount(const std::shared_ptr<Interfaces::IDanteModule>& module)
{
    auto* concrete = dynamic_cast<DanteModule*>(module.get());
    return concrete ? concrete->DanteTransmitters().size() : 0;
}

// ---- Rule makers ----

/// The IP counts as unset while it is "0.0.0.0".
Rule noIP(QStringList members = {})
{
    // The lambda holds its own copy of the members, because the rule stays in a static table long
    // after this call has returned.
    return [members](Run& run) {
        return run.device.IP() == QLatin1String(Device::EmptyIP) ? failure(Strings::ttNoIP(), members) : nullptr;
    };
}

// Builds a rule that fails while the getter's optional is empty. It tests presence and not value,
// so a Start of 0 passes. The message is passed as a function and called on failure, so its text
// isn't frozen when the table is built.
template <class T>
Rule unset(std::optional<T> (Device::*getter)(), Message message)
{
    return [getter, message](Run& run) { return (run.device.*getter)() ? nullptr : failure(message()); };
}

// The predicate describes the broken state: true means failure. As with unset, the message
// function runs only when the rule fails.
Rule failsWhen(std::function<bool(Device&)> broken, std::function<QString()> message, QStringList members = {})
{
    return [broken = std::move(broken), message = std::move(message), members](Run& run) {
        return broken(run.device) ? failure(message(), members) : nullptr;
    };
}

// The text is fixed when the rule is made. That suits constant wording; a translated string
// belongs in failsWhen, or it would keep the language in use when the table was first built.
Rule literal(std::function<bool(Device&)> broken, const QString& message, QStringList members = {})
{
    return failsWhen(std::move(broken), [message] { return message; }, std::move(members));
}

// Never fails; it raises the flag, and frameRules checks the number later. If an earlier rule of
// the same type fails, the run ends and the flag has no effect.
Rule micFlag()
{
    return [](Run& run) {
        run.micFlag = true;
        return ValidationResultPtr();
    };
}

// The counterpart of micFlag for the frame number, also checked by frameRules.
Rule frameFlag()
{
    return [](Run& run) {
        run.frameFlag = true;
        return ValidationResultPtr();
    };
}

/// Set and false; none is not false.
bool isNoBgmSource(Device& device) { return device.IsBGMSource() == false; }

// A missing Total passes, so types that require one need a separate unset rule. With a maximum of
// 2, totals up to 2 pass and 3 fails.
Rule tooManyZones(qint32 maximum)
{
    return literal([maximum](Device& d) { return d.Total() && *d.Total() > maximum; },
                   QStringLiteral("Too many zones.  Maximum of %1").arg(maximum));
}

// One module without a name is enough to fail, while a device with no modules passes.
// AudioBridgeDante is more lenient about names but does insist on one module.
Rule unnamedDanteModule()
{
    return literal(
        [](Device& d) {
            const auto modules = modulesOf(d);
            return std::any_of(modules.begin(), modules.end(), [](const auto& m) { return m && isEmptyText(m->Name()); });
        },
        QStringLiteral("Must define a name for all Dante modules"));
}

/// A group may not mix IP speakers with CobraNet sub-units.
bool mixesCobranetAndRtp(Device& group)
{
    // The two kinds may sit anywhere in the group, so both findings are collected over all members
    // before they are combined. One IP speaker and one TEBRO make a mix; two IP speakers, or an
    // empty group, do not.
    bool ipSpeaker = false;
    bool cobranet = false;
    for (const auto& member : group.DeviceList()) {
        if (!member)
            continue;
        ipSpeaker = ipSpeaker || member->IsIpSpeaker();
        cobranet = cobranet || isOneOf(member->Type(), {DeviceTypes::TEBRO, DeviceTypes::YAVIK});
    }
    return ipSpeaker && cobranet;
}

/// The buttons of a group that dial out: their numbers, and some extension allowed to call out.
ValidationResultPtr dialNumberRules(Run& run)
{
    // Collects the extensions of all telephone interfaces in the system once, then checks each
    // dialling button against them. A group without such buttons passes even when no extension
    // exists.
    const QStringList members{QStringLiteral("ButtonActions")};
    const QList<DevicePtr> devices = systemDevices(run.device);
    QList<std::shared_ptr<Interfaces::ISipExtension>> telephoneExtensions;
    for (const auto& device : devices) {
        if (device && device->Type() == DeviceTypes::TelephoneInterface)
            telephoneExtensions.append(extensionsOf(device));
    }
    for (const auto& button : run.device.ButtonActions().items()) {
        if (!button || button->ActionType() != Types::IntercomButtonActionType::DialNumber)
            continue;
        // The system is taken from the button's own parent device, and from the device under test
        // only when the button has no parent. Without a system or a SIP configuration the mode
        // falls back to InternalOnly with no system extensions.
        IMorv* root = button->ParentDevice() ? button->ParentDevice()->ParentSystem() : run.device.ParentSystem();
        const auto sip = root ? root->SipConfiguration() : nullptr;
        const auto mode = sip ? sip->SipConfigurationMode() : Types::SipConfigurationModes::InternalOnly;
        const auto systemExtensions = sip ? sip->Extensions() : QList<std::shared_ptr<Interfaces::ISipExtension>>();
        // Direct and prompting extensions are the ones that are not local.
        const auto isDirectOrPrompting = [&](const QString& number) {
            // A number qualifies if a non-local extension has it, either in the SIP configuration
            // or on a telephone interface. Numbers are compared as text, because a button holds
            // what is dialled as a string.
            const bool direct = std::any_of(systemExtensions.begin(), systemExtensions.end(), [&](const auto& extension) {
                return extension && !extension->IsLocal() && extensionText(extension->Extension()) == number;
            });
            return direct || std::any_of(telephoneExtensions.begin(), telephoneExtensions.end(), [&](const auto& extension) {
                       return extension && !extension->IsLocal() && extension->Extension() && extensionText(extension->Extension()) == number;
                   });
        };
        // The numbers are checked before the dial-out permission, so a bad number is reported even
        // if no extension may call out either.
        if (auto message = IntercomButtonAction::ValidateDialNumbers(*button, mode, isDirectOrPrompting))
            return failure(*message, members);
        // One extension anywhere in the system that allows outgoing calls satisfies this for every
        // button. With no telephone interfaces the list is empty, any_of is false and the rule
        // fails.
        const bool dialout = std::any_of(telephoneExtensions.begin(), telephoneExtensions.end(),
                                         [](const auto& extension) { return extension && extension->AllowOutgoingCalls(); });
        if (!dialout)
            return failure(Strings::Error_NoDialoutConfigured(), members);
    }
    return nullptr;
}

/// An input whose phantom power the controller would suppress for its high level.
ValidationResultPtr phantomPowerRule(Run& run)
{
    // Feeds that are null or not an AudioSource are skipped; the first suppressed input ends the
    // search.
    for (const auto& feed : run.device.AudioFeeds().items()) {
        auto* input = dynamic_cast<AudioSource*>(feed.get());
        if (input && input->IsPhantomPowerSuppressed())
            return failure(AudioSource::PhantomPowerSuppressedText(), {Device::AudioFeedsProperty});
    }
    return nullptr;
}

/// An audio input that is no BGM source carries a microphone, which needs its number.
ValidationResultPtr audioInputMicRule(Run& run)
{
    // An unset BGM choice passes here as well, since only an explicit "no" makes the input a
    // microphone.
    if (!isNoBgmSource(run.device))
        return nullptr;
    // Raised on top of the check below, so frameRules goes on to ask for GetMicNumber(1) once the
    // type rules have passed.
    run.micFlag = true;
    // The input that carries the microphone is the second one.
    const auto feeds = run.device.AudioFeeds().items();
    // The size is tested first because reading index 1 needs at least two feeds; a device with
    // fewer fails as unnumbered.
    const bool numbered = feeds.size() > 1 && feeds.at(1) && feeds.at(1)->MicNumber();
    return numbered ? nullptr : failure(Strings::ttNoMicNum());
}

/// The sound card's channels limit what the transmitters of a PC interface carry together.
ValidationResultPtr transmitterChannelsRule(Run& run)
{
    // Without a system, or with any card but the 16-channel CobraNet one, the limit is 8. Three
    // transmitters of 4 channels make 12, which fails at 8 and passes at 16.
    IMorv* root = run.device.ParentSystem();
    const qint32 limit = root && root->SoundcardType() == Types::SoundcardTypes::CobranetSoundcard16Channel ? 16 : 8;
    qint64 channels = 0;
    for (const auto& transmitter : run.device.Transmitters().items())
        channels += transmitter ? transmitter->NumberOfChannels() : 0;
    if (channels <= limit)
        return nullptr;
    return failure(Types::StringFormat::Format(Strings::ttTooManyTransmitterChannelsLimit(), limit));
}

// ---- The type rules, in order ----

struct TypeRules {
    // Every type named here gets the same rules, run from left to right until one fails.
    std::vector<DeviceTypes> Types;
    std::vector<Rule> Rules;
};

// Built on the first call and kept for the rest of the run. rulesOfType takes the first row that
// names a type, so a type belongs in one row only. A row replaces the default address rule and
// doesn't add to it: a type that needs an address must list noIP itself, and StationM19, for one,
// has micFlag alone. The order within a row decides which of several problems is reported.
const std::vector<TypeRules>& typeRules()
{
    static const std::vector<TypeRules> table{
        {{DeviceTypes::LIR},
         {unset(&Device::Start, &Strings::ttNoStartRelay), unset(&Device::Total, &Strings::ttNoTotalRelays),
          unset(&Device::PollRate, &Strings::ttNoPollRate), noIP({Device::IPProperty}), micFlag()}},
        {{DeviceTypes::LogicInputA}, {noIP()}},
        {{DeviceTypes::LogicRelayA},
         {unset(&Device::Start, &Strings::ttNoStartRelay), unset(&Device::Total, &Strings::ttNoTotalRelays), noIP(), micFlag()}},
        {{DeviceTypes::TovekSwitcher}, {failsWhen([](Device& d) { return !d.BackupPelkoDevice(); }, &Strings::ttNoBackupPelko)}},
        {{DeviceTypes::Display}, {noIP(), failsWhen([](Device& d) { return d.VisScreens().isEmpty(); }, &Strings::ttNoScreens)}},
        {{DeviceTypes::ExtM920},
         {failsWhen(
              [](Device& d) {
                  // otherDevices leaves this device out by ID, so a single ExtM920 doesn't count
                  // as its own rival.
                  const auto others = otherDevices(d);
                  return std::any_of(others.begin(), others.end(), [](const DevicePtr& o) { return o->Type() == DeviceTypes::ExtM920; });
              },
              &Strings::ttOnlyOneExtM920Device),
          unset(&Device::Start, &Strings::ttNoStartRelay), unset(&Device::Total, &Strings::ttNoTotalRelays)}},
        {{DeviceTypes::ExtBrantisSource}, {unset(&Device::InputOutputChannel, [] { return QStringLiteral("Must provide Input channel."); })}},
        {{DeviceTypes::ExtBrantisZone}, {unset(&Device::InputOutputChannel, [] { return QStringLiteral("Must provide Output channel."); })}},
        {{DeviceTypes::AudioInputA},
         {&audioInputMicRule, noIP()}},
        {{DeviceTypes::BrantisRouterA, DeviceTypes::BrantisRouterB, DeviceTypes::BrantisRouterC, DeviceTypes::BrantisRouterD, DeviceTypes::Barionet50,
          DeviceTypes::Annuncicom100},
         {noIP()}},
        {{DeviceTypes::CobraNetGroup, DeviceTypes::IPEndpointGroup},
         {unset(&Device::Start, &Strings::ttNoStartSign), noIP(), failsWhen(&mixesCobranetAndRtp, &Strings::ttCannotMixCobranetAndRtpDevices),
          &dialNumberRules}},
        {{DeviceTypes::Glimsy},
         {noIP(), unnamedDanteModule(),
          literal([](Device& d) { return !d.AvailablePlaylists().isEmpty() && !d.DefaultPlaylist(); }, QStringLiteral("Must define default content"),
                  {Device::DefaultPlaylistProperty})}},
        {{DeviceTypes::GenericDanteDevice},
         {[](Run& run) -> ValidationResultPtr {
              // A mic number is needed only if the device is explicitly no BGM source and some
              // module transmits. A device that just receives leaves the flag down, so frameRules
              // won't ask it for one.
              if (isNoBgmSource(run.device)) {
                  const auto modules = modulesOf(run.device);
                  run.micFlag = std::any_of(modules.begin(), modules.end(), [](const auto& m) { return transmitterCount(m) > 0; });
              }
              return nullptr;
          },
          noIP(),
          literal(
              [](Device& d) {
                  // none_of is true for an empty list, so a device without modules fails here as
                  // well. The name check comes after this one.
                  const auto modules = modulesOf(d);
                  return std::none_of(modules.begin(), modules.end(),
                                      [](const auto& m) { return m && (m->DanteReceiverCount() > 0 || transmitterCount(m) > 0); });
              },
              QStringLiteral("Must define at least one Dante Module with at least one transmitter or receiver")),
          unnamedDanteModule()}},
        {{DeviceTypes::BrantisLogicIo},
         {failsWhen([](Device& d) { return d.Start() && !d.Total(); }, &Strings::ttNoTotalRelays),
          unset(&Device::PullUpResistor, &Strings::ttNoPullup), micFlag(), noIP()}},
        {{DeviceTypes::BrantisNoiseFrame}, {noIP(), frameFlag(), unset(&Device::FrameNumber, &Strings::ttNoFrameNumber)}},
        {{DeviceTypes::TelephoneInterface},
         {noIP(), [](Run& run) {
              // FirstFailure supplies ready-made text, so it is wrapped as it is; an empty result
              // means that it found nothing wrong.
              const auto message = SipExtension::FirstFailure(run.device);
              return message ? failure(*message) : nullptr;
          }}},
        {{DeviceTypes::StationM19, DeviceTypes::NomraButtonStation, DeviceTypes::NomraPttStation}, {micFlag()}},
        {{DeviceTypes::TouchStationM61, DeviceTypes::StationM36Cobranet},
         {noIP(),
          failsWhen([](Device& d) { return d.CobraNetIP().value_or(QString::fromLatin1(Device::EmptyIP)) == QLatin1String(Device::EmptyIP); },
                    &Strings::ttNoCobraNetIP, {Device::CobraNetIPProperty}),
          micFlag()}},
        {{DeviceTypes::NomraTouchStation, DeviceTypes::StationM36Dante}, {micFlag(), noIP()}},
        {{DeviceTypes::AudioOutputA, DeviceTypes::NetAmpA}, {noIP(), tooManyZones(2), unset(&Device::Start, &Strings::ttNoStartZone)}},
        {{DeviceTypes::NetAmpB, DeviceTypes::WEMBO}, {noIP(), tooManyZones(1), unset(&Device::Start, &Strings::ttNoStartZone)}},
        {{DeviceTypes::PelkoAmpA, DeviceTypes::PelkoAmpB}, {noIP(), tooManyZones(4), unset(&Device::Start, &Strings::ttNoStartZone)}},
        {{DeviceTypes::PCI_1},
         {failsWhen([](Device& d) { return d.Receivers().isEmpty(); }, &Strings::ttNoReceivers),
          failsWhen([](Device& d) { return d.Transmitters().isEmpty(); }, &Strings::ttNoTransmitters), &transmitterChannelsRule}},
        {{DeviceTypes::SignGroup},
         {unset(&Device::Start, &Strings::ttNoStartSign), unset(&Device::Total, &Strings::ttNoTotalSigns), noIP()}},
        {{DeviceTypes::TEBRO, DeviceTypes::YAVIK, DeviceTypes::QivIPSpeaker, DeviceTypes::NetSpeaker},
         {literal([](Device& d) { return d.OwnerDevice() && d.NodeID().value_or(0) == 0; },
                  QStringLiteral("Device wasn't given a Node ID, try deleting it and readding it."))}},
        {{DeviceTypes::BrantisAmpFrame, DeviceTypes::BrantisAmpFrameMonPointsA},
         {unset(&Device::Start, &Strings::ttNoStartZone), unset(&Device::Total, &Strings::ttNoTotalZones),
          unset(&Device::DeviceHandle, &Strings::ttNoDevHandle), frameFlag(), noIP()}},
        {{DeviceTypes::CardAmpFrame, DeviceTypes::CardAmpFrameB},
         {unset(&Device::Start, &Strings::ttNoStartZone), unset(&Device::Total, &Strings::ttNoTotalZones), noIP()}},
        {{DeviceTypes::DuskoDante, DeviceTypes::DuskoCobranet},
         {unset(&Device::Start, &Strings::ttNoStartZone), unset(&Device::Total, &Strings::ttNoTotalZones), micFlag(), noIP()}},
        {{DeviceTypes::BrantisNoiseLogicRelay}, {noIP(), micFlag(), unset(&Device::Start, &Strings::ttNoStartRelay)}},
        {{DeviceTypes::InternalAudioDevice},
         {literal([](Device& d) { return d.Total().value_or(0) > 0 && d.NumChannels().value_or(0) > 0; },
                  QStringLiteral("Internal Audio Devices can be either record or playback, but not both"))}},
        {{DeviceTypes::AudioBridgeCobranet},
         {failsWhen([](Device& d) { return !d.BackupGlobalCobraNetIP() && d.BackupLocalCobraNetIP(); }, &Strings::ttNoIP,
                    {Device::BackupGlobalCobraNetIPProperty}),
          failsWhen([](Device& d) { return !d.BackupLocalCobraNetIP() && d.BackupGlobalCobraNetIP(); }, &Strings::ttNoIP,
                    {Device::BackupLocalCobraNetIPProperty})}},
        {{DeviceTypes::AudioIoRelay}, {noIP(), &phantomPowerRule}},
        {{DeviceTypes::AudioBridgeDante},
         {literal(
             [](Device& d) {
                 // Fails only when no module has a name: one named module is enough, and null
                 // modules count as nameless. all_of is true for an empty list, so a bridge
                 // without modules fails too.
                 const auto modules = modulesOf(d);
                 return std::all_of(modules.begin(), modules.end(), [](const auto& m) { return !m || isEmptyText(m->Name()); });
             },
             QStringLiteral("Must provide at least one Dante module name"), {QStringLiteral("DanteModules")})}},
    };
    return table;
}

// The reference points into static storage, which lets runRules keep its address. A device with no
// type, or of a type without a row, is still asked for an address.
const std::vector<Rule>& rulesOfType(const std::optional<DeviceTypes>& type)
{
    static const std::vector<Rule> ipOnly{noIP()};
    if (!type)
        return ipOnly;
    for (const auto& row : typeRules()) {
        if (std::find(row.Types.begin(), row.Types.end(), *type) != row.Types.end())
            return row.Rules;
    }
    return ipOnly;
}

// ---- The common rules, in order ----

ValidationResultPtr frameRules(Run& run)
{
    // Turns the flags into checks: mic number, frame number, frame range, then device handle. It
    // has to run after the type rules, or their flags would still be down.
    Device& d = run.device;
    // Power amplifier units and bridge devices need a frame number even if their type rules raise
    // no flag.
    if (d.IsBrantisPowerAmpUnit() || d.IsBrantisBridgeDevice())
        run.frameFlag = true;
    if (run.micFlag && !d.GetMicNumber(1))
        return failure(Strings::ttNoMicNum());
    const auto frame = d.FrameNumber();
    if (run.frameFlag && !frame)
        return failure(Strings::ttNoFrameNumber());
    // A device that neither needs nor has a frame number stops here, so its handle isn't compared
    // with those of other devices.
    if (!frame)
        return nullptr;
    // Both ends are allowed: 1 and MaxFrameNumber pass, 0 fails.
    if (*frame < 1 || *frame > DeviceValidation::MaxFrameNumber)
        return failure(Types::StringFormat::Format(Strings::ttBadFrameNumberRange(), 1, DeviceValidation::MaxFrameNumber));
    const auto handle = d.DeviceHandle();
    // A rival without a handle is skipped first, because two empty optionals compare equal and
    // would pass for a duplicate.
    for (const auto& other : otherDevices(d)) {
        const auto otherHandle = other->DeviceHandle();
        if (otherHandle && otherHandle == handle)
            return failure(Strings::ttDuplicateDeviceHandle());
    }
    return nullptr;
}

// The room number is the AccessCode. None and 0 both mean that the device has no room number, so
// many devices may share them; any other value must be positive and used once in the system.
ValidationResultPtr roomNumberRules(Run& run)
{
    const auto code = run.device.AccessCode();
    if (!code || *code == 0)
        return nullptr;
    if (*code < 0)
        return failure(QStringLiteral("Room number must be a positive number"));
    // The code is known to hold a value here, so a device without one can't match it.
    for (const auto& other : otherDevices(run.device)) {
        if (other->AccessCode() == code)
            return failure(QStringLiteral("Room number must be unique"));
    }
    return nullptr;
}

ValidationResultPtr bundleRules(Run& run)
{
    // 0 and MaxBundleNumber are both accepted. The range is checked on all transmitters before the
    // question of a free bundle comes up.
    for (const auto& transmitter : run.device.Transmitters().items()) {
        if (transmitter && (transmitter->Bundle() < 0 || transmitter->Bundle() > DeviceValidation::MaxBundleNumber))
            return failure(Types::StringFormat::Format(u"Bad bundle number on transmitter. Bundle numbers must be between 0 and {0}",
                                                       DeviceValidation::MaxBundleNumber));
    }
    // A transmitter that found no free bundle would send on bundle 0.
    if (run.device.Channels().LacksFreeBundle())
        return failure(Strings::ttNoFreeCobraNetBundle());
    return nullptr;
}

// Checks the numbers that are present for sign, uniqueness and range; whether one is missing is
// left to frameRules and the type rules.
ValidationResultPtr micNumberRules(Run& run)
{
    Device& d = run.device;
    const auto type = d.Type();
    IMorv* root = d.ParentSystem();
    // Without a system the lower limit of 240 applies. A station numbered 300 passes under
    // sm16Group, since 300 is not above 400, and fails under the other schemes.
    const qint32 limit = root && root->NumberingScheme() == Types::CalderixNumberingScheme::sm16Group ? 400 : 240;
    // The upper limit is for digital mic stations. Other inputs, StationM26 and the telephone
    // interface may go beyond it, but their numbers must still be unique.
    const bool limited = d.IsDigitalMicStation() && !isOneOf(type, {DeviceTypes::StationM26, DeviceTypes::TelephoneInterface});
    const qint32 inputs = DeviceNumbering::MicInputCount(type);
    // Mic inputs are counted from 1, so the loop includes its upper bound. A type with no mic
    // inputs skips it altogether.
    for (qint32 i = 1; i <= inputs; ++i) {
        const auto number = d.GetMicNumber(i);
        if (!number)
            continue;
        const qint32 m = *number;
        if (m < 0)
            return failure(Types::StringFormat::Format(u"Bad mic number ({0}).  Mic numbers must be positive.", m));
        // Comes before the limit check, so a number that is both taken and too high is reported as
        // a duplicate, with the name of the other device.
        for (const auto& other : otherDevices(d)) {
            if (other->HasMicNumber(m))
                return failure(Types::StringFormat::Format(u"Duplicate Mic # ({0}) with device: {1}", m, other->DisplayString()));
        }
        if (limited && m > limit)
            return failure(Types::StringFormat::Format(u"Bad mic number. ({0}) Mic numbers must be less than or equal to {1}.", m, limit));
    }
    return nullptr;
}

// These types are exempt on both sides: they aren't compared with other devices, and other devices
// aren't compared with them. The controller check in duplicateAddressRules still applies to them.
bool sharesNoAddressCheck(const std::optional<DeviceTypes>& type)
{
    return isOneOf(type, {DeviceTypes::SignGroup, DeviceTypes::CobraNetGroup, DeviceTypes::IPEndpointGroup, DeviceTypes::ExtBrantisSource,
                          DeviceTypes::ExtBrantisZone, DeviceTypes::ExtM920});
}

/// The addresses of the list that stand for an address ("0.0.0.0" does not).
QStringList realAddresses(const QStringList& addresses)
{
    // Works on a copy, so the caller's list is unchanged. Without this step two devices with no
    // address yet would be reported as duplicates of each other.
    QStringList real = addresses;
    real.removeAll(QString::fromLatin1(Device::EmptyIP));
    return real;
}

// Compares first with the other devices, then with the controllers. A device without a type skips
// the first part but not the second.
ValidationResultPtr duplicateAddressRules(Run& run)
{
    Device& d = run.device;
    const QStringList members{Device::IPProperty};
    const QStringList mine = realAddresses(d.IPAddresses());
    const auto type = d.Type();
    if (type && !sharesNoAddressCheck(type)) {
        const DevicePtr owner = d.OwnerDevice();
        for (const auto& other : otherDevices(d)) {
            const auto otherType = other->Type();
            // An owner and the devices it owns may share an address, so the pair is skipped in
            // both directions, whichever of the two is being validated.
            if (!otherType || sharesNoAddressCheck(otherType) || other == owner || isThis(other->OwnerDevice(), d))
                continue;
            // Devices that live on the controller share its address.
            if (isOneOf(otherType, {DeviceTypes::LIR, DeviceTypes::TelephoneInterface, DeviceTypes::QivIPSpeaker, DeviceTypes::NetSpeaker,
                                    DeviceTypes::InternalAudioDevice}) &&
                other->OwnerDeviceID())
                continue;
            // Devices can have several addresses, and a single one in common is a conflict.
            const QStringList theirs = realAddresses(other->IPAddresses());
            if (std::any_of(theirs.begin(), theirs.end(), [&](const QString& address) { return mine.contains(address); }))
                return failure(QStringLiteral("IP address is duplicate of device: ") + other->DisplayString() +
                                   QStringLiteral(".  Please change the IP address."),
                               members);
        }
    }
    if (IMorv* root = d.ParentSystem()) {
        // A controller as owner is stored as its negated ID: an owner ID of -3 stands for
        // controller 3, whose address the device may share. The value is widened to 64 bits before
        // it is negated, so the lowest 32-bit value can't overflow.
        const auto ownerID = d.OwnerDeviceID();
        for (const auto& object : root->Controllers()) {
            auto* controller = dynamic_cast<Controllers::IController*>(object.get());
            if (!controller || (ownerID && qint64(controller->ID()) == -qint64(*ownerID)))
                continue;
            // A controller with no address is passed over. One still at the empty address can't
            // match either, because that address was taken out of this device's list.
            const auto address = controller->IP();
            if (address && mine.contains(*address))
                return failure(QStringLiteral("IP Address is duplicate of system: ") + controller->DisplayString() +
                                   QStringLiteral(". Please change the IP address."),
                               members);
        }
    }
    return nullptr;
}

// Checks the form first and uniqueness second, so the comparison below sees only values that
// IsValidMacAddress accepted.
ValidationResultPtr macAddressRules(Run& run)
{
    Device& d = run.device;
    const QStringList members{Device::MACAddressProperty};
    const auto mac = d.MACAddress();
    if (!Device::IsValidMacAddress(mac, false))
        return failure(Strings::ttNoMacAddress(), members);
    // An empty address and the word "virtual", in whatever letter case, stand for no real hardware
    // address, so several devices may have them.
    if (isEmptyText(mac) || mac->compare(QLatin1String("virtual"), Qt::CaseInsensitive) == 0)
        return nullptr;
    // Walks the raw list and leaves out this object by identity, not by ID as otherDevices does;
    // hence the null test here. Another object with the same ID is still compared.
    for (const auto& other : systemDevices(d)) {
        if (other && !isThis(other, d) && other->MACAddress() == mac)
            return failure(QStringLiteral("MAC address is a duplicate of device: ") + other->DisplayString() +
                               QStringLiteral(".  MAC address must be unique."),
                           members);
    }
    return nullptr;
}

// frameRules must stay first among these so that a missing number is reported before the finer
// checks. The rest of the order decides which problem the user sees first.
const std::vector<Rule>& commonRules()
{
    static const std::vector<Rule> rules{&frameRules, &roomNumberRules, &bundleRules, &micNumberRules, &duplicateAddressRules, &macAddressRules};
    return rules;
}

ValidationResultPtr runRules(Device& device)
{
    // Both flags start out false for each device, so nothing carries over from an earlier
    // validation.
    Run run{device};
    // The type's rules come first because they raise the flags that the common rules read. Both
    // vectors are static, so the pointers stay valid through the loop.
    for (const auto* rules : {&rulesOfType(device.Type()), &commonRules()}) {
        for (const Rule& rule : *rules) {
            // The first failure ends the run, so a user who fixes one problem may meet the next
            // one on the following validation.
            if (auto result = rule(run))
                return result;
        }
    }
    return nullptr;
}

} // namespace

// Null means that the device passed. Broken rules come back as a result, whereas a fault inside a
// rule is thrown as Error, so callers have to be ready for both.
ValidationResultPtr DeviceValidation::Validate(Device& device)
{
    // The root refused the type for its sound card: nothing else matters until that is mended.
    if (const auto& refusal = device.AdmissionFailure())
        return failure(*refusal);
    // Only exceptions derived from std::exception are converted. The refusal check above lies
    // outside this block, so whatever it throws would reach the caller unchanged.
    try {
        return runRules(device);
    } catch (const std::exception& fault) {
        // The operator sees what went wrong; the log keeps where and on which device.
        Logging::Logger::Error(fault, "Validating device {DeviceID} ({DeviceType}) failed", device.ID(), device.DeviceTypeName());
        // Thrown on and not returned as a failure, because a rule that broke off says nothing
        // about whether the device is valid. The original text is read as UTF-8.
        throw Error(QStringLiteral("Validation Error: ") + QString::fromUtf8(fault.what()));
    }
}

// Defined here beside the rules, so the rest of Device needs to know nothing about them.
ValidationResultPtr Device::ValidateDevice() { return DeviceValidation::Validate(*this); }

} // namespace ConfigurationObjects::Devices
