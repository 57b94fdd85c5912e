/*
 * Builds the devices page and carries out its commands. The grid's selection and the root's
 * CurrentlySelectedDevice are kept equal in both directions, and the edit and remove commands read
 * the root's value. A new filter text gives the grid a new predicate, which shares one store of
 * device texts with the one before. Adding, removing, identifying and importing are posted to the
 * event loop and run as coroutines; the page may be gone when they resume, so they keep what they
 * need in locals and reach the page through a guarded pointer.
 */
#include "ui/pages/configuration/Devices.h"

#include "config/devices/Device.h"
#include "config/importers/CsvImporter.h"
#include "config/root/Morv.h"
#include "core/AsyncExtensions.h"
#include "core/ChangeCount.h"
#include "core/Messages.h"
#include "core/helpers/DialogExtensions.h"
#include "platform/ContentDialogHost.h"
#include "services/contexts/ContextShell.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IFilePickers.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "ui/editors/devices/DeviceTypeCounter.h"
#include "ui/editors/devices/DeviceTypeSelector.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridTextColumn.h"
#include "ui/framework/grid/QivRowButtonColumn.h"
#include "ui/pages/configuration/DeviceFilter.h"
#include "ui/pages/forms/DeviceActionsEditor.h"
#include "ui/pages/forms/DeviceEditorForm.h"

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringDecoder>
#include <QTimer>
#include <QVBoxLayout>

namespace Views::Configuration {

namespace {

using ConfigurationObjects::Devices::Device;
using GUI::DataGrid::SourceItem;

// Gives null when the item's Value holds no device pointer, or one to an object of another class,
// so whoever uses the result has to test it.
std::shared_ptr<Device> deviceOf(const SourceItem& item)
{
    return std::dynamic_pointer_cast<Device>(item.Value.value<ConfigurationObjects::IMorv::DevicePtr>());
}

/// Selects the whole text of a box when it gets the focus (after the click that focused it).
class SelectAllOnFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The mouse press that gives the focus is handled after FocusIn and would drop a selection
        // made here, so selectAll waits for the next turn of the event loop. The guarded pointer
        // covers a box deleted in between. Returning false lets the box handle the event as usual.
        if (event->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, box, [box = QPointer<QLineEdit>(box)] {
                    if (box)
                        box->selectAll();
                });
        return false;
    }
};

// A host set for the messages comes first. Otherwise a new one is made for the window, owned by
// the caller alone, who must hold it until the dialog has closed.
std::shared_ptr<Platform::IContentDialogHost> dialogHost(QWidget* window)
{
    if (auto host = GUI::Messages::DialogHost())
        return host;
    return std::make_shared<Platform::ContentDialogHost>(window);
}

// The parent owns the button; the layout only places it. The pointer returned is for connecting
// and enabling.
QPushButton* addButton(QHBoxLayout& bar, QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    bar.addWidget(button);
    return button;
}

} // namespace

