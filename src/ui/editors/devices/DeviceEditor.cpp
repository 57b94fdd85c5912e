#include "ui/editors/devices/DeviceEditor.h"

#include "config/devices/Device.h"
#include "config/devices/ambient/interfaces/IAmbient.h"
#include "config/devices/ambient/interfaces/IAmbientOwner.h"
#include "config/devices/eq/interfaces/ISoundMaskEQObject.h"
#include "config/devices/eq/interfaces/IEQObject.h"
#include "config/devices/eq/interfaces/IEQOwner.h"
#include "config/devices/eq/interfaces/ILineoutEQOwner.h"
#include "config/devices/eq/interfaces/ISoundMaskEQOwner.h"
#include "config/devices/interfaces/IAudioZone.h"
#include "config/devices/interfaces/IDisplayZone.h"
#include "config/devices/zones/IAudioSource.h"
#include "config/controllers/ILocalMorvController.h"
#include "core/IMorv.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "core/helpers/DialogExtensions.h"
#include "config/devices/interfaces/IRelayZone.h"
#include "config/faults/FaultDescription.h"
#include "config/faults/IFaultDescriptionManager.h"
#include "config/faults/interfaces/IFaultTriggerKey.h"
#include "platform/ContentDialogHost.h"
#include "ui/editors/devices/ZoneTriggerDialog.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvContext.h"
#include "strings/ApplicationStrings.h"
#include "ui/editors/devices/EditorFormPages.h"
#include "core/dataform/DataFormPlan.h"
#include "ui/framework/dataform/DataField.h"
#include "ui/framework/dataform/FieldEditors.h"
#include "ui/framework/dataform/QivDataForm.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridTextColumn.h"

#include <QBrush>
#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaEnum>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Controls::Devices {

namespace {

using ConfigurationObjects::Devices::Device;
namespace DI = ConfigurationObjects::Devices::Interfaces;
namespace EQI = ConfigurationObjects::Devices::EQ::Interfaces;
namespace AI = ConfigurationObjects::Devices::Ambient::Interfaces;
using GUI::DataGrid::QivDataGrid;
using GUI::DataGrid::QivDataGridTextColumn;
using GUI::DataGrid::SourceItem;
using GUI::DataGrid::SourceList;
using Strings = Types::ApplicationStrings;

bool s_ignoreNextCommit = false;

QString nameOf(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// A zone or feed grid's column: read and, where it has a setter, written through the row's own
// interface, so levels and the texts of linked objects show as the operator edits them.
template <class I>
struct ColumnRow {
    using Target = I;
    const char* Name;
    const char* Header;
    QVariant (*Read)(I&);
    bool (*Write)(I&, const QVariant&) = nullptr;
};

template <class T>
QVariant valueOf(const std::optional<T>& value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}
template <auto Get, class I>
QVariant levelOf(I& item)
{
    const auto level = (item.*Get)();
    return level ? QVariant(level->CurrentValue()) : QVariant();
}
template <auto Get, class I>
bool setLevel(I& item, const QVariant& value)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    const auto level = (item.*Get)();
    if (!ok || !level)
        return false;
    level->SetCurrentValue(number);
    return true;
}
template <auto Get, class I>
QVariant optionalOf(I& item)
{
    return valueOf((item.*Get)());
}
template <auto Set, class I>
bool setOptionalInt(I& item, const QVariant& value)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    if (value.isValid() && !value.toString().isEmpty() && !ok)
        return false;
    (item.*Set)(ok ? std::optional<qint32>(number) : std::nullopt);
    return true;
}
template <class Holder>
QVariant displayOf(const Holder& object)
{
    return object ? QVariant(object->DisplayString()) : QVariant();
}

// Rows that show their display text alone.
using Shown = GUI::IQivViewModelBase;
QVariant displayText(Shown& item) { return item.DisplayString(); }

