#include "ui/monitor/devices/DevicesView.h"

#include "config/devices/Device.h"
#include "config/devices/StubDevice.h"
#include "config/devices/endpoints/DanteModule.h"
#include "config/devices/interfaces/IDanteModuleOwner.h"
#include "config/root/Morv.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "core/helpers/DialogExtensions.h"
#include "platform/ContentDialog.h"
#include "platform/ContentDialogHost.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/soap/XElement.h"
#include "strings/ApplicationStrings.h"
#include "ui/editors/devices/DeviceAddEditSelectorDialog.h"
#include "ui/editors/devices/DeviceTypeCounter.h"
#include "ui/editors/devices/DeviceTypeSelector.h"
#include "ui/framework/controls/UnreachableIPResolverDialog.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridTemplateColumn.h"
#include "ui/framework/grid/QivRowButtonColumn.h"
#include "ui/framework/grid/SourceList.h"
#include "ui/monitor/PageHeading.h"
#include "ui/monitor/devices/DeviceMatching.h"
#include "ui/pages/commands/DeviceCommands.h"
#include "ui/pages/forms/DeviceEditorForm.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <stdexcept>

namespace Views::ActivityMonitor {

namespace {

using ConfigurationObjects::Devices::DanteModule;
using ConfigurationObjects::Devices::Device;
using ConfigurationObjects::Devices::StubDevice;
using ConfigurationObjects::Devices::Interfaces::IDanteModuleOwner;
using ConfigurationObjects::Devices::Interfaces::IDevice;
using GUI::DataGrid::QivDataGrid;
using GUI::DataGrid::QivDataGridTemplateColumn;
using GUI::DataGrid::QivRowButtonColumn;
using GUI::DataGrid::SourceItem;
using Platform::ContentDialogResult;
using Strings = Types::ApplicationStrings;
using Types::DeviceTypes;

constexpr auto PollInterval = std::chrono::seconds(60);

// The amplifiers that exist as a main and a backup variant: the installer says which one was found.
constexpr std::array<std::array<DeviceTypes, 2>, 2> TypeChoices{{
    {DeviceTypes::PelkoAmpA, DeviceTypes::BackupPelkoAmpA},
    {DeviceTypes::PelkoAmpB, DeviceTypes::BackupPelkoAmpB},
}};

std::optional<std::array<DeviceTypes, 2>> typeChoiceFor(const std::optional<DeviceTypes>& type)
{
    for (const auto& pair : TypeChoices) {
        if (type && std::find(pair.begin(), pair.end(), *type) != pair.end())
            return pair;
    }
    return std::nullopt;
}

// What an added device loses and which group must own it, by the first row that matches.
struct OwnerRow {
    bool (*Matches)(IDevice& device);
    bool ClearsMicNumber;
    bool ClearsSecondMicNumber;
    std::optional<DeviceTypes> Group;
    QString (*Title)();
};
const OwnerRow OwnerRows[] = {
    {[](IDevice& d) { return d.Type() == DeviceTypes::Display; }, false, false, DeviceTypes::SignGroup, &Strings::OwnerDeviceC},
    {[](IDevice& d) { return d.Type() == DeviceTypes::TEBRO || d.Type() == DeviceTypes::YAVIK; }, true, true, DeviceTypes::CobraNetGroup,
     [] { return QStringLiteral("CobraNet Group"); }},
    {[](IDevice& d) { return d.IsIpSpeaker(); }, true, true, DeviceTypes::IPEndpointGroup, [] { return QStringLiteral("IP Endpoint Group"); }},
    {[](IDevice& d) { return d.Type() == DeviceTypes::StationM19; }, false, true, std::nullopt, nullptr},
    {[](IDevice&) { return true; }, true, true, std::nullopt, nullptr},
};

const OwnerRow& ownerRowFor(IDevice& device)
{
    return *std::find_if(std::begin(OwnerRows), std::end(OwnerRows), [&](const OwnerRow& row) { return row.Matches(device); });
}

std::optional<QString> addressOf(IDevice& device)
{
    const QString ip = device.IP();
    return ip.isEmpty() ? std::nullopt : std::optional<QString>(ip);
}

// The columns both grids show: heading, width and the text of a cell.
struct Column {
    const char* Header;
    int Width;
    QString (*Text)(IDevice& device);
};
const Column NewColumns[] = {
    {"Type", 180, [](IDevice& d) { return d.DeviceTypeName(); }},
    {"Device Name", 160, [](IDevice& d) { return d.DeviceName().value_or(QString()); }},
    {"IP Address", 120, [](IDevice& d) { return d.IP(); }},
    {"MAC Address", 140, [](IDevice& d) { return d.MACAddress().value_or(QString()); }},
    {"Version", 90, [](IDevice& d) { return d.Version().value_or(QString()); }},
    {"Location", 140, [](IDevice& d) { return d.Location().value_or(QString()); }},
};
const Column ConfiguredColumns[] = {
    {"Type", 180, [](IDevice& d) { return d.DeviceTypeName(); }},
    {"Description", 200, [](IDevice& d) { return d.DisplayString(); }},
    {"IP Address", 120, [](IDevice& d) { return d.IP(); }},
    {"MAC Address", 140, [](IDevice& d) { return d.MACAddress().value_or(QString()); }},
    {"Version", 90, [](IDevice& d) { return d.Version().value_or(QString()); }},
};

template <std::size_t N>
void addColumns(QivDataGrid& grid, const Column (&columns)[N])
{
    for (const Column& column : columns) {
        const auto text = column.Text;
        auto added = std::make_unique<QivDataGridTemplateColumn>(QString::fromLatin1(column.Header), [text](const SourceItem& item, int role) -> QVariant {
            const auto device = item.Value.value<DeviceDiscovery::DevicePtr>();
            return device && role == Qt::DisplayRole ? QVariant(text(*device)) : QVariant();
        });
        added->Width = column.Width;
        grid.AddColumn(std::move(added));
    }
}

QivDataGrid* makeGrid(const char* name, QWidget* parent)
{
    auto* grid = new QivDataGrid(parent);
    grid->setObjectName(QLatin1String(name));
    grid->SetIsReadOnly(true);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    return grid;
}

/// Deletes a dialog made for one showing, however the showing ends.
template <class Dialog>
struct DialogOwner {
    const QPointer<Dialog>& dialog;
    ~DialogOwner() { delete dialog.data(); }
};

} // namespace

DevicesView::DevicesView(QWidget* parent) : QivPageBase(parent)
{
    setObjectName(QStringLiteral("Me"));
    SetTitle(Strings::AM_Header_MyDevices());

    m_newDevicesGrid = makeGrid("NewDevicesGrid", this);
    addColumns(*m_newDevicesGrid, NewColumns);
    // The list lives as long as the process; the grid only reads it.
    m_newDevicesGrid->SetBaseItemsSource(GUI::DataGrid::SourceList::Of(
        std::shared_ptr<const GUI::ObservableList<DevicePtr>>(&DeviceDiscovery::NewDeviceList(), [](const void*) {})));

    m_myDataGrid = makeGrid("myDataGrid", this);
    addColumns(*m_myDataGrid, ConfiguredColumns);
    m_myDataGrid->AddColumn(std::make_unique<QivRowButtonColumn>(
        QStringLiteral("btnResolveIP"), QStringLiteral("Resolve IP"), [this](const SourceItem& item) { btnResolveIP_Click(item); },
        [](const SourceItem& item) { return dynamic_cast<Device*>(item.Value.value<DevicePtr>().get()) != nullptr; }));

    m_btnRefresh = new QPushButton(QStringLiteral("Refresh"), this);
    m_btnRefresh->setObjectName(QStringLiteral("btnRefresh"));

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(PageHeading(QStringLiteral("New Devices"), this));
    top->addStretch();
    top->addWidget(m_btnRefresh);
    layout->addLayout(top);
    layout->addWidget(m_newDevicesGrid, 1);
    layout->addWidget(PageHeading(QStringLiteral("Configured Devices"), this));
    layout->addWidget(m_myDataGrid, 2);

    connect(m_btnRefresh, &QPushButton::clicked, this, [this] { btnRefresh_Click(); });
    connect(m_newDevicesGrid, &QAbstractItemView::doubleClicked, this, [this] { myNewDataGrid_DoubleClick(); });
    connect(m_myDataGrid, &QAbstractItemView::doubleClicked, this, [this] { myDataGrid_DoubleClick(); });

    m_refreshTimer.setInterval(PollInterval);
    connect(&m_refreshTimer, &QTimer::timeout, this, &DevicesView::RefreshTimer_Tick);
    m_refreshTimer.start();
}

DevicesView::~DevicesView() = default;

void DevicesView::ApplyContext(ContextPtr context)
{
    QivPageBase::ApplyContext(std::move(context));
    const auto root = Context() ? Context()->ConfigSystem() : nullptr;
    m_discovery->SetConfiguration(root);
    if (root)
        m_myDataGrid->SetBaseItemsSource(GUI::DataGrid::SourceList::Of(root, root->DeviceList()));
    RefreshDiscoveredDevices();
}

void DevicesView::OnNavigatedFrom(const Controls::Page::NavigationEventArgs& e)
{
    QivPageBase::OnNavigatedFrom(e);
    DevicesView_Unloaded();
}

void DevicesView::DevicesView_Unloaded()
{
    m_unloaded = true;
    m_refreshTimer.stop();
    disconnect(&m_refreshTimer, &QTimer::timeout, this, &DevicesView::RefreshTimer_Tick);
}

template <class Work>
void DevicesView::queue(Work work)
{
    QMetaObject::invokeMethod(
        this, [work = std::move(work)]() mutable { ConfigurationObjects::Extensions::AsyncExtensions::Forget(work()); },
        Qt::QueuedConnection);
}

bool DevicesView::userIsInstaller() { return Context() && Context()->UserHasRole(QLatin1String(InstallerRole)); }

std::shared_ptr<Platform::IContentDialogHost> DevicesView::dialogHost()
{
    if (auto host = GUI::Messages::DialogHost())
        return host;
    return std::make_shared<Platform::ContentDialogHost>(window());
}

void DevicesView::openForm(qint32 id)
{
    if (Context())
        Context()->Navigate(Views::Common::DeviceEditorForm::staticMetaObject, {QVariant::fromValue(id)});
}

// ---- polling ----

void DevicesView::RefreshDiscoveredDevices()
{
    const ContextPtr context = Context();
    if (!context || !context->Connected())
        return;
    m_discovery->SetConfiguration(context->ConfigSystem());
    m_discovery->FillDeviceLookup(*context->ConfigSystem());
    std::weak_ptr<DeviceDiscovery> discovery = m_discovery;
    queue([discovery, context]() { return DeviceDiscovery::PollAsync(discovery, context); });
}

void DevicesView::myNewDataGrid_DoubleClick()
{
    if (const auto entry = m_newDevicesGrid->SelectedItem().Value.value<DevicePtr>())
        EditNewDevice(entry);
}

void DevicesView::myDataGrid_DoubleClick()
{
    const auto device = m_myDataGrid->SelectedItem().Value.value<DevicePtr>();
    if (dynamic_cast<Device*>(device.get()))
        EditConfigDevice(device);
}

// ---- adding a found device ----

void DevicesView::EditNewDevice(const DevicePtr& entry)
{
    if (!Context() || !entry)
        return;
    if (!userIsInstaller()) {
        GUI::Messages::SendError(QLatin1String(NoUser));
        return;
    }
    const bool chooseType = typeChoiceFor(entry->Type()).has_value();
    queue([this, entry, chooseType] { return editNewDeviceAsync(entry, chooseType); });
}

QCoro::Task<> DevicesView::editNewDeviceAsync(DevicePtr entry, bool chooseType)
{
    const QPointer<DevicesView> self(this);
    const ContextPtr context = Context();
    try {
        if (context) {
            const auto host = dialogHost();
            bool go = true;
            if (chooseType) {
                const QPointer<Controls::DeviceTypeSelector> selector = new Controls::DeviceTypeSelector(window());
                const DialogOwner<Controls::DeviceTypeSelector> owner{selector};
                const auto pair = *typeChoiceFor(entry->Type());
                selector->SetTitle(QStringLiteral("Select Device Type"));
                selector->SetContext(context.get());
                selector->SetSingleSelectionMode(true);
                selector->SetDeviceTypes(QList<DeviceTypes>(pair.begin(), pair.end()));
                selector->SetPrimaryButtonText(QStringLiteral("Select"));
                auto shown = Helpers::DialogExtensions::ShowSingleAsync(*host, *selector);
                const ContentDialogResult result = co_await std::move(shown);
                go = self && selector && result == ContentDialogResult::Primary && selector->CurrentlySelectedDeviceType();
                if (go)
                    entry->SetType(selector->CurrentlySelectedDeviceType()->DeviceType());
            }
            if (go) {
                const QPointer<Controls::Devices::DeviceAddEditSelectorDialog> dialog =
                    new Controls::Devices::DeviceAddEditSelectorDialog(context->ConfigSystem().get(), entry, window());
                const DialogOwner<Controls::Devices::DeviceAddEditSelectorDialog> owner{dialog};
                auto shown = Helpers::DialogExtensions::ShowSingleAsync(*host, *dialog);
                const ContentDialogResult result = co_await std::move(shown);
                if (self && dialog)
                    deviceSelector_Closed(*dialog, result);
            }
        }
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error editing device"));
    }
    if (self)
        emit self->CommandFinished();
}

void DevicesView::deviceSelector_Closed(Controls::Devices::DeviceAddEditSelectorDialog& dialog, ContentDialogResult result)
{
    if (!Context())
        return;
    const auto root = Context()->ConfigSystem();
    // Output lists are rebuilt whatever was chosen.
    const struct RaiseGroupedOutputs {
        ConfigurationObjects::Morv& root;
        ~RaiseGroupedOutputs() { root.TrackPropertyChanged(false, QStringLiteral("GroupedOutputsList")); }
    } raise{*root};
    const DevicePtr entry = dialog.EditDevice();
    if (result != ContentDialogResult::Primary || !entry)
        return;
    const QString key = DeviceDiscovery::KeyOf(*entry);
    if (const DevicePtr replace = dialog.ReplaceDevice()) {
        const qint32 id = replace->ID();
        DevicePtr target;
        for (const DevicePtr& device : root->DeviceList()) {
            if (device && device->ID() == id) {
                target = device;
                break;
            }
        }
        if (!target) {
            GUI::Messages::SendError(QStringLiteral("Unknown Error.  Could not find device."));
            return;
        }
        linkTo(target, entry, key);
        return;
    }
    addAsNew(entry, key);
}

void DevicesView::linkTo(const DevicePtr& target, const DevicePtr& entry, const QString& key)
{
    if (target->Type() == DeviceTypes::AudioBridgeDante) {
        const auto bridge = std::dynamic_pointer_cast<Device>(target);
        if (!bridge)
            throw std::invalid_argument("the bridge is no configured device");
        queue([this, bridge, entry, key] { return linkDanteBridgeAsync(bridge, entry, key); });
        return;
    }
    target->SetIPAddresses(entry->IPAddresses());
    target->SetMACAddress(entry->MACAddress());
    if (dynamic_cast<IDanteModuleOwner*>(target.get()) && dynamic_cast<IDanteModuleOwner*>(entry.get())) {
        const auto& own = target->DanteModules();
        const auto& found = entry->DanteModules();
        for (qsizetype i = 0; i < own.size(); ++i) {
            const auto module = std::dynamic_pointer_cast<DanteModule>(own.at(i));
            if (i < found.size() && found.at(i) && module)
                module->MergeFrom(*found.at(i));
            else
                GUI::Messages::SendError(QStringLiteral("Error linking Dante Modules.  Double check configuration"));
        }
    }
    const QStringList addresses = entry->IPAddresses();
    if (target->CobraNetIP() && addresses.size() > 1)
        target->SetCobraNetIP(addresses.at(1));
    if (entry->Type() == DeviceTypes::StationM19 && entry->MicNumber())
        target->SetMicNumber(1, entry->MicNumber());
    DeviceDiscovery::Forget(key, entry);
    openForm(target->ID());
}

void DevicesView::addAsNew(const DevicePtr& entry, const QString& key)
{
    const auto root = Context()->ConfigSystem();
    DevicePtr added = entry;
    if (const auto stub = std::dynamic_pointer_cast<StubDevice>(entry))
        added = DeviceDiscovery::ConvertEntry(root.get(), *stub);
    const OwnerRow& row = ownerRowFor(*added);
    added->SetStart(std::nullopt);
    if (row.ClearsMicNumber)
        added->SetMicNumber(1, std::nullopt);
    if (row.ClearsSecondMicNumber)
        added->SetMicNumber(2, std::nullopt);
    if (!row.Group) {
        m_discovery->RememberConfigured(key, added);
        const qint32 id = root->AddDevice(added);
        DeviceDiscovery::Forget(key, entry);
        openForm(id);
        return;
    }

    const auto owners = [&] {
        QList<DevicePtr> groups;
        for (const DevicePtr& device : root->DeviceList()) {
            if (device && device->Type() == row.Group)
                groups.append(device);
        }
        return groups;
    };
    QList<DevicePtr> groups = owners();
    if (groups.isEmpty()) {
        root->AddDevice(std::make_shared<Device>(root.get(), *row.Group));
        groups = owners();
    }
    m_discovery->RememberConfigured(key, added);
    root->AddDevice(added);
    DeviceDiscovery::Forget(key, entry);
    if (groups.size() == 1) {
        const DevicePtr& owner = groups.first();
        added->SetOwnerDevice(owner);
        owner->SetTotal(std::max(owner->Total().value_or(0), qint32(owner->DeviceList().size())));
        openForm(added->ID());
        return;
    }

    auto* dialog = new Platform::ContentDialog(window());
    dialog->setObjectName(QStringLiteral("OwnerSelectionDialog"));
    dialog->SetTitle(row.Title());
    auto* combo = new QComboBox(dialog->ContentArea());
    combo->setObjectName(QStringLiteral("cmbOwner"));
    for (const DevicePtr& group : groups)
        combo->addItem(group->DisplayString(), QVariant::fromValue(group));
    combo->setCurrentIndex(-1);
    auto* content = new QVBoxLayout(dialog->ContentArea());
    content->addWidget(combo);
    dialog->SetPrimaryButtonText(Strings::OK());
    dialog->SetSecondaryButtonText(Strings::Cancel());
    dialog->SetDefaultButton(Platform::ContentDialogButton::Primary);
    dialog->SetIsPrimaryButtonEnabled(false);
    connect(combo, &QComboBox::currentIndexChanged, dialog, [dialog](int index) { dialog->SetIsPrimaryButtonEnabled(index >= 0); });
    queue([this, dialog, combo, added] { return EnsureOwnerSelection(dialog, combo, added); });
}

QCoro::Task<> DevicesView::EnsureOwnerSelection(Platform::ContentDialog* dialog, QComboBox* combo, DevicePtr added)
{
    const QPointer<Platform::ContentDialog> guarded(dialog);
    const DialogOwner<Platform::ContentDialog> owner{guarded};
    const QPointer<DevicesView> self(this);
    try {
        auto shown = Helpers::DialogExtensions::ShowSingleAsync(*dialogHost(), *dialog);
        const ContentDialogResult result = co_await std::move(shown);
        if (self && guarded && result == ContentDialogResult::Primary) {
            if (const auto group = combo->currentData().value<DevicePtr>())
                added->SetOwnerDevice(group);
            if (const DevicePtr group = added->OwnerDevice()) {
                group->SetTotal(std::max(group->Total().value_or(0), qint32(group->DeviceList().size())));
                openForm(added->ID());
            } else {
                // The device stays configured; listing it again lets the installer try once more.
                GUI::Messages::SendError(QStringLiteral("Device must be added to a group."));
                DeviceDiscovery::NewDeviceList().Append(added);
                DeviceDiscovery::NewDeviceLookup().insert(DeviceDiscovery::KeyOf(*added), added);
            }
        }
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error linking device"));
    }
    if (self)
        emit self->CommandFinished();
}

QCoro::Task<> DevicesView::linkDanteBridgeAsync(DeviceClassPtr target, DevicePtr entry, QString key)
{
    const QPointer<DevicesView> self(this);
    try {
        std::optional<qsizetype> position;
        auto primary = GUI::Messages::UserVerifyAsync(QStringLiteral("Add ") + entry->DisplayString() + QStringLiteral(" as primary Dante interface?"));
        const bool asPrimary = co_await std::move(primary);
        if (!self)
            co_return;
        if (asPrimary) {
            position = 0;
        } else {
            auto backup = GUI::Messages::UserVerifyAsync(QStringLiteral("Add ") + entry->DisplayString() + QStringLiteral(" as backup Dante interface?"));
            if (co_await std::move(backup))
                position = 1;
        }
        if (self && position) {
            const auto& modules = target->DanteModules();
            if (*position >= modules.size() || !modules.at(*position))
                throw std::out_of_range(*position == 0 ? "the bridge has no primary (first) Dante module"
                                                       : "the bridge has no backup (second) Dante module");
            const auto found = entry->DanteModules().isEmpty() ? nullptr : entry->DanteModules().at(0);
            const auto& module = modules.at(*position);
            module->SetIpAddress(entry->IP());
            module->SetName(found ? found->Name() : std::nullopt);
            openForm(target->ID());
            DeviceDiscovery::Forget(key, entry);
        }
    } catch (const std::exception& e) {
        GUI::Messages::SendError(QStringLiteral("Error linking Dante module for ") + target->DisplayString() + QStringLiteral(": ")
                                 + QString::fromUtf8(e.what()));
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error linking Dante module for ") + target->DisplayString()
                                 + QStringLiteral(": an unexpected failure"));
    }
    if (self)
        emit self->CommandFinished();
}

