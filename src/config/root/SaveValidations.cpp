/*
 * Checks the configuration tree around a save and answers findings that report, block or ask; an
 * empty answer means that a check has nothing to say. Two tables list the checks that come before
 * and after the role check, and callers walk them through the spans. The checks of actions and
 * devices exist twice, as a plain loop and as a coroutine that yields between objects, and both
 * build their text with the same helpers. Some checks stop at the first faulty object and others
 * collect everything into one finding. The search for a free soundcard address is no check: it
 * walks the controller's subnet.
 */
#include "config/root/SaveValidations.h"

#include "config/actions/MorvAction.h"
#include "config/actions/ObjectValidation.h"
#include "config/actions/RemoteZoneGroup.h"
#include "config/controllers/IBridgeDeviceOwner.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/controllers/IRtpTransmitterOwner.h"
#include "config/controllers/RemoteM710Controller.h"
#include "config/controllers/RemoteMorvController.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/ISipExtension.h"
#include "config/devices/interfaces/ISipExtensionOwner.h"
#include "config/interfaces/IMicPassword.h"
#include "config/interfaces/IZoneGroup.h"
#include "config/root/Morv.h"
#include "config/stations/IMicM33Template.h"
#include "config/stations/MicM33Button.h"
#include "config/stations/MicM33ScrollBox.h"
#include "config/stations/MicM33ScrollItem.h"
#include "config/telephone/ISipConfiguration.h"
#include "config/telephone/ITelephoneTemplate.h"
#include "config/telephone/sip/ITrunkConfiguration.h"
#include "config/tools/ipv4/IPAddressExtensions.h"
#include "core/annotations/AnnotationValidator.h"
#include "logging/LocatedException.h"

#include <QSet>

#include <bit>

