#pragma once
// The dialog that assigns sensors of one Brantis noise-sensor device to the zone of a Brantis
// ambient: a list of the configuration's noise-sensor devices (CmbNoiseSensorDevice) and four group
// panels (stkGroup1 … stkGroup4 in LayoutRoot, tagged with their group number), each a header and
// eight sensor boxes (chk1 … chk32, tagged with their sensor number). The rules live in
// NoiseSensorPickerState; the dialog shows it and hands it the operator's clicks.
//
// Only the primary button writes the choice into the ambient, its groups and sensors; any other
// close changes nothing. UI thread only.

#include "platform/ContentDialog.h"
#include "services/Forward.h"
#include "ui/editors/ambient/NoiseSensorPickerState.h"

#include <QPointer>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;

namespace Controls::Devices {

class BrantisNoiseSensorPicker : public Platform::ContentDialog {
    Q_OBJECT

public:
    using AmbientPtr = NoiseSensorPickerState::AmbientPtr;

    explicit BrantisNoiseSensorPicker(QWidget* parent = nullptr);
    ~BrantisNoiseSensorPicker() override;

    Repositories::IMorvContext* Context() const;
    void SetContext(Repositories::IMorvContext* value);
    const AmbientPtr& EditAmbient() const { return m_state.EditAmbient(); }
    void SetEditAmbient(AmbientPtr value);

    const NoiseSensorPickerState& State() const { return m_state; }

protected:
    void OnClosing(Platform::ContentDialogResult result) override;

private:
    void fillDevices();
    void present(); // the state onto the widgets
    void boxToggled(int number, bool ticked);
    void deviceChosen(int index);

    QPointer<Repositories::IMorvContext> m_context;
    NoiseSensorPickerState m_state;
    QList<NoiseSensorPickerState::DevicePtr> m_devices;
    QComboBox* m_devicePicker;
    std::array<QWidget*, NoiseSensorPickerState::GroupCount> m_panels{};
    std::array<QLabel*, NoiseSensorPickerState::GroupCount> m_headers{};
    std::array<QCheckBox*, NoiseSensorPickerState::BoxCount> m_boxes{};
    bool m_showing = false;
};

} // namespace Controls::Devices
