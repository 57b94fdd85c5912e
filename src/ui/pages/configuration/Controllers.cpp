#include "ui/pages/configuration/Controllers.h"

#include "config/controllers/IAudioBusEntry.h"
#include "config/controllers/IAudioBusEntryOwner.h"
#include "config/controllers/IController.h"
#include "config/controllers/IDeviceOwner.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/controllers/IPrimaryController.h"
#include "config/controllers/IRtpTransmitter.h"
#include "config/controllers/IRtpTransmitterOwner.h"
#include "config/controllers/ITtsVoice.h"
#include "config/controllers/ITtsVoiceOwner.h"
#include "config/devices/Device.h"
#include "config/interfaces/ILanguageEntry.h"
#include "config/root/Morv.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "ui/framework/controls/NullableComboBox.h"
#include "ui/framework/controls/QivListBox.h"
#include "ui/framework/dataform/QivDataForm.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridTextColumn.h"
#include "ui/framework/grid/QivRowButtonColumn.h"
#include "ui/pages/forms/DeviceActionsEditor.h"
#include "ui/pages/forms/DeviceEditorForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Views::Configuration {

namespace {

namespace CC = ConfigurationObjects::Controllers;
using ConfigurationObjects::Devices::Interfaces::IDevice;
using GUI::DataGrid::SourceItem;
using GUI::DataGrid::FixedSourceList;

template <class T>
std::shared_ptr<T> itemAs(const GUI::ViewModelPtr& item)
{
    return std::dynamic_pointer_cast<T>(item);
}

QLabel* plainLabel(const QString& text, QWidget* parent = nullptr)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

/// A column of plain labels, one per object, for lists the page only shows.
template <class T>
QWidget* labelList(const QList<std::shared_ptr<T>>& objects, const QString& emptyText)
{
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const auto& object : objects)
        if (auto* viewModel = dynamic_cast<GUI::IQivViewModelBase*>(object.get()))
            layout->addWidget(plainLabel(viewModel->DisplayString(), panel));
    if (objects.isEmpty())
        layout->addWidget(plainLabel(emptyText, panel));
    return panel;
}

} // namespace

const QString& Controllers::InstallersOnlyText()
{
    static const QString text = QStringLiteral("User must be a member of the Installers group to perform this action.");
    return text;
}

Controllers::Controllers(QWidget* parent) : QivPageBase(parent)
{
    setObjectName(QStringLiteral("Controllers"));
    SetTitle(QStringLiteral("Controllers"));

    auto* layout = new QHBoxLayout(this);
    m_list = new GUI::Controls::QivListBox(this);
    m_list->setObjectName(QStringLiteral("LstControllers"));
    m_list->SetDisplayMemberPath(QStringLiteral("DisplayString"));
    m_list->setMaximumWidth(260);
    layout->addWidget(m_list);

    auto* right = new QVBoxLayout;
    m_form = new GUI::DataForm::QivDataForm(this);
    m_form->setObjectName(QStringLiteral("ControllerForm"));
    addPropertyTemplates();
    right->addWidget(m_form, 1);
    auto* buttons = new QHBoxLayout;
    m_reset = new QPushButton(QStringLiteral("Reset System"), this);
    m_reset->setObjectName(QStringLiteral("BtnSendSystemReset"));
    buttons->addWidget(m_reset);
    buttons->addStretch();
    m_deleteConfig = new QPushButton(QStringLiteral("Delete configuration data"), this);
    m_deleteConfig->setObjectName(QStringLiteral("DeleteConfig"));
    m_deleteConfig->setFlat(true);
    buttons->addWidget(m_deleteConfig);
    right->addLayout(buttons);
    layout->addLayout(right, 1);
    RegisterOnlineControl(m_deleteConfig);

    connect(m_reset, &QPushButton::clicked, this, [this] { btnSendSystemReset_Click(); });
    connect(m_deleteConfig, &QPushButton::clicked, this, [this] { DeleteConfig_Click(); });
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { LstControllers_OnSelectionChanged(); });
    m_reset->setEnabled(false);
}

Controllers::~Controllers() { m_controllersWatch.Disconnect(); }

std::shared_ptr<ConfigurationObjects::Morv> Controllers::root() const { return Context() ? Context()->ConfigSystem() : nullptr; }

