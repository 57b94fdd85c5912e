#include "ui/pages/forms/DeviceEditorForm.h"

#include "config/devices/Device.h"
#include "config/root/Morv.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "platform/TabOrder.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "ui/editors/devices/DeviceEditor.h"
#include "ui/framework/dataform/QivDataForm.h"
#include "ui/pages/forms/FormNavigation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Views::Common {

namespace DI = ConfigurationObjects::Devices::Interfaces;
using ConfigurationObjects::Devices::Device;

DeviceEditorForm::DeviceEditorForm(QWidget* parent) : QivPageBase(parent), m_editor(new Controls::Devices::DeviceEditor(this))
{
    setObjectName(QStringLiteral("DeviceEditorForm"));
    auto* layout = new QVBoxLayout(this);
    // The page's title over the editor, and OK beside it: the edit is committed and the frame
    // goes back, as after any form's commit.
    auto* heading = new QHBoxLayout;
    auto* title = new QLabel(this);
    title->setObjectName(QStringLiteral("TxtTitle"));
    title->setTextFormat(Qt::PlainText);
    QFont font = title->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    title->setFont(font);
    connect(this, &QivPageBase::TitleChanged, title, [this, title] { title->setText(Title()); });
    heading->addWidget(title, 1);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("BtnOK"));
    connect(m_ok, &QPushButton::clicked, this, [this] { btnOK_Click(); });
    heading->addWidget(m_ok);
    layout->addLayout(heading);
    // A device's rows are taller than the window: they scroll under the heading.
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("EditorScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    // Tab goes to the rows; the room scrolls to the one that has the keyboard.
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    scroller->setWidget(m_editor);
    layout->addWidget(scroller, 1);
    GUI::DataForm::QivDataForm* form = m_editor->DataForm();
    connect(form, &GUI::DataForm::QivDataForm::BeginningEdit, this, [this](GUI::DataForm::CancelEventArgs&) { DataForm_BeginningEdit(); });
    connect(form, &GUI::DataForm::QivDataForm::EditEnded, this, &DeviceEditorForm::DataForm_EditEnded);
}

bool DeviceEditorForm::focusNextPrevChild(bool next)
{
    // Tab walks the rows shown as they are read (they come and go with the device), then OK, and
    // then leaves the page.
    return Platform::TabOrder::MoveFocus(*this, {m_ok}, next, false) || QivPageBase::focusNextPrevChild(next);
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

void DeviceEditorForm::btnOK_Click()
{
    // A commit the form accepts ends the edit and goes back (DataForm_EditEnded); one it refuses
    // keeps the page, with the problems shown in the form.
    if (m_editDevice)
        m_editor->DataForm()->CommitEdit();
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
