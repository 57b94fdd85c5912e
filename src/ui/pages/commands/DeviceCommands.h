#pragma once
// Every command the pages and forms send to the controller's device-configuration service, built
// in one place. Names are case-sensitive and the families differ in case (`DeviceID` for the
// CobraNet meters, `DeviceId` for the Dante monitor routes), so each command is a table of rows:
// attribute or child, its exact name, where its value comes from and when it is written. One
// writer walks every table; a required value that is missing throws a DeviceCommandError naming
// the command and the member, and nothing is built.
//
// Integers are written as invariant decimal text. Values are read when a command is built: a
// monitor station without an ID takes one at its first read, and keeps it for later commands.
//
//   pugi::xml_document register = DeviceCommands::RegisterMeter(DeviceCommands::Meter(zone, "AmpOut", station));
//   context.SendToDeviceConfigServiceAsync(DomainServices::XElement(register), true);

#include "config/Forward.h"
#include "model/records/Ambient.h"
#include "model/records/Device.h"
#include "model/records/EQ.h"
#include "model/records/MonitorTest.h"
#include "model/records/MonitorTestRun.h"
#include "model/records/SoundMaskEQ.h"

#include <QList>
#include <QPair>
#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>

#include <pugixml.hpp>

namespace Views::Commands {

/// A command that cannot be built: "RegisterMeter: `IP` is missing".
class DeviceCommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DeviceCommands {
public:
    using AudioZonePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IAudioZone>;
    using DevicePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>;

    /// What the meter and monitor-route commands carry.
    struct MeterValues {
        std::optional<QString> DeviceID;
        std::optional<QString> IP;
        std::optional<QString> ZoneID;
        std::optional<QString> PointType;
        std::optional<QString> MonitorBundle;
        std::optional<QString> StationIP;
        std::optional<QString> StationID;
        bool HasStation = false;
        /// The form is being left: the release carries the zone's device IP as `MonitorIP`.
        bool Leaving = false;
    };
    /// The values for `zone` and `point`, listened to at `station` (may be null).
    static MeterValues Meter(ConfigurationObjects::Devices::Interfaces::IAudioZone& zone, const std::optional<QString>& point,
                             const DevicePtr& station, bool leaving = false);

    static pugi::xml_document RegisterMeter(const MeterValues& values);
    static pugi::xml_document UnRegisterMeter(const MeterValues& values);
    static pugi::xml_document StartDanteMonitorRoute(const MeterValues& values);
    static pugi::xml_document StopDanteMonitorRoute(const MeterValues& values);

    /// What `SetLevels` carries.
    struct LevelValues {
        std::optional<QString> IP;
        std::optional<QString> ZoneID;
        /// The zone's levels, name and value, in the zone's order.
        QList<QPair<QString, qint32>> Levels;
        std::optional<QString> NighttimeOffset;
    };
    static LevelValues ZoneLevels(ConfigurationObjects::Devices::Interfaces::IAudioZone& zone);
    static pugi::xml_document SetLevels(const LevelValues& values);

    /// The device's `device` element, as the device serializer writes its record.
    static pugi::xml_document DeviceElement(const Model::Devices::Device& record);
    /// The record of a configured device; throws DeviceCommandError when it has none.
    static Model::Devices::Device DeviceRecord(ConfigurationObjects::Devices::Interfaces::IDevice& device);
    /// "UpdateData" holding the device's `device` element.
    static pugi::xml_document UpdateData(const Model::Devices::Device& record);
    /// The `device` element with `ForcedUpdate` "true".
    static pugi::xml_document ForcedDevice(const Model::Devices::Device& record);

    /// What the ambient commands carry.
    struct AmbientValues {
        std::optional<QString> DeviceID;
        std::optional<QString> IP;
        std::optional<QString> ZoneID;
        std::optional<QString> CalibrationTake;
        /// Zone numbers joined by "," without blanks.
        std::optional<QString> ZoneNumbersCsv;
        bool HasDevice = false;
    };
    static pugi::xml_document RegisterAmbient(const AmbientValues& values);
    static pugi::xml_document UnRegisterAmbient(const AmbientValues& values);
    static pugi::xml_document TestAmbient(const AmbientValues& values);
    static pugi::xml_document CalibrateAmbient(const AmbientValues& values);

    /// The documents of the save-and-apply sequence; `makePerm` false only for the EQ file.
    static pugi::xml_document AmbientDocument(const Model::Devices::Ambient& ambient, bool makePerm);
    static pugi::xml_document EqDocument(const Model::EQ& eq, bool makePerm);
    static pugi::xml_document SoundMaskDocument(const Model::SoundMaskEQ& eq, bool makePerm);
    static pugi::xml_document MonitorTestDocument(const Model::Devices::MonitorTest& test, bool makePerm);

    /// What the monitor-test commands carry.
    struct MonTestValues {
        std::optional<QString> DeviceID;
        std::optional<QString> IP;
        std::optional<QString> DevHandle;
        const Model::Devices::MonitorTestRun* Run = nullptr;
    };
    static pugi::xml_document MonTestResults(const MonTestValues& values);
    static pugi::xml_document RunTest(const MonTestValues& values);
    static pugi::xml_document RunSet(const MonTestValues& values);

    /// What `ResolveDeviceIP` carries.
    struct ResolveValues {
        std::optional<QString> MAC;
        std::optional<QString> IP;
    };
    static pugi::xml_document ResolveDeviceIP(const ResolveValues& values);

    /// The element as command text: indented, no declaration, a childless element on one line.
    static QString CommandText(const pugi::xml_document& command);
    /// Invariant decimal text of an integer.
    static QString Number(qint64 value) { return QString::number(value); }
};

} // namespace Views::Commands
