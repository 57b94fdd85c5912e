/*
 * Builds found-device records, writes them as the XML a controller would answer with, and runs
 * them through a real poll, so that tests exercise parsing and matching together. A test
 * configures its devices first and then calls poll(), which queues the answer, refreshes the
 * lookup from the configuration and waits for the merge. Results are read back with listed(), as
 * short texts. The new-device list and its lookup are static, so they outlive a fixture and are
 * shared by every page and poll in the process.
 */
#pragma once
// What the discovery tests share: an online context on the test controller over a Dante system,
// found-device records and their wire form, configured devices, and the process-wide list of new
// devices emptied before and after every test.

#include "config/devices/Device.h"
#include "config/devices/endpoints/DanteModule.h"
#include "config/root/Morv.h"
#include "support/OnlineFixture.h"
#include "ui/monitor/devices/DeviceDiscovery.h"
#include "ui/monitor/devices/DeviceMatching.h"

#include <QMetaEnum>
#include <QStringList>

#include <functional>
#include <memory>

namespace DiscoveryTests {

using ConfigurationObjects::Devices::DanteModule;
using ConfigurationObjects::Devices::Device;
using DomainServices::DiscoveredDevice;
using Types::DeviceTypes;
using Views::ActivityMonitor::DeviceDiscovery;
using Views::ActivityMonitor::DeviceMatching;

// Null means no value, while "" gives a value that is an empty string; the wire form below keeps
// the two apart.
inline std::optional<QString> text(const char* value) { return value ? std::optional<QString>(QString::fromUtf8(value)) : std::nullopt; }

/// A found device: its type, first MAC and first address (none: the list is missing), online.
inline DiscoveredDevice found(DeviceTypes type, const char* mac, const char* ip, std::function<void(DiscoveredDevice&)> more = {})
{
    DiscoveredDevice record;
    record.Type = type;
    record.IsOnline = true;
    // A null pointer leaves the member without a value, which is not the same as an empty list.
    if (mac)
        record.Macs = QList<QString>{QString::fromUtf8(mac)};
    if (ip)
        record.IpAddresses = QList<QString>{QString::fromUtf8(ip)};
    // Runs last, so it can override what was set above. It may append to IpAddresses only if `ip`
    // was given, since otherwise there is no list to append to.
    if (more)
        more(record);
    return record;
}

inline DomainServices::DanteModule danteModule(const char* name, QList<QString> transmitters = {}, QList<QString> receivers = {})
{
    DomainServices::DanteModule module;
    module.Name = text(name);
    // An empty argument leaves the list missing, so its element is not written at all.
    if (!transmitters.isEmpty())
        module.Transmitters = transmitters;
    if (!receivers.isEmpty())
        module.Receivers = receivers;
    return module;
}

/// The records as the controller's GetOnlineDevices result content.
inline QByteArray wire(const QList<DiscoveredDevice>& records)
{
    // Names may contain markup: "<b>" travels as "&lt;b&gt;" and does not break the XML.
    const auto escaped = [](const QString& value) { return value.toHtmlEscaped().toUtf8(); };
    // No value gives no element; an empty string gives an opening and a closing tag with nothing
    // between them.
    const auto element = [&](const char* name, const std::optional<QString>& value) -> QByteArray {
        return value ? "<a:" + QByteArray(name) + ">" + escaped(*value) + "</a:" + name + ">" : QByteArray();
    };
    // A list that is present but empty still gets its enclosing element; only a missing one is
    // left out.
    const auto strings = [&](const char* name, const std::optional<QList<QString>>& values) -> QByteArray {
        if (!values)
            return {};
        QByteArray xml = "<a:" + QByteArray(name) + ">";
        for (const QString& value : *values)
            xml += "<b:string>" + escaped(value) + "</b:string>";
        return xml + "</a:" + name + ">";
    };
    const auto number = [](const std::optional<qint32>& value) { return value ? std::optional<QString>(QString::number(*value)) : std::nullopt; };
    QByteArray xml;
    // Members are written in alphabetical order, from DanteModules to Version; a new one belongs
    // at its place in that order.
    for (const DiscoveredDevice& record : records) {
        xml += "<a:DiscoveredDevice>";
        if (record.DanteModules) {
            xml += "<a:DanteModules>";
            for (const auto& module : *record.DanteModules)
                xml += "<a:DanteModule>" + element("Name", module.Name) + strings("Receivers", module.Receivers)
                       + strings("Transmitters", module.Transmitters) + "</a:DanteModule>";
            xml += "</a:DanteModules>";
        }
        xml += element("Description", record.Description) + element("DeviceName", record.DeviceName)
               + element("FrameNumber", number(record.FrameNumber)) + element("GroupNumber", number(record.GroupNumber))
               + element("ID", QString::number(record.ID)) + strings("IpAddresses", record.IpAddresses);
        if (record.IsHorizontal)
            xml += element("IsHorizontal", QString::fromLatin1(*record.IsHorizontal ? "true" : "false"));
        // The type travels as the name of its enum value and not as a number.
        xml += element("IsOnline", QString::fromLatin1(record.IsOnline ? "true" : "false")) + element("Location", record.Location)
               + strings("Macs", record.Macs) + element("MicNumber", number(record.MicNumber)) + element("Model", record.Model)
               + element("Type", QString::fromLatin1(QMetaEnum::fromType<DeviceTypes>().valueToKey(int(record.Type))))
               + element("Version", record.Version) + "</a:DiscoveredDevice>";
    }
    return xml;
}

/// An entry or a device as the tests name it: its type, then its MAC or "@" and its address.
inline QString shown(ConfigurationObjects::Devices::Interfaces::IDevice& device)
{
    const QString type = QString::fromLatin1(QMetaEnum::fromType<DeviceTypes>().valueToKey(int(device.Type().value_or(DeviceTypes::Unknown))));
    const auto mac = device.MACAddress();
    return type + u' ' + (mac && !mac->isEmpty() ? *mac : u'@' + device.IP());
}

// Holds one signed-on context, its root configuration and the discovery object that works on that
// root.
class DiscoveryFixture : public TestSupport::OnlineFixture {
protected:
    DiscoveryFixture()
    {
        // Entries may be left from code that ran before this fixture, so the list is emptied here
        // as well as at the end.
        forgetAll();
        auto made = online();
        // Taken before ownership moves into `context`, whose interface type hides the concrete
        // class; it stays valid as long as that context lives.
        connected = made.get();
        context = std::shared_ptr<Repositories::IMorvContext>(std::move(made));
        root = connected->ConfigSystem();
        // Has to come before devices are configured: in a system without Dante a device such as
        // the bridge keeps no modules.
        root->SetSoundcardType(Types::SoundcardTypes::DanteSoundcard16Channel);
        discovery->SetConfiguration(root);
    }
    ~DiscoveryFixture() override { forgetAll(); }