using Zone = DI::IAudioZone;
using Feed = DI::IAudioSource;
const std::array ZoneColumns{
    ColumnRow<Zone>{"ColDescription", "Zone", [](Zone& z) {
                        auto* shown = dynamic_cast<GUI::IQivViewModelBase*>(&z);
                        return shown ? QVariant(shown->DisplayString()) : QVariant();
                    }},
    ColumnRow<Zone>{"ColOverall", "Overall", levelOf<&Zone::OverallLevel, Zone>, setLevel<&Zone::OverallLevel, Zone>},
    ColumnRow<Zone>{"ColEmergencyOffset", "Emergency Offset", optionalOf<&Zone::EmergencyOffset, Zone>,
                    setOptionalInt<&Zone::SetEmergencyOffset, Zone>},
    ColumnRow<Zone>{"ColEmergencyLevel", "Emergency", levelOf<&Zone::EmergencyLevel, Zone>, setLevel<&Zone::EmergencyLevel, Zone>},
    ColumnRow<Zone>{"ColNighttimeOffset", "Night Offset", optionalOf<&Zone::NightTimeOffset, Zone>,
                    setOptionalInt<&Zone::SetNightTimeOffset, Zone>},
    ColumnRow<Zone>{"ColPagingLevel", "Paging", levelOf<&Zone::PagingLevel, Zone>, setLevel<&Zone::PagingLevel, Zone>},
    ColumnRow<Zone>{"ColToneLevel", "Tone", levelOf<&Zone::ToneLevel, Zone>, setLevel<&Zone::ToneLevel, Zone>},
    ColumnRow<Zone>{"ColMicLevel", "Mic", levelOf<&Zone::MicLevel, Zone>, setLevel<&Zone::MicLevel, Zone>},
    ColumnRow<Zone>{"ColDuckLevel", "Duck", levelOf<&Zone::DuckLevel, Zone>, setLevel<&Zone::DuckLevel, Zone>},
    ColumnRow<Zone>{"ColDelay", "Delay (ms)", optionalOf<&Zone::DelayMS, Zone>, setOptionalInt<&Zone::SetDelayMS, Zone>},
    ColumnRow<Zone>{"ColBgmLevel", "BGM", levelOf<&Zone::BgmLevel, Zone>, setLevel<&Zone::BgmLevel, Zone>},
    ColumnRow<Zone>{"ColBgmChannel", "BGM Channel", [](Zone& z) { return displayOf(z.BGMChannel()); }},
    ColumnRow<Zone>{"ColEq", "EQ", [](Zone& z) {
                        auto* owner = dynamic_cast<EQI::IEQOwner*>(&z);
                        const auto eq = owner ? owner->EQ() : nullptr;
                        return eq ? QVariant(eq->GainString()) : QVariant();
                    }},
    ColumnRow<Zone>{"ColMasking", "Masking", [](Zone& z) {
                        auto* owner = dynamic_cast<EQI::ISoundMaskEQOwner*>(&z);
                        const auto eq = owner ? owner->SoundMaskingEQ() : nullptr;
                        return eq ? QVariant(eq->GainString()) : QVariant();
                    }},
    ColumnRow<Zone>{"ColAmbient", "Ambient", [](Zone& z) {
                        auto* owner = dynamic_cast<AI::IAmbientOwner*>(&z);
                        return owner ? displayOf(owner->Ambient()) : QVariant();
                    }},
};
const std::array FeedColumns{
    ColumnRow<Feed>{"ColFeedDescription", "Input", [](Feed& f) { return QVariant(f.DisplayString()); }},
    ColumnRow<Feed>{"ColMicNumber", "Mic Number", optionalOf<&Feed::MicNumber, Feed>, setOptionalInt<&Feed::SetMicNumber, Feed>},
    ColumnRow<Feed>{"ColBgmInput", "BGM Input", optionalOf<&Feed::BGMInputIndex, Feed>, setOptionalInt<&Feed::SetBGMInputIndex, Feed>},
    ColumnRow<Feed>{"ColPhantom", "Phantom Power", optionalOf<&Feed::EnablePhantomPower, Feed>,
                    [](Feed& f, const QVariant& v) {
                        f.SetEnablePhantomPower(v.isValid() ? std::optional<bool>(v.toBool()) : std::nullopt);
                        return true;
                    }},
    ColumnRow<Feed>{"ColInputLevel", "Input Level", levelOf<&Feed::InputLevel, Feed>, setLevel<&Feed::InputLevel, Feed>},
};

