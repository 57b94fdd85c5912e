/*
 * Edits one equaliser of one zone, of the plain, sound masking or line-out kind, and exchanges it
 * with the system or an XML file. open() resolves the navigation parameters to an EQ object, eqSet
 * hands it to the control, sets up the test panel when online and begins the edit, and loadAsync
 * then reads the stored record into it. Apply and OK end the edit and go through saveAsync, which
 * describes the work as a request for SaveAndApply. The coroutines hold the EQ by shared pointer
 * and the page by QPointer, so each checks the page after a wait before using it.
 */
#include "ui/pages/forms/EqForm.h"
#include "ui/pages/forms/FormNavigation.h"

#include "config/devices/eq/EQObject.h"
#include "config/devices/eq/SoundMaskEQObject.h"
#include "config/devices/eq/interfaces/IEQOwner.h"
#include "config/devices/eq/interfaces/ILineoutEQOwner.h"
#include "config/devices/eq/interfaces/ISoundMaskEQObject.h"
#include "config/devices/eq/interfaces/ISoundMaskEQOwner.h"
#include "config/devices/interfaces/IAudioZone.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "config/interfaces/IAnnouncementClass.h"
#include "config/interfaces/IMorvTake.h"
#include "config/root/Morv.h"
#include "core/AsyncExtensions.h"
#include "core/IModelParser.h"
#include "core/Messages.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IFilePickers.h"
#include "services/contexts/IMorvMainWindow.h"
#include "ui/editors/eq/EQControl.h"
#include "ui/editors/eq/Renderer.h"
#include "ui/framework/dataform/CommandBinding.h"
#include "ui/framework/dataform/GroupBox.h"
#include "ui/monitor/paging/PagingConsoleViewModel.h"
#include "ui/pages/commands/DeviceCommands.h"
#include "ui/pages/forms/EqSettingsFile.h"
#include "ui/pages/forms/FormParts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace Views::Common {

namespace {

using ConfigurationObjects::Devices::EQ::EQObject;
using ConfigurationObjects::Devices::EQ::SoundMaskEQObject;
using ConfigurationObjects::Devices::EQ::Interfaces::IEQObject;
using ConfigurationObjects::Devices::EQ::Interfaces::IEQOwner;
using ConfigurationObjects::Devices::EQ::Interfaces::ILineoutEQOwner;
using ConfigurationObjects::Devices::EQ::Interfaces::ISoundMaskEQObject;
using ConfigurationObjects::Devices::EQ::Interfaces::ISoundMaskEQOwner;
using ConfigurationObjects::Devices::Interfaces::IDevice;
using ConfigurationObjects::Devices::Interfaces::IZone;
using ConfigurationObjects::Devices::Interfaces::IZoneOwner;
using ConfigurationObjects::Extensions::AsyncExtensions;
using Commands::DeviceCommands;

// The EQ is reached through its IModelParser for R, a cast from one interface to another that
// depends on the real object. An EQ without that parser throws instead of giving an empty record,
// so a wrong kind cannot be saved as blank values.
template <class R> R recordOf(IEQObject& eq)
{
    auto* parser = dynamic_cast<ConfigurationObjects::Interfaces::IModelParser<R>*>(&eq);
    if (!parser)
        throw std::invalid_argument("the EQ has no record of that kind");
    R record;
    parser->ApplyToModel(record);
    return record;
}

// The reverse of recordOf. A wrong kind throws before ParseModel is called, so the EQ is untouched
// in that case.
template <class R> void parseInto(IEQObject& eq, const R& record)
{
    auto* parser = dynamic_cast<ConfigurationObjects::Interfaces::IModelParser<R>*>(&eq);
    if (!parser)
        throw std::invalid_argument("the EQ has no record of that kind");
    parser->ParseModel(record);
}


} // namespace