Devices::Devices(QWidget* parent) : QivPageBase(parent), m_filterTexts(std::make_shared<DeviceFilterTexts>())
{
    setObjectName(QStringLiteral("Me"));
    SetTitle(QStringLiteral("Devices"));

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto* filterLabel = new QLabel(QStringLiteral("Filter:"), this);
    bar->addWidget(filterLabel);
    m_filterBox = new QLineEdit(this);
    m_filterBox->setObjectName(QStringLiteral("TxtDeviceFilter"));
    m_filterBox->setPlaceholderText(QStringLiteral("Type, name, location or address"));
    m_filterBox->setClearButtonEnabled(true);
    m_filterBox->installEventFilter(new SelectAllOnFocus(this));
    bar->addWidget(m_filterBox, 1);
    // Fires for typed text and for setText alike, so SetDeviceFilterString is called again when it
    // fills the box itself.
    connect(m_filterBox, &QLineEdit::textChanged, this, [this](const QString& text) { SetDeviceFilterString(text); });
    connect(addButton(*bar, this, "BtnAddNewDevice", QStringLiteral("Add New Device(s)")), &QPushButton::clicked, this,
            [this] { btnAddNewDevice_Click(); });
    QPushButton* editDevice = addButton(*bar, this, "BtnEditDevice", QStringLiteral("Edit Device"));
    connect(editDevice, &QPushButton::clicked, this, [this] { btnEditDevice_Click(); });
    QPushButton* removeDevice = addButton(*bar, this, "BtnRemoveDevice", QStringLiteral("Remove Device"));
    connect(removeDevice, &QPushButton::clicked, this, [this] { btnRemoveDevice_Click(); });
    connect(addButton(*bar, this, "BtnImportDevices", QStringLiteral("Import Devices")), &QPushButton::clicked, this,
            [this] { btnImportDevices_Click(); });
    layout->addLayout(bar);

    m_grid = new GUI::DataGrid::QivDataGrid(this);
    m_grid->setObjectName(QStringLiteral("GrdDevices"));
    m_grid->SetIsReadOnly(true);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    using GUI::DataGrid::QivDataGridTextColumn;
    using GUI::DataGrid::QivRowButtonColumn;
    struct TextColumn {
        const char* Header;
        const char* Path;
    };
    static constexpr TextColumn Columns[] = {
        {"Type", "DeviceTypeName"}, {"Description", "DisplayString"}, {"Location", "Location"}, {"IP Address", "IP"}, {"Information", "ExtraInfo"},
    };
    for (const TextColumn& column : Columns)
        m_grid->AddColumn(std::make_unique<QivDataGridTextColumn>(QString::fromLatin1(column.Header), QString::fromLatin1(column.Path),
                                                                  QString::fromLatin1(column.Path)));
    m_grid->AddColumn(std::make_unique<QivRowButtonColumn>(
        QStringLiteral("BtnIdentify"), QStringLiteral("Identify"), [this](const SourceItem& item) { btnIdentify_Click(deviceOf(item)); },
        [](const SourceItem& item) {
            // The test for null comes first, as OffersIdentify takes a reference; a row without a
            // device offers no button.
            const auto device = deviceOf(item);
            return device && OffersIdentify(*device);
        }));
    m_grid->AddColumn(std::make_unique<QivRowButtonColumn>(QStringLiteral("BtnEditActions"), QStringLiteral("Edit Actions"),
                                                           [this](const SourceItem& item) { btnEditActions_Click(deviceOf(item)); }));
    // The last text column, the device's further information, takes the room the others leave.
    m_grid->FitColumnsToContent(static_cast<int>(std::size(Columns)) - 1);
    // Needed although there is no filter text yet: the predicate also keeps out the devices that
    // have an owner.
    m_grid->SetFilter(FilterDevice());
    layout->addWidget(m_grid, 1);
    m_unlisted = new QLabel(this);
    m_unlisted->setObjectName(QStringLiteral("TxtUnlistedDevices"));
    m_unlisted->setTextFormat(Qt::PlainText);
    m_unlisted->setWordWrap(true);
    m_unlisted->hide();
    layout->addWidget(m_unlisted);
    // These signals also come when only the filter changes the rows. showUnlisted returns early
    // then, so connecting it to each of them costs little.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_grid->model(), signal, this, [this] { showUnlisted(); });
    connect(m_grid->model(), &QAbstractItemModel::modelReset, this, [this] { showUnlisted(); });
    connect(m_grid->model(), &QAbstractItemModel::layoutChanged, this, [this] { showUnlisted(); });

    // The index of the double-clicked row is not used. The first press has already selected that
    // row, and the selection handler below has passed it to the root, where the edit command reads
    // it.
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] { GrdDevices_OnDoubleTapped(); });
    // Edit and Remove act on the selected device: without one they have nothing to act on.
    const auto followSelection = [this, editDevice, removeDevice] {
        const bool selected = m_grid->SelectedItem().Value.value<ConfigurationObjects::IMorv::DevicePtr>() != nullptr;
        editDevice->setEnabled(selected);
        removeDevice->setEnabled(selected);
    };
    // Sets the starting state, as no signal has come yet and new buttons are enabled.
    followSelection();
    // A selection model does not emit selectionChanged when its model is reset, so the buttons
    // follow resets and removed rows as well; otherwise they could stay enabled with nothing
    // selected.
    connect(&m_grid->Model(), &QAbstractItemModel::modelReset, this, followSelection);
    connect(&m_grid->Model(), &QAbstractItemModel::rowsRemoved, this, followSelection);
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, followSelection);
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const auto system = root();
        if (!system)
            return;
        const auto selected = m_grid->SelectedItem().Value.value<ConfigurationObjects::IMorv::DevicePtr>();
        // The test for a difference ends the circle: the root's change comes back through the
        // handler in ApplyContext, which then finds both sides equal and does nothing.
        if (selected != system->CurrentlySelectedDevice())
            system->SetCurrentlySelectedDevice(selected);
    });
}

