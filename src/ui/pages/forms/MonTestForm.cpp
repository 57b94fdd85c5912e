/*
 * Keeps one device's monitor test in step with the server, the device's results and the live feed.
 * Setting the device starts the load, which swaps in a new test and then requests results; Refresh
 * repeats that request alone. Results and feed messages are both written into the runs and sub
 * entries of the current test, matched by sequence and point. The feed is subscribed while the
 * form is shown and released on hide or destruction. Coroutines can outlive the form, so they
 * check a QPointer before touching it after a wait, and saving works from captured values alone.
 */
#include "ui/pages/forms/MonTestForm.h"

#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IMonitorTest.h"
#include "config/devices/interfaces/IMonitorTestOwner.h"
#include "config/devices/interfaces/IMonitorTestRun.h"
#include "config/devices/interfaces/IMonitorTestSubEntry.h"
#include "config/devices/monitor/MonitorTest.h"
#include "config/devices/monitor/MonitorTestRun.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "model/xml/common/XmlDocumentText.h"
#include "model/xml/devices/MonitorTestXmlSerializer.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvMainWindow.h"
#include "ui/editors/montest/MonTestEditor.h"
#include "ui/pages/commands/DeviceCommands.h"
#include "ui/pages/forms/FormNavigation.h"
#include "ui/pages/forms/MonTestExternalPointsForm.h"
#include "ui/pages/forms/FormParts.h"
#include "ui/pages/forms/SaveAndApply.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace Views::Common {

namespace {

using ConfigurationObjects::Devices::MonitorTest;
using ConfigurationObjects::Devices::Interfaces::IDevice;
using ConfigurationObjects::Devices::Interfaces::IMonitorTest;
using ConfigurationObjects::Devices::Interfaces::IMonitorTestOwner;
using ConfigurationObjects::Devices::Interfaces::IMonitorTestRun;
using ConfigurationObjects::Devices::Interfaces::IMonitorTestSubEntry;
using ConfigurationObjects::Extensions::AsyncExtensions;
using Commands::DeviceCommands;


// Gives the first run with this sequence, skipping null entries, or null when there is none.
// MergeResults uses it to pair runs of two tests, and the live feed to find the run a message
// belongs to.
std::shared_ptr<IMonitorTestRun> runOf(const IMonitorTest& test, quint8 sequence)
{
    for (const auto& run : test.TestRuns())
        if (run && run->Sequence() == sequence)
            return run;
    return nullptr;
}

// The record can only be taken from the concrete run class, so any other implementation of the
// interface throws. runAsync calls this inside its try block and reports the failure as an error
// running the test or set.
Model::Devices::MonitorTestRun runRecordOf(IMonitorTestRun& run)
{
    auto* parser = dynamic_cast<ConfigurationObjects::Devices::MonitorTestRun*>(&run);
    if (!parser)
        throw std::invalid_argument("the run has no record");
    Model::Devices::MonitorTestRun record;
    parser->ApplyToModel(record);
    return record;
}

/// The external point a live point name names: "External" and its number, numbers above 400
/// standing for the number less 400; none for any other name.
std::optional<qint32> externalPointOf(const QString& name, bool& external)
{
    // Reported apart from the result, so the caller can tell an external name with an unreadable
    // number (true, no value) from an ordinary point name (false, no value).
    external = name.startsWith(QLatin1String("External"));
    if (!external)
        return std::nullopt;
    bool ok = false;
    qint32 number = name.mid(8).toInt(&ok);
    if (!ok)
        return std::nullopt;
    // "External412" gives 12 and "External401" gives 1, while "External400" stays 400.
    if (number > 400)
        number -= 400;
    return number;
}

} // namespace