EqForm::EqForm(QWidget* parent)
    : QivPageBase(parent), m_eqControl(new Controls::Devices::EQ::EQControl(this)), m_testPanel(new GUI::Controls::GroupBox(this)),
      m_btnLoadFromFile(FormParts::Button("btnLoadFromFile", "Load From File", this)),
      m_btnSaveToFile(FormParts::Button("btnSaveToFile", "Save To File", this)), m_btnApply(FormParts::Button("btnApply", "Apply", this)),
      m_btnOk(FormParts::Button("btnOk", "OK", this)), m_btnCancel(FormParts::Button("btnCancel", "Cancel", this))
{
    SetRequiresLogin(true);
    m_eqControl->setObjectName(QStringLiteral("eqControl"));
    m_testPanel->setObjectName(QStringLiteral("TestPanel"));
    m_testPanel->setTitle(QStringLiteral("Test"));
    // Hidden until eqSet finds the controller online.
    m_testPanel->setVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_eqControl, 1);
    layout->addWidget(m_testPanel);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnLoadFromFile);
    buttons->addWidget(m_btnSaveToFile);
    buttons->addStretch(1);
    for (QPushButton* b : {m_btnApply, m_btnOk, m_btnCancel})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    // Only Apply is registered as an online control; OK and the file buttons are not tied to the
    // connection here.
    RegisterOnlineControl(m_btnApply);
    // The handlers are coroutines and a signal has nobody to await them, so Forget takes the task.
    connect(m_btnApply, &QPushButton::clicked, this, [this] { AsyncExtensions::Forget(btnApply_Click()); });
    connect(m_btnOk, &QPushButton::clicked, this, [this] { AsyncExtensions::Forget(btnOk_Click()); });
    connect(m_btnCancel, &QPushButton::clicked, this, &EqForm::btnCancel_Click);
    connect(m_btnSaveToFile, &QPushButton::clicked, this, [this] { AsyncExtensions::Forget(btnSaveToFile_Click()); });
    connect(m_btnLoadFromFile, &QPushButton::clicked, this, [this] { AsyncExtensions::Forget(btnLoadFromFile_Click()); });
}

// Members such as m_console are destroyed before QWidget deletes its children, so controls left to
// the base class would outlive the console they point to.
EqForm::~EqForm()
{
    // The test controls act on the console: they go first.
    delete m_testControls;
}

// ---- Opening ----

void EqForm::OnNavigatedToCompleted(const Controls::Page::NavigationEventArgs&)
{
    // open() refuses by throwing, so it is run through FormParts::Open and not called directly.
    FormParts::Open([this] { open(); });
}

// Expects a list of mode, device ID and zone ID: {"eq", 12, 3} opens the EQ of zone 3 on device
// 12. The form takes on nothing until the EQ is found, so a refusal leaves it as it was.
void EqForm::open()
{
    const QVariant parameter = Parameters() ? Parameters()->Parameters() : QVariant();
    // A parameter that is no list becomes an empty one and gets the same refusal as a missing
    // mode.
    const QVariantList list = parameter.typeId() == QMetaType::QVariantList ? parameter.toList() : QVariantList();
    if (list.isEmpty() || list.at(0).typeId() != QMetaType::QString)
        throw std::invalid_argument("EQ type must be provided");
    const QString mode = list.at(0).toString();
    // The IDs are read only when all three entries are there: {"eq", 12} leaves both unset and is
    // refused for a missing ID, although the device was given.
    const std::optional<qint32> deviceId = list.size() >= 3 ? FormNavigation::IntegerParameter(list.at(1)) : std::nullopt;
    const std::optional<qint32> zoneId = list.size() >= 3 ? FormNavigation::IntegerParameter(list.at(2)) : std::nullopt;
    if (mode != QLatin1String("eq") && mode != QLatin1String("soundmask") && mode != QLatin1String("lineout"))
        throw std::invalid_argument("Unknown eq mode");
    if (!deviceId || !zoneId) {
        if (mode == QLatin1String("eq"))
            throw std::invalid_argument("Eq device id or zone id not provided");
        if (mode == QLatin1String("soundmask"))
            throw std::invalid_argument("Soundmask device id or zone id not provided");
        // The mode is already known to be one of three, so only "lineout" gets this far.
        throw std::invalid_argument("Line-out device id or zone id not provided");
    }
    // Plain numbers from here: GCC's -O3 takes the optionals' reads below for uninitialised ones.
    const qint32 wantedDevice = *deviceId;
    const qint32 wantedZone = *zoneId;
    EqPtr found;
    const auto root = Context() ? Context()->ConfigSystem() : nullptr;
    std::shared_ptr<IDevice> device;
    if (root) {
        for (const auto& candidate : root->DeviceList()) {
            if (candidate && candidate->ID() == wantedDevice) {
                device = candidate;
                break;
            }
        }
    }
    // A null device, or one without zones, fails this cast and falls through to the single "could
    // not find" error below.
    if (auto owner = std::dynamic_pointer_cast<IZoneOwner>(device)) {
        for (const auto& zone : owner->Zones()) {
            if (!zone || zone->ID() != wantedZone)
                continue;
            // The mode picks the interface the zone must offer. A zone that does not offer it, or
            // offers it with a null EQ, leaves found empty and the loop goes on.
            if (mode == QLatin1String("eq")) {
                if (auto* eqOwner = dynamic_cast<IEQOwner*>(zone.get()))
                    found = eqOwner->EQ();
            } else if (mode == QLatin1String("soundmask")) {
                if (auto* maskOwner = dynamic_cast<ISoundMaskEQOwner*>(zone.get()))
                    found = maskOwner->SoundMaskingEQ();
            } else if (auto* lineOwner = dynamic_cast<ILineoutEQOwner*>(zone.get())) {
                found = lineOwner->LineOutEQ();
            }
            if (found)
                break;
        }
    }
    // Covers a missing system, device, zone or EQ of the wanted kind alike.
    if (!found)
        throw std::invalid_argument(QStringLiteral("Could not find zone %1:%2 ").arg(wantedDevice).arg(wantedZone).toStdString());
    m_mode = mode;
    SetEditEQ(found);
    // The visit begins after the EQ is set and before the load starts: loadAsync reads m_EditEQ
    // and takes its visit token at once, and a token of an earlier visit would not let the result
    // through.
    m_visit.Begin();
    AsyncExtensions::Forget(loadAsync());
}