// A column over one row interface. Feed rows that a monitor test has taken are drawn grey and
// italic and say so.
template <class I>
class InterfaceColumn : public QivDataGridTextColumn {
public:
    explicit InterfaceColumn(const ColumnRow<I>& row)
        : QivDataGridTextColumn(QString::fromLatin1(row.Header), QString()), m_row(row)
    {
    }
    QVariant Data(const SourceItem& item, int role) const override
    {
        I* target = dynamic_cast<I*>(item.Object);
        if (!target)
            return {};
        if constexpr (std::is_same_v<I, Feed>) {
            const bool disabled = !target->IsEnabled();
            switch (role) {
            case Qt::ForegroundRole:
                return QBrush(disabled ? QColor(112, 112, 112, 255) : QColor(Qt::black));
            case Qt::FontRole: {
                QFont font;
                font.setItalic(disabled);
                return font;
            }
            case Qt::ToolTipRole:
                return disabled ? QVariant(QStringLiteral("DISABLED BY MONITOR TEST")) : QVariant();
            default:
                break;
            }
        }
        if (role == Qt::EditRole)
            return m_row.Read(*target);
        if (role == Qt::DisplayRole) {
            const QVariant value = m_row.Read(*target);
            return value.isValid() ? value.toString() : QString();
        }
        return {};
    }
    bool SetData(const SourceItem& item, const QVariant& value) override
    {
        I* target = dynamic_cast<I*>(item.Object);
        return !IsReadOnly && target && m_row.Write && m_row.Write(*target, value);
    }
    Qt::ItemFlags Flags(const SourceItem&) const override
    {
        return !IsReadOnly && m_row.Write ? Qt::ItemIsEditable : Qt::NoItemFlags;
    }

private:
    ColumnRow<I> m_row;
};

template <class I, class Z>
std::shared_ptr<I> firstZoneAs(const QList<Z>& zones)
{
    for (const auto& zone : zones)
        if (auto typed = std::dynamic_pointer_cast<I>(zone))
            return typed;
    return nullptr;
}

template <class I>
std::shared_ptr<I> tagAs(const QVariant& tag)
{
    if (tag.canConvert<std::shared_ptr<I>>())
        if (auto typed = tag.value<std::shared_ptr<I>>())
            return typed;
    if (tag.canConvert<GUI::ViewModelPtr>())
        return std::dynamic_pointer_cast<I>(tag.value<GUI::ViewModelPtr>());
    return nullptr;
}

// A property without annotations still gets the editor of its type, labelled with its name.
GUI::DataForm::DataField* plainField(Device& device, const QString& property)
{
    using namespace GUI::DataForm;
    const int index = device.metaObject()->indexOfProperty(property.toLatin1().constData());
    if (index < 0)
        return nullptr;
    const QMetaProperty meta = device.metaObject()->property(index);
    bool nullable = false;
    const QMetaType type = DataFormPlan::UnderlyingType(meta.metaType(), &nullable);
    FieldPlan plan;
    plan.PropertyName = property;
    if (type.id() == QMetaType::Bool) {
        plan.Editor = EditorKind::CheckBox;
    } else if (type.id() == QMetaType::Int || type.id() == QMetaType::Double) {
        plan.Editor = EditorKind::NumberBox;
        plan.NullableNumber = nullable;
    } else if (type.flags() & QMetaType::IsEnumeration) {
        plan.Editor = nullable ? EditorKind::NullableComboBox : EditorKind::ComboBox;
    } else if (type.id() != QMetaType::QString || !meta.isWritable()) {
        plan.Editor = EditorKind::TextBlock;
    }
    try {
        auto field = std::make_unique<DataField>();
        field->SetLabel(property);
        field->setObjectName(property);
        field->SetContent(FieldEditors::Create(FieldEditors::TargetOf(device, property), plan));
        return field.release();
    } catch (const std::exception&) {
        return nullptr;
    }
}

DI::IDevice* ownerDeviceOf(DI::IZone& zone) { return dynamic_cast<DI::IDevice*>(zone.Owner()); }

} // namespace