MonTestForm::MonTestForm(QWidget* parent)
    : QivPageBase(parent), m_monTestCtrl(new Controls::Devices::MonTest::MonTestEditor(this)), m_btnRefresh(FormParts::Button("btnRefresh", "Refresh", this)),
      m_btnApply(FormParts::Button("btnApply", "Apply", this)), m_btnOk(FormParts::Button("btnOk", "OK", this))
{
    SetRequiresLogin(true);
    m_monTestCtrl->setObjectName(QStringLiteral("MonTestCtrl"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_monTestCtrl, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnRefresh);
    buttons->addStretch(1);
    buttons->addWidget(m_btnApply);
    buttons->addWidget(m_btnOk);
    layout->addLayout(buttons);
    RegisterOnlineControl(m_btnApply);
    using Args = Controls::Devices::MonTest::MonitorTestSetTestInitiatedEventArgs;
    // A slot cannot await, so each handler's task is started and handed to Forget.
    connect(m_btnRefresh, &QPushButton::clicked, this, [this] { AsyncExtensions::Forget(BtnRefreshClick()); });
    connect(m_btnApply, &QPushButton::clicked, this, [this] { AsyncExtensions::Forget(BtnApplyClick()); });
    connect(m_btnOk, &QPushButton::clicked, this, [this] { AsyncExtensions::Forget(BtnOkClick()); });
    connect(m_monTestCtrl, &Controls::Devices::MonTest::MonTestEditor::TestStart, this,
            [this](QObject*, const Args& e) { AsyncExtensions::Forget(MonTestCtrlTestStart(e.Run())); });
    connect(m_monTestCtrl, &Controls::Devices::MonTest::MonTestEditor::SetStart, this,
            [this](QObject*, const Args& e) { AsyncExtensions::Forget(MonTestCtrlSetStart(e.Run())); });
    connect(m_monTestCtrl, &Controls::Devices::MonTest::MonTestEditor::ExternalPointsClicked, this,
            &MonTestForm::MonTestCtrl_OnExternalPointsClicked);
}

// The feed is shared and its handler captures this form, so the subscription must be removed here
// in case no hide event came first.
MonTestForm::~MonTestForm() { ChildWindowUnloaded(); }

// Null when no device is set or the owner is not an IDevice. The raw pointer is owned through
// m_MonTestDevice, so it must not be kept beyond a change of that property.
IDevice* MonTestForm::device() const { return dynamic_cast<IDevice*>(m_MonTestDevice.get()); }

std::shared_ptr<IMonitorTest> MonTestForm::test() const { return m_MonTestDevice ? m_MonTestDevice->MonTest() : nullptr; }

Repositories::IConnectedMorvContext* MonTestForm::online() const { return FormParts::Online(*this); }

// ---- Opening ----

void MonTestForm::OnNavigatedToCompleted(const Controls::Page::NavigationEventArgs&)
{
    FormParts::Open([this] { open(); });
}

void MonTestForm::open()
{
    const std::optional<qint32> id = FormNavigation::IdParameter(*this);
    if (!id)
        throw std::invalid_argument("Monitor/test device id not provided");
    const auto owner = std::dynamic_pointer_cast<IMonitorTestOwner>(FormNavigation::FindDevice(*this, *id));
    if (!owner)
        throw std::invalid_argument("Could not find mon/test device");
    SetMonTestDevice(owner);
    // Applies to the test the device already holds; online, LoadMonTest replaces that test once
    // its record arrives.
    if (const auto current = test())
        current->BuildStructure();
    // If the form was shown before the device was set, showEvent found no test, so its work is
    // repeated here. The subscription check in ChildWindowLoaded prevents a second subscription.
    if (isVisible())
        ChildWindowLoaded();
}

void MonTestForm::deviceSet()
{
    m_monTestCtrl->SetMonTestDevice(m_MonTestDevice);
    // A null device clears the editor and starts no load.
    if (m_MonTestDevice)
        AsyncExtensions::Forget(LoadMonTest());
}

QCoro::Task<> MonTestForm::LoadMonTest()
{
    const QPointer<MonTestForm> self(this);
    const auto context = Context();
    // Remembers which device the load was started for, and keeps it alive during the wait.
    const OwnerPtr owner = m_MonTestDevice;
    Repositories::IConnectedMorvContext* connected = online();
    IDevice* edited = device();
    // Offline, the test already in memory stays in the editor.
    if (!connected || !edited)
        co_return;
    try {
        auto load = connected->LoadMonTestAsync(edited->ID());
        const std::optional<Model::Devices::MonitorTest> record = co_await std::move(load);
        // The form is tested first because m_MonTestDevice is its member. If another device was
        // set during the wait, this record is dropped; setting that device started a load of its
        // own.
        if (!self || m_MonTestDevice != owner)
            co_return;
        if (!record)
            throw std::runtime_error("no monitor test");
        auto loaded = std::make_shared<MonitorTest>(edited);
        // Parsed before it is attached to the owner, so a record that cannot be read leaves the
        // owner's previous test in place.
        loaded->ParseModel(*record);
        owner->SetMonTest(loaded);
        loaded->MarkClean();
        // The owner is the same object although its test is new; going through null makes the
        // second call a real change of value for the editor.
        m_monTestCtrl->SetMonTestDevice(nullptr);
        m_monTestCtrl->SetMonTestDevice(owner);
    } catch (...) {
        if (self)
            GUI::Messages::SendError(QStringLiteral("Error loading Mon/Test"));
        co_return;
    }
    // Requested only after the loaded test is in place, since results are matched against its
    // runs. A failed load returns before this point.
    auto results = GetMonTestResults();
    co_await std::move(results);
}

// ---- Results ----

QCoro::Task<> MonTestForm::BtnRefreshClick()
{
    auto results = GetMonTestResults();
    co_await std::move(results);
}

QCoro::Task<> MonTestForm::GetMonTestResults()
{
    const QPointer<MonTestForm> self(this);
    const auto context = Context();
    Repositories::IConnectedMorvContext* connected = online();
    IDevice* edited = device();
    // A disabled device is not asked for results, so Refresh ends silently for it, as it does
    // offline.
    if (!connected || !edited || edited->Disabled())
        co_return;
    std::optional<GenericResponse> reply;
    try {
        DeviceCommands::MonTestValues values;
        values.IP = edited->IP();
        values.DeviceID = DeviceCommands::Number(edited->ID());
        auto send = connected->SendToDeviceConfigServiceAsync(DomainServices::XElement(DeviceCommands::MonTestResults(values)), true);
        reply = co_await std::move(send);
    } catch (...) {
        if (self)
            GUI::Messages::SendError(QStringLiteral("Error sending Mon/Test settings"));
        co_return;
    }
    // The form may have been destroyed while the reply was awaited.
    if (self)
        GetMonTestResultsCallback(reply);
}

// Checks the reply from the outside in: present, successful, parseable, the right root element,
// then the results themselves. Each failed step reports its own text and stops before the test is
// changed.
void MonTestForm::GetMonTestResultsCallback(const std::optional<GenericResponse>& reply)
{
    if (!reply) {
        GUI::Messages::SendError(QStringLiteral("No response from Device Config Service"));
        return;
    }
    if (!reply->Success) {
        GUI::Messages::SendError(QStringLiteral("Error getting monitor test results from frame: ") + reply->Message.value_or(QString()));
        return;
    }
    const auto current = test();
    if (!current)
        return;
    pugi::xml_document document;
    try {
        // A missing Value is parsed as empty text. If Parse accepts that, the root name check
        // below still fails with the same message, because a null node has an empty name.
        document = Model::Serialization::XmlDocumentText::Parse(reply->Value.value_or(QString()).toUtf8(), "the monitor-test results");
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Improper response from Device Config Service"));
        return;
    }
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "montestresults") {
        GUI::Messages::SendError(QStringLiteral("Improper response from Device Config Service"));
        return;
    }
    const pugi::xml_node child = root.child("montest");
    // A well-formed document without results is not an error; there is simply nothing to merge.
    if (!child)
        return;
    try {
        Model::Devices::MonitorTest results;
        Model::Serialization::Devices::MonitorTestXmlSerializer reader(results);
        reader.LoadXml(child);
        // Reading and merging share one try block, so values that MergeResults cannot parse are
        // reported like an unreadable element.
        MergeResults(*current, results, device());
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error loading monitor test results from frame"));
    }
}

