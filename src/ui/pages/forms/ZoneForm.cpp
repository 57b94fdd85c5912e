/*
 * Runs the page that edits one audio zone: it reads levels from the controller, pushes edits back
 * and shows a live meter. Opening finds the zone by device and zone id and subscribes to the meter
 * feed; property handlers connected after a delay turn edits into sends. Level changes go out one
 * at a time, while zone settings are sent at once and restart a save timer. Most coroutines hold a
 * visit token, so that a late reply leaves a closed page alone. The meter registration lives in
 * the shared ZoneMeterState and is released on leaving.
 */
#include "ui/pages/forms/ZoneForm.h"
#include "ui/pages/forms/FormNavigation.h"

#include "config/devices/interfaces/IAudioZoneOwner.h"
#include "config/devices/interfaces/ILevelOwner.h"
#include "config/root/Morv.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "core/QivViewModelBase.h"
#include "logging/Logger.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvMainWindow.h"
#include "ui/editors/zones/ZoneControl.h"
#include "ui/pages/commands/DeviceCommands.h"
#include "ui/pages/forms/ZoneMeterState.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace Views::Common {

namespace {

using ConfigurationObjects::Devices::Interfaces::IAudioZone;
using ConfigurationObjects::Devices::Interfaces::IDevice;
using ConfigurationObjects::Devices::Interfaces::ILevelOwner;
using ConfigurationObjects::Devices::Interfaces::IZoneOwner;
using ConfigurationObjects::Extensions::AsyncExtensions;
using Commands::DeviceCommands;

constexpr auto UsersRole = "WQR Users";

// Casts across from an interface to the base class that carries the PropertyChanged signal. The
// result is null for an object without that base, and attachHandlers skips it.
template <class T> GUI::QivViewModelBase* objectOf(T* object) { return dynamic_cast<GUI::QivViewModelBase*>(object); }

// Null when the owning device has no levels of its own, and also when the zone has no owner, since
// dynamic_cast passes a null pointer through.
ILevelOwner* deviceLevelsOf(IAudioZone& zone) { return dynamic_cast<ILevelOwner*>(zone.AudioOwner()); }

QString levelsFailure(const QString& ip)
{
    return QStringLiteral("Unable to get levels from device at ") + ip + QStringLiteral("\nMake sure the device is online and has the correct IP address");
}

// Brings long and short spellings of a meter point to one form: "AmplifierInput" becomes
// "AmpInput" and then "AmpIn". The replacements are case-sensitive; only the comparison in
// ComparePoint ignores case.
QString normalizedPoint(QString point)
{
    point.replace(QStringLiteral("Amplifier"), QStringLiteral("Amp"));
    point.replace(QStringLiteral("Input"), QStringLiteral("In"));
    point.replace(QStringLiteral("Output"), QStringLiteral("Out"));
    return point;
}

// Before a configuration is loaded there is no root, and the answer is false.
bool isDante(Repositories::IMorvContext& context)
{
    const auto root = context.ConfigSystem();
    return root && root->IsDante();
}

} // namespace