DeviceEditor::DeviceEditor(QWidget* parent)
    : QWidget(parent), m_form(new GUI::DataForm::QivDataForm(this)), m_rows(new QWidget(this)),
      m_expand(new QPushButton(QStringLiteral("Show All Fields"), this)), m_oneToOne(new QPushButton(QStringLiteral("1 to 1"), this)),
      m_reinitialize(new QPushButton(QStringLiteral("Reinitialize"), this)),
      m_openTribo(new QPushButton(QStringLiteral("Open TRIBO Software"), this)),
      m_addDevice(new QPushButton(QStringLiteral("Add"))), m_deleteDevice(new QPushButton(QStringLiteral("Delete")))
{
    setObjectName(QStringLiteral("Editor"));
    m_form->setObjectName(QStringLiteral("DeviceForm"));
    m_form->SetAutoGenerateFields(false);
    m_rows->setObjectName(QStringLiteral("StpDevice"));
    m_expand->setObjectName(QStringLiteral("BtnExpand"));
    m_oneToOne->setObjectName(QStringLiteral("Btn1To1"));
    m_reinitialize->setObjectName(QStringLiteral("BtnReinitialize"));
    m_openTribo->setObjectName(QStringLiteral("BtnOpenTRIBOSoftware"));
    m_addDevice->setObjectName(QStringLiteral("BtnAddDevice"));
    m_deleteDevice->setObjectName(QStringLiteral("BtnDeleteDevice"));

    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_expand, m_oneToOne, m_reinitialize, m_openTribo})
        buttons->addWidget(button);
    buttons->addStretch();
    layout->addLayout(buttons);
    // The form holds the edit cycle; the rows panel lies under it, from the top down.
    layout->addWidget(m_form);
    layout->addWidget(m_rows);
    layout->addStretch(1);
    buildRows();
    // The list commands and the controller commands are wired by their own handlers; until then
    // these buttons only take their visibility from the rows.
    connect(m_expand, &QPushButton::clicked, this, [this] { btnExpand_Click(); });
    FilterDeviceGrid();
}

DeviceEditor::~DeviceEditor() { disconnect(m_deviceConnection); }

bool DeviceEditor::IgnoreNextCommit() { return s_ignoreNextCommit; }
void DeviceEditor::SetIgnoreNextCommit(bool value) { s_ignoreNextCommit = value; }

Repositories::IConnectedMorvContext* DeviceEditor::ConnectedContext() const
{
    return dynamic_cast<Repositories::IConnectedMorvContext*>(m_context.data());
}

void DeviceEditor::SetContext(Repositories::IMorvContext* value)
{
    if (m_context == value)
        return;
    m_context = value;
    emit ContextChanged();
}

void DeviceEditor::buildRows()
{
    auto* panel = new QVBoxLayout(m_rows);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(2);
    for (const DeviceFormRows::Row& row : DeviceFormRows::Rows())
        makeRow(row, *panel);
}

QWidget* DeviceEditor::makeRow(const DeviceFormRows::Row& row, QVBoxLayout& panel)
{
    auto* widget = new QWidget(m_rows);
    const QString name = nameOf(row.Name);
    widget->setObjectName(name);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    m_rowWidgets.insert(name, widget);
    panel.addWidget(widget);
    widget->hide();

    auto makeGrid = [&](const QString& gridName, const auto& columns) {
        auto* grid = new QivDataGrid(widget);
        grid->setObjectName(gridName);
        for (const auto& column : columns) {
            using Row = std::remove_cvref_t<decltype(column)>;
            grid->AddColumn(std::make_unique<InterfaceColumn<typename Row::Target>>(column));
            m_columns.insert(QString::fromLatin1(column.Name), {grid, grid->ColumnCount() - 1});
        }
        grid->setMinimumHeight(140);
        layout->addWidget(grid);
        return grid;
    };

    if (name == QLatin1String("DfAudioZones")) {
        m_audioZones = makeGrid(QStringLiteral("GrdAudioZones"), ZoneColumns);
        connect(m_audioZones, &QAbstractItemView::doubleClicked, this, [this] {
            if (m_editDevice)
                if (auto zone = std::dynamic_pointer_cast<DI::IAudioZone>(m_audioZones->SelectedItem().Value.value<GUI::ViewModelPtr>()))
                    m_editDevice->SetCurrentlySelectedAudioZone(zone);
            RunCommand(Command::AudioZoneDoubleClick);
        });
    } else if (name == QLatin1String("DfDisplayZones")) {
        m_displayZones = makeGrid(QStringLiteral("GrdDisplayZones"), std::array{ColumnRow<Shown>{"ColDisplayZone", "Zone", displayText}});
    } else if (name == QLatin1String("GrdAudioFeeds")) {
        m_audioFeeds = makeGrid(QStringLiteral("GrdAudioFeedsGrid"), FeedColumns);
    } else if (name == QLatin1String("StkDeviceRxList")) {
        m_receivers = makeGrid(QStringLiteral("GrdDeviceRxList"), std::array{ColumnRow<Shown>{"ColReceiver", "Receiver", displayText}});
    } else if (name == QLatin1String("StpMicModel")) {
        m_micModel = new QComboBox(widget);
        m_micModel->setObjectName(QStringLiteral("CmbMicModel"));
        for (const Device::MicModelImage& image : Device::MicModelImagesM33())
            m_micModel->addItem(image.MicModelName(), static_cast<int>(image.MicModel()));
        layout->addWidget(m_micModel);
    } else if (name == QLatin1String("StpSecondaryIP")) {
        auto* text = new QLabel(widget);
        text->setObjectName(QStringLiteral("SecondaryIPText"));
        text->setTextFormat(Qt::PlainText);
        layout->addWidget(text);
    } else if (name == QLatin1String("StkDevices")) {
        auto* bar = new QHBoxLayout;
        bar->addWidget(m_addDevice);
        bar->addWidget(m_deleteDevice);
        bar->addStretch();
        layout->addLayout(bar);
    }
    return widget;
}

