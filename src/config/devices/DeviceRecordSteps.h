#pragma once
// The device record: which record field feeds or receives which device property, and in which
// order.
//
// The load and the save walk the same rows in two orders. The load runs them in the table's order,
// the order the setters need (identity and type first; zones, the description and the address list
// last); the save writes them in the same order but for the rows that say which row they follow
// (`savedAfter`), since the getters it calls store defaults and fill lists that later getters read.
// Rows the save alone writes stand where the save writes them. Plain fields are rows of the device's record binding; child lists and structured
// parts (network information, sub-units, mic numbers) are steps. A field that the save does not
// write stays absent in the record.
//
// The mapping writes some values past their setters (the accessory-port and WEMBO types and the
// expansion flag, through the device's IDeviceRecordHost) and fills the child lists directly: a
// load restores what was saved and must not run the side effects of an edit.
//
// A row may carry a merge column too: how a merge of a device found on the network takes the
// row's value, and its rank among the merge's steps (the setters of a merge run in an order of
// their own). So a new plain property is its declaration, its annotation row and its binding row.
//
// UI thread only, like the device.

#include "core/Forward.h"
#include "model/records/Device.h"

#include <QByteArray>
#include <QList>
#include <QPair>

#include <functional>
#include <vector>

namespace ConfigurationObjects::Devices {

class Device;

class DeviceRecordSteps {
public:
    DeviceRecordSteps() = delete;

    using Record = Model::Devices::Device;

    /// Fills `device` from `record`, which is left as it is.
    static void Parse(Device& device, const Record& record);
    /// Writes `device` into a new record: the save order, every field it writes.
    static void Apply(Device& device, Record& record);

    /// Takes over what `other`, a device found on the network, has: the rows with a merge column, by
    /// their merge rank. A property is copied where `other` has a value; what it lacks stays.
    static void Merge(Device& device, Device& other);
    /// Whether the merge copies `property` as it is (a merged property of the device).
    static bool Merges(const char* property);
    /// The merge's steps in the order they run: the property each copies, else its row's name.
    static QList<QByteArray> MergeOrder();

private:
    /// A row of the table with its place in the save and its merge.
    struct PlacedRow;
    struct MergeStep {
        QByteArray Name;
        bool IsProperty = false;
        std::function<void(Device& self, Device& other)> Apply;
    };
    static std::vector<MergeStep> mergeSteps();
    static const std::vector<MergeStep>& merges();
    /// The rows in load order: the plain fields of the device, and the steps among them.
    static std::vector<GUI::BindingRow<Record>> rows();
    static std::vector<PlacedRow> placedRows();
    /// Identity and type, then the fields and steps up to the MAC address.
    static std::vector<PlacedRow> leadingRows();
    /// From the master device to the zones, the description and the address list.
    static std::vector<PlacedRow> trailingRows();
    /// The rows the save writes elsewhere than the load reads them, each with the row it follows.
    static QList<QPair<QByteArray, QByteArray>> movedInSave();
    /// What the generic round trip of bound classes needs to bring the type-gated fields back.
    static GUI::RoundTrip<Record> roundTrip();
    static const GUI::RecordBinding<Device, Record> binding;

    // ---- Load steps ----
    static void parseMonitorTest(Device& device, const Record& record);
    static void parseAlertImageMaps(Device& device, const Record& record);
    static void parseCoControllers(Device& device, const Record& record);
    static void parseDynamicAddress(Device& device, const Record& record);
    static void parseLevels(Device& device, const Record& record);
    static void parseMacAddress(Device& device, const Record& record);
    static void parseMicNumbers(Device& device, const Record& record);
    static void parseNoiseSensorGroups(Device& device, const Record& record);
    static void parsePlaylists(Device& device, const Record& record);
    static void parseSipExtensions(Device& device, const Record& record);
    static void parseSupervisionMethod(Device& device, const Record& record);
    static void parseZones(Device& device, const Record& record);
    static void parseChannelCountAgain(Device& device, const Record& record);
    static void parseDescriptionAgain(Device& device, const Record& record);
    static void parseAddressList(Device& device, const Record& record);

    // ---- Save steps ----
    static void applyAlertImageMaps(Device& device, Record& record);
    static void applyPlaylists(Device& device, Record& record);
    static void applyBgmBundle(Device& device, Record& record);
    static void applyCoControllers(Device& device, Record& record);
    static void applyNetwork(Device& device, Record& record);
    static void applyLevels(Device& device, Record& record);
    static void applyMicNumbers(Device& device, Record& record);
    static void applyNoiseSensorGroups(Device& device, Record& record);
    static void applySipExtensions(Device& device, Record& record);
    static void applySupervisionMethod(Device& device, Record& record);
    static void applyZones(Device& device, Record& record);
};

} // namespace ConfigurationObjects::Devices