void EqForm::eqSet()
{
    m_eqControl->SetEditEQ(m_EditEQ);
    if (!m_EditEQ || !Context())
        return;
    // A connected context alone is not enough; its state must also be Online for the test panel to
    // appear.
    if (ConnectedContext() && Context()->State() == Repositories::ControllerState::Online) {
        m_testPanel->setVisible(true);
        m_console = std::make_unique<ViewModels::PagingConsoleViewModel>(Context());
        std::shared_ptr<IZone> zone;
        if (IDevice* device = m_EditEQ->EQDevice()) {
            if (auto* owner = dynamic_cast<IZoneOwner*>(device)) {
                for (const auto& candidate : owner->Zones()) {
                    // The EQ gives its zone as a plain pointer while the console needs a shared
                    // one, so the device's zones are searched for the same object. Without a match
                    // the console gets a null zone.
                    if (candidate && dynamic_cast<IZone*>(m_EditEQ->ZoneOwner()) == candidate.get())
                        zone = candidate;
                }
            }
        }
        m_console->SetCurrentZone(zone);
        // Picks the class with the smallest priority number. A missing priority counts as 0, and
        // on a tie the first one stays: priorities 5, 2, 2 give the second entry.
        std::shared_ptr<ConfigurationObjects::Interfaces::IAnnouncementClass> lowest;
        for (const auto& c : Context()->ConfigSystem()->AnnouncementClasses()) {
            if (c && (!lowest || c->Priority().value_or(0) < lowest->Priority().value_or(0)))
                lowest = c;
        }
        m_console->SetCurrentAnnouncementClass(lowest);
        buildTestControls();
    } else {
        m_testPanel->setVisible(false);
        // The controls go before the console because they hold a plain pointer to it. The pointer
        // is then cleared so that neither the destructor nor buildTestControls deletes the widget
        // again.
        delete m_testControls;
        m_testControls = nullptr;
        m_console.reset();
    }
    // Begun online and offline alike. Apply and OK end this edit, and Cancel cancels it.
    m_EditEQ->BeginEdit();
}