Devices::~Devices() = default;

void Devices::ApplyContext(ContextPtr context)
{
    // The base class comes first, because root() reads the context through Context(). The
    // parameter has been moved from after this line and must not be used again.
    QivPageBase::ApplyContext(std::move(context));
    const auto system = root();
    if (!system)
        return;
    m_grid->SetBaseItemsSource(GUI::DataGrid::SourceList::Of(system, system->DeviceList()));
    // The grid follows the root's selection, as the root follows the grid's.
    connect(system.get(), &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
        if (name != QLatin1String("CurrentlySelectedDevice"))
            return;
        // The root is fetched anew instead of being captured: a shared pointer held in a
        // connection of the root itself would keep the root alive. Without a current device, the
        // empty item clears the grid's selection.
        const auto system = root();
        const auto current = system ? system->CurrentlySelectedDevice() : nullptr;
        if (m_grid->SelectedItem().Value.value<ConfigurationObjects::IMorv::DevicePtr>() != current)
            m_grid->SetSelectedItem(current ? GUI::DataGrid::SourceList::itemOf(current) : SourceItem{});
    });
    // PropertyChanged tells only of later changes, so a selection the root already has is taken
    // over once by hand, after the source has given the grid its rows.
    if (const auto current = system->CurrentlySelectedDevice())
        m_grid->SetSelectedItem(GUI::DataGrid::SourceList::itemOf(current));
    showUnlisted();
}

QString Devices::UnlistedText() const
{
    const auto system = root();
    if (!system)
        return {};
    QStringList named;
    for (const auto& listed : system->DeviceList()) {
        // An entry is left out when the device has no owner, when the owner's number is 0 or less,
        // when DeviceByID gives no device for it, or when it is the device itself. With device 4
        // owned by device 3, the note names 4 and then 3; with an owner of -2 nothing is looked
        // up.
        const auto owner = listed->OwnerDeviceID();
        // The controller's own parts (a negative owner) are no device of the list.
        const auto ownerDevice = owner && *owner > 0 ? system->DeviceByID(*owner) : nullptr;
        if (ownerDevice && ownerDevice != listed)
            named.append(listed->DisplayString() + QStringLiteral(", of ") + ownerDevice->DisplayString());
    }
    if (named.isEmpty())
        return {};
    return QStringLiteral("Not listed, as they belong to another device: ") + named.join(QStringLiteral("; ")) + u'.';
}

void Devices::showUnlisted()
{
    // The count is taken before the text is built. Should a getter announce a change while
    // UnlistedText reads it, the count kept is already old and the next call builds the note
    // again. The optional count is empty at first, so the first call always gets through. The
    // root's address is only compared, never followed.
    const quint64 changes = GUI::ChangeCount();
    const void* system = root().get();
    if (m_unlistedAt == changes && m_unlistedRoot == system)
        return;
    m_unlistedAt = changes;
    m_unlistedRoot = system;
    const QString text = UnlistedText();
    m_unlisted->setText(text);
    m_unlisted->setVisible(!text.isEmpty());
}

void Devices::SetDeviceFilterString(const QString& value)
{
    // Qt takes a null and an empty string as equal, so isNull is compared too: going from null to
    // empty counts as a change, filters again and emits the signal.
    if (value == m_deviceFilterString && value.isNull() == m_deviceFilterString.isNull())
        return;
    // Stored before the box is touched, because setText comes back here through textChanged.
    // Setting "door" from code makes the inner call find "door" already stored and return, so the
    // grid is filtered once and the signal emitted once.
    m_deviceFilterString = value;
    if (m_filterBox->text() != value)
        m_filterBox->setText(value);
    m_grid->SetFilter(FilterDevice());
    emit DeviceFilterStringChanged();
}