// ---- configured devices ----

void DevicesView::EditConfigDevice(const DevicePtr& device)
{
    if (!Context() || !device)
        return;
    if (userIsInstaller())
        openForm(device->ID());
    else
        GUI::Messages::SendError(QLatin1String(NoUser));
}

void DevicesView::btnResolveIP_Click(const SourceItem& tag)
{
    if (!Context())
        return;
    // A signed-out operator gets the error and no dialog.
    if (!userIsInstaller()) {
        GUI::Messages::SendError(QLatin1String(NoUser));
        return;
    }
    // Every configured device is served, whatever its type.
    const auto device = std::dynamic_pointer_cast<Device>(tag.Value.value<DevicePtr>());
    if (!device)
        return;
    queue([this, device] { return resolveAsync(device); });
}

QCoro::Task<> DevicesView::resolveAsync(DeviceClassPtr device)
{
    const QPointer<DevicesView> self(this);
    try {
        const QPointer<Controls::UnreachableIPResolverDialog> dialog = new Controls::UnreachableIPResolverDialog(device, window());
        const DialogOwner<Controls::UnreachableIPResolverDialog> owner{dialog};
        auto shown = Helpers::DialogExtensions::ShowSingleAsync(*dialogHost(), *dialog);
        const ContentDialogResult result = co_await std::move(shown);
        if (self && result == ContentDialogResult::Primary)
            SendDownResolveMessage(device);
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error resolving ip"));
    }
    if (self)
        emit self->CommandFinished();
}