// Replaces the whole test row. The new controls capture the current console as a plain pointer, so
// they have to be deleted whenever the console is replaced or reset.
void EqForm::buildTestControls()
{
    delete m_testControls;
    m_testControls = new QWidget(m_testPanel);
    m_testControls->setObjectName(QStringLiteral("TestControls"));
    m_testPanel->Panel()->addWidget(m_testControls);
    auto* row = new QHBoxLayout(m_testControls);
    row->setContentsMargins(0, 0, 0, 0);
    ViewModels::PagingConsoleViewModel* console = m_console.get();
    const auto zone = console->CurrentZone();
    const auto announcementClass = console->CurrentAnnouncementClass();
    // Names are shown as plain text.
    auto* where = new QLabel(m_testControls);
    where->setObjectName(QStringLiteral("LblTestZone"));
    where->setTextFormat(Qt::PlainText);
    where->setText(QStringLiteral("Zone: ") + (zone ? zone->NumberedDisplayString() : QString()) + QStringLiteral("   Class: ") +
                   (announcementClass ? announcementClass->DisplayString() : QString()));
    auto* takes = new QComboBox(m_testControls);
    takes->setObjectName(QStringLiteral("CmbTestTake"));
    // The blank first entry means no take, which puts each take one place later in the box than in
    // the offered list.
    takes->addItem(QString());
    QList<ViewModels::PagingConsoleViewModel::TakePtr> offered;
    if (const auto root = Context()->ConfigSystem()) {
        for (const auto& take : root->Takes().items()) {
            if (!take)
                continue;
            // Null takes are skipped in both lists together; otherwise the shift of one would no
            // longer hold.
            offered.append(take);
            takes->addItem(take->DisplayString());
        }
    }
    // Index 2 sets offered.at(1), while 0 and the -1 of an empty box set no take. The list is
    // copied into the lambda, so later changes to the system's takes do not move the positions.
    connect(takes, &QComboBox::currentIndexChanged, m_testControls, [console, offered](int index) {
        console->SetCurrentTake(index > 0 && index <= offered.size() ? offered.at(index - 1) : nullptr);
    });
    auto* play = FormParts::Button("BtnTestPlay", "Play", m_testControls);
    auto* stop = FormParts::Button("BtnTestStop", "Stop", m_testControls);
    GUI::DataForm::BindCommand(*play, console->PlayTake());
    GUI::DataForm::BindCommand(*stop, console->StopTake());
    row->addWidget(where);
    row->addWidget(takes, 1);
    row->addWidget(play);
    row->addWidget(stop);
}

// Unset when there is no EQ or the EQ has no owner; the load and the save then send 0 as the zone.
std::optional<qint32> EqForm::ownerId()
{
    IEQOwner* owner = m_EditEQ ? m_EditEQ->EqOwner() : nullptr;
    return owner ? std::optional<qint32>(owner->ID()) : std::nullopt;
}

// Reads the stored record into the EQ that was current at the start. The context and the EQ are
// held in locals because the page can be left or destroyed during the wait.
QCoro::Task<> EqForm::loadAsync()
{
    const QPointer<EqForm> self(this);
    const Controls::Page::PageVisit::Token visit = m_visit.Current();
    const auto context = Context();
    const EqPtr eq = m_EditEQ;
    // An EQ without a device has nothing stored to fetch, so it keeps its present values.
    IDevice* device = eq ? eq->EQDevice() : nullptr;
    if (!context || !device)
        co_return;
    const qint32 deviceId = device->ID();
    const qint32 zoneId = ownerId().value_or(0);
    try {
        if (isSoundMask()) {
            auto load = context->LoadSoundMaskAsync(deviceId, zoneId);
            const std::optional<Model::SoundMaskEQ> record = co_await std::move(load);
            // The answer is dropped when the page is gone, the visit has ended or no record came.
            // The page is checked first, since everything after this uses its members.
            if (!self || !visit.Lasts() || !record)
                co_return;
            auto* renderer = m_eqControl->Renderer();
            // The renderer's events are off while the record is parsed, so it does not follow each
            // value as it changes. The inner catch is needed for the order: a throw that left this
            // block would skip RegisterEvents and leave the renderer deaf to later edits.
            try {
                if (renderer)
                    renderer->UnregisterEvents();
                parseInto(*eq, *record);
                eq->MarkClean();
            } catch (const std::exception& error) {
                GUI::Messages::SendError(QStringLiteral("Error parsing EQ XML: \n") + QString::fromUtf8(error.what()));
            }
            if (renderer)
                renderer->RegisterEvents();
        } else {
            // The plain and line-out kinds share this call, with the EQ's tag sent beside the IDs.
            // A parse error here goes to the outer catch, as no renderer events have to be
            // restored.
            auto load = context->LoadEqAsync(deviceId, eq->Tag().value_or(QString()), zoneId);
            const std::optional<Model::EQ> record = co_await std::move(load);
            if (!self || !visit.Lasts() || !record)
                co_return;
            parseInto(*eq, *record);
            // The values now equal the stored ones, so they must not count as the operator's
            // changes.
            eq->MarkClean();
        }
    } catch (...) {
        // An error that arrives after the page was left is not shown, as it would concern a form
        // no longer in view.
        if (self && visit.Lasts())
            GUI::Messages::SendError(QStringLiteral("Error loading EQ data"));
    }
}