// The words are cut here, once, and not for each row. The predicate owns its filter and a share of
// the text store, so it does not refer to the page; a later filter text reaches the grid only
// through a new predicate. Items that are no device are hidden.
std::function<bool(const SourceItem&)> Devices::FilterDevice() const
{
    return [filter = DeviceFilter(m_deviceFilterString, m_filterTexts)](const SourceItem& item) {
        auto* device = qobject_cast<Device*>(item.Object);
        return device && filter.Matches(*device);
    };
}

bool Devices::OffersIdentify(Device& device) { return device.IsDisplay(); }

// Null without a context or without an open configuration. The caller gets a share in the root, so
// a local copy keeps it alive across a co_await.
std::shared_ptr<ConfigurationObjects::Morv> Devices::root() const { return Context() ? Context()->ConfigSystem() : nullptr; }

// Lets the click handler return before the command starts. The queued connection has to be named,
// as a call within one thread would otherwise run at once. With the page as context object, the
// call is dropped if the page is destroyed first, so `work` may capture `this`. `work` must call a
// member coroutine and not be one itself: the closure is gone once the call returns, while the
// task may still be suspended.
template <class Work>
void Devices::queue(Work work)
{
    QMetaObject::invokeMethod(
        this, [work = std::move(work)]() mutable { ConfigurationObjects::Extensions::AsyncExtensions::Forget(work()); },
        Qt::QueuedConnection);
}

void Devices::btnEditDevice_Click()
{
    const auto system = root();
    if (!system)
        return;
    // A root can only come from a context, so Context() needs no test of its own here.
    if (const auto device = system->CurrentlySelectedDevice())
        Context()->Navigate(Views::Common::DeviceEditorForm::staticMetaObject, {QVariant::fromValue(device->ID())});
}

// Acts on the device of the row whose button was pressed, whatever is selected. It does not go
// through root(), so it tests the context itself.
void Devices::btnEditActions_Click(const DevicePtr& device)
{
    if (!device || !Context())
        return;
    Context()->Navigate(Views::Common::DeviceActionsEditor::staticMetaObject, {QVariant::fromValue(device->ID())});
}

void Devices::btnAddNewDevice_Click()
{
    queue([this] { return addDevicesAsync(); });
}

void Devices::btnRemoveDevice_Click()
{
    queue([this] { return removeDeviceAsync(); });
}

void Devices::btnIdentify_Click(const DevicePtr& device)
{
    // The shared pointer is copied into the closure, so the device outlives its row until the
    // queued command runs.
    queue([this, device] { return identifyAsync(device); });
}

void Devices::btnImportDevices_Click()
{
    queue([this] { return importDevicesAsync(); });
}

QCoro::Task<> Devices::addDevicesAsync()
{
    // Taken before the first co_await, as is the root: `this` may be dangling after it, so from
    // there on only locals and `self` are used.
    const QPointer<Devices> self(this);
    const auto system = root();
    try {
        if (system) {
            const QPointer<Controls::DeviceTypeSelector> dialog = new Controls::DeviceTypeSelector(window());
            // Deletes the dialog on every way out, exceptions included. The window is its parent
            // and may delete it first; the guarded pointer is null then and the delete does
            // nothing.
            const struct Owner {
                const QPointer<Controls::DeviceTypeSelector>& dialog;
                ~Owner() { delete dialog.data(); }
            } owner{dialog};
            dialog->SetTitle(QStringLiteral("Add New Device(s)"));
            dialog->SetContext(Context().get());
            dialog->SetSingleSelectionMode(false);
            const auto host = dialogHost(window());
            QCoro::Task<Platform::ContentDialogResult> shown = Helpers::DialogExtensions::ShowSingleAsync(*host, *dialog);
            const Platform::ContentDialogResult result = co_await std::move(shown);
            // The dialog is tested again because it may have been destroyed with its window during
            // the wait.
            if (result == Platform::ContentDialogResult::Primary && dialog) {
                const auto counters = dialog->DeviceTypeCounters().value_or(QList<Controls::DeviceTypeSelector::CounterPtr>{});
                // One follow-up of the device list for the whole addition; what was added before a
                // failure stays.
                ConfigurationObjects::Morv::DeviceListBatch batch(*system);
                for (const auto& counter : counters) {
                    // Ends the whole addition through the catch below. The operator sees the fixed
                    // text, not this one.
                    if (!counter)
                        throw std::invalid_argument("A device type row is missing");
                    // Rows are worked off in order: a count of 2 for one type and 1 for the next
                    // adds two devices of the first and then one of the second. A count of 0 adds
                    // none.
                    for (qint32 i = 0; i < counter->NumberOfDevices(); ++i) {
                        auto device = std::make_shared<Device>(system.get(), counter->DeviceType());
                        system->AddDevice(device);
                        // Numbers are taken on first read: read them now, so that the devices
                        // are numbered in the order added, not in the order something shows them.
                        device->FrameNumber();
                        device->Start();
                        device->MicNumber();
                    }
                }
            }
        }
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error adding new device"));
    }
    if (self)
        emit self->CommandFinished();
}