void DevicesView::SendDownResolveMessage(const DeviceClassPtr& device)
{
    if (!ConnectedContext() || !device)
        return;
    // Built now, so that a device without an address fails here ("Error resolving ip").
    // A device without a MAC (the model answers an empty one) is sent by its address alone.
    std::optional<QString> mac = device->MACAddress();
    if (mac && mac->isEmpty())
        mac.reset();
    const std::optional<QString> ip = addressOf(*device);
    Views::Commands::DeviceCommands::ResolveDeviceIP({mac, ip});
    queue([this, device, mac, address = *ip] { return sendResolveAsync(device, mac, address); });
}

QCoro::Task<> DevicesView::sendResolveAsync(DeviceClassPtr device, std::optional<QString> mac, QString ip)
{
    const QPointer<DevicesView> self(this);
    const ContextPtr context = Context();
    try {
        if (Repositories::IConnectedMorvContext* online = context ? context->Connected() : nullptr) {
            const auto command = Views::Commands::DeviceCommands::ResolveDeviceIP({mac, ip});
            auto sent = online->SendToDeviceConfigServiceAsync(DomainServices::XElement(command.document_element()), false);
            co_await std::move(sent);
            DeviceDiscovery::Forget(DeviceMatching::GetDeviceKey(mac, ip), device);
        }
    } catch (...) {
        if (self)
            GUI::Messages::SendError(QStringLiteral("Error sending to device config"));
    }
    if (self)
        emit self->CommandFinished();
}

} // namespace Views::ActivityMonitor

#include "moc_DevicesView.cpp"
