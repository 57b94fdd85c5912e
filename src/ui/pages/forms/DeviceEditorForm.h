#pragma once
// The form of one device, opened with the device's ID: the device editor control over the device.
// A commit begins the edit again and goes back, unless the editor ended the
// edit itself (its reinitialise command), which keeps the form. A display speaker of an online
// system has its playlists read again whenever its address or command port changes.
//
// Opening with a parameter that is no 32-bit ID, or with an ID no device has, reports the reason
// and leaves the form empty. UI thread only.

#include "config/Forward.h"
#include "ui/Forward.h"
#include "ui/framework/page/QivPageBase.h"

#include <QMetaObject>

#include <memory>

class QPushButton;

namespace Views::Common {

class DeviceEditorForm : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    using DevicePtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice>;

    explicit DeviceEditorForm(QWidget* parent = nullptr);
    ~DeviceEditorForm() override;

    const DevicePtr& EditDevice() const { return m_editDevice; }
    /// Runs the device-changed step for a new value.
    void SetEditDevice(DevicePtr value);
    Controls::Devices::DeviceEditor* Editor() const { return m_editor; }

    /// The data form's edit begins: a device that breaks a rule is validated into the form (queued).
    void DataForm_BeginningEdit();
    void DataForm_EditEnded(const GUI::DataForm::DataFormEditEndedEventArgs& e);
    /// OK: commits the device's edit, which leaves the page when the form accepts it.
    void btnOK_Click();

signals:
    void EditDeviceChanged();

protected:
    void OnNavigatedToCompleted(const Controls::Page::NavigationEventArgs& e) override;
    void OnNavigatedFrom(const Controls::Page::NavigationEventArgs& e) override;
    bool focusNextPrevChild(bool next) override;

private:
    void deviceChanged();
    void refreshPlaylists();

    DevicePtr m_editDevice;
    Controls::Devices::DeviceEditor* m_editor;
    QMetaObject::Connection m_playlistWatch;
    /// The commit that shows the problems found as an edit begins is running.
    bool m_validatingOnBegin = false;
    QPushButton* m_ok;
};

} // namespace Views::Common