void MonTestForm::MergeResults(IMonitorTest& test, const Model::Devices::MonitorTest& results, IDevice* device)
{
    // Read whole first: a results document the test cannot take changes nothing.
    MonitorTest measured(device);
    measured.ParseModel(results);
    for (const Model::Devices::MonitorTestRun& record : results.TestRuns.value_or(QList<Model::Devices::MonitorTestRun>{})) {
        // Three views of one run are used: the run to change, its parsed counterpart, and the raw
        // record, which tells which optional values were sent. A run missing from the test or from
        // the parsed results is skipped.
        const auto run = runOf(test, record.Sequence);
        const auto read = runOf(measured, record.Sequence);
        if (!run || !read)
            continue;
        // The interval, schedule flag and weekdays are overwritten for every matched run, whether
        // or not the record carried them.
        run->SetInterval(read->Interval());
        run->SetScheduleEnabled(read->ScheduleEnabled());
        run->SetSunday(read->Sunday());
        run->SetMonday(read->Monday());
        run->SetTuesday(read->Tuesday());
        run->SetWednesday(read->Wednesday());
        run->SetThursday(read->Thursday());
        run->SetFriday(read->Friday());
        run->SetSaturday(read->Saturday());
        // From here an absent value keeps what the run has: a record with a TestLevel but no
        // StartTime changes the level and leaves the start time alone.
        if (record.StartTime)
            run->SetStartTime(record.StartTime);
        if (record.EndTime)
            run->SetEndTime(record.EndTime);
        if (record.Frequency)
            run->SetFrequency(record.Frequency);
        if (record.TestLevel)
            run->SetTestLevel(record.TestLevel);
        for (const Model::Devices::MonitorTestMeasurement& m : record.Measurements.value_or(QList<Model::Devices::MonitorTestMeasurement>{})) {
            // A measurement without a name is compared as an empty name.
            const QString point = m.PointName.value_or(QString());
            for (const auto& entry : run->SubEntries()) {
                // Zone, name and point number must all agree. The first such entry takes the
                // measurement, and one that fits no entry is dropped.
                if (!entry || entry->ZoneId() != m.ZoneId || entry->PointName() != point || entry->PointId() != m.PointId)
                    continue;
                if (m.SetValue)
                    entry->SetSetValue(m.SetValue);
                if (m.TestValue)
                    entry->SetTestValue(m.TestValue);
                break;
            }
        }
    }
}

