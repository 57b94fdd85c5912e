/*
 * Runs a cycle between a picker state and the widgets that show it. A click on a box or a choice
 * in the device list goes into the state first, and present then redraws the panels, headers and
 * boxes from it, so the widgets hold no selection of their own. A new ambient refills the device
 * list before that redraw. The redraw itself must not count as a click, which a signal blocker on
 * the list and the m_showing flag for the boxes ensure.
 */
#include "ui/editors/ambient/BrantisNoiseSensorPicker.h"

#include "config/devices/interfaces/IDevice.h"
#include "services/contexts/IMorvContext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace Controls::Devices {

BrantisNoiseSensorPicker::BrantisNoiseSensorPicker(QWidget* parent)
    : ContentDialog(parent), m_devicePicker(new QComboBox(ContentArea()))
{
    setObjectName(QStringLiteral("BrantisNoiseSensorPicker"));
    SetTitle(QStringLiteral("Noise Sensors"));
    SetPrimaryButtonText(QStringLiteral("OK"));
    SetSecondaryButtonText(QStringLiteral("Cancel"));
    SetDefaultButton(Platform::ContentDialogButton::Primary);
    m_devicePicker->setObjectName(QStringLiteral("CmbNoiseSensorDevice"));
    auto* layout = new QVBoxLayout(ContentArea());
    layout->addWidget(m_devicePicker);
    auto* root = new QWidget(ContentArea());
    root->setObjectName(QStringLiteral("LayoutRoot"));
    auto* panels = new QHBoxLayout(root);
    panels->setContentsMargins(0, 0, 0, 0);
    for (int g = 1; g <= NoiseSensorPickerState::GroupCount; ++g) {
        auto* panel = new QWidget(root);
        panel->setObjectName(QStringLiteral("stkGroup%1").arg(g));
        panel->setProperty("Tag", g);
        auto* column = new QVBoxLayout(panel);
        auto* header = new QLabel(panel);
        header->setTextFormat(Qt::PlainText);
        column->addWidget(header);
        // Sensor numbers run on across the groups from 1: with eight boxes per group, group 2 gets
        // 9 to 16. The arrays count from 0, hence the n - 1 and g - 1 below.
        for (int n = (g - 1) * NoiseSensorPickerState::BoxesPerGroup + 1; n <= g * NoiseSensorPickerState::BoxesPerGroup; ++n) {
            auto* box = new QCheckBox(panel);
            box->setObjectName(QStringLiteral("chk%1").arg(n));
            box->setProperty("Tag", n);
            connect(box, &QCheckBox::toggled, this, [this, n](bool ticked) { boxToggled(n, ticked); });
            column->addWidget(box);
            m_boxes[n - 1] = box;
        }
        column->addStretch(1);
        panels->addWidget(panel);
        m_panels[g - 1] = panel;
        m_headers[g - 1] = header;
    }
    layout->addWidget(root);
    connect(m_devicePicker, &QComboBox::currentIndexChanged, this, [this](int index) { deviceChosen(index); });
    present();
}

BrantisNoiseSensorPicker::~BrantisNoiseSensorPicker() = default;

Repositories::IMorvContext* BrantisNoiseSensorPicker::Context() const
{
    return m_context.data();
}

void BrantisNoiseSensorPicker::SetContext(Repositories::IMorvContext* value)
{
    m_context = value;
}

void BrantisNoiseSensorPicker::SetEditAmbient(AmbientPtr value)
{
    m_state.SetEditAmbient(std::move(value));
    // Must come before present, which looks up the selected device's position in m_devices.
    fillDevices();
    present();
}

void BrantisNoiseSensorPicker::fillDevices()
{
    m_devices = m_state.NoiseSensorDevices();
    // Adding the first item to an empty combo box makes it current, which would otherwise reach
    // deviceChosen as if the operator had picked it.
    const QSignalBlocker quiet(m_devicePicker);
    m_devicePicker->clear();
    for (const auto& device : m_devices)
        m_devicePicker->addItem(device ? device->DisplayString() : QString());
}

void BrantisNoiseSensorPicker::present()
{
    // setChecked emits toggled at once, so boxToggled would write half-drawn boxes back into the
    // state and call present again from inside itself.
    m_showing = true;
    {
        const QSignalBlocker quiet(m_devicePicker);
        // indexOf gives -1 for a device that is not in the list, which leaves the combo box
        // without a selection.
        m_devicePicker->setCurrentIndex(int(m_devices.indexOf(m_state.SelectedDevice())));
    }
    for (int g = 1; g <= NoiseSensorPickerState::GroupCount; ++g) {
        const auto& panel = m_state.PanelAt(g);
        m_panels[g - 1]->setVisible(panel.Visible);
        m_headers[g - 1]->setText(panel.Header);
    }
    for (int n = 1; n <= NoiseSensorPickerState::BoxCount; ++n) {
        const auto& state = m_state.BoxAt(n);
        QCheckBox* box = m_boxes[n - 1];
        box->setChecked(state.Ticked);
        box->setEnabled(state.Enabled);
        box->setText(state.Caption);
    }
    m_showing = false;
}

void BrantisNoiseSensorPicker::boxToggled(int number, bool ticked)
{
    if (m_showing)
        return;
    m_state.SetTicked(number, ticked);
    // Redraws everything, not just the clicked box, so whatever else the state changed in response
    // shows too.
    present();
}

void BrantisNoiseSensorPicker::deviceChosen(int index)
{
    // value() returns a null device for an index outside the list, such as -1 for no selection.
    m_state.ChooseDevice(m_devices.value(index));
    present();
}

void BrantisNoiseSensorPicker::OnClosing(Platform::ContentDialogResult result)
{
    if (result == Platform::ContentDialogResult::Primary)
        m_state.WriteBack();
}

} // namespace Controls::Devices

#include "moc_BrantisNoiseSensorPicker.cpp"