void DeviceEditor::fillRow(const QString& name)
{
    QWidget* row = m_rowWidgets.value(name);
    if (!row || !m_editDevice || m_filledFor.value(name) == row)
        return;
    const std::optional<std::size_t> index = DeviceFormRows::IndexOf(name.toStdString());
    if (!index || DeviceFormRows::Rows()[*index].Kind != DeviceFormRows::RowKind::Field)
        return;
    // The row's field, made for this device once it first shows.
    for (auto* old : row->findChildren<GUI::DataForm::DataField*>(QString(), Qt::FindDirectChildrenOnly))
        delete old;
    const QString property = nameOf(DeviceFormRows::Rows()[*index].Property);
    GUI::DataForm::DataField* field = m_form->GenerateField(property);
    if (!field)
        field = plainField(*m_editDevice, property);
    if (field) {
        field->setParent(row);
        row->layout()->addWidget(field);
    }
    m_filledFor.insert(name, row);
}

void DeviceEditor::SetEditDevice(DevicePtr value)
{
    // The same device again: nothing to restart, the operator keeps focus and cursor.
    if (value == m_editDevice)
        return;
    disconnect(m_deviceConnection);
    m_editDevice = std::move(value);
    m_filledFor.clear();
    if (m_editDevice) {
        m_deviceConnection = connect(m_editDevice.get(), &GUI::QivViewModelBase::PropertyChanged, this,
                                     [this](const QString& name) { onDevicePropertyChanged(name); });
        RefreshCurrentItem();
        m_form->BeginEdit();
    } else {
        m_form->SetCurrentItem(nullptr);
        FilterDeviceGrid();
    }
    emit EditDeviceChanged();
}

void DeviceEditor::onDevicePropertyChanged(const QString& name)
{
    if (name == QLatin1String("SIPTrunkModeEnabled")) {
        FilterDeviceGrid();
    } else if (name == QLatin1String("IsBGMSource") || name == QLatin1String("NumChannels")) {
        SetFeedColumnVisibility();
    } else if (name == QLatin1String("IP") || name == QLatin1String("WEMBOType")) {
        RefreshCurrentItem();
    }
}