// ---- Live measurements ----

void MonTestForm::showEvent(QShowEvent* event)
{
    QivPageBase::showEvent(event);
    ChildWindowLoaded();
}

void MonTestForm::hideEvent(QHideEvent* event)
{
    ChildWindowUnloaded();
    QivPageBase::hideEvent(event);
}

void MonTestForm::ChildWindowLoaded()
{
    Repositories::IConnectedMorvContext* connected = online();
    // The feed is kept in m_feed so that the subscription is later removed from the same feed it
    // was added to, whatever the context offers by then.
    if (connected && !m_subscription && (m_feed = connected->LiveDataFeed())) {
        m_subscription = m_feed->MonTestReceived().Add(
            this, [this](const QObject*, const LiveFeed::MonTestMessageReceivedEventArgs& e) { ReceiveMonTestMessage(e.Message().Message()); });
    }
    // Runs on every show, also offline or when the subscription already exists.
    if (const auto current = test())
        current->CancelEdit();
}

// Called from both hideEvent and the destructor; the second call finds the members empty and does
// nothing.
void MonTestForm::ChildWindowUnloaded()
{
    if (m_feed && m_subscription)
        m_feed->MonTestReceived().Remove(*m_subscription);
    m_subscription.reset();
    m_feed.reset();
}

