/*
 * Ties an ambient editor to one zone's ambient: it finds the ambient from two navigation IDs,
 * fills it from the connected context, passes live reports to the editor and sends test,
 * calibration and save requests. open() sets EditAmbient, which takes the Cancel backup, and
 * online starts loadAsync(), which registers for reports once the record is in. zone() and
 * device() are derived from EditAmbient on each call, so both are null until it is set. The feed
 * handler stays subscribed through m_feed and m_subscription until the page is left or destroyed.
 * Code resuming after a co_await checks a QPointer before it touches the form again.
 */
#include "ui/pages/forms/AmbientForm.h"

#include "config/controllers/ILocalMorvController.h"
#include "config/devices/ambient/AmbientBase.h"
#include "config/devices/ambient/interfaces/IAmbientOwner.h"
#include "config/devices/ambient/interfaces/IBrantisAmbient.h"
#include "config/devices/interfaces/IAudioZoneOwner.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "config/root/Morv.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvMainWindow.h"
#include "ui/editors/ambient/AmbientEditor.h"
#include "ui/pages/commands/DeviceCommands.h"
#include "ui/pages/forms/FormNavigation.h"
#include "ui/pages/forms/FormParts.h"
#include "ui/pages/forms/SaveAndApply.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace Views::Common {

namespace {

using ConfigurationObjects::Devices::Ambient::AmbientBase;
using ConfigurationObjects::Devices::Ambient::Interfaces::IAmbient;
using ConfigurationObjects::Devices::Ambient::Interfaces::IAmbientOwner;
using ConfigurationObjects::Devices::Ambient::Interfaces::IBrantisAmbient;
using ConfigurationObjects::Devices::Interfaces::IDevice;
using ConfigurationObjects::Devices::Interfaces::IZone;
using ConfigurationObjects::Devices::Interfaces::IZoneOwner;
using ConfigurationObjects::Extensions::AsyncExtensions;
using Commands::DeviceCommands;

// calibration status number, text
const std::array<std::pair<qint32, const char*>, 9> CalibrationTexts{{
    {0, "Calibration success: Suggested feedback constant is valid."},
    {1, "Calibration in progress."},
    {2, "Program level is below minimum threshold level."},
    {3, "Combined remote sensor level is too low or not reporting."},
    {8, "Calibration enable is set to false."},
    {9, "Calibration not possible - invalid channel specified."},
    {10, "Calibration not possible - invalid mode."},
    {15, "Calibration not possible - internal error."},
    {255, "Unknown"},
}};

// Builds a new record from the ambient's settings at the moment of the call, so later edits need
// another call. An ambient that is not an AmbientBase ends in std::invalid_argument, which callers
// have to expect.
Model::Devices::Ambient recordOf(IAmbient& ambient)
{
    auto* base = dynamic_cast<AmbientBase*>(&ambient);
    if (!base)
        throw std::invalid_argument("the ambient has no record");
    Model::Devices::Ambient record;
    base->ApplyToModel(record);
    return record;
}


/// The device's address; none when it has none ("0.0.0.0" is the model's empty address).
std::optional<QString> addressOf(IDevice* device)
{
    if (!device || device->IP().isEmpty() || device->IP() == QLatin1String("0.0.0.0"))
        return std::nullopt;
    return device->IP();
}

/// Sends a command without waiting for, or reading, its reply.
void sendUnawaited(Repositories::IConnectedMorvContext& connected, const pugi::xml_document& command)
{
    AsyncExtensions::Forget(connected.SendToDeviceConfigServiceAsync(DomainServices::XElement(command), false));
}

} // namespace