void Controllers::ApplyContext(ContextPtr context)
{
    QivPageBase::ApplyContext(std::move(context));
    m_controllersWatch.Disconnect();
    disconnect(m_rootWatch);
    if (const auto system = root()) {
        m_controllersWatch = system->ControllerList().Subscribe(this, [this](const auto& change) {
            if (change.Phase == GUI::ListChangePhase::After)
                RefreshList();
        });
        m_rootWatch = connect(system.get(), &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
            if (name == QLatin1String("Controllers"))
                RefreshList();
        });
    }
    RefreshList();
}

QList<Controllers::ControllerPtr> Controllers::OrderControllers(QList<ControllerPtr> controllers)
{
    std::stable_partition(controllers.begin(), controllers.end(), [](const ControllerPtr& c) { return c && c->IsMe(); });
    return controllers;
}

void Controllers::RefreshList()
{
    const auto system = root();
    if (!system)
        return;
    QList<ControllerPtr> all;
    for (const auto& controller : system->ControllerList())
        all.append(controller);
    m_list->SetBaseItemsSource(FixedSourceList::Of(OrderControllers(std::move(all))));
}

void Controllers::LstControllers_OnSelectionChanged()
{
    const auto controller = m_list->SelectedItem().Value.value<ControllerPtr>();
    m_form->SetCurrentItem(std::dynamic_pointer_cast<GUI::QivViewModelBase>(controller));
    m_reset->setEnabled(std::dynamic_pointer_cast<CC::IPrimaryController>(controller) != nullptr);
}

void Controllers::GrdDevices_DoubleTapped()
{
    const auto system = root();
    const auto local = system ? system->LocalSystem() : nullptr;
    if (!local)
        return;
    if (const auto device = local->CurrentlySelectedDevice())
        Context()->Navigate(Views::Common::DeviceEditorForm::staticMetaObject, {QVariant::fromValue(device->ID())});
}

void Controllers::btnEditSysDevice_Click(const SourceItem& item)
{
    const auto device = std::dynamic_pointer_cast<ConfigurationObjects::Devices::Device>(item.Value.value<std::shared_ptr<IDevice>>());
    if (device && Context())
        Context()->Navigate(Views::Common::DeviceEditorForm::staticMetaObject, {QVariant::fromValue(device->ID())});
}

void Controllers::btnEditSysDevice_ActionsClick(const SourceItem& item)
{
    const auto device = std::dynamic_pointer_cast<ConfigurationObjects::Devices::Device>(item.Value.value<std::shared_ptr<IDevice>>());
    if (device && Context())
        Context()->Navigate(Views::Common::DeviceActionsEditor::staticMetaObject, {QVariant::fromValue(device->ID())});
}

void Controllers::GenderComboBox_OnSelectionChanged(CC::ITtsVoice& voice, const SourceItem& selected)
{
    if (selected.Value.canConvert<Types::Genders>() && selected.Value.metaType() == QMetaType::fromType<Types::Genders>())
        voice.SetGender(selected.Value.value<Types::Genders>());
    else
        voice.SetGender(std::nullopt);
}

void Controllers::LanguageComboBox_OnSelectionChanged(CC::ITtsVoice& voice, const SourceItem& selected)
{
    voice.SetLanguage(selected.Value.value<std::shared_ptr<ConfigurationObjects::Interfaces::ILanguageEntry>>());
}