void DeviceEditor::RefreshCurrentItem()
{
    if (!m_editDevice)
        return;
    Device& device = *m_editDevice;
    if (m_form->CurrentItem() != m_editDevice)
        m_form->SetCurrentItem(m_editDevice);
    if (ConfigurationObjects::IMorv* system = device.ParentSystem())
        system->FillOutDevices();
    if (auto* text = m_rowWidgets.value(QStringLiteral("StpSecondaryIP"))->findChild<QLabel*>(QStringLiteral("SecondaryIPText")))
        text->setText(device.WEMBOIPs());

    const QList<std::shared_ptr<DI::IZone>> zones = device.Zones();
    QList<std::shared_ptr<DI::IAudioZone>> audioZones;
    QList<std::shared_ptr<DI::IZone>> displayZones;
    for (const auto& zone : zones) {
        if (auto audio = std::dynamic_pointer_cast<DI::IAudioZone>(zone))
            audioZones.append(audio);
        else if (std::dynamic_pointer_cast<DI::IDisplayZone>(zone))
            displayZones.append(zone);
    }
    m_audioZones->SetBaseItemsSource(GUI::DataGrid::FixedSourceList::Of(audioZones));
    m_displayZones->SetBaseItemsSource(GUI::DataGrid::FixedSourceList::Of(displayZones));
    m_audioFeeds->SetBaseItemsSource(SourceList::Of(m_editDevice, device.AudioFeeds()));
    m_receivers->SetBaseItemsSource(SourceList::Of(m_editDevice, device.Receivers()));

    FilterDeviceGrid();
    // The mode survives a refresh, so the caption follows the mode.
    m_expand->setText(m_showAll == 1 ? QStringLiteral("Show Base Fields") : QStringLiteral("Show All Fields"));

    // The zone columns follow the first audio zone; without one they stay as they were.
    if (const auto zone = device.RepresentativeAudioZone()) {
        auto* ambient = dynamic_cast<AI::IAmbientOwner*>(zone.get());
        setColumnVisible(QStringLiteral("ColOverall"), zone->OverallLevel() != nullptr);
        setColumnVisible(QStringLiteral("ColEmergencyLevel"), zone->EmergencyLevel() != nullptr);
        setColumnVisible(QStringLiteral("ColEmergencyOffset"), zone->EmergencyOffset().has_value());
        setColumnVisible(QStringLiteral("ColNighttimeOffset"), zone->NightTimeOffset().has_value());
        setColumnVisible(QStringLiteral("ColPagingLevel"), zone->PagingLevel() != nullptr);
        setColumnVisible(QStringLiteral("ColToneLevel"), zone->ToneLevel() != nullptr);
        setColumnVisible(QStringLiteral("ColMicLevel"), zone->MicLevel() != nullptr);
        setColumnVisible(QStringLiteral("ColDuckLevel"), zone->DuckLevel() != nullptr);
        setColumnVisible(QStringLiteral("ColDelay"), zone->DelayMS().has_value());
        setColumnVisible(QStringLiteral("ColBgmLevel"), zone->BgmLevel() != nullptr);
        setColumnVisible(QStringLiteral("ColBgmChannel"), zone->BGMChannel() != nullptr);
        auto* eqOwner = dynamic_cast<EQI::IEQOwner*>(zone.get());
        setColumnVisible(QStringLiteral("ColEq"), eqOwner && eqOwner->EQ() != nullptr);
        auto* maskOwner = dynamic_cast<EQI::ISoundMaskEQOwner*>(zone.get());
        setColumnVisible(QStringLiteral("ColMasking"), maskOwner && maskOwner->SoundMaskingEQ() != nullptr);
        setColumnVisible(QStringLiteral("ColAmbient"), ambient && ambient->Ambient() != nullptr);
    }
    SetFeedColumnVisibility();

    // A model that names no station model leaves the picker alone.
    if (const std::optional<QString> model = device.Model()) {
        const QMetaEnum models = QMetaEnum::fromType<Types::MicModels>();
        for (int i = 0; i < models.keyCount(); ++i)
            if (model->compare(QLatin1String(models.key(i)), Qt::CaseInsensitive) == 0) {
                const int entry = m_micModel->findData(models.value(i));
                if (entry >= 0)
                    m_micModel->setCurrentIndex(entry);
            }
    }
}

void DeviceEditor::SetFeedColumnVisibility()
{
    if (!m_editDevice)
        return;
    bool micNumber = false;
    bool phantom = false;
    bool inputLevel = false;
    for (const auto& feed : m_editDevice->AudioFeeds()) {
        if (!feed || feed->DeviceIndex() <= 0)
            continue;
        micNumber = micNumber || feed->MicNumber().has_value();
        phantom = phantom || feed->EnablePhantomPower().has_value();
        inputLevel = inputLevel || feed->InputLevel() != nullptr;
    }
    setColumnVisible(QStringLiteral("ColMicNumber"), micNumber);
    setColumnVisible(QStringLiteral("ColPhantom"), phantom);
    setColumnVisible(QStringLiteral("ColInputLevel"), inputLevel);
    setColumnVisible(QStringLiteral("ColBgmInput"), m_editDevice->Type() == Types::DeviceTypes::DuskoDante);
}

void DeviceEditor::setColumnVisible(const QString& columnName, bool visible)
{
    const auto column = m_columns.constFind(columnName);
    if (column != m_columns.constEnd())
        column->first->setColumnHidden(column->second, !visible);
}

bool DeviceEditor::IsColumnVisible(const QString& columnName) const
{
    const auto column = m_columns.constFind(columnName);
    return column != m_columns.constEnd() && !column->first->isColumnHidden(column->second);
}