ZoneForm::ZoneForm(QWidget* parent)
    : QivPageBase(parent), m_zoneControl(new Controls::Devices::ZoneControl(this)), m_btnOk(new QPushButton(QStringLiteral("OK"), this))
{
    SetRequiresLogin(true);
    m_zoneControl->setObjectName(QStringLiteral("zoneControl"));
    m_btnOk->setObjectName(QStringLiteral("btnOk"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_zoneControl, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btnOk);
    layout->addLayout(buttons);

    // One shot per zone: zoneSet starts the timer, and its timeout connects the property handlers
    // once.
    m_attachDelay.setSingleShot(true);
    m_attachDelay.setInterval(std::chrono::seconds(5));
    connect(&m_attachDelay, &QTimer::timeout, this, &ZoneForm::attachHandlers);
    connect(m_btnOk, &QPushButton::clicked, this, &ZoneForm::btnOk_Click);
    connect(m_zoneControl, &Controls::Devices::ZoneControl::MonitorPointChanged, this,
            [this](Controls::Devices::ZoneControl*, const Controls::Devices::MonitorPointChangedEventArgs& e) { zoneControl_MonitorPointChanged(e); });
    connect(m_zoneControl, &Controls::Devices::ZoneControl::MonitorMicChanged, this,
            [this](Controls::Devices::ZoneControl*, const Controls::Devices::MonitorMicChangedEventArgs& e) { zoneControl_MonitorMicChanged(e); });
}

ZoneForm::~ZoneForm()
{
    // Ending the visit comes first, so that coroutines still waiting for a reply find their token
    // expired and leave this object alone.
    m_visit.End();
    detachHandlers();
    for (const auto& connection : m_signInConnections)
        disconnect(connection);
    // The feed's handler captures this form, so it must be removed before the form's memory goes
    // away.
    if (m_feed && m_meterSubscription)
        m_feed->MeterReceived().Remove(*m_meterSubscription);
}

// The save delay is read each time armSaveTimer starts the timer, so a new value counts from the
// next zone change on.
void ZoneForm::SetTimings(std::chrono::milliseconds attachDelay, std::chrono::milliseconds saveDelay)
{
    m_attachDelay.setInterval(attachDelay);
    m_saveDelay = saveDelay;
}

// Gives the connected context only while the controller state is Online, otherwise null. The
// methods that send ask again just before they use it rather than keep an earlier answer.
Repositories::IConnectedMorvContext* ZoneForm::online() const
{
    Repositories::IConnectedMorvContext* connected = ConnectedContext();
    if (!connected || Context()->State() != Repositories::ControllerState::Online)
        return nullptr;
    return connected;
}

// A missing point matches nothing, not even another missing one. Equal strings return early;
// otherwise "AmplifierOutput" matches "ampout", because the first shortens to "AmpOut" and case is
// ignored.
bool ZoneForm::ComparePoint(const std::optional<QString>& a, const std::optional<QString>& b)
{
    if (!a || !b)
        return false;
    if (*a == *b)
        return true;
    return normalizedPoint(*a).compare(normalizedPoint(*b), Qt::CaseInsensitive) == 0;
}

// ---- Opening and leaving ----

void ZoneForm::OnNavigatedToCompleted(const Controls::Page::NavigationEventArgs&)
{
    // Starts a new visit and clears the level queue with it. A level send that outlives its visit
    // never reaches levelSendEnded, so without this reset m_levelRunning could stay true and later
    // level changes would only wait.
    m_visit.Begin();
    m_levelRunning = false;
    m_waitingLevel = nullptr;
    try {
        open();
    } catch (const std::exception& error) {
        GUI::Messages::SendError(QString::fromUtf8(error.what()));
    }
}

void ZoneForm::open()
{
    const QVariant parameter = Parameters() ? Parameters()->Parameters() : QVariant();
    const QVariantList list = parameter.typeId() == QMetaType::QVariantList ? parameter.toList() : QVariantList();
    // Both ids come from one list, device first and zone second. A parameter of another type was
    // turned into an empty list above, so it ends in the same error as a list that is too short.
    const std::optional<qint32> deviceId = list.size() >= 2 ? FormNavigation::IntegerParameter(list.at(0)) : std::nullopt;
    const std::optional<qint32> zoneId = list.size() >= 2 ? FormNavigation::IntegerParameter(list.at(1)) : std::nullopt;
    if (!deviceId || !zoneId) {
        GUI::Messages::SendError(QStringLiteral("Must provide device id and zone id"));
        return;
    }
    const auto root = Context() ? Context()->ConfigSystem() : nullptr;
    AudioZonePtr found;
    if (root) {
        for (const auto& device : root->DeviceList()) {
            if (!device || device->ID() != *deviceId)
                continue;
            if (auto owner = std::dynamic_pointer_cast<IZoneOwner>(device)) {
                for (const auto& zone : owner->Zones()) {
                    if (zone && zone->ID() == *zoneId) {
                        // A zone with the right id that is not an audio zone casts to null and is
                        // then reported as not found.
                        found = std::dynamic_pointer_cast<IAudioZone>(zone);
                        break;
                    }
                }
            }
            // The search ends at the first device with the id, even if that device owns no zones.
            break;
        }
    }
    if (!found) {
        GUI::Messages::SendError(QStringLiteral("Could not find zone"));
        return;
    }
    SetEditZone(found);
    if (Repositories::IConnectedMorvContext* connected = ConnectedContext()) {
        if ((m_feed = connected->LiveDataFeed())) {
            // Opening again without leaving first would otherwise add a second handler, and each
            // meter message would be handled twice.
            if (m_meterSubscription)
                m_feed->MeterReceived().Remove(*m_meterSubscription);
            m_meterSubscription = m_feed->MeterReceived().Add(
                this, [this](const QObject*, const LiveFeed::MeterMessageReceivedEventArgs& e) { liveDataFeed_MeterReceived(e); });
        }
        for (const auto& connection : m_signInConnections)
            disconnect(connection);
        m_signInConnections = {connect(&connected->Events(), &Repositories::ConnectedMorvContextEvents::LoggedIn, this, &ZoneForm::ApplyLoginUpdates),
                               connect(&connected->Events(), &Repositories::ConnectedMorvContextEvents::LoggedOut, this, &ZoneForm::ApplyLoginUpdates)};
    }
    // The signals report only later logins and logouts, so the rights of the present user are
    // applied here.
    ApplyLoginUpdates();
}

void ZoneForm::OnNavigatedFrom(const Controls::Page::NavigationEventArgs& e)
{
    QivPageBase::OnNavigatedFrom(e);
    // From here on replies to this visit's sends are ignored. UnRegisterMeter below takes no
    // token, so it can still finish its work.
    m_visit.End();
    if (m_saveTimer)
        m_saveTimer->stop();
    for (const auto& connection : m_signInConnections)
        disconnect(connection);
    m_signInConnections.clear();
    if (m_feed && m_meterSubscription)
        m_feed->MeterReceived().Remove(*m_meterSubscription);
    m_meterSubscription.reset();
    m_attachDelay.stop();
    detachHandlers();
    // The release is needed only if a point was chosen and a zone was registered for it; otherwise
    // the device has nothing to stop.
    const ZoneMeterState& state = ZoneMeterState::Instance();
    if (state.SelectedPoint && state.CurrentZone)
        AsyncExtensions::Forget(UnRegisterMeter());
}

void ZoneForm::btnOk_Click()
{
    if (Context() && Context()->MainWindow())
        Context()->MainWindow()->GoBack();
}

void ZoneForm::ApplyLoginUpdates()
{
    QivPageBase::ApplyLoginUpdates();
    const auto& context = Context();
    // Two separate rights: the whole control needs the user role, and the overall setting needs
    // the installer role as well. Without a context both are off.
    m_zoneControl->setEnabled(context && context->UserHasRole(QLatin1String(UsersRole)));
    m_zoneControl->SetEnableOverall(context && context->UserHasRole(QLatin1String(InstallerRole)));
}

// ---- The zone ----

void ZoneForm::zoneSet()
{
    m_zoneControl->SetEditZone(m_EditZone);
    if (!m_EditZone || !Context())
        return;
    // Starting the timer again restarts the wait, so handlers are attached for the zone set last.
    // Levels that readLevelsAsync writes before the timeout change the zone without being sent
    // back to the device.
    m_attachDelay.start();
    IDevice* device = m_EditZone->AudioOwner();
    // These checks are the preconditions of readLevelsAsync, which uses the owner, its type and
    // the connection without testing them again.
    if (device && device->Type() && online())
        AsyncExtensions::Forget(readLevelsAsync(m_EditZone));
}

void ZoneForm::attachHandlers()
{
    // Detaching first makes repeated calls harmless: each object has one connection, and those of
    // an earlier zone are dropped.
    detachHandlers();
    const AudioZonePtr zone = m_EditZone;
    if (!zone)
        return;
    if (auto* object = objectOf(zone.get()))
        m_zoneConnection = connect(object, &GUI::QivViewModelBase::PropertyChanged, this, &ZoneForm::zone_PropertyChanged);
    // The zone's own levels and those of its device are watched alike, so a change to either goes
    // to SendLevel.
    QList<LevelPtr> levels = zone->Levels();
    if (ILevelOwner* deviceLevels = deviceLevelsOf(*zone))
        levels += deviceLevels->Levels();
    for (const LevelPtr& level : levels) {
        auto* object = level ? objectOf(level.get()) : nullptr;
        if (!object)
            continue;
        // The signal carries only a property name, so the lambda has to remember its level. A weak
        // pointer does that without keeping the level alive through its own connection.
        const std::weak_ptr<ConfigurationObjects::Devices::Interfaces::ILevel> weak = level;
        m_levelConnections << connect(object, &GUI::QivViewModelBase::PropertyChanged, this, [this, weak](const QString&) {
            if (const LevelPtr held = weak.lock())
                level_PropertyChanged(held);
        });
    }
}

void ZoneForm::detachHandlers()
{
    disconnect(m_zoneConnection);
    m_zoneConnection = {};
    for (const auto& connection : m_levelConnections)
        disconnect(connection);
    m_levelConnections.clear();
}

// Reads the device's and the zone's current levels in one call and writes them into the model. The
// caller must have checked that the context is online and that the zone has an owner with a type.
// The address is copied up front because the error text needs it after the wait.
QCoro::Task<> ZoneForm::readLevelsAsync(AudioZonePtr zone)
{
    const Controls::Page::PageVisit::Token visit = m_visit.Current();
    const auto context = Context();
    Repositories::IConnectedMorvContext* connected = online();
    IDevice* device = zone->AudioOwner();
    const QString ip = device->IP();
    ILevelOwner* deviceLevels = deviceLevelsOf(*zone);
    const QStringList deviceNames = deviceLevels ? deviceLevels->LevelsDictionary().keys() : QStringList();
    const QStringList zoneNames = zone->LevelsDictionary().keys();
    const qint32 zoneNumber = zone->ZoneNumber();
    try {
        auto call = connected->GetLevelsAsync(ip, *device->Type(), deviceNames, zoneNumber, zoneNames);
        const DomainServices::QueryResultOfDeviceLevel result = co_await std::move(call);
        if (!visit.Lasts())
            co_return;
        for (const DomainServices::DeviceLevel& record : result.RootResults.value_or(QList<DomainServices::DeviceLevel>())) {
            const ConfigurationObjects::Devices::Interfaces::LevelDictionary* levels = nullptr;
            // A record without a zone number belongs to the device itself, one with this zone's
            // number to the zone, and records of other zones are skipped.
            if (!record.Zone)
                levels = deviceLevels ? &deviceLevels->LevelsDictionary() : nullptr;
            else if (*record.Zone == zoneNumber)
                levels = &zone->LevelsDictionary();
            else
                continue;
            const QString name = record.Name.value_or(QString());
            const LevelPtr level = levels && levels->contains(name) ? levels->value(name) : nullptr;
            // Fractions are cut toward zero: 12.7 becomes 12 and -3.9 becomes -3.
            const double value = std::trunc(record.Level);
            // The range is checked before the cast because converting a double outside qint32 is
            // undefined behaviour. The exception ends in the handler below and shows the general
            // failure text; levels set by earlier records keep their new values.
            if (!level || !std::isfinite(value) || value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
                throw std::invalid_argument("the controller named a level the zone does not have");
            level->SetCurrentValue(qint32(value));
        }
    } catch (...) {
        if (visit.Lasts())
            GUI::Messages::SendError(levelsFailure(ip));
    }
}

// ---- Level sends ----

void ZoneForm::level_PropertyChanged(const LevelPtr& level) { SendLevel(level); }

// Queues a level change so that one send at most is under way per visit. If a level moves through
// 10, 11 and 12 while the send of 10 runs, the slot holds that level once, and the next send reads
// 12 from it.
void ZoneForm::SendLevel(const LevelPtr& level)
{
    const AudioZonePtr zone = m_EditZone;
    if (!zone || !level || !online())
        return;
    IDevice* device = zone->AudioOwner();
    // A device without a type gets no level sends, and so takes no slot.
    if (!device || !device->Type())
        return;
    if (!m_levelRunning) {
        // Set before the coroutine starts, because it may finish without suspending and
        // levelSendEnded then clears the flag again.
        m_levelRunning = true;
        AsyncExtensions::Forget(levelSendAsync(level));
    } else {
        m_waitingLevel = level;
    }
}

QCoro::Task<> ZoneForm::levelSendAsync(LevelPtr level)
{
    const Controls::Page::PageVisit::Token visit = m_visit.Current();
    // Becomes null if the form is destroyed during the wait, so the last step can test for that
    // before it calls a member.
    const QPointer<ZoneForm> self(this);
    const auto context = Context();
    const AudioZonePtr zone = m_EditZone;
    std::optional<GenericResponse> reply;
    if (isDante(*context))
        GUI::Messages::SendStatus(
            QStringLiteral("Level changes apply to active announcement only\nSending level\nLevel changes will become permanent on save"));
    else
        GUI::Messages::SendStatus(QStringLiteral("Sending levels"));
    try {
        Repositories::IConnectedMorvContext* connected = online();
        IDevice* device = zone ? zone->AudioOwner() : nullptr;
        // The state may have changed since SendLevel checked it, above all for a level that
        // waited. Throwing leads to the normal error path, which still reaches levelSendEnded and
        // frees the queue.
        if (!connected || !device || !device->Type())
            throw std::runtime_error("the zone can no longer be sent");
        QString name;
        const auto& levels = zone->LevelsDictionary();
        // The level object is matched by pointer, since the call needs the key under which the
        // zone files it.
        for (auto it = levels.begin(); it != levels.end(); ++it) {
            if (it.value() == level) {
                name = it.key();
                break;
            }
        }
        auto call = connected->SetLevelAsync(device->IP(), device->ID(), *device->Type(), name, zone->ID(), level->CurrentValue(),
                                             zone->NightTimeOffset());
        reply = co_await std::move(call);
    } catch (...) {
        if (visit.Lasts())
            GUI::Messages::SendError(QStringLiteral("Error sending level"));
    }
    // Runs after success and failure alike; skipping it within a live visit would leave
    // m_levelRunning set and block later sends.
    if (self && visit.Lasts())
        self->levelSendEnded(reply);
}

void ZoneForm::levelSendEnded(const std::optional<GenericResponse>& reply)
{
    // With a change waiting, the next send starts at once and m_levelRunning stays true. The
    // finished send's reply is not shown then; only the last one in a row reports success or
    // failure.
    if (LevelPtr next = std::exchange(m_waitingLevel, nullptr)) {
        AsyncExtensions::Forget(levelSendAsync(std::move(next)));
        return;
    }
    m_levelRunning = false;
    // An empty reply means the send threw, and levelSendAsync has already shown that error.
    if (!reply)
        return;
    if (reply->Success)
        GUI::Messages::SendStatus(QStringLiteral("Success."));
    else
        GUI::Messages::SendError(QStringLiteral("Problem applying settings: ") + reply->Message.value_or(QString()));
    // After a level reply the chosen meter point is registered again, for the zone that holds the
    // registration.
    const ZoneMeterState& state = ZoneMeterState::Instance();
    if (state.SelectedPoint && state.CurrentZone)
        AsyncExtensions::Forget(RegisterMeter(state.CurrentZone, state.SelectedPoint));
}

// ---- Zone settings and the device push ----

void ZoneForm::zone_PropertyChanged(const QString& propertyName)
{
    // This property neither sends anything nor restarts the save timer.
    if (propertyName == QLatin1String("BGMChannelString"))
        return;
    SendDevice(propertyName == QLatin1String("BGMChannel"));
}

void ZoneForm::SendDevice(bool bgmChanged)
{
    const AudioZonePtr zone = m_EditZone;
    if (!online() || !zone || !zone->AudioOwner())
        return;
    // A disabled device gets no push, but the save timer is still armed, so the edit is stored by
    // TimerCallback.
    if (!zone->AudioOwner()->Disabled()) {
        GUI::Messages::SendStatus(QStringLiteral("Sending changes to Device Config service"));
        AsyncExtensions::Forget(deviceSendAsync(zone, bgmChanged));
    }
    armSaveTimer();
}

QCoro::Task<> ZoneForm::deviceSendAsync(AudioZonePtr zone, bool bgmChanged)
{
    const Controls::Page::PageVisit::Token visit = m_visit.Current();
    const auto context = Context();
    try {
        Repositories::IConnectedMorvContext* connected = online();
        if (!connected)
            co_return;
        // A change of BGMChannel sends the whole device record; other zone properties send just
        // the zone's levels.
        const pugi::xml_document element = bgmChanged ? DeviceCommands::DeviceElement(DeviceCommands::DeviceRecord(*zone->AudioOwner()))
                                                      : DeviceCommands::SetLevels(DeviceCommands::ZoneLevels(*zone));
        auto call = connected->SendToDeviceConfigServiceAsync(DomainServices::XElement(element), true);
        // The reply of a zone-setting send is not shown, and never completes a level send.
        co_await std::move(call);
    } catch (...) {
        if (visit.Lasts())
            GUI::Messages::SendError(QStringLiteral("Error sending device"));
    }
}

// Delays the save until the edits pause: each call restarts the full delay, so a quick series of
// changes leads to one save after the last of them.
void ZoneForm::armSaveTimer()
{
    if (!m_saveTimer) {
        m_saveTimer = std::make_unique<QTimer>();
        m_saveTimer->setSingleShot(true);
        connect(m_saveTimer.get(), &QTimer::timeout, this, [this] { AsyncExtensions::Forget(TimerCallback()); });
    }
    m_saveTimer->start(m_saveDelay);
}

QCoro::Task<> ZoneForm::TimerCallback()
{
    const Controls::Page::PageVisit::Token visit = m_visit.Current();
    // A single-shot timer is inactive once it has fired. It cannot be deleted outright because
    // this runs inside its own timeout signal, so it is released to the event loop, and
    // armSaveTimer creates a new one next time.
    if (m_saveTimer && !m_saveTimer->isActive())
        m_saveTimer.release()->deleteLater();
    const auto context = Context();
    Repositories::IConnectedMorvContext* connected = online();
    const AudioZonePtr zone = m_EditZone;
    if (!visit.Lasts() || !connected || !zone || !zone->AudioOwner())
        co_return;
    try {
        IDevice* device = zone->AudioOwner();
        // AudioOwner gives a raw pointer, but the message call takes a shared one. The owning
        // pointer is looked up in the device list, which also shows whether the device is still
        // configured.
        std::shared_ptr<IDevice> held;
        for (const auto& candidate : context->ConfigSystem()->DeviceList()) {
            if (candidate.get() == device)
                held = candidate;
        }
        if (!held)
            throw std::runtime_error("the zone's device is no longer configured");
        GUI::Messages::SendStatus(QStringLiteral("Saving System XML"));
        // The device-config send saves the device ("UpdateData") before its message, except for a
        // disabled device, which it skips altogether: only that one is saved here.
        if (device->Disabled()) {
            const QString text = DeviceCommands::CommandText(DeviceCommands::UpdateData(DeviceCommands::DeviceRecord(*device)));
            auto update = connected->RunSpecialCommandAsync(text);
            co_await std::move(update);
            // The page may have been left while the update ran; the message is then not sent.
            if (!visit.Lasts())
                co_return;
        }
        // Captures the token and not the form, so the callback can run after the form is gone and
        // simply stays quiet.
        Repositories::IConnectedMorvContext::DeviceConfigCallback callback = [visit](const GenericResponse& reply, const QVariant&) {
            if (!reply.Success && visit.Lasts())
                GUI::Messages::SendError(QStringLiteral("Error sending to device config: ") + reply.Message.value_or(QString()));
        };
        auto forced = connected->SendDeviceConfigMessageAsync(held, false, true, std::move(callback), QVariant());
        co_await std::move(forced);
    } catch (...) {
        if (visit.Lasts())
            GUI::Messages::SendError(QStringLiteral("Error sending zone information to device discovery"));
    }
}

// ---- Meters ----

void ZoneForm::zoneControl_MonitorPointChanged(const Controls::Devices::MonitorPointChangedEventArgs& e)
{
    ZoneMeterState& state = ZoneMeterState::Instance();
    // Stored before registering, because liveDataFeed_MeterReceived filters by this point and
    // would drop readings for the new one otherwise.
    state.SelectedPoint = e.SelectedPoint();
    AsyncExtensions::Forget(RegisterMeter(m_EditZone, state.SelectedPoint));
}

void ZoneForm::zoneControl_MonitorMicChanged(const Controls::Devices::MonitorMicChangedEventArgs& e)
{
    ZoneMeterState& state = ZoneMeterState::Instance();
    state.MonitorStation = e.MonitorMic();
    // A new station matters only with a point to listen to; without one it is just remembered for
    // the next registration.
    if (state.SelectedPoint)
        AsyncExtensions::Forget(RegisterMeter(m_EditZone, state.SelectedPoint));
}

// Moves the meter registration to the given zone and point, releasing the previous one first. It
// does nothing for a disabled device, a zone without an owner or an offline controller, and sends
// nothing if the system is neither Cobranet nor Dante.
QCoro::Task<> ZoneForm::RegisterMeter(AudioZonePtr zone, std::optional<QString> point)
{
    const Controls::Page::PageVisit::Token visit = m_visit.Current();
    const auto context = Context();
    Repositories::IConnectedMorvContext* connected = online();
    if (!zone || !zone->AudioOwner() || zone->AudioOwner()->Disabled() || !connected)
        co_return;
    ZoneMeterState& state = ZoneMeterState::Instance();
    const auto root = context->ConfigSystem();
    try {
        // The release must name what was registered, not what is selected now: on a change from
        // point A to B, SelectedPoint is already B while Registered.Point is still A.
        const bool hadRegistration = state.Registered.Point && state.CurrentZone;
        const ZoneMeterState::Registration next{point, state.MonitorStation};
        if (root->IsCobranet()) {
            DomainServices::ArrayOfXElement messages;
            // Release and registration travel in one list, with the release in front; a first
            // registration sends a single message.
            if (hadRegistration)
                messages.Items << DomainServices::XElement(DeviceCommands::UnRegisterMeter(
                    DeviceCommands::Meter(*state.CurrentZone, state.Registered.Point, state.Registered.Station)));
            messages.Items << DomainServices::XElement(DeviceCommands::RegisterMeter(DeviceCommands::Meter(*zone, point, next.Station)));
            // Recorded before the wait, so that a further change made meanwhile releases this
            // registration and not the one before it.
            state.CurrentZone = zone;
            state.Registered = next;
            auto call = connected->SendToDeviceConfigServiceMultipleAsync(messages, true);
            co_await std::move(call);
        } else if (root->IsDante()) {
            const QString start = DeviceCommands::CommandText(DeviceCommands::StartDanteMonitorRoute(DeviceCommands::Meter(*zone, point, next.Station)));
            // Here the two steps are separate commands, so the stop is awaited before the start
            // goes out. If the page is left in between, the new route is not started.
            if (hadRegistration) {
                auto stop = connected->RunSpecialCommandAsync(DeviceCommands::CommandText(DeviceCommands::StopDanteMonitorRoute(
                    DeviceCommands::Meter(*state.CurrentZone, state.Registered.Point, state.Registered.Station))));
                co_await std::move(stop);
                if (!visit.Lasts())
                    co_return;
            }
            state.CurrentZone = zone;
            state.Registered = next;
            auto call = connected->RunSpecialCommandAsync(start);
            co_await std::move(call);
        }
    } catch (...) {
        if (visit.Lasts())
            GUI::Messages::SendError(QStringLiteral("Error registering meter"));
    }
}

// Releases the registered meter when the page is left. After its wait it touches only the shared
// state and never a member, because the form may no longer exist by then.
QCoro::Task<> ZoneForm::UnRegisterMeter()
{
    const auto context = Context();
    Repositories::IConnectedMorvContext* connected = online();
    ZoneMeterState& state = ZoneMeterState::Instance();
    const AudioZonePtr zone = state.CurrentZone;
    IDevice* device = zone ? zone->AudioOwner() : nullptr;
    try {
        if (connected && device && !device->Disabled()) {
            const auto values = DeviceCommands::Meter(*zone, state.Registered.Point, state.Registered.Station, true);
            if (context->ConfigSystem()->IsCobranet()) {
                auto call = connected->SendToDeviceConfigServiceAsync(DomainServices::XElement(DeviceCommands::UnRegisterMeter(values)), true);
                co_await std::move(call);
            } else if (context->ConfigSystem()->IsDante()) {
                auto call = connected->RunSpecialCommandAsync(DeviceCommands::CommandText(DeviceCommands::StopDanteMonitorRoute(values)));
                co_await std::move(call);
            }
        }
        // Also reached when offline or when the device is disabled: nothing is sent, but the
        // selection is cleared. An exception skips these lines and leaves the state as it was.
        state.SelectedPoint.reset();
        state.CurrentZone.reset();
        state.Registered = {};
    } catch (...) {
        // Leaving started this: the form is gone from view, so the failure goes to the log.
        Logging::Logger::Warning(std::current_exception(), "Releasing the zone meter failed");
    }
}

void ZoneForm::liveDataFeed_MeterReceived(const LiveFeed::MeterMessageReceivedEventArgs& e)
{
    const ZoneMeterState& state = ZoneMeterState::Instance();
    const LiveFeed::Messages::MeterMessage& message = e.Message().Message();
    // The feed also delivers readings for other points and zones. A value is shown only if the
    // point, the zone id and the device address all match the registered zone.
    if (!state.SelectedPoint || !state.CurrentZone || !ComparePoint(message.Point, state.SelectedPoint))
        return;
    IDevice* device = state.CurrentZone->AudioOwner();
    if (message.ZoneID != state.CurrentZone->ID() || !device || message.IP.value_or(QString()) != device->IP())
        return;
    m_zoneControl->SetMonitorLevel(message.Value);
}

} // namespace Views::Common

#include "moc_ZoneForm.cpp"