void MonTestForm::ReceiveMonTestMessage(const LiveFeed::Messages::MonTestMessage& message)
{
    IDevice* edited = device();
    const auto current = test();
    // The feed can carry messages about other devices, which are ignored here.
    if (!edited || !current || message.DeviceID != edited->ID())
        return;
    const auto run = runOf(*current, message.Sequence);
    if (!run)
        return;
    bool external = false;
    const QString name = message.PointName.value_or(QString());
    const std::optional<qint32> point = externalPointOf(name, external);
    // Without this return the empty point would compare equal to the empty point number of an
    // ordinary entry, and the value would land on the wrong line.
    if (external && !point)
        return;
    std::shared_ptr<IMonitorTestSubEntry> entry;
    for (const auto& candidate : run->SubEntries()) {
        if (!candidate)
            continue;
        // External points match on number alone: "External405" finds the entry with point number 5
        // in whatever zone. Other names need the same zone and name, and an entry that has no
        // point number.
        const bool match = external ? candidate->PointId() == point
                                    : candidate->ZoneId() == message.ZoneID && candidate->PointName() == name && !candidate->PointId();
        if (match) {
            entry = candidate;
            break;
        }
    }
    if (!entry)
        return;
    if (message.TestValue) {
        entry->SetTestValue(message.TestValue);
        entry->SetIsLastSelectedEntry(true);
    }
    if (message.SetValue) {
        entry->SetSetValue(message.SetValue);
        // A set value arriving alone also becomes the test value: set 5 without a test value
        // stores 5 in both, while test 4 with set 5 stores each in its own field.
        if (!message.TestValue)
            entry->SetTestValue(message.SetValue);
        entry->SetIsLastSelectedEntry(true);
    }
}

// ---- Test and set ----

QCoro::Task<> MonTestForm::MonTestCtrlTestStart(RunPtr run)
{
    IDevice* edited = device();
    // A missing device, a disabled one and being offline all give the same text here;
    // MonTestCtrlSetStart reports only the disabled case.
    if (!edited || edited->Disabled() || !online()) {
        GUI::Messages::SendError(QStringLiteral("Device disabled"));
        co_return;
    }
    auto send = runAsync(std::move(run), true);
    co_await std::move(send);
}

QCoro::Task<> MonTestForm::MonTestCtrlSetStart(RunPtr run)
{
    IDevice* edited = device();
    if (!edited || !online())
        co_return;
    if (edited->Disabled()) {
        GUI::Messages::SendError(QStringLiteral("Device disabled"));
        co_return;
    }
    auto send = runAsync(std::move(run), false);
    co_await std::move(send);
}

// Sends one run to the device as a test or a set command. Both callers have already checked the
// device and the connection, which are dereferenced here without another check. Success shows
// nothing, and the reply's value is not read; measurements reach the entries through the results
// request or the live feed.
QCoro::Task<> MonTestForm::runAsync(RunPtr run, bool test)
{
    const QPointer<MonTestForm> self(this);
    const auto context = Context();
    Repositories::IConnectedMorvContext* connected = online();
    IDevice* edited = device();
    std::optional<GenericResponse> reply;
    try {
        // Thrown inside the try block so that a null run is reported like any other failure.
        if (!run)
            throw std::invalid_argument("no run");
        const Model::Devices::MonitorTestRun record = runRecordOf(*run);
        DeviceCommands::MonTestValues values;
        values.DeviceID = DeviceCommands::Number(edited->ID());
        values.IP = edited->IP();
        if (const std::optional<quint16> handle = edited->DeviceHandle())
            values.DevHandle = DeviceCommands::Number(*handle);
        // Points at the local record, which must outlive the building of the command below.
        values.Run = &record;
        const pugi::xml_document command = test ? DeviceCommands::RunTest(values) : DeviceCommands::RunSet(values);
        GUI::Messages::SendStatus(QStringLiteral("Sending to Device Config Service"));
        auto send = connected->SendToDeviceConfigServiceAsync(DomainServices::XElement(command), true);
        reply = co_await std::move(send);
    } catch (...) {
        if (self)
            GUI::Messages::SendError(test ? QStringLiteral("Error running test") : QStringLiteral("Error running set"));
        co_return;
    }
    if (!self)
        co_return;
    if (!reply)
        GUI::Messages::SendError(QStringLiteral("No response."));
    else if (!reply->Success)
        GUI::Messages::SendError(QStringLiteral("Device Config Service returned an error: \n") + reply->Message.value_or(QString()));
}