// ---- Saving ----

pugi::xml_document EqForm::element(bool makePerm)
{
    // The document is built from the EQ's values at the time of the call. Saving passes true for
    // makePerm and the settings file passes false.
    if (isSoundMask())
        return DeviceCommands::SoundMaskDocument(recordOf<Model::SoundMaskEQ>(*m_EditEQ), makePerm);
    return DeviceCommands::EqDocument(recordOf<Model::EQ>(*m_EditEQ), makePerm);
}

QCoro::Task<> EqForm::btnApply_Click()
{
    if (!Context() || !m_EditEQ)
        co_return;
    // The edit is ended before the save starts, so the record is built from the committed values.
    m_EditEQ->EndEdit();
    auto run = saveAsync(SaveAndApply::Trigger::Apply);
    co_await std::move(run);
}

QCoro::Task<> EqForm::btnOk_Click()
{
    if (!Context() || !m_EditEQ)
        co_return;
    m_EditEQ->EndEdit();
    if (!m_EditEQ->EQDevice()) {
        GUI::Messages::SendStatus(QStringLiteral("Saving EQ to disk"));
        co_return;
    }
    // Differs from Apply only in the trigger handed on; SaveAndApply decides what follows from it.
    auto run = saveAsync(SaveAndApply::Trigger::Ok);
    co_await std::move(run);
}

// Fills a request whose callbacks run later, perhaps after the page is gone. Both callers have
// checked the context and the EQ, which are used here without another test.
QCoro::Task<> EqForm::saveAsync(SaveAndApply::Trigger trigger)
{
    const QPointer<EqForm> self(this);
    const Controls::Page::PageVisit::Token visit = m_visit.Current();
    const auto context = Context();
    const EqPtr eq = m_EditEQ;
    IDevice* device = eq->EQDevice();
    if (!device) {
        GUI::Messages::SendStatus(QStringLiteral("Saving EQ to disk"));
        co_return;
    }
    // The IDs are read now and copied into the callbacks, so Save needs neither the device nor the
    // page.
    const qint32 deviceId = device->ID();
    const qint32 zoneId = ownerId().value_or(0);
    auto* mask = dynamic_cast<ISoundMaskEQObject*>(eq.get());
    Repositories::IConnectedMorvContext* connected = context->Connected();
    SaveAndApply::Request request;
    request.Kind = SaveAndApply::Form::Eq;
    request.On = trigger;
    request.DeviceEnabled = !device->Disabled();
    // The only callback that uses the page, so it checks for it and returns an empty document once
    // the page is gone.
    request.Element = [this, self] { return self ? element(true) : pugi::xml_document(); };
    if (isSoundMask() && mask) {
        // Stamped before any callback reads the EQ. A connected system supplies its own time,
        // because the ramp's end is later compared with that same clock; otherwise the form's
        // clock is used.
        mask->SetGainRampStart(connected ? connected->CurrentSystemTime() : m_clock());
        request.Save = [context, eq, deviceId, zoneId]() { return context->SaveSoundMaskAsync(deviceId, zoneId, recordOf<Model::SoundMaskEQ>(*eq)); };
        // A ramp that is already over jumps to its final gain: with an end of 10:00 and a system
        // time of 10:05, the current ramp becomes Gain. With an end of 10:10, no end, or no
        // connection, it stays as it is. The connection is asked for again because it may have
        // changed since the save began.
        request.Applied = [context, eq](const DomainServices::GenericResponse&) {
            auto* m = dynamic_cast<ISoundMaskEQObject*>(eq.get());
            Repositories::IConnectedMorvContext* online = context->Connected();
            if (m && online && m->GainRampEnd() && *m->GainRampEnd() < online->CurrentSystemTime())
                m->SetCurrentGainRamp(m->Gain());
        };
    } else {
        request.Save = [context, eq, deviceId, zoneId]() { return context->SaveEqAsync(deviceId, zoneId, recordOf<Model::EQ>(*eq)); };
    }
    auto run = SaveAndApply::RunAsync(*context, std::move(request));
    co_await std::move(run);
}