AmbientForm::AmbientForm(QWidget* parent)
    : QivPageBase(parent), m_ambientControl(new Controls::Devices::AmbientEditor(this)), m_btnApply(FormParts::Button("btnApply", "Apply", this)),
      m_btnOk(FormParts::Button("btnOk", "OK", this)), m_btnCancel(FormParts::Button("btnCancel", "Cancel", this))
{
    SetRequiresLogin(true);
    m_ambientControl->setObjectName(QStringLiteral("ambientControl"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_ambientControl, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {m_btnApply, m_btnOk, m_btnCancel})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    // Only Apply is registered here, matching its handler, which returns at once without a
    // connection. OK needs just a context and Cancel works on the backup in memory, so both keep a
    // use offline.
    RegisterOnlineControl(m_btnApply);
    // The handlers are coroutines and a signal cannot await them, so each task is handed to
    // Forget. The same holds for the two editor signals below.
    connect(m_btnApply, &QPushButton::clicked, this, [this] { AsyncExtensions::Forget(btnApply_Click()); });
    connect(m_btnOk, &QPushButton::clicked, this, [this] { AsyncExtensions::Forget(btnOk_Click()); });
    connect(m_btnCancel, &QPushButton::clicked, this, &AmbientForm::btnCancel_Click);
    connect(m_ambientControl, &Controls::Devices::AmbientEditor::TestStart, this,
            [this](Controls::Devices::AmbientEditor*, const Controls::Devices::CalibrateStartEventArgs& e) { AsyncExtensions::Forget(ambientControl_TestStart(e)); });
    connect(m_ambientControl, &Controls::Devices::AmbientEditor::CalibrateStart, this,
            [this](Controls::Devices::AmbientEditor*, const Controls::Devices::CalibrateStartEventArgs& e) {
                AsyncExtensions::Forget(ambientControl_CalibrateStart(e));
            });
}

// The feed's handler captures this, and the feed is shared and may outlive the form, so a
// subscription still held has to go here. After a normal OnNavigatedFrom both members are already
// empty and nothing happens. No release command is sent from here.
AmbientForm::~AmbientForm()
{
    if (m_feed && m_subscription)
        m_feed->AmbientReceived().Remove(*m_subscription);
}

std::optional<QString> AmbientForm::CalibrationStatusText(qint32 status)
{
    for (const auto& [number, text] : CalibrationTexts)
        if (number == status)
            return QString::fromUtf8(text);
    return std::nullopt;
}

// Null without an ambient, and also when the parent is no IZone, so callers test the result before
// they use it.
IZone* AmbientForm::zone() const { return m_EditAmbient ? dynamic_cast<IZone*>(m_EditAmbient->ParentZone()) : nullptr; }

IDevice* AmbientForm::device() const { return m_EditAmbient ? dynamic_cast<IDevice*>(m_EditAmbient->Owner()) : nullptr; }

Repositories::IConnectedMorvContext* AmbientForm::online() const { return FormParts::Online(*this); }

// ---- Opening and leaving ----

void AmbientForm::ambientSet()
{
    // Dropped before the null check, so clearing EditAmbient leaves no backup of the previous
    // ambient for Cancel to merge into another one.
    m_backup.reset();
    if (!m_EditAmbient)
        return;
    if (auto* shown = dynamic_cast<GUI::IQivViewModelBase*>(zone()))
        SetTitle(QStringLiteral("Ambient for: ") + shown->DisplayString());
    // A clone, because the editor and loadAsync() change the ambient in place. The load does not
    // renew this copy, so Cancel goes back to the settings from before the load.
    m_backup = m_EditAmbient->Clone();
}

void AmbientForm::OnNavigatedToCompleted(const Controls::Page::NavigationEventArgs&)
{
    FormParts::Open([this] { open(); });
}

void AmbientForm::open()
{
    // Exactly this order is expected: the first ID names the device, the second the zone within
    // it.
    const std::optional<QList<qint32>> ids = FormNavigation::IdParameters(*this, 2);
    if (!ids) {
        GUI::Messages::SendError(QStringLiteral("Must provide device id and zone id"));
        return;
    }
    const qint32 zoneId = ids->at(1);
    m_ambientControl->SetContext(Context().get());
    AmbientPtr found;
    if (auto owner = std::dynamic_pointer_cast<IZoneOwner>(FormNavigation::FindDevice(*this, ids->at(0)))) {
        for (const auto& candidate : owner->Zones()) {
            // The search ends at the first zone with this ID, even if that zone owns no ambient.
            // Such a zone, an unknown zone and a device without zones all leave found empty and
            // end in the same error below.
            if (candidate && candidate->ID() == zoneId) {
                if (auto* ambientOwner = dynamic_cast<IAmbientOwner*>(candidate.get()))
                    found = ambientOwner->Ambient();
                break;
            }
        }
    }
    if (!found) {
        GUI::Messages::SendError(QStringLiteral("Error loading ambient"));
        return;
    }
    // The form's own property comes first: it takes the backup and gives zone() and device() their
    // source, which loadAsync() needs. Offline the work ends after the editor is filled, and the
    // ambient is edited as it is in memory.
    SetEditAmbient(found);
    m_ambientControl->SetEditAmbient(found);
    if (online())
        AsyncExtensions::Forget(loadAsync());
}

QCoro::Task<> AmbientForm::loadAsync()
{
    // The form can be destroyed, or given another ambient, while the reply is awaited. The guard
    // and the ambient held here let the code notice both; the raw connection, zone and device
    // pointers are used only before the wait.
    const QPointer<AmbientForm> self(this);
    const auto context = Context();
    const AmbientPtr ambient = m_EditAmbient;
    Repositories::IConnectedMorvContext* connected = online();
    IZone* shown = zone();
    if (!connected || !ambient || !shown)
        co_return;
    IDevice* owner = device();
    try {
        auto load = connected->LoadAmbientAsync(owner ? owner->ID() : 0, shown->ID());
        const std::optional<Model::Devices::Ambient> record = co_await std::move(load);
        // A reply for an ambient no longer shown is dropped, so it neither overwrites the editor
        // nor registers for reports.
        if (!self || m_EditAmbient != ambient)
            co_return;
        auto* base = dynamic_cast<AmbientBase*>(ambient.get());
        if (!base)
            throw std::invalid_argument("the ambient takes no record");
        // Without a record in the reply the ambient is filled from a default one instead of
        // keeping its old values. The editor is then given the same ambient again to show what was
        // parsed.
        base->ParseModel(record.value_or(Model::Devices::Ambient{}));
        m_ambientControl->SetEditAmbient(ambient);
        m_ambientControl->MatchControls();
        RegisterForMessages();
    } catch (...) {
        if (self)
            GUI::Messages::SendError(QStringLiteral("Error loading ambient"));
    }
}

void AmbientForm::RegisterForMessages()
{
    Repositories::IConnectedMorvContext* connected = ConnectedContext();
    if (!connected || !zone())
        return;
    // The subscription is the guard against a second handler: on a repeated call the feed is
    // fetched again but nothing is added. Without a feed the command below is still sent.
    if ((m_feed = connected->LiveDataFeed()) && !m_subscription) {
        m_subscription = m_feed->AmbientReceived().Add(
            this, [this](const QObject*, const LiveFeed::AmbientMessageReceivedEventArgs& e) { liveDataFeed_AmbientReceived(e.Message().Message()); });
    }
    IDevice* owner = device();
    if (owner && owner->Disabled())
        return;
    DeviceCommands::AmbientValues values;
    values.DeviceID = DeviceCommands::Number(owner ? owner->ID() : 0);
    values.ZoneID = DeviceCommands::Number(zone()->ID());
    values.IP = addressOf(owner).value_or(QStringLiteral("0.0.0.0"));
    sendUnawaited(*connected, DeviceCommands::RegisterAmbient(values));
}

void AmbientForm::UnregisterForMessages()
{
    // The handler goes first, before any check that can return early, so a form that is offline or
    // shows a disabled device still stops receiving. Clearing both members lets a later
    // RegisterForMessages() subscribe anew.
    if (m_feed && m_subscription)
        m_feed->AmbientReceived().Remove(*m_subscription);
    m_subscription.reset();
    m_feed.reset();
    Repositories::IConnectedMorvContext* connected = online();
    if (!connected || !zone())
        return;
    IDevice* owner = device();
    if (owner && owner->Disabled())
        return;
    DeviceCommands::AmbientValues values;
    // Unlike registering, releasing says outright whether there is a device. Without one, the ID
    // and address stay unset and only the zone ID is filled in.
    values.HasDevice = owner != nullptr;
    if (owner) {
        values.DeviceID = DeviceCommands::Number(owner->ID());
        // A device without an address is released by its zone alone.
        values.IP = addressOf(owner);
    }
    values.ZoneID = DeviceCommands::Number(zone()->ID());
    sendUnawaited(*connected, DeviceCommands::UnRegisterAmbient(values));
}

void AmbientForm::OnNavigatedFrom(const Controls::Page::NavigationEventArgs& e)
{
    QivPageBase::OnNavigatedFrom(e);
    UnregisterForMessages();
}

// ---- Reports ----

void AmbientForm::liveDataFeed_AmbientReceived(const LiveFeed::Messages::AmbientMessage& report)
{
    IZone* shown = zone();
    if (!m_EditAmbient || !shown)
        return;
    // The feed is not limited to this form's zone, so reports for other zone IDs are dropped here.
    if (report.ZoneID != shown->ID())
        return;
    IDevice* owner = device();
    if (!owner || !report.IP || *report.IP != owner->IP()) {
        // The zone's number reported from another address: its channel level only.
        if (report.ChannelLevel)
            m_ambientControl->SetOverallLevel(*report.ChannelLevel);
        return;
    }
    // Each value is optional, and an absent one leaves its meter as it was. From here on the
    // report is known to carry an IP equal to the device's.
    if (report.AmbientLevel)
        m_ambientControl->SetAmbientOutLevel(*report.AmbientLevel);
    if (report.SensorLevel)
        m_ambientControl->SetSensorLevel(*report.SensorLevel);
    if (report.ProgramLevel)
        m_ambientControl->SetProgramLevel(*report.ProgramLevel);
    if (report.ChannelLevel)
        m_ambientControl->SetOverallLevel(*report.ChannelLevel);
    if (report.CalibrationStatus) {
        // A number without a text, such as 4, leaves the shown status unchanged. The feedback
        // constant is still taken over in that case, but never from a report that has no status.
        if (const std::optional<QString> text = CalibrationStatusText(qint32(*report.CalibrationStatus)))
            m_ambientControl->SetCalibrationStatus(*text);
        if (report.FeedbackConstant)
            m_EditAmbient->SetCalibrationConstant(*report.FeedbackConstant);
    }
    if (report.ErrorString && !report.ErrorString->isEmpty())
        GUI::Messages::SendError(QStringLiteral("Error with frame: ") + *report.IP + u'\n' + *report.ErrorString);
}

// ---- Test and calibration ----

QList<qint32> AmbientForm::zoneNumbers(bool withMaster)
{
    // Dereferenced without a check, so a zone must be present; startAsync() tests for one before
    // it calls this.
    IZone* shown = zone();
    QList<qint32> numbers{shown->ZoneNumber()};
    const auto root = Context() ? Context()->ConfigSystem() : nullptr;
    auto* brantis = dynamic_cast<IBrantisAmbient*>(m_EditAmbient.get());
    if (!root || !brantis)
        return numbers;
    // The zones, in device-list order, whose ambient follows `master`.
    const auto slavesOf = [&root](const IZone* master) {
        QList<qint32> found;
        for (const auto& candidate : root->DeviceList()) {
            auto* owner = dynamic_cast<IZoneOwner*>(candidate.get());
            if (!owner)
                continue;
            for (const auto& z : owner->Zones()) {
                auto* ambientOwner = dynamic_cast<IAmbientOwner*>(z.get());
                const auto ambient = ambientOwner ? std::dynamic_pointer_cast<IBrantisAmbient>(ambientOwner->Ambient()) : nullptr;
                // Followers are matched by object identity, not by ID or number: the zone an
                // ambient points to must be the very object passed as master.
                const auto slaveZone = ambient ? ambient->SlaveZone() : nullptr;
                if (slaveZone && dynamic_cast<const IZone*>(slaveZone.get()) == master)
                    found.append(z->ZoneNumber());
            }
        }
        return found;
    };
    numbers += slavesOf(shown);
    if (!withMaster)
        return numbers;
    // A test also covers the zone this one follows and that zone's other followers. If zone 4 is
    // shown and zones 4 and 5 follow zone 3, the list grows from 4 to 4, 3, 4, 5.
    if (const auto master = brantis->SlaveZone()) {
        numbers.append(master->ZoneNumber());
        numbers += slavesOf(master.get());
    }
    // The shown zone turns up again among its master's followers, so repeats are removed while the
    // first position is kept: 4, 3, 4, 5 becomes 4, 3, 5.
    QList<qint32> distinct;
    for (qint32 number : numbers)
        if (!distinct.contains(number))
            distinct.append(number);
    return distinct;
}

QCoro::Task<> AmbientForm::ambientControl_TestStart(const Controls::Devices::CalibrateStartEventArgs& e)
{
    auto run = startAsync(false, e.CalibrationTake());
    co_await std::move(run);
}

QCoro::Task<> AmbientForm::ambientControl_CalibrateStart(const Controls::Devices::CalibrateStartEventArgs& e)
{
    auto run = startAsync(true, e.CalibrationTake());
    co_await std::move(run);
}

QCoro::Task<> AmbientForm::startAsync(bool calibrate, qint32 take)
{
    const QPointer<AmbientForm> self(this);
    const auto context = Context();
    IDevice* owner = device();
    Repositories::IConnectedMorvContext* connected = online();
    // One message answers every refusal: no device, a disabled one, no connection or no zone. Past
    // this point owner, connected and zone() can be used without further checks.
    if (!owner || owner->Disabled() || !connected || !zone()) {
        GUI::Messages::SendError(QStringLiteral("Device Disabled"));
        co_return;
    }
    GUI::Messages::SendStatus(QStringLiteral("Please wait.  Starting announcement with the Morv."));
    try {
        // Shown before the command goes out, so that a status arriving in a report replaces this
        // text and not the other way round.
        if (calibrate)
            m_ambientControl->SetCalibrationStatus(QStringLiteral("Calibration starting"));
        if (const auto root = context->ConfigSystem()) {
            if (const auto local = root->LocalSystem())
                local->SetCalibrationTake(take);
        }
        DeviceCommands::AmbientValues values;
        values.CalibrationTake = DeviceCommands::Number(take);
        values.DeviceID = DeviceCommands::Number(owner->ID());
        values.IP = owner->IP();
        values.ZoneID = DeviceCommands::Number(zone()->ID());
        QStringList numbers;
        // The flag is inverted: a test includes the master's group, while a calibration takes just
        // this zone and its followers. The numbers are joined as text such as "4,3,5".
        for (qint32 number : zoneNumbers(!calibrate))
            numbers << QString::number(number);
        values.ZoneNumbersCsv = numbers.join(u',');
        const pugi::xml_document command = calibrate ? DeviceCommands::CalibrateAmbient(values) : DeviceCommands::TestAmbient(values);
        auto send = connected->SendToDeviceConfigServiceAsync(DomainServices::XElement(command), true);
        const DomainServices::GenericResponse reply = co_await std::move(send);
        // Neither the reply nor the form is used further once the form is gone; the messages after
        // this report the outcome to a form still open.
        if (!self)
            co_return;
        if (reply.Success)
            GUI::Messages::SendStatus(QStringLiteral("Message started"));
        else
            GUI::Messages::SendError(QStringLiteral("Calibration Failed: ") + reply.Message.value_or(QString()));
    } catch (...) {
        GUI::Messages::SendError(calibrate ? QStringLiteral("Error starting calibration") : QStringLiteral("Error starting test"));
    }
}

// ---- Saving ----

QCoro::Task<> AmbientForm::btnApply_Click()
{
    // Apply needs a live connection, whereas OK asks only for a context and so also runs offline.
    if (!online() || !m_EditAmbient)
        co_return;
    online()->ResetLogoutTimer();
    auto run = saveAsync(false);
    co_await std::move(run);
}

QCoro::Task<> AmbientForm::btnOk_Click()
{
    if (!m_EditAmbient || !Context())
        co_return;
    auto run = saveAsync(true);
    co_await std::move(run);
}

QCoro::Task<> AmbientForm::saveAsync(bool ok)
{
    const auto context = Context();
    const AmbientPtr ambient = m_EditAmbient;
    IDevice* owner = device();
    IZone* shown = zone();
    const qint32 deviceId = owner ? owner->ID() : 0;
    const qint32 zoneId = shown ? shown->ID() : 0;
    SaveAndApply::Request request;
    request.Kind = SaveAndApply::Form::Ambient;
    request.On = ok ? SaveAndApply::Trigger::Ok : SaveAndApply::Trigger::Apply;
    // No device counts as not enabled, the same as a disabled one.
    request.DeviceEnabled = owner && !owner->Disabled();
    // The ambient and context are captured as copies and the IDs as plain numbers, so the request
    // does not refer to the form. The connection is looked up when the save runs, since it may
    // have been lost by then, and its absence is raised as an exception.
    request.Save = [context, ambient, deviceId, zoneId]() -> QCoro::Task<DomainServices::GenericResponse> {
        Repositories::IConnectedMorvContext* connected = context->Connected();
        if (!connected)
            throw std::runtime_error("offline");
        auto save = connected->SaveAmbientAsync(deviceId, zoneId, recordOf(*ambient));
        co_return co_await std::move(save);
    };
    // Builds its own record when called, separately from the one used for the save.
    request.Element = [ambient] { return DeviceCommands::AmbientDocument(recordOf(*ambient), true); };
    auto run = SaveAndApply::RunAsync(*context, std::move(request));
    co_await std::move(run);
}

void AmbientForm::btnCancel_Click()
{
    // Merged into the existing object instead of replacing it, so everyone holding this ambient
    // sees the old settings again. It happens before going back; with nothing opened there is no
    // backup and the form just leaves.
    if (m_EditAmbient && m_backup)
        m_EditAmbient->Merge(*m_backup);
    if (Context() && Context()->MainWindow())
        Context()->MainWindow()->GoBack();
}

} // namespace Views::Common

#include "moc_AmbientForm.cpp"