    static void forgetAll()
    {
        // The list and its lookup describe the same entries, so they are emptied together.
        DeviceDiscovery::NewDeviceList().Clear();
        DeviceDiscovery::NewDeviceLookup().clear();
    }
    /// A configured device of `type` with `mac` (stored as given) and `ip`.
    std::shared_ptr<Device> configure(DeviceTypes type, const char* mac, const char* ip)
    {
        auto device = std::make_shared<Device>(root.get(), type);
        device->SetMACAddress(text(mac));
        // A null `ip` leaves the address as the new device has it, whereas a null `mac` is stored
        // as no MAC.
        if (ip)
            device->SetIP(QString::fromUtf8(ip));
        root->AddDevice(device);
        return device;
    }
    /// One refresh and its poll, answered with `records`.
    void poll(const QList<DiscoveredDevice>& records)
    {
        // The answer is queued and the lookup refilled before the poll starts, so the records are
        // compared with the devices configured at this moment.
        controller.queueSoapResults(QStringLiteral("GetOnlineDevices"), {wire(records)});
        discovery->FillDeviceLookup(*root);
        TestSupport::awaitTask(DeviceDiscovery::PollAsync(discovery, context));
    }
    // Keeps the order of the list; comparing with a fixed QStringList therefore checks the order
    // too.
    static QStringList listed()
    {
        QStringList entries;
        for (const auto& entry : DeviceDiscovery::NewDeviceList())
            entries << shown(*entry);
        return entries;
    }

    std::shared_ptr<Repositories::IMorvContext> context;
    // Does not own the context.
    Repositories::ConnectedMorvContext* connected = nullptr;
    std::shared_ptr<ConfigurationObjects::Morv> root;
    std::shared_ptr<DeviceDiscovery> discovery = std::make_shared<DeviceDiscovery>();
};

} // namespace DiscoveryTests