// Cancels the edit begun in eqSet and then goes back. Without an EQ it still leaves the page.
void EqForm::btnCancel_Click()
{
    if (m_EditEQ)
        m_EditEQ->CancelEdit();
    if (Context() && Context()->MainWindow())
        Context()->MainWindow()->GoBack();
}

// ---- Settings files ----

QCoro::Task<> EqForm::btnSaveToFile_Click()
{
    const QPointer<EqForm> self(this);
    if (!m_pickers || !m_EditEQ)
        co_return;
    const auto pickers = m_pickers;
    auto pick = pickers->PickSaveFileAsync({QStringLiteral("XML Files"), {QStringLiteral(".xml")}});
    const std::optional<QString> path = co_await std::move(pick);
    // No path means that the operator closed the picker without choosing.
    if (!self || !path)
        co_return;
    try {
        // Built after the picker closes, from the values at that moment. The edit is not ended, so
        // writing a file does not commit it.
        EqSettingsFile::Write(*path, element(false));
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error saving EQ file"));
    }
}

// Reads the file into a temporary EQ of the same kind and merges that into the edited one. The
// form's EQ object stays the same, so the control and the open edit keep pointing at it.
QCoro::Task<> EqForm::btnLoadFromFile_Click()
{
    const QPointer<EqForm> self(this);
    if (!m_pickers || !m_EditEQ)
        co_return;
    const auto pickers = m_pickers;
    auto pick = pickers->PickOpenFileAsync({{QStringLiteral("XML Files"), {QStringLiteral(".xml")}}}, Repositories::IFilePickers::StartFolder::Default);
    const std::optional<QString> path = co_await std::move(pick);
    if (!self || !path)
        co_return;
    const EqPtr eq = m_EditEQ;
    auto* renderer = m_eqControl->Renderer();
    // Remembers whether the renderer's events were really taken off. A file that cannot be read
    // fails before that point, and registering again would then add to events still in place.
    bool paused = false;
    try {
        // Read whole before anything changes: a bad file leaves the EQ as it was.
        if (auto* mask = dynamic_cast<ISoundMaskEQObject*>(eq.get())) {
            const Model::SoundMaskEQ record = EqSettingsFile::ReadSoundMask(*path);
            // The temporary gets the target's owner and number of parametric bands, so the record
            // is parsed against the same layout it will be merged into.
            SoundMaskEQObject loaded(mask->SoundMaskOwner(), mask->NumberOfParametricBands());
            loaded.ParseModel(record);
            if ((paused = renderer != nullptr))
                renderer->UnregisterEvents();
            eq->Merge(loaded);
        } else {
            const Model::EQ record = EqSettingsFile::ReadEq(*path);
            EQObject loaded(eq->EqOwner());
            loaded.ParseModel(record);
            // An assignment, not a comparison: the flag is set just before the events go off, so
            // they are restored even if the merge throws.
            if ((paused = renderer != nullptr))
                renderer->UnregisterEvents();
            eq->Merge(loaded);
        }
        // Not marked clean: the values read differ from the stored document until they are saved.
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error loading EQ file"));
    }
    if (paused)
        renderer->RegisterEvents();
}

// Ending the visit makes the tokens held by a running load lapse, so a late answer no longer
// touches the EQ. The renderer is stopped because the page is out of view.
void EqForm::OnNavigatedFrom(const Controls::Page::NavigationEventArgs& e)
{
    QivPageBase::OnNavigatedFrom(e);
    m_visit.End();
    m_eqControl->StopRenderer();
}

} // namespace Views::Common

#include "moc_EqForm.cpp"