namespace ConfigurationObjects {

using Devices::Interfaces::IDevice;
using Finding = SaveValidations::Finding;
using Findings = SaveValidations::Findings;
using GUI::DataAnnotations::AnnotationValidator;
using GUI::DataAnnotations::ValidationResultPtr;
using Tools::IPv4Address;
using Types::DeviceTypes;

namespace {

const QString NewLine = QStringLiteral("\n");

// The three effects a finding can have. The texts given to ask end in the question whether to
// continue.
Finding report(QString text) { return {Finding::Effect::Report, std::move(text)}; }
Finding block(QString text) { return {Finding::Effect::Block, std::move(text)}; }
Finding ask(QString text) { return {Finding::Effect::Ask, std::move(text)}; }

/// The annotation failures of an object that carries annotations; none for one that does not.
template <class T>
QList<ValidationResultPtr> failuresOf(T* object)
{
    // The cast goes across from an interface to the QObject behind it, so callers can pass
    // whatever pointer they hold. A null pointer casts to null and gives no failures.
    auto* qobject = dynamic_cast<QObject*>(object);
    return qobject ? AnnotationValidator::Validate(*qobject) : QList<ValidationResultPtr>();
}

template <class T>
QString displayOf(T* object)
{
    // Also answers an empty string for a null pointer, so an action without a parent can still be
    // named in a message.
    auto* base = dynamic_cast<GUI::IQivViewModelBase*>(object);
    return base ? base->DisplayString() : QString();
}

QString messagesOf(const QList<ValidationResultPtr>& failures)
{
    QStringList messages;
    for (const ValidationResultPtr& failure : failures)
        messages.append(failure->ErrorMessage());
    return messages.join(NewLine);
}

bool isBlank(const QString& text) { return text.trimmed().isEmpty(); }

// ---- network audio ----

bool hasRtpTransmitters(Controllers::ILocalMorvController& local)
{
    // A local controller that does not implement the owner interface counts as one without
    // transmitters.
    auto* owner = dynamic_cast<Controllers::IRtpTransmitterOwner*>(&local);
    return owner && !owner->RtpTransmitters().isEmpty();
}

/// Whether a controller of kind C uses an RTP transport and some remote zone group addresses it.
template <class C>
bool rtpControllerIsAddressed(Morv& root)
{
    // One and the same controller has to meet all the conditions: it is of kind C, its bridge
    // transport is multicast or unicast RTP, and a remote zone group points at it. The first such
    // controller settles the answer.
    for (const auto& controller : root.ControllerList().items()) {
        auto* typed = dynamic_cast<C*>(controller.get());
        auto* bridge = dynamic_cast<Controllers::IBridgeDeviceOwner*>(controller.get());
        if (!typed || !bridge)
            continue;
        const auto transport = bridge->AudioTransport();
        if (transport != Types::AudioTransportType::RTP && transport != Types::AudioTransportType::UnicastRtp)
            continue;
        // The remote system is compared by identity, through the view-model base. A controller
        // without that base gives null here and can match no group, which the test of object below
        // ensures.
        const auto* object = dynamic_cast<GUI::QivViewModelBase*>(controller.get());
        for (const auto& group : root.ZoneGroups().items()) {
            for (const auto& remote : group->RemoteZoneGroups().items()) {
                if (remote && object && remote->RemoteSystem().get() == object)
                    return true;
            }
        }
    }
    return false;
}

// ---- addresses ----

/// The device types the address check leaves alone: their addresses are not on the controller's
/// subnet by design.
constexpr std::array UnexaminedTypes{DeviceTypes::QivIPSpeaker, DeviceTypes::NetSpeaker,  DeviceTypes::ExtBrantisSource,
                                     DeviceTypes::ExtBrantisZone, DeviceTypes::ExtM920,   DeviceTypes::CobraNetGroup,
                                     DeviceTypes::SignGroup,      DeviceTypes::IPEndpointGroup};

bool isExamined(const std::optional<DeviceTypes>& type)
{
    // A device without a type is examined like the others; only the listed types are exempt.
    return !type || std::find(UnexaminedTypes.begin(), UnexaminedTypes.end(), *type) == UnexaminedTypes.end();
}

QStringList addressesOf(IDevice& device)
{
    const auto type = device.Type();
    if (type == DeviceTypes::AudioBridgeCobranet || type == DeviceTypes::AudioBridgeCobranetDante)
        return {device.LocalCobraNetIP().value_or(QStringLiteral("0.0.0.0")),
                device.BackupLocalCobraNetIP().value_or(QStringLiteral("0.0.0.0"))};
    return device.AllIpAddresses();
}

std::optional<std::array<quint8, 4>> bytesUnlessBlank(const std::optional<QString>& text)
{
    // A setting that is missing or blank gives no bytes, and ValidateIpRange then leaves out its
    // comparison instead of complaining about it.
    if (IsBlank(text))
        return std::nullopt;
    return IPv4Address::Parse(*text).GetAddressBytes();
}

// An empty type equals neither value, so a device without a type is no soundcard.
bool isSoundcard(const std::optional<DeviceTypes>& type) { return type == DeviceTypes::PCI_1 || type == DeviceTypes::USB_1; }

// ---- station templates ----

/// Why a button of a button/LCD template is faulty; none for a sound one.
std::optional<QString> buttonProblem(MicTemplates::StationM33::MicM33Button& button)
{
    // Each text starts with ">." because ValidateStationTemplates puts it right after "<" and the
    // template's name. Only the first problem found is answered.
    const auto box = button.ScrollBox();
    if (!button.ButtonAction() && !box && !button.IsLogout() && !button.EntryCode())
        return QStringLiteral(">. Must provide an action, scrollbox, entry code or logout.");
    // From here on the rules are those of the scroll box. They hold even when the button also has
    // an action, an entry code or a logout.
    if (!box)
        return std::nullopt;
    if (!box->Width())
        return QStringLiteral(">. All Scroll Boxes must define a width.");
    if (box->Title().value_or(QString()).isEmpty())
        return QStringLiteral(">. All Scroll Boxes must define a title.");
    const auto& items = box->ScrollItems().items();
    if (items.isEmpty())
        return QStringLiteral(">. All Scroll Boxes must have at least one action defined.");
    for (const auto& item : items) {
        // A null item is passed over here, although it does count as an item in the test for an
        // empty box above.
        if (item && !item->EntryCode() && !item->ItemAction())
            return QStringLiteral(">. All Scroll Items must define either an entry code or an action.");
    }
    return std::nullopt;
}

// A row that gives a third entry can also be run in turns; the other rows have the plain function
// only. BeforeRoleCheck hands the rows out in this order.
constexpr SaveValidations::Row BeforeRoleRows[] = {
    {"RtpSetup", &SaveValidations::ValidateRtpSetup},   {"TelData", &SaveValidations::ValidateTelData},
    {"MicPasswords", &SaveValidations::ValidateMicPasswords}, {"IpRange", &SaveValidations::ValidateIpRange},
    {"Actions", &SaveValidations::ValidateActions, &SaveValidations::ValidateActionsInTurnsAsync},
    {"Devices", &SaveValidations::ValidateDevices, &SaveValidations::ValidateDevicesInTurnsAsync},
};
constexpr SaveValidations::Row AfterRoleRows[] = {
    {"SoundcardAddresses", &SaveValidations::ValidateSoundcardAddresses},
    {"StationTemplates", &SaveValidations::ValidateStationTemplates},
};

} // namespace

// Both spans point at constant arrays with static storage, so a caller may keep them for as long
// as it likes.
std::span<const SaveValidations::Row> SaveValidations::BeforeRoleCheck() { return BeforeRoleRows; }
std::span<const SaveValidations::Row> SaveValidations::AfterRoleCheck() { return AfterRoleRows; }

// Looks for users of RTP audio on a site whose local controller has no transmitter. It can answer
// up to three reports, one for endpoint groups and one for each kind of remote controller.
Findings SaveValidations::ValidateRtpSetup(Morv& root)
{
    const auto local = root.LocalSystem();
    if (!local)
        return {};
    Findings found;
    const bool transmitters = hasRtpTransmitters(*local);
    bool endpointGroup = false;
    // A disabled endpoint group does not count, as it needs no audio.
    for (const auto& device : root.DeviceList().items())
        endpointGroup = endpointGroup || (device->Type() == DeviceTypes::IPEndpointGroup && !device->Disabled());
    if (endpointGroup && !transmitters)
        found.append(report(QStringLiteral("IP Endpoint Group is defined, but no QIVNet+ Transmitters are defined. QIVNet+ Audio will "
                                           "not be available to these devices.")));
    // With a transmitter present the test ends at its first operand, and the walk over controllers
    // and zone groups is saved.
    if (!transmitters && rtpControllerIsAddressed<Controllers::RemoteMorvController>(root))
        found.append(report(QStringLiteral("There is at least one Remote MORV Controller defined for QIVNet+ Audio Transport, but no "
                                           "QIVNet+ Transmitters are defined.  QIVNet+ Audio will not be available to these controllers.")));
    if (!transmitters && rtpControllerIsAddressed<Controllers::RemoteM710Controller>(root))
        found.append(report(QStringLiteral("There is at least one Remote M710 Controller defined for QIVNet+ Audio Transport, but no "
                                           "QIVNet+ Transmitters are defined.  QIVNet+ Audio will not be available to these controllers.")));
    return found;
}

// Blocks at the first object with failures, in the order telephone templates, SIP extensions, SIP
// settings, trunk settings. The finding lists all failures of that one object, so a faulty object
// further on shows up only once the earlier one is mended.
Findings SaveValidations::ValidateTelData(Morv& root)
{
    // Makes one line per failure, with the members it concerns joined by commas: a failure of
    // members A and B reads "A,B: message".
    const auto invalid = [](const QString& head, const QList<ValidationResultPtr>& failures) {
        QStringList lines;
        for (const ValidationResultPtr& failure : failures)
            lines.append(failure->MemberNames().join(u',') + QStringLiteral(": ") + failure->ErrorMessage());
        return Findings{block(head + NewLine + NewLine + lines.join(NewLine) + NewLine + NewLine +
                              QStringLiteral("Please fix these errors before saving."))};
    };
    for (const auto& telephoneTemplate : root.TelephoneTemplates().items()) {
        if (const auto failures = failuresOf(telephoneTemplate.get()); !failures.isEmpty())
            return invalid(QStringLiteral("Error(s) in Telephone Template (") + displayOf(telephoneTemplate.get()) + u')', failures);
    }
    // Disabled devices too: their extensions still register.
    for (const auto& device : root.DeviceList().items()) {
        auto* owner = dynamic_cast<Devices::Interfaces::ISipExtensionOwner*>(device.get());
        if (!owner)
            continue;
        for (const auto& extension : owner->SIPExtensions()) {
            if (const auto failures = failuresOf(extension.get()); !failures.isEmpty())
                return invalid(QStringLiteral("Error(s) in SIP Extension (") + displayOf(extension.get()) + u')', failures);
        }
    }
    // The SIP settings are the telephone interface's: without one they are neither used nor set
    // (their local address is empty), and must not stop the save.
    const auto sip = root.SipConfiguration();
    if (!sip || !sip->LocalTelDevice())
        return {};
    if (const auto failures = failuresOf(sip.get()); !failures.isEmpty())
        return invalid(QStringLiteral("Error(s) in SIP Configuration"), failures);
    // Trunk settings are examined only in the mode that uses them, so unfinished trunk data does
    // not stop a save in another mode.
    if (sip->SipConfigurationMode() == Types::SipConfigurationModes::ExternalViaTrunking) {
        if (const auto failures = failuresOf(sip->TrunkConfiguration()); !failures.isEmpty())
            return invalid(QStringLiteral("Error(s) in SIP Trunk Configuration"), failures);
    }
    return {};
}

Findings SaveValidations::ValidateMicPasswords(Morv& root)
{
    // Unlike the telephone check, this one goes through every login and blocks once with all the
    // failures together.
    QStringList entries;
    const auto logins = root.MicPasswordList().items(); // a snapshot: validation may read the list
    for (const auto& login : logins) {
        if (const auto failures = failuresOf(login.get()); !failures.isEmpty())
            entries.append(login->DisplayString() + u':' + NewLine + u' ' + messagesOf(failures));
    }
    if (entries.isEmpty())
        return {};
    return {block(QStringLiteral("The following mic password errors were detected: ") + NewLine + entries.join(NewLine) + NewLine +
                  QStringLiteral(" Please fix these errors before proceeding."))};
}

// Tells whether two IPv4 addresses lie in the same subnet under the mask. The spans must hold at
// least four bytes, or it throws; bytes after the fourth are ignored.
bool SaveValidations::RangesMatch(std::span<const quint8> a, std::span<const quint8> b, std::span<const quint8> mask)
{
    if (a.size() < 4 || b.size() < 4 || mask.size() < 4)
        throw Logging::LocatedException(QStringLiteral("An IPv4 address has four bytes"));
    for (std::size_t i = 0; i < 4; ++i) {
        // The host part of each byte set to ones, so that only the network part is compared.
        if ((a[i] | quint8(~mask[i])) != (b[i] | quint8(~mask[i])))
            return false;
    }
    return true;
}

// Compares the DHCP range, the gateway and the device addresses with the controller's own subnet.
// Addresses outside it are gathered into one question, whereas a device address that cannot be
// parsed blocks at once.
Findings SaveValidations::ValidateIpRange(Morv& root)
{
    const auto local = root.LocalSystem();
    if (!local)
        return {};
    const std::optional<QString> netmask = local->Netmask();
    const std::optional<QString> address = local->IP();
    // Without a netmask and an own address there is no subnet to compare with, so the device
    // addresses go unexamined too.
    if (IsBlank(netmask) || IsBlank(address))
        return {};
    const auto mask = IPv4Address::Parse(*netmask).GetAddressBytes();
    const auto system = IPv4Address::Parse(*address).GetAddressBytes();
    const auto high = bytesUnlessBlank(local->DhcpHighRange());
    const auto low = bytesUnlessBlank(local->DhcpLowRange());
    const auto gateway = bytesUnlessBlank(local->Gateway());

    QStringList lines;
    if (low && !RangesMatch(system, *low, mask))
        lines.append(QStringLiteral("DHCP Low Range and System IP not in the same subnet."));
    if (high && !RangesMatch(system, *high, mask))
        lines.append(QStringLiteral("DHCP High Range and System IP not in the same subnet."));
    if (gateway && !RangesMatch(system, *gateway, mask) && *gateway != std::array<quint8, 4>{})
        lines.append(QStringLiteral("Gateway and System IP not in the same subnet."));

    for (const auto& device : root.DeviceList().items()) {
        if (!isExamined(device->Type()))
            continue;
        // Read ahead of the try block, because the handler needs the name to say which device
        // failed.
        const QString name = device->DisplayString();
        QStringList addresses;
        try {
            addresses = addressesOf(*device);
        } catch (const std::exception& failure) {
            // Wraps whatever the address getters throw so that the device is named. This leaves
            // the whole check, and the lines gathered so far are dropped.
            throw DeviceReadError(QStringLiteral("Error parsing Device (") + name + u')', failure.what());
        }
        for (const QString& text : addresses) {
            if (isBlank(text) || text == QLatin1String("0.0.0.0"))
                continue;
            // Text that is no address cannot be compared, so the answer is a block for this device
            // alone, without the lines collected before it.
            const auto parsed = IPv4Address::TryParse(text);
            if (!parsed)
                return {block(QStringLiteral("Error parsing Device (") + name + QStringLiteral(") IP: ") + text)};
            if (RangesMatch(parsed->GetAddressBytes(), system, mask))
                continue;
            lines.append(QStringLiteral("Device (") + name + QStringLiteral(") IP: ") + text + QStringLiteral(" is not in the system IP range."));
            // Devices of this type get a second line with the way back into the subnet, once for
            // each address that is outside.
            if (device->Type() == DeviceTypes::WEMBO)
                lines.append(QStringLiteral("Device (") + name + QStringLiteral("): In order to return it to the WQR subnet, you must use Halvora Software."));
        }
    }
    if (lines.isEmpty())
        return {};
    const QString twoLines = NewLine + NewLine;
    return {ask(QStringLiteral("The following IP errors are present in the system: ") + twoLines + u' ' + lines.join(twoLines) + u' ' +
                twoLines + QStringLiteral(" Continue?"))};
}

namespace {

/// The device types the site has, as numbers; -1 stands for a device without a type.
QSet<int> configuredTypes(Morv& root)
{
    // Gathered once per run, so that actionEntry can look a type up instead of walking the devices
    // for each action. Disabled devices count as well.
    QSet<int> configured;
    for (const auto& device : root.DeviceList().items()) {
        const auto type = device->Type();
        configured.insert(type ? int(*type) : -1);
    }
    return configured;
}

// Gives the text for one action, or none when the action is valid or cannot run. An action without
// an input type is tied to no kind of device and is always validated.
std::optional<QString> actionEntry(MorvAction& action, const QSet<int>& configured)
{
    if (const auto type = action.InputType(); type && !configured.contains(int(*type)))
        return std::nullopt; // no device of its type: the action cannot run
    const auto failures = failuresOf(&action);
    if (failures.isEmpty())
        return std::nullopt;
    return displayOf(action.Parent()) + QStringLiteral(": <") + action.DisplayString() + u'>' + NewLine + u' ' + messagesOf(failures);
}

Findings actionFindings(const QStringList& entries)
{
    if (entries.isEmpty())
        return {};
    return {ask(QStringLiteral("The following action errors were detected: ") + NewLine + entries.join(NewLine) + NewLine +
                QStringLiteral(" Continue?"))};
}

std::optional<QString> deviceEntry(Devices::Interfaces::IDevice& device)
{
    // Faults of a disabled device raise no question here. Its SIP extensions are still examined by
    // ValidateTelData.
    if (device.Disabled())
        return std::nullopt;
    const auto failures = failuresOf(&device);
    if (failures.isEmpty())
        return std::nullopt;
    return u'<' + device.DisplayString() + u'>' + NewLine + u' ' + messagesOf(failures);
}

Findings deviceFindings(const QStringList& entries)
{
    if (entries.isEmpty())
        return {};
    return {ask(QStringLiteral("The following device errors were detected: ") + NewLine + entries.join(NewLine) + QStringLiteral(" Continue?"))};
}

} // namespace

Findings SaveValidations::ValidateActions(Morv& root)
{
    const QSet<int> configured = configuredTypes(root);
    QStringList entries;
    for (const auto& action : root.ActionList().items()) {
        if (auto entry = actionEntry(*action, configured))
            entries.append(std::move(*entry));
    }
    return actionFindings(entries);
}

// Holds the root by shared pointer, so the tree outlives each suspension. The budget is a
// reference and must stay alive until the task has ended.
QCoro::Task<Findings> SaveValidations::ValidateActionsInTurnsAsync(std::shared_ptr<Morv> root, GUI::TurnBudget& budget)
{
    // Taken once before the first suspension; a change to the devices between two turns would not
    // show in it.
    const QSet<int> configured = configuredTypes(*root);
    QStringList entries;
    // A copy of the list: it keeps the iterators valid and the actions alive while the coroutine
    // is suspended, whatever happens to the root's own list.
    const auto actions = root->ActionList().items();
    for (const auto& action : actions) {
        if (auto entry = actionEntry(*action, configured))
            entries.append(std::move(*entry));
        // Asked after each action rather than before it, so every turn gets at least one action
        // done.
        if (budget.Spent())
            co_await budget.NextTurn();
    }
    co_return actionFindings(entries);
}

Findings SaveValidations::ValidateDevices(Morv& root)
{
    QStringList entries;
    for (const auto& device : root.DeviceList().items()) {
        if (auto entry = deviceEntry(*device))
            entries.append(std::move(*entry));
    }
    return deviceFindings(entries);
}

// The counterpart of ValidateActionsInTurnsAsync for devices, with the same demands on the root
// and the budget.
QCoro::Task<Findings> SaveValidations::ValidateDevicesInTurnsAsync(std::shared_ptr<Morv> root, GUI::TurnBudget& budget)
{
    QStringList entries;
    // Copied for the same reason as the actions: the loop goes on over it after a suspension.
    const auto devices = root->DeviceList().items();
    for (const auto& device : devices) {
        if (auto entry = deviceEntry(*device))
            entries.append(std::move(*entry));
        if (budget.Spent())
            co_await budget.NextTurn();
    }
    // The question is put together only after the last device, so a caller gets one finding
    // however many turns it took.
    co_return deviceFindings(entries);
}

Findings SaveValidations::ValidateSoundcardAddresses(Morv& root)
{
    const auto local = root.LocalSystem();
    if (!local)
        return {};
    Findings found;
    // Walks the local controller's own devices, not the root's list, and passes over null entries.
    for (const auto& device : local->DeviceList()) {
        if (device && isSoundcard(device->Type()) && device->IP() == QLatin1String("0.0.0.0"))
            found.append(report(QStringLiteral("%1 has an improperly defined IP address.  Please define an IP address for %1").arg(device->DisplayString())));
    }
    return found;
}

// Blocks at the first faulty button, so one run names one template and one problem.
Findings SaveValidations::ValidateStationTemplates(Morv& root)
{
    for (const auto& stationTemplate : root.MicTemplatesM33().items()) {
        for (const auto& button : stationTemplate->ButtonList().items()) {
            if (!button)
                continue;
            if (const auto problem = buttonProblem(*button))
                return {block(QStringLiteral("Invalid item in mic template <") + stationTemplate->DisplayString() + *problem)};
        }
    }
    return {};
}

// Finds an address in the controller's subnet that no listed device or remote controller holds.
// The walk starts just above the controller's own address and wraps around at the end; none is
// answered when everything is taken.
std::optional<IPv4Address> SaveValidations::FreeSoundcardAddress(Morv& root, const IPv4Address& controller, const IPv4Address& mask)
{
    const quint32 maskValue = mask.toIPv4Address();
    // Ones from the top, then zeros: anything else names no subnet one could walk.
    if (maskValue != 0 && std::countl_one(maskValue) + std::countr_zero(maskValue) != 32)
        throw Logging::LocatedException(QStringLiteral("The netmask %1 is not contiguous").arg(mask.ToString()));
    const quint32 network = controller.toIPv4Address() & maskValue;
    const quint32 broadcast = network | ~maskValue;

    // Addresses are compared as text, which is why the typed ones of the controllers and each
    // candidate go through ToString.
    QSet<QString> taken;
    for (const auto& device : root.DeviceList().items()) {
        for (const QString& text : device->IPAddresses())
            taken.insert(text);
    }
    for (const auto& other : root.ControllerList().items()) {
        // The local controller is left out because the walk below never offers the address it was
        // given as the controller's.
        if (!other || dynamic_cast<Controllers::ILocalMorvController*>(other.get()))
            continue;
        auto* addressed = dynamic_cast<Interfaces::IIPv4Device*>(other.get());
        if (!addressed)
            continue;
        for (const IPv4Address& address : addressed->AllTypedIpAddresses())
            taken.insert(address.ToString());
    }

    // The host addresses after the controller's own, then those before it.
    const quint64 hosts = quint64(broadcast) - network; // network and broadcast excluded below
    const quint32 own = controller.toIPv4Address();
    // With 24 mask bits hosts is 255. From an own offset of 250, steps 1 to 4 give 251 to 254,
    // steps 5 and 6 hit broadcast and network, step 7 gives 1, and step 255 ends at 249. The sums
    // are 64 bits wide because an empty mask makes hosts + 1 equal to 2^32.
    for (quint64 step = 1; step < hosts + 1; ++step) {
        const quint32 candidate = network + quint32((quint64(own - network) + step) % (hosts + 1));
        if (candidate == network || candidate == broadcast || candidate == own)
            continue;
        const IPv4Address address(candidate);
        if (!taken.contains(address.ToString()))
            return address;
    }
    // Also the answer for masks of 31 and 32 bits, whose subnets have no address besides network
    // and broadcast.
    return std::nullopt;
}

} // namespace ConfigurationObjects