void DeviceEditor::FilterDeviceGrid()
{
    std::optional<DeviceFormRows::Input> input;
    if (m_editDevice) {
        Device& device = *m_editDevice;
        DeviceFormRows::Input facts;
        if (const auto type = device.Type())
            facts.Type = static_cast<qint32>(*type);
        facts.Model = device.Model();
        facts.ShowAll = m_showAll == 1;
        facts.LogicInputCount = device.LogicInputs().size();
        facts.DeviceListEmpty = device.DeviceList().isEmpty();
        facts.OwnerDeviceIDSet = device.OwnerDeviceID().has_value();
        facts.IsDante = device.ParentSystem() && device.ParentSystem()->IsDante();
        input = facts;
    }
    applyRows(DeviceFormRows::Visible(input));
}

void DeviceEditor::applyRows(const DeviceFormRows::Result& result)
{
    const auto rows = DeviceFormRows::Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString name = nameOf(rows[i].Name);
        const bool shown = result.Rows.Contains(i);
        if (shown)
            fillRow(name);
        m_rowWidgets.value(name)->setVisible(shown);
    }
    if (const auto& buttons = result.ButtonStates) {
        m_reinitialize->setVisible(buttons->Reinitialize);
        m_openTribo->setVisible(buttons->OpenTRIBOSoftware);
        m_addDevice->setVisible(buttons->AddDevice);
        m_deleteDevice->setVisible(buttons->DeleteDevice);
        m_expand->setVisible(buttons->Expand);
        m_oneToOne->setVisible(buttons->OneToOne);
    }
}

void DeviceEditor::btnExpand_Click()
{
    m_showAll = m_showAll == 0 ? 1 : 0;
    m_expand->setText(m_showAll == 1 ? QStringLiteral("Show Base Fields") : QStringLiteral("Show All Fields"));
    FilterDeviceGrid();
}

void DeviceEditor::RunCommand(Command command, const QVariant& tag)
{
    using namespace Views::Common;
    if (!m_context)
        return;
    const auto navigate = [this](const QMetaObject& page, QVariantList parameters) { m_context->Navigate(page, parameters); };
    Device* device = m_editDevice.get();
    const QList<std::shared_ptr<DI::IZone>> zones = device ? device->Zones() : QList<std::shared_ptr<DI::IZone>>{};
    // Where the tag is the device itself, its first zone of the kind stands in.
    const bool tagIsDevice = tag.canConvert<GUI::ViewModelPtr>() && tagAs<DI::IDevice>(tag) != nullptr;
    const auto zoneOrTag = [&]<class I>(std::type_identity<I>) -> std::shared_ptr<I> {
        if (tagIsDevice || !tag.isValid())
            return firstZoneAs<I>(zones);
        return tagAs<I>(tag);
    };
    const auto giveId = [](DI::IDevice& target, ConfigurationObjects::IMorv* system) {
        if (target.ID() < 1 && system)
            target.SetID(system->NextDeviceID());
    };

    switch (command) {
    case Command::OpenEQ: {
        std::shared_ptr<EQI::IEQObject> eq = tagIsDevice ? nullptr : tagAs<EQI::IEQObject>(tag);
        if (!eq)
            if (const auto owner = zoneOrTag(std::type_identity<EQI::IEQOwner>{}))
                eq = owner->EQ();
        if (eq && eq->EQDevice() && eq->EqOwner())
            navigate(EqForm::staticMetaObject, {QStringLiteral("eq"), eq->EQDevice()->ID(), eq->EqOwner()->ID()});
        break;
    }
    case Command::OpenLineOutEQ:
        if (const auto owner = zoneOrTag(std::type_identity<EQI::ILineoutEQOwner>{}))
            if (const auto eq = owner->LineOutEQ(); eq && eq->EQDevice())
                navigate(EqForm::staticMetaObject, {QStringLiteral("lineout"), eq->EQDevice()->ID(), owner->ID()});
        break;
    case Command::OpenMasking:
        if (const auto owner = tagAs<EQI::ISoundMaskEQOwner>(tag); owner && owner->SoundMaskingEQ() && owner->AudioOwner())
            navigate(EqForm::staticMetaObject, {QStringLiteral("soundmask"), owner->AudioOwner()->ID(), owner->ID()});
        break;
    case Command::OpenLevels: {
        const auto zone = zoneOrTag(std::type_identity<DI::IAudioZone>{});
        if (!zone) {
            GUI::Messages::SendError(QStringLiteral("You must add the device before editing levels"));
            break;
        }
        navigate(ZoneForm::staticMetaObject, {device ? device->ID() : 0, zone->ID()});
        break;
    }
    case Command::OpenAmbient:
        if (const auto zone = tagAs<AI::IAmbientOwner>(tag))
            if (DI::IDevice* owner = ownerDeviceOf(*zone)) {
                giveId(*owner, device ? device->ParentSystem() : nullptr);
                navigate(AmbientForm::staticMetaObject, {owner->ID(), zone->ID()});
            }
        break;
    case Command::MonitorTest: {
        if (!device)
            break;
        using enum Types::DeviceTypes;
        const auto type = device->Type();
        ConfigurationObjects::IMorv* system = device->ParentSystem();
        const bool brantis = type == BrantisAmpFrame || type == BrantisZoneOutput || type == BrantisTransitFrame
                             || type == BrantisAmpFrameMonPointsA;
        if (brantis && system && system->LocalSystem() && system->LocalSystem()->IgnoreBrantisMonitorTest()) {
            GUI::Messages::SendError(Strings::ttIgnoreBrantisMonitorTest());
            break;
        }
        giveId(*device, system);
        navigate(MonTestForm::staticMetaObject, {device->ID()});
        break;
    }
    case Command::EditActions:
        if (const auto target = tagAs<DI::IDevice>(tag))
            navigate(DeviceActionsEditor::staticMetaObject, {target->ID()});
        break;
    case Command::EditPalloAction:
    case Command::EditExtensionAction:
        // The action and extension rows arrive with the device's list commands.
        break;
    case Command::AudioZoneDoubleClick:
        if (device)
            if (const auto zone = device->CurrentlySelectedAudioZone())
                if (DI::IDevice* owner = ownerDeviceOf(*zone); owner && owner != static_cast<DI::IDevice*>(device))
                    navigate(DeviceEditorForm::staticMetaObject, {owner->ID()});
        break;
    case Command::NavigateToDevice:
        if (device)
            if (const auto member = device->CurrentlySelectedDevice())
                navigate(DeviceEditorForm::staticMetaObject, {member->ID()});
        break;
    }
}

