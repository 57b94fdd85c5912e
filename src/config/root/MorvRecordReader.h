#pragma once
// Reads a whole system's record into its root: every part the record holds replaces the root's
// (an absent list leaves the root's as it is), then the links records carry only as IDs are made
// again: each action's owner, the zones of group devices, the devices' action slots and lists.
//
// Any child that fails ends the read with a RootRecordError naming the part and position; the
// parts read before it are replaced already, so the caller discards the root. The devices' action
// refresh is off while the read runs and is put back however it ends. UI thread only.

#include "model/Forward.h"

namespace ConfigurationObjects {

class Morv;

class MorvRecordReader {
public:
    explicit MorvRecordReader(Morv& root) : m_root(root) {}

    /// The whole record but the tone schedules.
    void Read(const Model::Morv& record);
    /// The tone-schedule days, then the tone templates, each when present.
    void ReadToneSchedules(const Model::Morv& record);
    /// The paging-station logins when present, also when empty.
    void ReadMicPasswords(const Model::Morv& record);
    /// The user groups when present, also when empty.
    void ReadUserGroups(const Model::Morv& record);

private:
    void readParts(const Model::Morv& record);
    void readAnnouncementClasses(const Model::Morv& record);
    /// The day and night entries, taken by weekday.
    void readDayNightSchedule(const Model::Morv& record);
    void readZoneGroups(const Model::Morv& record);
    void readDevices(const Model::Morv& record);
    /// Actions naming a device get it as owner; those naming a default-device type get that device.
    void attachActionsToDevices();
    /// Actions of events, global and scheduled actions get those as owners.
    void attachActionsToOwners();
    /// Group devices announce their zones again; every device builds its action slots and lists.
    void rebuildDevices();

    Morv& m_root;
};

} // namespace ConfigurationObjects