// ---- Saving ----

Model::Devices::MonitorTest MonTestForm::GenerateMonTest()
{
    // The cast gives null both for a missing test and for one of another class, so either throws;
    // saveAsync turns that into its error message.
    auto* parser = dynamic_cast<MonitorTest*>(test().get());
    if (!parser)
        throw std::invalid_argument("the device has no monitor test");
    Model::Devices::MonitorTest record;
    parser->ApplyToModel(record);
    return record;
}

QCoro::Task<> MonTestForm::BtnApplyClick()
{
    // Apply needs a connection, whereas OK asks only for a device and so still ends the edit
    // offline.
    if (!online() || !device())
        co_return;
    auto run = saveAsync(false);
    co_await std::move(run);
}

QCoro::Task<> MonTestForm::BtnOkClick()
{
    if (!device())
        co_return;
    // Ended before saveAsync builds the record from the test.
    if (const auto current = test())
        current->EndEdit();
    auto run = saveAsync(true);
    co_await std::move(run);
}

QCoro::Task<> MonTestForm::saveAsync(bool ok)
{
    const QPointer<MonTestForm> self(this);
    const auto context = Context();
    IDevice* edited = device();
    // The ID and name are copied now because the steps below run later and must depend neither on
    // the form nor on the raw device pointer.
    const qint32 deviceId = edited->ID();
    const QString named = edited->DisplayString();
    SaveAndApply::Request request;
    request.Kind = SaveAndApply::Form::MonitorTest;
    request.On = ok ? SaveAndApply::Trigger::Ok : SaveAndApply::Trigger::Apply;
    request.DeviceEnabled = !edited->Disabled();
    // Built before the save starts: the record stored is the record sent.
    std::optional<Model::Devices::MonitorTest> record;
    try {
        record = GenerateMonTest();
    } catch (...) {
        GUI::Messages::SendError(ok ? QStringLiteral("Error saving Monitor Test") : QStringLiteral("Error saving monitor test"));
        co_return;
    }
    request.Save = [context, deviceId, record]() -> QCoro::Task<GenericResponse> {
        // The connection is looked up when the save runs, not when it was requested, so one lost
        // in between is reported by throwing.
        Repositories::IConnectedMorvContext* connected = context->Connected();
        if (!connected)
            throw std::runtime_error("offline");
        auto save = connected->SaveMonTestAsync(deviceId, *record);
        co_return co_await std::move(save);
    };
    request.Element = [record] { return DeviceCommands::MonitorTestDocument(*record, true); };
    request.BeforeSend = [context, deviceId, named]() -> QCoro::Task<> {
        Repositories::IConnectedMorvContext* connected = context->Connected();
        const auto user = connected ? connected->CurrentUser() : std::nullopt;
        // The log entry is started but not awaited, so a slow log write does not hold up the send;
        // with no current user none is written. For device 7 named Amp it reads "Changed montest
        // settings for device id:7 named: Amp".
        if (user)
            AsyncExtensions::Forget(connected->SaveUserLogActionAsync(
                user->Name.value_or(QString()), QStringLiteral("Changed montest settings for device id:%1 named: %2").arg(deviceId).arg(named)));
        co_return;
    };
    // RunAsync receives the context by reference; the local pointer in this coroutine keeps it
    // alive until the save has finished.
    auto run = SaveAndApply::RunAsync(*context, std::move(request));
    co_await std::move(run);
}

void MonTestForm::MonTestCtrl_OnExternalPointsClicked()
{
    IDevice* edited = device();
    if (!edited || !Context())
        return;
    const qint32 id = edited->ID();
    // Queued so that navigation starts after the editor's signal has returned. By then the form or
    // its context may be gone, so both are checked again, and only the ID is carried across.
    QMetaObject::invokeMethod(
        this,
        [self = QPointer<MonTestForm>(this), id] {
            if (self && self->Context())
                self->Context()->Navigate(MonTestExternalPointsForm::staticMetaObject, {id});
        },
        Qt::QueuedConnection);
}

} // namespace Views::Common

#include "moc_MonTestForm.cpp"