QCoro::Task<> Devices::removeDeviceAsync()
{
    const QPointer<Devices> self(this);
    const auto system = root();
    try {
        // The device the question names is the one removed, whatever the selection is by the
        // time the operator answers.
        if (const auto device = system ? system->CurrentlySelectedDevice() : nullptr) {
            QCoro::Task<bool> asked = GUI::Messages::UserVerifyDeletionAsync(device->DisplayString());
            const bool yes = co_await std::move(asked);
            // The list may have changed while the question was open; a device no longer in it is
            // left alone. The local shared pointer keeps the object valid in either case.
            if (yes && system->DeviceList().contains(device))
                system->RemoveDevice(device);
        }
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error removing device"));
    }
    if (self)
        emit self->CommandFinished();
}

QCoro::Task<> Devices::identifyAsync(DevicePtr device)
{
    const QPointer<Devices> self(this);
    // Held for the length of the call, since `online` is a raw pointer got from this context.
    const ContextPtr context = Context();
    try {
        // Offline or without a device there is no call and no message; the command just reports
        // its end.
        if (auto* online = context ? context->Connected() : nullptr; online && device) {
            QCoro::Task<DomainServices::GenericResponse> call = online->IdentifyDisplayAsync(device->IP());
            co_await std::move(call);
        }
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error identifying display"));
    }
    if (self)
        emit self->CommandFinished();
}

QCoro::Task<> Devices::importDevicesAsync()
{
    const QPointer<Devices> self(this);
    const ContextPtr context = Context();
    const auto system = root();
    try {
        if (context && system) {
            auto* local = dynamic_cast<Repositories::InMemoryMorvContext*>(context.get());
            const auto shell = local ? local->Shell() : nullptr;
            const auto pickers = shell ? shell->Pickers : nullptr;
            // Pickers are reached only through an in-memory context that has a shell. Any other
            // context ends here and is reported by the catch below.
            if (!pickers)
                throw std::runtime_error("There is no file picker");
            QCoro::Task<std::optional<QString>> picked = pickers->PickOpenFileAsync(
                {Repositories::IFilePickers::FileType{QStringLiteral("CSV"), {QStringLiteral(".csv")}}},
                Repositories::IFilePickers::StartFolder::Default);
            const std::optional<QString> path = co_await std::move(picked);
            // No path means the operator cancelled, which is no error. If the page was closed in
            // the meantime, the import is dropped as well.
            if (path && self) {
                QFile file(*path);
                if (!file.open(QIODevice::ReadOnly))
                    throw std::runtime_error("The file cannot be read");
                QStringDecoder utf8(QStringDecoder::Utf8);
                // Storing the result in a QString makes the decoding happen here; the decoder
                // works lazily, and hasError would have nothing to tell before it. The whole text
                // is checked before the importer runs, so a file in another encoding leaves the
                // configuration as it was.
                const QString text = utf8(file.readAll());
                if (utf8.hasError())
                    throw std::runtime_error("The file is not UTF-8 text");
                // The importer reports its own failure with the page's text. One follow-up of the
                // device list for the whole file: one per device made the import quadratic.
                ConfigurationObjects::Morv::DeviceListBatch batch(*system);
                ConfigurationObjects::Importers::CsvImporter::ImportText(system.get(), text);
            }
        }
    } catch (...) {
        // Covers the steps around the importer, such as a missing picker, an unreadable file or a
        // wrong encoding, with the same text the importer uses.
        GUI::Messages::SendError(ConfigurationObjects::Importers::CsvImporter::ImportFailedText);
    }
    if (self)
        emit self->CommandFinished();
}

} // namespace Views::Configuration

#include "moc_Devices.cpp"
