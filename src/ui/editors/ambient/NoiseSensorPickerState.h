#pragma once
// What the Brantis noise-sensor picker shows, without the dialog: per sensor box (1 to 32) its tick,
// whether it may be ticked and its caption; per group panel (1 to 4) its header and whether it
// shows. It applies the picker's rules (one group per zone, at most four sensors, groups owned by
// one amplifier device, sensors serving one zone) as the operator ticks, and writes the choice into
// the ambient, the groups and the sensors only when the operator confirms (WriteBack).
//
// The device chosen in the picker stays here until the confirmation: a cancelled picker leaves the
// ambient on the device it had. A newly chosen device starts with every box unticked, as the
// ambient itself forgets its sensor numbers when it moves to another device.
//
// Box n sits in panel (n - 1) / 8 + 1. UI thread only.

#include "config/Forward.h"
#include "core/Forward.h"

#include <QList>
#include <QString>

#include <array>
#include <memory>

namespace Controls::Devices {

class NoiseSensorPickerState {
public:
    using AmbientPtr = std::shared_ptr<ConfigurationObjects::Devices::Ambient::Interfaces::IBrantisAmbient>;
    using DevicePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>;

    static constexpr int GroupCount = 4;
    static constexpr int BoxesPerGroup = 8;
    static constexpr int BoxCount = GroupCount * BoxesPerGroup;

    struct Box {
        bool Ticked = false;
        bool Enabled = true;
        QString Caption;
    };
    struct Panel {
        QString Header;
        bool Visible = true;
    };

    NoiseSensorPickerState();

    /// Shows the ambient: its stored device, its stored sensors ticked.
    void SetEditAmbient(AmbientPtr ambient);
    const AmbientPtr& EditAmbient() const { return m_ambient; }

    /// The configuration's noise-sensor devices, for the device list.
    QList<DevicePtr> NoiseSensorDevices() const;
    /// The device chosen in the picker; none for no choice.
    const DevicePtr& SelectedDevice() const { return m_device; }
    /// The operator chose `device` (none clears the choice): the boxes start over for it.
    void ChooseDevice(const DevicePtr& device);
    /// The operator ticked or unticked box `number`; nothing for a number outside 1 to 32.
    void SetTicked(int number, bool ticked);

    /// The confirmation: releases the zone's old sensors, then assigns the ticked ones.
    void WriteBack();

    const Box& BoxAt(int number) const { return m_boxes.at(number - 1); }
    const Panel& PanelAt(int group) const { return m_panels.at(group - 1); }
    static int GroupOf(int number) { return (number - 1) / BoxesPerGroup + 1; }

private:
    ConfigurationObjects::IMorv* root() const;
    qint32 zoneId() const;
    std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IBrantisNoiseSensorGroup> groupOf(const DevicePtr& device,
                                                                                                   int group) const;
    void matchControls();
    void updateGoodGroups();
    void setCheckboxGroup(int group);
    void setAllTicked(bool ticked);
    void turnOffCheckboxes();
    void clear();
    void showPanelsOf(const DevicePtr& device);
    int tickedCount() const;

    AmbientPtr m_ambient;
    DevicePtr m_device;
    /// Whether the operator moved the picker away from the ambient's stored device.
    bool m_deviceChosen = false;
    std::array<Box, BoxCount> m_boxes;
    std::array<Panel, GroupCount> m_panels;
};

} // namespace Controls::Devices