void Controllers::addPropertyTemplates()
{
    auto& templates = m_form->PropertyTemplates();
    templates.insert(QStringLiteral("PropertyType"), [](const GUI::ViewModelPtr& item) -> QWidget* {
        const auto controller = itemAs<CC::IController>(item);
        const QVariant type = controller ? QVariant::fromValue(controller->Type()) : QVariant();
        return plainLabel(type.toString());
    });
    templates.insert(QStringLiteral("PropertyDescription"), [](const GUI::ViewModelPtr& item) -> QWidget* {
        auto* box = new QLineEdit;
        box->setObjectName(QStringLiteral("TxtDescription"));
        const std::weak_ptr<CC::IController> weak = itemAs<CC::IController>(item);
        if (const auto controller = weak.lock())
            box->setText(controller->Description().value_or(QString()));
        QObject::connect(box, &QLineEdit::textEdited, box, [weak](const QString& text) {
            if (const auto controller = weak.lock())
                controller->SetDescription(text);
        });
        return box;
    });
    templates.insert(QStringLiteral("PropertyDeviceList"), [this](const GUI::ViewModelPtr& item) -> QWidget* {
        auto* grid = new GUI::DataGrid::QivDataGrid;
        grid->setObjectName(QStringLiteral("GrdDevices"));
        grid->SetIsReadOnly(true);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->setMinimumHeight(160);
        grid->AddColumn(std::make_unique<GUI::DataGrid::QivDataGridTextColumn>(QStringLiteral("Device"), QStringLiteral("DisplayString")))
            .Width = 240;
        grid->AddColumn(std::make_unique<GUI::DataGrid::QivDataGridTextColumn>(QStringLiteral("IP Address"), QStringLiteral("IP")));
        grid->AddColumn(std::make_unique<GUI::DataGrid::QivRowButtonColumn>(
            QStringLiteral("BtnEditSysDevice"), QStringLiteral("Edit"), [this](const SourceItem& device) { btnEditSysDevice_Click(device); }));
        grid->AddColumn(std::make_unique<GUI::DataGrid::QivRowButtonColumn>(
            QStringLiteral("BtnEditSysDeviceActions"), QStringLiteral("Actions"),
            [this](const SourceItem& device) { btnEditSysDevice_ActionsClick(device); }));
        const std::weak_ptr<CC::IDeviceOwner> owner = itemAs<CC::IDeviceOwner>(item);
        if (const auto devices = owner.lock())
            grid->SetBaseItemsSource(FixedSourceList::Of(devices->DeviceList()));
        QObject::connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged, grid, [grid, owner] {
            if (const auto devices = owner.lock())
                devices->SetCurrentlySelectedDevice(grid->SelectedItem().Value.value<std::shared_ptr<IDevice>>());
        });
        QObject::connect(grid, &QAbstractItemView::doubleClicked, this, [this] { GrdDevices_DoubleTapped(); });
        return grid;
    });
    templates.insert(QStringLiteral("PropertyTtsVoices"), [](const GUI::ViewModelPtr& item) -> QWidget* {
        auto* panel = new QWidget;
        panel->setObjectName(QStringLiteral("TtsVoices"));
        auto* layout = new QGridLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        const auto owner = itemAs<CC::ITtsVoiceOwner>(item);
        if (!owner)
            return panel;
        const auto languages = owner->Languages();
        int row = 0;
        for (const auto& voice : owner->TtsVoices()) {
            const std::weak_ptr<CC::ITtsVoice> weak = voice;
            layout->addWidget(plainLabel(voice->Name().value_or(QString()), panel), row, 0);
            auto* gender = new GUI::Controls::NullableComboBox(panel);
            gender->setObjectName(QStringLiteral("GenderComboBox"));
            gender->SetEnum(true);
            gender->SetItemsSource(FixedSourceList::Of(QList<Types::Genders>{Types::Genders::Male, Types::Genders::Female}));
            if (const auto current = voice->Gender())
                gender->SetSelectedValue(QVariant::fromValue(*current));
            QObject::connect(gender, &GUI::Controls::NullableComboBox::SelectionChanged, gender, [gender, weak](int) {
                if (const auto target = weak.lock())
                    GenderComboBox_OnSelectionChanged(*target, gender->SelectedItem());
            });
            layout->addWidget(gender, row, 1);
            auto* language = new GUI::Controls::NullableComboBox(panel);
            language->setObjectName(QStringLiteral("LanguageComboBox"));
            language->SetDisplayMemberPath(QStringLiteral("LangDescription"));
            language->SetItemsSource(FixedSourceList::Of(languages));
            if (const auto current = voice->Language())
                language->SetSelectedValue(QVariant::fromValue(current));
            QObject::connect(language, &GUI::Controls::NullableComboBox::SelectionChanged, language, [language, weak](int) {
                if (const auto target = weak.lock())
                    LanguageComboBox_OnSelectionChanged(*target, language->SelectedItem());
            });
            layout->addWidget(language, row, 2);
            ++row;
        }
        if (row == 0)
            layout->addWidget(plainLabel(QStringLiteral("No voices"), panel), 0, 0);
        return panel;
    });
    templates.insert(QStringLiteral("PropertyRtpTransmitters"), [](const GUI::ViewModelPtr& item) -> QWidget* {
        const auto owner = itemAs<CC::IRtpTransmitterOwner>(item);
        return labelList(owner ? owner->RtpTransmitters() : QList<std::shared_ptr<CC::IRtpTransmitter>>{}, QStringLiteral("None"));
    });
    templates.insert(QStringLiteral("PropertyBusEntries"), [](const GUI::ViewModelPtr& item) -> QWidget* {
        const auto owner = itemAs<CC::IAudioBusEntryOwner>(item);
        return labelList(owner ? owner->BusEntries() : QList<std::shared_ptr<CC::IAudioBusEntry>>{}, QStringLiteral("None"));
    });
}