void DeviceEditor::btnOpenTriggers_Click(const QVariant& tag)
{
    if (!m_context || !tagAs<DI::IRelayZone>(tag))
        return;
    QMetaObject::invokeMethod(this, [this, tag] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(editTriggersAsync(tag)); }, Qt::QueuedConnection);
}

QCoro::Task<> DeviceEditor::editTriggersAsync(QVariant tag)
{
    const std::shared_ptr<DI::IRelayZone> zone = tagAs<DI::IRelayZone>(tag);
    if (!m_context || !zone)
        co_return;
    try {
        std::shared_ptr<Platform::IContentDialogHost> host = GUI::Messages::DialogHost();
        if (!host)
            host = std::make_shared<Platform::ContentDialogHost>(window());
        const QList<DI::IRelayZone::KeyPtr> kept(zone->TriggerKeys().begin(), zone->TriggerKeys().end());
        // Owned here; held weakly, as the window it is modal to may take it down with itself.
        const QPointer<ZoneTriggerDialog> dialog = new ZoneTriggerDialog(m_context.data(), window());
        const struct Owner {
            const QPointer<ZoneTriggerDialog>& dialog;
            ~Owner() { delete dialog.data(); }
        } owner{dialog};
        dialog->SetEditZone(zone);
        QList<ZoneTriggerDialog::DescriptionPtr> descriptions;
        if (DI::IDevice* device = ownerDeviceOf(*zone))
            if (ConfigurationObjects::IMorv* system = device->ParentSystem(); system && system->FaultManager())
                descriptions = system->FaultManager()->FaultDescriptions();
        std::stable_sort(descriptions.begin(), descriptions.end(), [](const auto& a, const auto& b) {
            auto* left = dynamic_cast<ConfigurationObjects::Faults::FaultDescription*>(a.get());
            auto* right = dynamic_cast<ConfigurationObjects::Faults::FaultDescription*>(b.get());
            return left && right && left->CompareTo(*right) < 0;
        });
        dialog->SetFaultDescriptions(std::move(descriptions));
        QCoro::Task<Platform::ContentDialogResult> shown = Helpers::DialogExtensions::ShowSingleAsync(*host, *dialog);
        const Platform::ContentDialogResult result = co_await std::move(shown);
        // Only the primary button confirms the edits: backing out, Escape and signing out alike put
        // the old keys back, in their order.
        if (result != Platform::ContentDialogResult::Primary) {
            zone->ClearTriggerKeys();
            for (const auto& key : kept)
                zone->AddTriggerKey(key);
        }
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error editing zone triggers"));
    }
}

} // namespace Controls::Devices
