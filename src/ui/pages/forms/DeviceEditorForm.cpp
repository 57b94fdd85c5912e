#include "ui/pages/forms/DeviceEditorForm.h"

#include "config/devices/Device.h"
#include "config/root/Morv.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "ui/editors/devices/DeviceEditor.h"
#include "ui/framework/dataform/QivDataForm.h"
#include "ui/pages/forms/FormNavigation.h"

#include <QPointer>
#include <QVBoxLayout>

namespace Views::Common {

namespace DI = ConfigurationObjects::Devices::Interfaces;
using ConfigurationObjects::Devices::Device;

DeviceEditorForm::DeviceEditorForm(QWidget* parent) : QivPageBase(parent), m_editor(new Controls::Devices::DeviceEditor(this))
{
    setObjectName(QStringLiteral("DeviceEditorForm"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_editor);
    GUI::DataForm::QivDataForm* form = m_editor->DataForm();
    connect(form, &GUI::DataForm::QivDataForm::BeginningEdit, this, [this](GUI::DataForm::CancelEventArgs&) { DataForm_BeginningEdit(); });
    connect(form, &GUI::DataForm::QivDataForm::EditEnded, this, &DeviceEditorForm::DataForm_EditEnded);
}

DeviceEditorForm::~DeviceEditorForm() { disconnect(m_playlistWatch); }

void DeviceEditorForm::OnNavigatedToCompleted(const Controls::Page::NavigationEventArgs&)
{
    // A refusal is reported here: an exception must not leave the frame's navigation.
    const std::optional<qint32> id = FormNavigation::IdParameter(*this);
    if (!id) {
        GUI::Messages::SendError(QStringLiteral("Device ID required"));
        return;
    }
    const DevicePtr found = FormNavigation::FindDevice(*this, *id);
    if (!found) {
        GUI::Messages::SendError(QStringLiteral("Device not found"));
        return;
    }
    m_editor->SetContext(Context().get());
    SetEditDevice(found);
}

void DeviceEditorForm::OnNavigatedFrom(const Controls::Page::NavigationEventArgs& e)
{
    QivPageBase::OnNavigatedFrom(e);
    disconnect(m_playlistWatch);
}

void DeviceEditorForm::SetEditDevice(DevicePtr value)
{
    if (value == m_editDevice)
        return;
    m_editDevice = std::move(value);
    deviceChanged();
    emit EditDeviceChanged();
}

void DeviceEditorForm::deviceChanged()
{
    disconnect(m_playlistWatch);
    if (!m_editDevice)
        return;
    SetTitle(QStringLiteral("%1 Details").arg(m_editDevice->DisplayString()));
    auto device = std::dynamic_pointer_cast<Device>(m_editDevice);
    m_editor->SetEditDevice(device);

    auto* online = ConnectedContext();
    if (!device || !online || m_editDevice->Type() != Types::DeviceTypes::Glimsy)
        return;
    m_playlistWatch = connect(device.get(), &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
        if (name == QLatin1String("IP") || name == QLatin1String("CommandPort"))
            QMetaObject::invokeMethod(this, [this] { refreshPlaylists(); }, Qt::QueuedConnection);
    });
    QMetaObject::invokeMethod(this, [this] { refreshPlaylists(); }, Qt::QueuedConnection);
}

void DeviceEditorForm::refreshPlaylists()
{
    auto* online = ConnectedContext();
    auto glimsy = std::dynamic_pointer_cast<DI::IGlimsyDevice>(m_editDevice);
    if (online && glimsy)
        ConfigurationObjects::Extensions::AsyncExtensions::Forget(online->RefreshGlimsyPlaylists(std::move(glimsy)));
}

void DeviceEditorForm::DataForm_BeginningEdit()
{
    if (m_validatingOnBegin)
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            auto device = std::dynamic_pointer_cast<Device>(m_editDevice);
            if (!device || !device->ValidateDevice())
                return;
            // The commit only shows the device's problems in the form. When the form's own rules
            // pass, the commit ends the edit: that is no commit of the operator's, so the form
            // begins the edit again and stays.
            m_validatingOnBegin = true;
            m_editor->DataForm()->CommitEdit();
            m_validatingOnBegin = false;
        },
        Qt::QueuedConnection);
}

void DeviceEditorForm::DataForm_EditEnded(const GUI::DataForm::DataFormEditEndedEventArgs& e)
{
    if (e.EditAction() == GUI::DataForm::DataFormEditAction::Commit)
        m_editor->DataForm()->BeginEdit();
    if (m_validatingOnBegin)
        return;
    if (Controls::Devices::DeviceEditor::IgnoreNextCommit()) {
        Controls::Devices::DeviceEditor::SetIgnoreNextCommit(false);
        return;
    }
    if (auto* object = dynamic_cast<GUI::QivViewModelBase*>(m_editDevice.get()))
        object->TrackPropertyChanged(false, QStringLiteral("DeviceStatusGlyph"));
    FormNavigation::GoBack(*this);
}

} // namespace Views::Common

#include "moc_DeviceEditorForm.cpp"