bool Controllers::MayReset(Repositories::IMorvContext* context)
{
    auto* online = context ? context->Connected() : nullptr;
    return online && online->CurrentUser() && context->UserHasRole(QString::fromLatin1(InstallerRole));
}

void Controllers::btnSendSystemReset_Click()
{
    btnSendSystemReset_Click(m_list->SelectedItem().Value.value<ControllerPtr>());
}

void Controllers::btnSendSystemReset_Click(const ControllerPtr& controller)
{
    if (!std::dynamic_pointer_cast<CC::IPrimaryController>(controller) || !Context())
        return;
    if (!MayReset(Context().get())) {
        GUI::Messages::SendError(InstallersOnlyText());
        return;
    }
    QMetaObject::invokeMethod(
        this, [this, controller] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(resetAsync(controller)); },
        Qt::QueuedConnection);
}

QCoro::Task<> Controllers::resetAsync(ControllerPtr controller)
{
    const QPointer<Controllers> self(this);
    const ContextPtr context = Context();
    try {
        const auto primary = std::dynamic_pointer_cast<CC::IPrimaryController>(controller);
        const qint32 systemNumber = primary->SystemNumber();
        QCoro::Task<bool> asked = GUI::Messages::UserVerifyAsync(
            QStringLiteral("Are you sure you wish to reset system %1?").arg(systemNumber), Platform::ContentDialogButton::Secondary);
        const bool yes = co_await std::move(asked);
        auto* online = context ? context->Connected() : nullptr;
        if (yes && self && online) {
            const auto user = online->CurrentUser();
            const QString userName = user ? user->Name.value_or(QString()) : QString();
            QCoro::Task<DomainServices::GenericResponse> logged =
                online->SaveUserLogActionAsync(userName, QStringLiteral("Reset system: ") + QString::number(systemNumber));
            co_await std::move(logged);
            QString address = controller->IP().value_or(QString());
            if (address.isEmpty())
                address = QStringLiteral("0.0.0.0");
            QCoro::Task<DomainServices::GenericResponse> reset = online->SendQivNetResetAsync(address);
            co_await std::move(reset);
        }
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error resetting controller"));
    }
    if (self)
        emit self->CommandFinished();
}

void Controllers::DeleteConfig_Click()
{
    QMetaObject::invokeMethod(
        this, [this] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(deleteConfigAsync()); }, Qt::QueuedConnection);
}

QCoro::Task<> Controllers::deleteConfigAsync()
{
    const QPointer<Controllers> self(this);
    const ContextPtr context = Context();
    auto* online = context ? context->Connected() : nullptr;
    if (!online) {
        emit CommandFinished();
        co_return;
    }
    if (!MayReset(Context().get())) {
        GUI::Messages::SendError(InstallersOnlyText());
        emit CommandFinished();
        co_return;
    }
    try {
        QCoro::Task<bool> asked = GUI::Messages::UserVerifyAsync(
            QStringLiteral("Are you sure you wish to delete Calderix configuration data?  This cannot be undone."),
            Platform::ContentDialogButton::Secondary);
        const bool yes = co_await std::move(asked);
        if (yes && self) {
            QCoro::Task<DomainServices::GenericResponse> deleted = online->DeleteConfigFilesAsync();
            const DomainServices::GenericResponse response = co_await std::move(deleted);
            if (response.Success) {
                GUI::Messages::SendStatus(QStringLiteral("Configuration files deleted.  Reloading"));
                online->ExitApplication();
            } else {
                GUI::Messages::SendError(QStringLiteral("There was an error deleting Calderix configuration data"));
            }
        }
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error deleting config"));
    }
    if (self)
        emit self->CommandFinished();
}

} // namespace Views::Configuration

#include "moc_Controllers.cpp"
