/*
 * Shows and edits one configured device as a stack of rows, of which those that fit the device are
 * visible and filled. SetEditDevice leads to RefreshCurrentItem, which sets the zone and feed
 * grids, lets FilterDeviceGrid decide the visible rows and has refreshShownRows fill their pickers
 * and lists. Changes of the device return through onDevicePropertyChanged and repeat the parts
 * concerned. Pages are opened through RunCommand, while commands that wait for an answer run as
 * queued coroutines during which the editor may disappear. m_editDevice is shared by all of this
 * and may be null.
 */
#include "ui/editors/devices/DeviceEditor.h"

#include "config/devices/BrantisNoiseSensor.h"
#include "config/devices/CoController.h"
#include "config/devices/Device.h"
#include "config/devices/ExtM920Zone.h"
#include "config/devices/endpoints/CobranetTransmitter.h"
#include "config/devices/endpoints/GlimsyPlaylistMapping.h"
#include "config/devices/endpoints/IntercomButtonAction.h"
#include "config/devices/endpoints/VisScreen.h"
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
#include "ui/editors/ambient/ZoneTriggerDialog.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvContext.h"
#include "strings/ApplicationStrings.h"
#include "ui/editors/devices/EditorFormPages.h"
#include "ui/framework/dataform/DataField.h"
#include "ui/framework/dataform/FieldEditors.h"
#include "ui/framework/dataform/QivDataForm.h"
#include "ui/framework/grid/AnnotatedColumns.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridTextColumn.h"
#include "config/actions/MorvAction.h"
#include "config/root/Morv.h"
#include "config/devices/endpoints/SipExtension.h"
#include "core/ConsoleSettings.h"
#include "services/contexts/IMorvMainWindow.h"
#include "ui/editors/devices/DeviceListEdits.h"
#include "ui/editors/devices/DeviceTypeChoiceDialog.h"
#include "ui/framework/controls/ListSelectorDialog.h"
#include "ui/framework/controls/NullableComboBox.h"
#include "ui/framework/controls/QivComboBox.h"
#include "config/devices/interfaces/IAudioSourceDevice.h"
#include "config/interfaces/IUserGroup.h"
#include "ui/framework/grid/QivCellDelegate.h"
#include "ui/framework/grid/QivDataGridTemplateColumn.h"

#include <QBrush>
#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMetaEnum>
#include <QProcess>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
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

// One flag for all editors of the process, not one per editor; btnReinitialize_Click raises it.
bool s_ignoreNextCommit = false;

// The length is passed along because a string_view need not end in a null character.
QString nameOf(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// A zone or feed grid's column: read and, where it has a setter, written through the row's own
// interface, so levels and the texts of linked objects show as the operator edits them.
template <class I>
struct ColumnRow {
    using Target = I;
    // The key under which m_columns finds the column. The grids share that one table, so a name
    // may be used only once across all of them.
    const char* Name;
    const char* Header;
    // Gives an invalid QVariant where the row has no such value, which the grid shows as empty
    // text.
    QVariant (*Read)(I&);
    // Left null for a column that is only read: Flags then offers no editing and SetData refuses
    // the value.
    bool (*Write)(I&, const QVariant&) = nullptr;
};

template <class T>
QVariant valueOf(const std::optional<T>& value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}
// The getter is a template argument, so each use is a plain function that fits the pointer in
// ColumnRow without any captured state.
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
    // Text that is not a number is refused, and so is a number for an object that lacks this
    // level; the old value stays in both cases.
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
    // Empty text and an invalid value clear the setting, "12" stores 12, and "abc" is refused so
    // that a typing mistake does not erase what was there.
    if (value.isValid() && !value.toString().isEmpty() && !ok)
        return false;
    (item.*Set)(ok ? std::optional<qint32>(number) : std::nullopt);
    return true;
}
// Takes any pointer-like holder of an object with a DisplayString; a null one becomes an invalid
// value, so the cell is empty.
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
// The order here is the order of the columns in the grid. RefreshCurrentItem shows and hides most
// of them by name, so a name changed here has to be changed there as well.
const std::array ZoneColumns{
    ColumnRow<Zone>{"ColDescription", "Zone", [](Zone& z) {
                        // The audio zone interface offers no display text itself, so the cast
                        // looks for it on the object behind the interface.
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
                        // The EQ is an extra interface that an audio zone may or may not have, so
                        // the cell stays empty both for a zone without it and for one whose EQ is
                        // null. Masking and ambient below work the same way.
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
                        // An invalid value unsets the option, whereas false is stored as a value
                        // of its own. SetFeedColumnVisibility needs that difference: a stored
                        // false still shows the column.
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
    // The base class gets an empty property name, because Data and SetData reach the value through
    // the row's functions instead.
    explicit InterfaceColumn(const ColumnRow<I>& row)
        : QivDataGridTextColumn(QString::fromLatin1(row.Header), QString()), m_row(row)
    {
    }
    QVariant Data(const SourceItem& item, int role) const override
    {
        I* target = dynamic_cast<I*>(item.Object);
        if (!target)
            return {};
        // Compiled only for the feed columns; the other row interfaces need not have an IsEnabled.
        if constexpr (std::is_same_v<I, Feed>) {
            const bool disabled = !target->IsEnabled();
            switch (role) {
            case Qt::ForegroundRole:
                // The enabled case answers with black explicitly.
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
        // Editing gets the value in its own type, such as a number, while the display role below
        // turns it into text.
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
        // False tells the caller that nothing was written, be it for a read-only column, an object
        // of another kind or a value the setter refused.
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
    // The first match in list order wins. Null entries are passed over, as casting them gives null
    // again.
    for (const auto& zone : zones)
        if (auto typed = std::dynamic_pointer_cast<I>(zone))
            return typed;
    return nullptr;
}

template <class I>
std::shared_ptr<I> tagAs(const QVariant& tag)
{
    // The tag may hold the wanted pointer type itself or a general view model pointer. The first
    // form is tried first; if it holds null, the second is still tried, with a cast to the wanted
    // interface.
    if (tag.canConvert<std::shared_ptr<I>>())
        if (auto typed = tag.value<std::shared_ptr<I>>())
            return typed;
    if (tag.canConvert<GUI::ViewModelPtr>())
        return std::dynamic_pointer_cast<I>(tag.value<GUI::ViewModelPtr>());
    return nullptr;
}

// A property without annotations still gets the editor of its type, labelled with its name.
DI::IDevice* ownerDeviceOf(DI::IZone& zone) { return dynamic_cast<DI::IDevice*>(zone.Owner()); }

// A button painted in each row of a grid column; a click hands the row's object (its item data)
// to the handler.
class RowButtonDelegate : public GUI::DataGrid::QivCellDelegate {
public:
    RowButtonDelegate(QString caption, std::function<void(const QVariant&)> click, QObject* parent)
        : QivCellDelegate(parent), m_caption(std::move(caption)), m_click(std::move(click))
    {
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // A cell without a row object has nothing to act on and is drawn as an ordinary cell;
        // editorEvent applies the same test, so a click there does not reach the handler.
        if (!index.data(Qt::UserRole).isValid())
            return QivCellDelegate::paint(painter, option, index);
        // The button is only painted, so no widget has to be made or kept in step for each row. It
        // therefore has no pressed look of its own.
        QStyleOptionButton button;
        button.rect = option.rect.adjusted(2, 2, -2, -2);
        button.text = m_caption;
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        QApplication::style()->drawControl(QStyle::CE_PushButton, &button, painter);
    }
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index) override
    {
        // Acts on the release of the left button and reports the event as handled. Presses and the
        // other buttons go on to the base class.
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
            && index.data(Qt::UserRole).isValid()) {
            m_click(index.data(Qt::UserRole));
            return true;
        }
        return QivCellDelegate::editorEvent(event, model, option, index);
    }

private:
    QString m_caption;
    std::function<void(const QVariant&)> m_click;
};

// The column of row buttons: its cells carry the row object as item data.
std::unique_ptr<GUI::DataGrid::QivDataGridTemplateColumn> buttonColumn(const QString& caption, std::function<void(const QVariant&)> click)
{
    // The row object is given out under the user role alone, so the cell has no text of its own.
    // The delegate factory copies the handler instead of moving it, so it can be called more than
    // once.
    return std::make_unique<GUI::DataGrid::QivDataGridTemplateColumn>(
        QString(),
        [](const SourceItem& item, int role) { return role == Qt::UserRole ? item.Value : QVariant(); },
        [caption, click = std::move(click)](QObject* parent) { return new RowButtonDelegate(caption, click, parent); });
}

// Columns that show one text of the row object.
std::unique_ptr<GUI::DataGrid::QivDataGridTemplateColumn> textColumn(const QString& header, std::function<QString(const SourceItem&)> text)
{
    return std::make_unique<GUI::DataGrid::QivDataGridTemplateColumn>(header, [text = std::move(text)](const SourceItem& item, int role) {
        return role == Qt::DisplayRole ? QVariant(text(item)) : QVariant();
    });
}

// Also the text the zone filters search in, so an object without a display text is found only
// while the filter is empty.
QString displayOfObject(const SourceItem& item)
{
    auto* shown = dynamic_cast<GUI::IQivViewModelBase*>(item.Object);
    return shown ? shown->DisplayString() : QString();
}

// A source over a list the root holds; the source keeps the root alive.
template <class List>
std::shared_ptr<SourceList> rootSource(ConfigurationObjects::IMorv& system, const List& list)
{
    // The list is a member of the root, so it may only be used while the root lives. The shared
    // pointer below points at the list but counts as an owner of the root. If no shared pointer
    // manages the root, the lock gives null, and the source then refers to the list without
    // keeping anything alive.
    auto* root = dynamic_cast<GUI::QivViewModelBase*>(&system);
    std::shared_ptr<GUI::QivViewModelBase> owner = root ? root->weak_from_this().lock() : nullptr;
    return SourceList::Of(std::shared_ptr<const List>(owner, &list));
}

// The buttons of the list commands, by the row they sit under.
struct RowButton {
    const char* Row;
    const char* Name;
    const char* Caption;
    // A member function pointer, so the table can name handlers before any editor exists;
    // makeRowCommands binds it to its own editor.
    void (DeviceEditor::*Click)();
};
// Buttons of the same row appear from left to right in this order. An entry whose row name is not
// among the form's rows simply makes no button, so a misspelt name shows up only as an absent
// button.
const RowButton RowButtons[]{
    {"DfAudioZones", "BtnMatchZones", "Match Zones to First", &DeviceEditor::btnMatchZones_Click},
    {"DfRelayZones", "BtnMatchRelayZones", "Match Zones to First", &DeviceEditor::btnMatchZones_Click},
    {"StkAmpSlots", "BtnMatchAmpSlot", "Match Slots to First", &DeviceEditor::btnMatchAmpSlot_Click},
    {"DfLogicInputLatchTimes", "BtnMatchLatchesToFirst", "Match Latches to First", &DeviceEditor::BtnMatchLatchesToFirst_Click},
    {"GrdDirectExtensions", "BtnAddDirectExtension", "Add", &DeviceEditor::btnAddDirectExtension_Click},
    {"GrdDirectExtensions", "BtnRemoveDirectExtension", "Remove", &DeviceEditor::btnRemoveDirectExtension_Click},
    {"GrdLocalExtensions", "BtnAddLocalExtension", "Add", &DeviceEditor::btnAddLocalExtension_Click},
    {"GrdLocalExtensions", "BtnRemoveLocalExtension", "Remove", &DeviceEditor::btnRemoveLocalExtension_Click},
    {"GrdPromptExtensions", "BtnAddPromptingExtension", "Add", &DeviceEditor::btnAddPromptingExtension_Click},
    {"GrdPromptExtensions", "BtnRemovePromptingExtension", "Remove", &DeviceEditor::btnRemovePromptingExtension_Click},
    {"DfDanteModules", "BtnImportGenericDevices", "Import Dante Device", &DeviceEditor::BtnImportGenericDevices_Click},
    {"StkDeviceTxList", "BtnImportGenericDevicesTx", "Import Dante Device", &DeviceEditor::BtnImportGenericDevices_Click},
};

// A picker with its caption in front, as the form's fields show theirs.
QHBoxLayout* captioned(const QString& caption, QWidget* picker, QWidget* row)
{
    auto* line = new QHBoxLayout;
    auto* label = new QLabel(caption, row);
    // The same minimum width for each caption makes the pickers of different rows start at the
    // same place.
    label->setMinimumWidth(190);
    line->addWidget(label);
    line->addWidget(picker, 1);
    return line;
}

// List rows shown as a grid of their items' properties: header and property, in column order.
struct PropertyGrid {
    const char* Row;
    const char* Grid;
    // Room for four columns; the entries a grid does not use keep a null header, and makeListGrids
    // skips these.
    std::array<std::pair<const char*, const char*>, 4> Columns;
};
// The second text of a pair is the name of a property of the list's items, looked up at run time,
// so renaming such a property does not fail to compile here.
const PropertyGrid PropertyGrids[]{
    {"DfLogicInputLatchTimes", "GrdLatchTimes", {{{"Input", "DisplayString"}, {"Latch (s)", "LatchSeconds"}}}},
    {"DfSupervisedLogicInputs", "GrdSupervisedInputs", {{{"Input", "DisplayString"}, {"Supervised", "IsSupervised"}}}},
    {"StkAmpSlots", "GrdAmpSlots", {{{"Slot", "SlotNumber"}, {"Amplifier", "AmpType"}, {"Backup", "BackupEnabled"}}}},
    {"DfDanteModules", "GrdDanteModules", {{{"Module", "DisplayString"}, {"IP", "IpAddress"}, {"Transmitters", "TransmitterCount"}, {"Receivers", "ReceiverCount"}}}},
};

// List rows whose grids take their columns from the item class: row, grid, the items' class and
// how to read the device's list.
struct AnnotatedGrid {
    const char* Row;
    const char* Grid;
    const QMetaObject* ItemType;
    // Called at each fill and not kept, so the grid is given the device's list as it is at that
    // time.
    std::shared_ptr<SourceList> (*Items)(const std::shared_ptr<Device>& device);
};
// makeListGrids makes the columns once, from the annotations of the item class, and fillListGrids
// asks for the items whenever the row is filled. A further list of this kind needs only an entry
// here and a row of that name.
const AnnotatedGrid AnnotatedGrids[]{
    {"StpCoControllers", "GrdCoControllers", &ConfigurationObjects::Devices::CoController::staticMetaObject,
     [](const std::shared_ptr<Device>& d) { return SourceList::Of(d, d->CoControllers()); }},
    {"GrdExtM920Zones", "GrdExtM920ZonesGrid", &ConfigurationObjects::Devices::ExtM920Zone::staticMetaObject,
     [](const std::shared_ptr<Device>& d) { return SourceList::Of(d, d->ExtM920Zones()); }},
    {"DfButtonActions", "GrdButtonActions", &ConfigurationObjects::Devices::IntercomButtonAction::staticMetaObject,
     [](const std::shared_ptr<Device>& d) { return SourceList::Of(d, d->ButtonActions()); }},
    {"StkPlaylistMappings", "GrdPlaylistMappings", &ConfigurationObjects::Devices::GlimsyPlaylistMapping::staticMetaObject,
     [](const std::shared_ptr<Device>& d) { return SourceList::Of(d, d->AlertImagePlaylistMappings()); }},
    {"StkVisScreens", "GrdVisScreens", &ConfigurationObjects::Devices::VisScreen::staticMetaObject,
     [](const std::shared_ptr<Device>& d) { return SourceList::Of(d, d->VisScreens()); }},
    {"StkNoiseSensorDescriptions", "GrdNoiseSensorDescriptions", &ConfigurationObjects::Devices::BrantisNoiseSensor::staticMetaObject,
     [](const std::shared_ptr<Device>& d) -> std::shared_ptr<SourceList> {
         return GUI::DataGrid::FixedSourceList::Of(d->NoiseSensorsDescriptionCollection());
     }},
    {"StkDeviceTxList", "GrdDeviceTxList", &ConfigurationObjects::Devices::CobranetTransmitter::staticMetaObject,
     [](const std::shared_ptr<Device>& d) { return SourceList::Of(d, d->Transmitters()); }},
};

// Null means that the row takes no columns from a class; fillListGrids then chooses the list by
// the row's name.
const AnnotatedGrid* annotatedGridOf(const QString& row)
{
    for (const AnnotatedGrid& shape : AnnotatedGrids)
        if (row == QLatin1String(shape.Row))
            return &shape;
    return nullptr;
}

} // namespace

// m_addDevice and m_deleteDevice start without a parent. makeMembersRow puts them into its button
// bar, and the layout gives them the row as parent.
DeviceEditor::DeviceEditor(QWidget* parent)
    : QWidget(parent), m_form(new GUI::DataForm::QivDataForm(this)), m_rows(new QWidget(this)),
      m_expand(new QPushButton(QStringLiteral("Show All Fields"), this)), m_oneToOne(new QPushButton(QStringLiteral("1 to 1"), this)),
      m_reinitialize(new QPushButton(QStringLiteral("Reinitialize"), this)),
      m_openTribo(new QPushButton(QStringLiteral("Open TRIBO Software"), this)),
      m_addDevice(new QPushButton(QStringLiteral("Add"))), m_deleteDevice(new QPushButton(QStringLiteral("Delete")))
{
    setObjectName(QStringLiteral("Editor"));
    m_form->setObjectName(QStringLiteral("DeviceForm"));
    // The form must not lay out fields of its own accord: fillRow asks it for one field at a time
    // and puts that into the row it belongs to.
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
    // The form holds the edit cycle (and shows the device's problems); the rows panel lies under
    // it, from the top down. With no problem to show it takes no room.
    if (QLayout* own = m_form->layout())
        own->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_form);
    layout->addWidget(m_rows);
    layout->addStretch(1);
    // The connections below use widgets that the row steps create, such as m_micModel,
    // m_audioZones and m_displayZones, so the rows have to be built before them.
    buildRows();
    connect(m_expand, &QPushButton::clicked, this, [this] { btnExpand_Click(); });
    connect(m_oneToOne, &QPushButton::clicked, this, [this] { Go1To1Bgm(); });
    connect(m_reinitialize, &QPushButton::clicked, this, [this] { btnReinitialize_Click(); });
    connect(m_openTribo, &QPushButton::clicked, this, [this] { btnOpenTRIBOSoftware_Click(); });
    connect(m_addDevice, &QPushButton::clicked, this, [this] { btnAddDevice_Click(); });
    connect(m_deleteDevice, &QPushButton::clicked, this, [this] { btnDeleteDevice_Click(); });
    connect(m_micModel, &QComboBox::currentIndexChanged, this, [this] { cmbMicModel_SelectionChanged(); });
    // The box is read each time an item is tested, so a new text needs only a refresh of the
    // grid's source and no new filter. Blanks around the text are ignored, an empty text lets
    // everything through, and case does not matter.
    const auto zoneFilter = [](QLineEdit* box) {
        return [box](const SourceItem& item) {
            const QString text = box->text().trimmed();
            return text.isEmpty() || displayOfObject(item).contains(text, Qt::CaseInsensitive);
        };
    };
    // Boxes are numbered in the order in which their rows were made, so the audio zones row has to
    // come before the display zones row for 0 and 1 to fit.
    m_audioZones->SetFilter(zoneFilter(m_filterBoxes.value(0)));
    m_displayZones->SetFilter(zoneFilter(m_filterBoxes.value(1)));
    connect(m_audioZones->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { grdZones_SelectionChanged(); });
    // Watches the whole application, since the focus may go anywhere. Leaving the device type row
    // counts only when the new widget lies outside it; a focus that goes nowhere counts as leaving
    // too, because no row is an ancestor of null.
    m_focusConnection = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (QWidget* type = m_rowWidgets.value(QStringLiteral("StpDevType")); old && type && type->isAncestorOf(old) && !type->isAncestorOf(now))
            cmbDevType_LostFocus();
        onFocusChanged(now);
    });
    // An asking command may have changed the lists the grids show.
    connect(this, &DeviceEditor::CommandFinished, this, [this] {
        // fillListGrids reads the device without a check of its own.
        if (m_editDevice)
            fillListGrids();
    });
    // There is no device yet, so this applies the rows and buttons that belong to an empty editor.
    FilterDeviceGrid();
}

DeviceEditor::~DeviceEditor()
{
    // Taking the widgets down moves the focus: nothing of this editor may hear it.
    disconnect(m_focusConnection);
    disconnect(m_deviceConnection);
}

bool DeviceEditor::IgnoreNextCommit() { return s_ignoreNextCommit; }
void DeviceEditor::SetIgnoreNextCommit(bool value) { s_ignoreNextCommit = value; }

// Null when no context is set and when the context is not a connected one. Commands that talk to
// the controller test this before they start.
Repositories::IConnectedMorvContext* DeviceEditor::ConnectedContext() const
{
    return dynamic_cast<Repositories::IConnectedMorvContext*>(m_context.data());
}

void DeviceEditor::SetContext(Repositories::IMorvContext* value)
{
    // Without this a repeated assignment would run the costly completion of the devices again.
    if (m_context == value)
        return;
    m_context = value;
    // The system completes its devices once now, when the page opens, rather than in the first
    // device's refresh: on a large site the first pass is by far the longest.
    if (m_context)
        if (const auto system = m_context->ConfigSystem())
            system->FillOutDevices();
    emit ContextChanged();
}

void DeviceEditor::buildRows()
{
    auto* panel = new QVBoxLayout(m_rows);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(2);
    // Each row is made once for the life of the editor, whatever the device; from then on
    // applyRows only shows, hides and fills them.
    for (const DeviceFormRows::Row& row : DeviceFormRows::Rows())
        makeRow(row, *panel);
}

namespace {

// The zone and feed grids' columns, each remembered by its name for ColumnIndex.
template <class Columns>
void addInterfaceColumns(QivDataGrid& grid, const Columns& columns, QHash<QString, QPair<QivDataGrid*, int>>& byName)
{
    for (const auto& column : columns) {
        using Row = std::remove_cvref_t<decltype(column)>;
        grid.AddColumn(std::make_unique<InterfaceColumn<typename Row::Target>>(column));
        // The index is taken right after the column was added, so the count less one is the new
        // column: the first gets 0.
        byName.insert(QString::fromLatin1(column.Name), {&grid, grid.ColumnCount() - 1});
    }
}

} // namespace

QWidget* DeviceEditor::makeRow(const DeviceFormRows::Row& row, QVBoxLayout& panel)
{
    auto* widget = new QWidget(m_rows);
    const QString name = nameOf(row.Name);
    widget->setObjectName(name);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    m_rowWidgets.insert(name, widget);
    panel.addWidget(widget);
    // Starts hidden and stays so until applyRows decides for it. The refresh methods read this
    // hidden state of the row to know whether its content is wanted.
    widget->hide();

    // The rows that hold more than a field or a grid of their list, each made by its step.
    static const std::pair<const char*, RowStep> steps[]{
        {"DfAudioZones", &DeviceEditor::makeAudioZonesRow},
        {"DfDisplayZones", &DeviceEditor::makeDisplayZonesRow},
        {"DfRelayZones", &DeviceEditor::makeRelayZonesRow},
        {"GrdDirectExtensions", &DeviceEditor::makeExtensionsRow},
        {"GrdLocalExtensions", &DeviceEditor::makeExtensionsRow},
        {"GrdPromptExtensions", &DeviceEditor::makeExtensionsRow},
        {"StpUserGroup", &DeviceEditor::makeUserGroupRow},
        {"StpBgmDevice", &DeviceEditor::makeBgmDeviceRow},
        {"StpBgmChannel", &DeviceEditor::makeBgmChannelRow},
        {"GrdAudioFeeds", &DeviceEditor::makeAudioFeedsRow},
        {"StkDeviceRxList", &DeviceEditor::makeReceiversRow},
        {"StpMicModel", &DeviceEditor::makeMicModelRow},
        {"StpSecondaryIP", &DeviceEditor::makeSecondaryIpRow},
        {"StkDevices", &DeviceEditor::makeMembersRow},
    };
    // The ports' rows differ only by the digit at the end of their names, so they are recognised
    // by the common prefix instead of having entries in the table.
    if (name.startsWith(QLatin1String("StpPallo")))
        makePalloRow(widget, layout, name);
    for (const auto& [rowName, step] : steps)
        if (name == QLatin1String(rowName))
            (this->*step)(widget, layout, name);
    // The three sources of content are added one after the other: special widgets, then list
    // grids, then buttons. A row may take part in more than one, as the extension rows do, and
    // this order is the one seen from top to bottom.
    makeListGrids(widget, layout, name);
    makeRowCommands(widget, layout, name);
    return widget;
}

QivDataGrid* DeviceEditor::addGrid(QWidget* row, QVBoxLayout* layout, const QString& gridName, int minimumHeight)
{
    auto* grid = new QivDataGrid(row);
    grid->setObjectName(gridName);
    grid->setMinimumHeight(minimumHeight);
    // Each column as wide as its heading and values ("Emergency Offset" whole), the last one
    // taking what is left.
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(grid);
    return grid;
}

// The two zone grids share their filter boxes: either box refreshes both.
void DeviceEditor::addFilterBox(QWidget* row, QVBoxLayout* layout, const QString& boxName)
{
    auto* box = new QLineEdit(row);
    box->setObjectName(boxName);
    box->setPlaceholderText(QStringLiteral("Filter"));
    connect(box, &QLineEdit::textChanged, this, [this] { FilterBox_OnTextChanged(); });
    layout->addWidget(box);
    m_filterBoxes.append(box);
}

void DeviceEditor::makeAudioZonesRow(QWidget* row, QVBoxLayout* layout, const QString&)
{
    addFilterBox(row, layout, QStringLiteral("TxtAudioZoneFilter"));
    m_audioZones = addGrid(row, layout, QStringLiteral("GrdAudioZones"), 140);
    addInterfaceColumns(*m_audioZones, ZoneColumns, m_columns);
    connect(m_audioZones, &QAbstractItemView::doubleClicked, this, [this] {
        // The zone is noted on the device first, because the command below is sent without a tag
        // and reads the device's currently selected audio zone.
        if (m_editDevice)
            if (auto zone = std::dynamic_pointer_cast<DI::IAudioZone>(m_audioZones->SelectedItem().Value.value<GUI::ViewModelPtr>()))
                m_editDevice->SetCurrentlySelectedAudioZone(zone);
        RunCommand(Command::AudioZoneDoubleClick);
    });
}

void DeviceEditor::makeDisplayZonesRow(QWidget* row, QVBoxLayout* layout, const QString&)
{
    addFilterBox(row, layout, QStringLiteral("TxtDisplayZoneFilter"));
    m_displayZones = addGrid(row, layout, QStringLiteral("GrdDisplayZones"), 140);
    addInterfaceColumns(*m_displayZones, std::array{ColumnRow<Shown>{"ColDisplayZone", "Zone", displayText}}, m_columns);
}

void DeviceEditor::makeRelayZonesRow(QWidget* row, QVBoxLayout* layout, const QString&)
{
    m_relayZones = addGrid(row, layout, QStringLiteral("GrdRelayZones"), 140);
    addInterfaceColumns(*m_relayZones, std::array{ColumnRow<Shown>{"ColRelayZone", "Zone", displayText}}, m_columns);
    m_relayZones->AddColumn(textColumn(QStringLiteral("Triggers"), [](const SourceItem& item) {
        auto* zone = dynamic_cast<DI::IRelayZone*>(item.Object);
        return zone ? QString::number(zone->TriggerKeys().size()) : QString();
    }));
    // The button hands over the zone of its own row, so it works without that row being selected.
    m_relayZones->AddColumn(buttonColumn(QStringLiteral("Edit Triggers"), [this](const QVariant& tag) { btnOpenTriggers_Click(tag); }));
}

// The port's action grid, shown while the port holds a Pallo.
void DeviceEditor::makePalloRow(QWidget* row, QVBoxLayout* layout, const QString& name)
{
    // The row's name has to end in the digit of its port, 1 to 3, as the digit also gives the
    // place in m_palloGrids: a name ending in 2 fills place 1 and names its grid GrdPallo2Actions.
    const int port = name.back().digitValue();
    auto* grid = addGrid(row, layout, QStringLiteral("GrdPallo%1Actions").arg(port), 100);
    grid->AddColumn(textColumn(QStringLiteral("Action"), displayOfObject));
    grid->AddColumn(buttonColumn(QStringLiteral("Edit"), [this](const QVariant& tag) { RunCommand(Command::EditPalloAction, tag); }));
    // Hidden apart from its row: the row may show while the grid does not. palloTypeChanged
    // decides about the grid.
    grid->hide();
    m_palloGrids[port - 1] = grid;
}

void DeviceEditor::makeExtensionsRow(QWidget* row, QVBoxLayout* layout, const QString& name)
{
    // One step serves the three extension rows, and the row's name tells which kind it is. The
    // kind also gives the grid's place in m_extensionGrids, which fillListGrids counts through.
    const ExtensionKind kind = name == QLatin1String("GrdDirectExtensions") ? ExtensionKind::Direct
                               : name == QLatin1String("GrdLocalExtensions") ? ExtensionKind::Local
                                                                              : ExtensionKind::Prompting;
    auto* grid = addGrid(row, layout, name + QStringLiteral("Grid"), 100);
    grid->AddColumn(textColumn(QStringLiteral("Extension"), [](const SourceItem& item) {
        auto* extension = dynamic_cast<DI::ISipExtension*>(item.Object);
        return extension ? extension->ExtensionString() : QString();
    }));
    grid->AddColumn(textColumn(QStringLiteral("Action"), [](const SourceItem& item) {
        auto* extension = dynamic_cast<DI::ISipExtension*>(item.Object);
        return extension ? extension->ActionPerformed() : QString();
    }));
    // Only direct extensions are made with an action of their own, so the other two kinds have
    // nothing to edit here.
    if (kind == ExtensionKind::Direct)
        grid->AddColumn(buttonColumn(QStringLiteral("Edit Action"), [this](const QVariant& tag) { RunCommand(Command::EditExtensionAction, tag); }));
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, grid, kind] {
        if (!m_editDevice)
            return;
        // The device remembers one selected extension per kind, and removeExtension reads it from
        // there rather than from the grid. A selection that becomes empty gives a null pointer and
        // so clears it.
        const auto chosen = grid->SelectedItem().Value.value<Device::ExtensionPtr>();
        if (kind == ExtensionKind::Direct)
            m_editDevice->SetCurrentlySelectedDirectActionSIPExtension(chosen);
        else if (kind == ExtensionKind::Local)
            m_editDevice->SetCurrentlySelectedLocalSIPExtension(chosen);
        else
            m_editDevice->SetCurrentlySelectedPromptingSIPExtension(chosen);
    });
    m_extensionGrids[static_cast<int>(kind)] = grid;
}

void DeviceEditor::makeUserGroupRow(QWidget* row, QVBoxLayout* layout, const QString&)
{
    m_userGroup = new GUI::Controls::NullableComboBox(row);
    m_userGroup->setObjectName(QStringLiteral("CmbUserGroup"));
    connect(m_userGroup, &GUI::Controls::NullableComboBox::SelectionChanged, this, [this] {
        // While the editor itself fills the box the flag is set. Without the test, replacing the
        // entries would write a passing selection, or none, back into the device.
        if (m_editDevice && !m_refreshingPickers)
            m_editDevice->SetUserGroup(m_userGroup->SelectedValue().value<Device::UserGroupPtr>());
    });
    layout->addLayout(captioned(QStringLiteral("User Group"), m_userGroup, row));
}

void DeviceEditor::makeBgmDeviceRow(QWidget* row, QVBoxLayout* layout, const QString&)
{
    m_bgmDevices = new GUI::Controls::NullableComboBox(row);
    m_bgmDevices->setObjectName(QStringLiteral("CmbBgmDevices"));
    // The full list of devices is loaded only when the operator first touches the box; the event
    // filter notices that.
    m_bgmDevices->Box().installEventFilter(this);
    connect(m_bgmDevices, &GUI::Controls::NullableComboBox::SelectionChanged, this, [this] {
        if (m_editDevice && !m_refreshingPickers)
            m_editDevice->SetBGMDevice(m_bgmDevices->SelectedValue().value<std::shared_ptr<DI::IDevice>>());
    });
    layout->addLayout(captioned(QStringLiteral("BGM Device"), m_bgmDevices, row));
}

void DeviceEditor::makeBgmChannelRow(QWidget* row, QVBoxLayout* layout, const QString&)
{
    m_bgmChannel = new GUI::Controls::QivComboBox(row);
    m_bgmChannel->setObjectName(QStringLiteral("CmbBgmChannel"));
    m_bgmChannel->SetDisplayMemberPath(QStringLiteral("DisplayString"));
    connect(m_bgmChannel, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_editDevice || m_refreshingPickers)
            return;
        if (const auto zone = firstZoneAs<DI::IAudioZone>(m_editDevice->Zones()))
            zone->SetBGMChannel(m_bgmChannel->SelectedItem().Value.value<std::shared_ptr<Feed>>());
    });
    layout->addLayout(captioned(QStringLiteral("BGM Channel"), m_bgmChannel, row));
}

void DeviceEditor::makeAudioFeedsRow(QWidget* row, QVBoxLayout* layout, const QString&)
{
    m_audioFeeds = addGrid(row, layout, QStringLiteral("GrdAudioFeedsGrid"), 140);
    addInterfaceColumns(*m_audioFeeds, FeedColumns, m_columns);
}

void DeviceEditor::makeReceiversRow(QWidget* row, QVBoxLayout* layout, const QString&)
{
    m_receivers = addGrid(row, layout, QStringLiteral("GrdDeviceRxList"), 140);
    addInterfaceColumns(*m_receivers, std::array{ColumnRow<Shown>{"ColReceiver", "Receiver", displayText}}, m_columns);
}

void DeviceEditor::makeMicModelRow(QWidget* row, QVBoxLayout* layout, const QString&)
{
    m_micModel = new QComboBox(row);
    m_micModel->setObjectName(QStringLiteral("CmbMicModel"));
    // The entry's data is the number of the model. RefreshCurrentItem finds an entry by that
    // number, and cmbMicModel_SelectionChanged turns it back into the model's name.
    for (const Device::MicModelImage& image : Device::MicModelImagesM33())
        m_micModel->addItem(image.MicModelName(), static_cast<int>(image.MicModel()));
    layout->addWidget(m_micModel);
}

void DeviceEditor::makeSecondaryIpRow(QWidget* row, QVBoxLayout* layout, const QString&)
{
    auto* text = new QLabel(row);
    // RefreshCurrentItem finds the label by this name, so the two must stay the same.
    text->setObjectName(QStringLiteral("SecondaryIPText"));
    // The text comes from the device and is shown as it is, without being taken for markup.
    text->setTextFormat(Qt::PlainText);
    layout->addWidget(text);
}

// The group's members: a double tap or the edit button opens the selected one's form.
void DeviceEditor::makeMembersRow(QWidget* row, QVBoxLayout* layout, const QString&)
{
    m_members = addGrid(row, layout, QStringLiteral("GrdDevices"), 100);
    m_members->AddColumn(textColumn(QStringLiteral("Device"), displayOfObject));
    m_members->setSelectionMode(QAbstractItemView::SingleSelection);
    m_members->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(m_members->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Opening and deleting a member both read this selection from the device, so they act on
        // the row chosen last.
        if (m_editDevice)
            m_editDevice->SetCurrentlySelectedDevice(m_members->SelectedItem().Value.value<std::shared_ptr<DI::IDevice>>());
    });
    connect(m_members, &QAbstractItemView::doubleClicked, this, [this] { grdDevices_DoubleClick(); });
    auto* edit = new QPushButton(QStringLiteral("Edit"), row);
    edit->setObjectName(QStringLiteral("BtnEditDevice"));
    connect(edit, &QPushButton::clicked, this, [this] { btnEditDevice_Click(); });
    auto* bar = new QHBoxLayout;
    // These two were made in the constructor and are shown or hidden by applyRows, separately from
    // the edit button next to them.
    bar->addWidget(m_addDevice);
    bar->addWidget(m_deleteDevice);
    bar->addWidget(edit);
    bar->addStretch();
    layout->addLayout(bar);
}

// The list rows shown as a grid of their items' properties, or of the columns their items' class
// annotates.
void DeviceEditor::makeListGrids(QWidget* row, QVBoxLayout* layout, const QString& name)
{
    for (const PropertyGrid& shape : PropertyGrids) {
        if (name != QLatin1String(shape.Row))
            continue;
        auto* grid = addGrid(row, layout, QString::fromLatin1(shape.Grid), 120);
        for (const auto& [header, property] : shape.Columns)
            if (header)
                grid->AddColumn(std::make_unique<QivDataGridTextColumn>(QString::fromLatin1(header), QString::fromLatin1(property)));
        // Both sorts of list grid go into one table by row name, so fillListGrids can walk through
        // them together.
        m_propertyGrids.insert(name, grid);
    }
    if (const AnnotatedGrid* shape = annotatedGridOf(name)) {
        auto* grid = addGrid(row, layout, QString::fromLatin1(shape->Grid), 120);
        GUI::DataGrid::AnnotatedColumns::AddTo(*grid, *shape->ItemType);
        m_propertyGrids.insert(name, grid);
    }
}

// The list commands' buttons, under the lists they edit.
void DeviceEditor::makeRowCommands(QWidget* row, QVBoxLayout* layout, const QString& name)
{
    QHBoxLayout* commands = nullptr;
    for (const RowButton& button : RowButtons) {
        if (name != QLatin1String(button.Row))
            continue;
        // The bar is made with the first matching button, so rows without commands get no empty
        // space below their content.
        if (!commands) {
            commands = new QHBoxLayout;
            layout->addLayout(commands);
        }
        auto* push = new QPushButton(QString::fromLatin1(button.Caption), row);
        push->setObjectName(QString::fromLatin1(button.Name));
        connect(push, &QPushButton::clicked, this, [this, click = button.Click] { (this->*click)(); });
        commands->addWidget(push);
    }
    if (commands)
        commands->addStretch();
}

// Makes the data field of a row when the row first shows for the current device. Asking again for
// a row already filled does nothing, so a new filter pass keeps the field together with its cursor
// and input. SetEditDevice empties m_filledFor, which is what makes the fields anew for another
// device.
void DeviceEditor::fillRow(const QString& name)
{
    QWidget* row = m_rowWidgets.value(name);
    if (!row || !m_editDevice || m_filledFor.value(name) == row)
        return;
    const std::optional<std::size_t> index = DeviceFormRows::IndexOf(name.toStdString());
    // Only rows of the field kind are filled here; grids and pickers are the work of
    // refreshShownRows.
    if (!index || DeviceFormRows::Rows()[*index].Kind != DeviceFormRows::RowKind::Field)
        return;
    // The row's field, made for this device once it first shows.
    for (auto* old : row->findChildren<GUI::DataForm::DataField*>(QString(), Qt::FindDirectChildrenOnly))
        delete old;
    const QString property = nameOf(DeviceFormRows::Rows()[*index].Property);
    // When the form has no field for the property, a plain one is made from the property's name.
    // If that gives none either, the row stays empty but is still noted as filled, so it is not
    // tried again for this device.
    GUI::DataForm::DataField* field = m_form->GenerateField(property);
    if (!field)
        field = GUI::DataForm::FieldEditors::PlainField(*m_editDevice, property, property);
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
    // The old device may live on elsewhere and would otherwise keep driving this editor with its
    // changes.
    disconnect(m_deviceConnection);
    m_editDevice = std::move(value);
    // Makes fillRow replace the fields, which still belong to the former device.
    m_filledFor.clear();
    if (m_editDevice) {
        // Connected before the refresh, so a change that the refresh itself causes in the device
        // is followed as well.
        m_deviceConnection = connect(m_editDevice.get(), &GUI::QivViewModelBase::PropertyChanged, this,
                                     [this](const QString& name) { onDevicePropertyChanged(name); });
        RefreshCurrentItem();
        // Comes after the refresh, because that is what hands the device to the form.
        m_form->BeginEdit();
    } else {
        m_form->SetCurrentItem(nullptr);
        // Without a device the rows are still evaluated, so those of the former one do not stay on
        // show.
        FilterDeviceGrid();
    }
    emit EditDeviceChanged();
}

// Repeats the parts of the refresh that depend on the named property; other names pass without
// effect. Where the visible rows may change, FilterDeviceGrid runs before refreshShownRows, since
// the latter fills only rows that are showing.
void DeviceEditor::onDevicePropertyChanged(const QString& name)
{
    if (name == QLatin1String("SIPTrunkModeEnabled")) {
        FilterDeviceGrid();
        refreshShownRows();
    } else if (name == QLatin1String("BGMDevice") || name == QLatin1String("BGMDeviceID")) {
        RefreshBgmChannels();
    } else if (name == QLatin1String("IsBGMSource")) {
        RefreshBgmDevices();
        SetFeedColumnVisibility();
    } else if (name == QLatin1String("DeviceList")) {
        // The member list shows only while the group has members.
        FilterDeviceGrid();
        refreshShownRows();
    } else if (name == QLatin1String("NumChannels")) {
        SetFeedColumnVisibility();
    } else if (name.startsWith(QLatin1String("PalloType"))) {
        // The last character is the port: PalloType2 brings the grid of port 2 up to date.
        palloTypeChanged(name.back().digitValue());
    } else if (name == QLatin1String("IP") || name == QLatin1String("WEMBOType")) {
        // These two get the full refresh, which also renews the address text and the zone lists.
        RefreshCurrentItem();
    }
}

// Brings the whole editor in line with the device. It runs for a new device and again after an IP
// or WEMBOType change, so it must do no harm to an edit in progress: the form's item is set only
// when it differs, and fields already made are kept.
void DeviceEditor::RefreshCurrentItem()
{
    if (!m_editDevice)
        return;
    Device& device = *m_editDevice;
    if (m_form->CurrentItem() != m_editDevice)
        m_form->SetCurrentItem(m_editDevice);
    // Done before the zones, feeds and receivers are read below, so the grids get the completed
    // lists.
    if (ConfigurationObjects::IMorv* system = device.ParentSystem())
        system->FillOutDevices();
    // Relies on the form having a row of this name, since the result of the lookup is used without
    // a check.
    if (auto* text = m_rowWidgets.value(QStringLiteral("StpSecondaryIP"))->findChild<QLabel*>(QStringLiteral("SecondaryIPText")))
        text->setText(device.WEMBOIPs());

    const QList<std::shared_ptr<DI::IZone>> zones = device.Zones();
    QList<std::shared_ptr<DI::IAudioZone>> audioZones;
    QList<std::shared_ptr<DI::IZone>> displayZones;
    for (const auto& zone : zones) {
        // A zone that is both audio and display is listed as audio only. Zones that are neither,
        // such as plain relay zones, are left to fillListGrids.
        if (auto audio = std::dynamic_pointer_cast<DI::IAudioZone>(zone))
            audioZones.append(audio);
        else if (std::dynamic_pointer_cast<DI::IDisplayZone>(zone))
            displayZones.append(zone);
    }
    m_audioZones->SetBaseItemsSource(GUI::DataGrid::FixedSourceList::Of(audioZones));
    m_displayZones->SetBaseItemsSource(GUI::DataGrid::FixedSourceList::Of(displayZones));
    m_audioFeeds->SetBaseItemsSource(SourceList::Of(m_editDevice, device.AudioFeeds()));
    m_receivers->SetBaseItemsSource(SourceList::Of(m_editDevice, device.Receivers()));

    // The visible rows must be settled first, because the refresh of pickers and lists passes over
    // rows that are hidden.
    FilterDeviceGrid();
    refreshShownRows();
    // The mode survives a refresh, so the caption follows the mode.
    m_expand->setText(m_showAll == 1 ? QStringLiteral("Show Base Fields") : QStringLiteral("Show All Fields"));

    // The zone columns follow the first audio zone; without one they stay as they were.
    if (const auto zone = device.RepresentativeAudioZone()) {
        // One zone speaks for all: if it has a delay, the delay column shows for every row, and
        // zones without a delay have an empty cell there.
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
        // The device stores its model as text, which is compared with the names of the enumeration
        // without regard to case. A name that matches but has no entry in the box gives -1 and
        // leaves the selection as it is.
        const QMetaEnum models = QMetaEnum::fromType<Types::MicModels>();
        for (int i = 0; i < models.keyCount(); ++i)
            if (model->compare(QLatin1String(models.key(i)), Qt::CaseInsensitive) == 0) {
                const int entry = m_micModel->findData(models.value(i));
                // Showing the model is no choice of the operator's: the device keeps its text.
                const QSignalBlocker quiet(m_micModel);
                if (entry >= 0)
                    m_micModel->setCurrentIndex(entry);
            }
    }
}

void DeviceEditor::SetFeedColumnVisibility()
{
    if (!m_editDevice)
        return;
    // Here every counted feed is asked, unlike the zone columns, which follow a single zone: among
    // eight feeds, one with a mic number is enough to show the column.
    bool micNumber = false;
    bool phantom = false;
    bool inputLevel = false;
    for (const auto& feed : m_editDevice->AudioFeeds()) {
        // Feeds with an index of 0 or below have no say in which columns show, although the grid
        // is given them too.
        if (!feed || feed->DeviceIndex() <= 0)
            continue;
        micNumber = micNumber || feed->MicNumber().has_value();
        phantom = phantom || feed->EnablePhantomPower().has_value();
        inputLevel = inputLevel || feed->InputLevel() != nullptr;
    }
    setColumnVisible(QStringLiteral("ColMicNumber"), micNumber);
    setColumnVisible(QStringLiteral("ColPhantom"), phantom);
    setColumnVisible(QStringLiteral("ColInputLevel"), inputLevel);
    // Depends on the device type alone, whatever the feeds hold.
    setColumnVisible(QStringLiteral("ColBgmInput"), m_editDevice->Type() == Types::DeviceTypes::DuskoDante);
}

void DeviceEditor::setColumnVisible(const QString& columnName, bool visible)
{
    const auto column = m_columns.constFind(columnName);
    // A name without a column is passed over silently. The pair holds the grid and the column's
    // index within it, so one call serves the columns of any grid.
    if (column != m_columns.constEnd())
        column->first->setColumnHidden(column->second, !visible);
}

bool DeviceEditor::IsColumnVisible(const QString& columnName) const
{
    const auto column = m_columns.constFind(columnName);
    // An unknown name counts as not visible.
    return column != m_columns.constEnd() && !column->first->isColumnHidden(column->second);
}

// Copies what the decision needs from the device into a plain structure and leaves the decision to
// DeviceFormRows::Visible. A new rule that depends on the device therefore needs its fact added
// here. Without a device the optional stays empty, which is a case of its own and not the same as
// a device with default facts.
void DeviceEditor::FilterDeviceGrid()
{
    std::optional<DeviceFormRows::Input> input;
    if (m_editDevice) {
        Device& device = *m_editDevice;
        DeviceFormRows::Input facts;
        // A device without a type leaves the fact unset instead of passing a number for it.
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
    // The index is the row's place in the common table, and the result speaks of rows by the same
    // index, so both must come from the same table.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString name = nameOf(rows[i].Name);
        // The BGM channel row names no property of the device it would edit: it stays hidden
        // rather than offer a picker with nothing behind it.
        const bool shown = result.Rows.Contains(i) && name != QLatin1String("StpBgmChannel");
        // Filled before it is made visible, so the row does not appear empty first.
        if (shown)
            fillRow(name);
        m_rowWidgets.value(name)->setVisible(shown);
    }
    // A result without button states leaves the buttons as they were.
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
    // The mode belongs to the editor, not to the device, so the next device opens with the same
    // choice.
    m_showAll = m_showAll == 0 ? 1 : 0;
    m_expand->setText(m_showAll == 1 ? QStringLiteral("Show Base Fields") : QStringLiteral("Show All Fields"));
    FilterDeviceGrid();
    refreshShownRows();
}

void DeviceEditor::refreshShownRows()
{
    // The pickers and lists of the rows that show; the others are filled when they show.
    if (!m_editDevice)
        return;
    RefreshUserGroups();
    RefreshBgmDevices();
    RefreshBgmChannels();
    fillListGrids();
}

// Turns a command into a page and the IDs that page needs. The target comes from the tag or,
// depending on the command, from the device's current selection or its first suitable zone. If it
// cannot be found, the command ends without a word, except for levels, which tell the operator to
// add the device first.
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
    // An ID below 1 counts as not yet given. The pages receive the device by its ID, so a new
    // device needs one before they open.
    const auto giveId = [](DI::IDevice& target, ConfigurationObjects::IMorv* system) {
        if (target.ID() < 1 && system)
            target.SetID(system->NextDeviceID());
    };

    switch (command) {
    case Command::OpenEQ: {
        // The tag may be the EQ itself, a zone that owns one, or the device. In the last two cases
        // the EQ is taken from the owner.
        std::shared_ptr<EQI::IEQObject> eq = tagIsDevice ? nullptr : tagAs<EQI::IEQObject>(tag);
        if (!eq)
            if (const auto owner = zoneOrTag(std::type_identity<EQI::IEQOwner>{}))
                eq = owner->EQ();
        // Both ends are needed, since the page is given the ID of the EQ's device and that of its
        // owner.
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
        // The tag itself has to be the masking owner here; the first zone does not stand in for
        // it.
        if (const auto owner = tagAs<EQI::ISoundMaskEQOwner>(tag); owner && owner->SoundMaskingEQ() && owner->AudioOwner())
            navigate(EqForm::staticMetaObject, {QStringLiteral("soundmask"), owner->AudioOwner()->ID(), owner->ID()});
        break;
    case Command::OpenLevels: {
        const auto zone = zoneOrTag(std::type_identity<DI::IAudioZone>{});
        // Reached when the device has no audio zone yet or the tag is something else.
        if (!zone) {
            GUI::Messages::SendError(QStringLiteral("You must add the device before editing levels"));
            break;
        }
        navigate(ZoneForm::staticMetaObject, {device ? device->ID() : 0, zone->ID()});
        break;
    }
    case Command::OpenAmbient:
        // The ID is given to the device that owns the zone, which need not be the device being
        // edited.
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
        // The setting of the local system stops the test for these device types before an ID is
        // given out, so a refused test leaves the device unchanged.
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
        if (const auto action = tagAs<ConfigurationObjects::MorvAction>(tag))
            navigate(ActionEditorForm::staticMetaObject, {action->ID()});
        break;
    case Command::EditExtensionAction:
        // Only the ID of the action is read, not the action, because reading it through the
        // extension could create one.
        if (const auto extension = tagAs<DI::ISipExtension>(tag); extension && extension->HasAction() && extension->DefinedActionID())
            navigate(ActionEditorForm::staticMetaObject, {*extension->DefinedActionID()});
        break;
    case Command::AudioZoneDoubleClick:
        // Leads from a zone listed here to the device that owns it. A zone of the edited device
        // itself leads nowhere, as its form is already open.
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
    // Queued, so the dialog opens only after the grid has finished with the click that led here.
    // If the editor is destroyed before that, the call is dropped with it.
    QMetaObject::invokeMethod(this, [this, tag] { ConfigurationObjects::Extensions::AsyncExtensions::Forget(editTriggersAsync(tag)); }, Qt::QueuedConnection);
}

// The tag is taken by value, because the coroutine goes on after its caller has returned and a
// reference would then point to nothing.
QCoro::Task<> DeviceEditor::editTriggersAsync(QVariant tag)
{
    const std::shared_ptr<DI::IRelayZone> zone = tagAs<DI::IRelayZone>(tag);
    // Tested once more, as the context may have gone while the call was waiting in the queue.
    if (!m_context || !zone)
        co_return;
    try {
        // A host already registered is preferred; otherwise one is made for this editor's window
        // and lives as long as this coroutine.
        std::shared_ptr<Platform::IContentDialogHost> host = GUI::Messages::DialogHost();
        if (!host)
            host = std::make_shared<Platform::ContentDialogHost>(window());
        // Copies the pointers, not the keys, so putting them back restores the very same key
        // objects.
        const QList<DI::IRelayZone::KeyPtr> kept(zone->TriggerKeys().begin(), zone->TriggerKeys().end());
        // Owned here; held weakly, as the window it is modal to may take it down with itself.
        const QPointer<ZoneTriggerDialog> dialog = new ZoneTriggerDialog(m_context.data(), window());
        const struct Owner {
            const QPointer<ZoneTriggerDialog>& dialog;
            // Runs on every way out of the coroutine, exceptions included. If the window has
            // already deleted the dialog, the weak pointer is null and the delete does nothing.
            ~Owner() { delete dialog.data(); }
        } owner{dialog};
        dialog->SetEditZone(zone);
        QList<ZoneTriggerDialog::DescriptionPtr> descriptions;
        // The descriptions come from the system of the zone's own device, as the keys resolve
        // there. Without a fault manager the picker is simply empty.
        if (DI::IDevice* device = ownerDeviceOf(*zone))
            if (ConfigurationObjects::IMorv* system = device->ParentSystem(); system && system->FaultManager())
                descriptions = system->FaultManager()->FaultDescriptions();
        // Descriptions that compare as equal keep the order in which the fault manager gave them.
        std::stable_sort(descriptions.begin(), descriptions.end(), [](const auto& a, const auto& b) {
            auto* left = dynamic_cast<ConfigurationObjects::Faults::FaultDescription*>(a.get());
            auto* right = dynamic_cast<ConfigurationObjects::Faults::FaultDescription*>(b.get());
            return left && right && left->CompareTo(*right) < 0;
        });
        dialog->SetFaultDescriptions(std::move(descriptions));
        QCoro::Task<Platform::ContentDialogResult> shown = Helpers::DialogExtensions::ShowSingleAsync(*host, *dialog);
        // From here on the code uses only its own locals: the result, the zone and the kept keys.
        // The editor may have been closed while the dialog was open, so do not read its members
        // after this point.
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

namespace Controls::Devices {

namespace {

std::shared_ptr<Platform::IContentDialogHost> dialogHostFor(QWidget* window)
{
    std::shared_ptr<Platform::IContentDialogHost> host = GUI::Messages::DialogHost();
    return host ? host : std::make_shared<Platform::ContentDialogHost>(window);
}

} // namespace

// Runs a step from the event loop instead of inside the click that asked for it. A failure text
// that is empty keeps errors quiet. Both arguments are moved on into runCommand, which keeps them
// until the step has ended.
void DeviceEditor::queueCommand(std::function<QCoro::Task<>()> step, QString failure)
{
    // Counted when the step is queued and not when it starts, so a command still waiting in the
    // queue already counts as running; runCommand takes it off again.
    ++m_running;
    QMetaObject::invokeMethod(
        this,
        [this, step = std::move(step), failure = std::move(failure)]() mutable {
            ConfigurationObjects::Extensions::AsyncExtensions::Forget(runCommand(std::move(step), std::move(failure)));
        },
        Qt::QueuedConnection);
}

// Runs one step, reports its failure and signals the end. The function is held by value on
// purpose: a coroutine made from a lambda reads its captures from the function object, so that
// object has to stay alive until the step is done.
QCoro::Task<> DeviceEditor::runCommand(std::function<QCoro::Task<>()> step, QString failure)
{
    const QPointer<DeviceEditor> self(this);
    try {
        QCoro::Task<> running = step();
        co_await std::move(running);
    } catch (...) {
        // The exception ends here and only the given text is shown, so one failed command does not
        // affect the next.
        if (!failure.isEmpty())
            GUI::Messages::SendError(failure);
    }
    // Reached after success and failure alike. The editor may have been destroyed while the step
    // waited, and then neither the counter nor the signal may be touched.
    if (self) {
        --m_running;
        emit CommandFinished();
    }
}

// ---- List commands ----

void DeviceEditor::btnMatchZones_Click()
{
    if (m_editDevice)
        DeviceListEdits::MatchZones(m_editDevice->Zones());
}

void DeviceEditor::Go1To1Bgm()
{
    if (m_editDevice)
        DeviceListEdits::OneToOneBgm(*m_editDevice);
}

void DeviceEditor::btnMatchAmpSlot_Click()
{
    if (m_editDevice)
        DeviceListEdits::MatchAmpSlots(*m_editDevice);
}

void DeviceEditor::BtnMatchLatchesToFirst_Click()
{
    if (m_editDevice)
        DeviceListEdits::MatchLatches(*m_editDevice);
}

void DeviceEditor::btnAddDirectExtension_Click() { addExtension(ExtensionKind::Direct); }
void DeviceEditor::btnAddLocalExtension_Click() { addExtension(ExtensionKind::Local); }
void DeviceEditor::btnAddPromptingExtension_Click() { addExtension(ExtensionKind::Prompting); }
void DeviceEditor::btnRemoveDirectExtension_Click() { removeExtension(ExtensionKind::Direct); }
void DeviceEditor::btnRemoveLocalExtension_Click() { removeExtension(ExtensionKind::Local); }
void DeviceEditor::btnRemovePromptingExtension_Click() { removeExtension(ExtensionKind::Prompting); }

void DeviceEditor::addExtension(ExtensionKind kind)
{
    if (!m_editDevice)
        return;
    Device& device = *m_editDevice;
    // The two flags tell the kinds apart: true and false for direct, false and true for local,
    // both false for prompting. fillListGrids sorts the extensions into the three grids again by
    // the same two properties.
    auto extension = std::make_shared<ConfigurationObjects::Devices::SipExtension>(&device, kind == ExtensionKind::Direct,
                                                                                   kind == ExtensionKind::Local);
    if (kind == ExtensionKind::Direct) {
        auto action = std::make_shared<ConfigurationObjects::MorvAction>(device.ParentSystem(), &device);
        // The action joins the device before its ID is read; the extension then refers to it by
        // that ID.
        device.AddAction(action);
        extension->SetDefinedActionID(action->ID());
    }
    device.AddSipExtension(extension);
    // Refilling a grid can change its selection, and the selection handler writes that into the
    // device. The new extension is therefore made the selected one only afterwards.
    fillListGrids();
    switch (kind) {
    case ExtensionKind::Direct:
        device.SetCurrentlySelectedDirectActionSIPExtension(extension);
        break;
    case ExtensionKind::Local:
        device.SetCurrentlySelectedLocalSIPExtension(extension);
        break;
    case ExtensionKind::Prompting:
        device.SetCurrentlySelectedPromptingSIPExtension(extension);
        break;
    }
}

void DeviceEditor::removeExtension(ExtensionKind kind)
{
    if (!m_context || !m_editDevice)
        return;
    // The step works on these copies, not on the editor's members. If the operator opens another
    // device while the question is on screen, the answer still applies to the extension that was
    // asked about.
    const DevicePtr device = m_editDevice;
    const Device::ExtensionPtr extension = kind == ExtensionKind::Direct ? device->CurrentlySelectedDirectActionSIPExtension()
                                          : kind == ExtensionKind::Local ? device->CurrentlySelectedLocalSIPExtension()
                                                                         : device->CurrentlySelectedPromptingSIPExtension();
    if (!extension)
        return;
    const QString failure = kind == ExtensionKind::Prompting ? QStringLiteral("Error deleting extension") : QStringLiteral("Error removing extension");
    queueCommand(
        [device, extension, kind]() -> QCoro::Task<> {
            auto* shown = dynamic_cast<GUI::IQivViewModelBase*>(extension.get());
            QCoro::Task<bool> asked = GUI::Messages::UserVerifyDeletionAsync(shown ? shown->DisplayString() : QString());
            if (!co_await std::move(asked))
                co_return;
            // The extension goes first and its action second, so that no listed extension refers
            // to an action that has been removed.
            device->RemoveSipExtension(extension);
            // Only a direct extension brings an action that has to go with it.
            if (kind != ExtensionKind::Direct || !extension->HasAction() || !extension->DefinedActionID())
                co_return;
            // Looked up, not read through the extension: reading an action that is gone would make a new one.
            for (const auto& action : device->Actions())
                if (action && action->ID() == *extension->DefinedActionID()) {
                    device->RemoveAction(action);
                    break;
                }
        },
        failure);
}

void DeviceEditor::btnAddDevice_Click()
{
    if (!m_editDevice || !m_context)
        return;
    queueCommand([this] { return addMemberAsync(); }, QStringLiteral("Error adding device"));
}

QCoro::Task<> DeviceEditor::addMemberAsync()
{
    // Held here for the whole step, since the editor may change to another device, or go away,
    // while the type is being chosen.
    const DevicePtr group = m_editDevice;
    const QPointer<Repositories::IMorvContext> context = m_context;
    if (!group || !context || !group->Type())
        co_return;
    ConfigurationObjects::IMorv* system = group->ParentSystem();
    if (!system)
        co_return;
    using enum Types::DeviceTypes;
    std::shared_ptr<Device> member;
    const Types::DeviceTypes type = *group->Type();
    // A sign group takes displays only, so there is nothing to ask.
    if (type == SignGroup) {
        member = std::make_shared<Device>(system, Display);
        member->SetOwnerDevice(group);
    } else if (type == IPEndpointGroup || type == CobraNetGroup) {
        // The two groups share the dialog and differ in its title and in the two types on offer.
        const bool speakers = type == IPEndpointGroup;
        const QPointer<DeviceTypeChoiceDialog> dialog = new DeviceTypeChoiceDialog(
            speakers ? QStringLiteral("Speaker Type") : QStringLiteral("Device Type"),
            speakers ? QList<Types::DeviceTypes>{QivIPSpeaker, NetSpeaker} : QList<Types::DeviceTypes>{TEBRO, YAVIK}, window());
        const struct Owner {
            const QPointer<DeviceTypeChoiceDialog>& dialog;
            ~Owner() { delete dialog.data(); }
        } owner{dialog};
        const std::shared_ptr<Platform::IContentDialogHost> host = dialogHostFor(window());
        QCoro::Task<Platform::ContentDialogResult> shown = Helpers::DialogExtensions::ShowSingleAsync(*host, *dialog);
        const Platform::ContentDialogResult result = co_await std::move(shown);
        // Three cases end here without a new device: the window took the dialog down, the operator
        // backed out, or no type was chosen.
        if (!dialog || result != Platform::ContentDialogResult::Primary || !dialog->SelectedType())
            co_return;
        member = std::make_shared<Device>(system, *dialog->SelectedType());
        member->SetOwnerDeviceID(group->ID());
    } else {
        // Devices of other types take no members.
        co_return;
    }
    // The member joins the system before the page is opened, as the page is told only its ID.
    system->AddDevice(member);
    // Announces the group's member list as changed. An editor showing this group reacts in
    // onDevicePropertyChanged, which matters for the first member: until then the list row is
    // hidden.
    group->TrackPropertyChanged(false, QStringLiteral("DeviceList"));
    if (context)
        context->Navigate(Views::Common::DeviceEditorForm::staticMetaObject, {member->ID()});
}

void DeviceEditor::btnDeleteDevice_Click()
{
    using enum Types::DeviceTypes;
    if (!m_context || !m_editDevice)
        return;
    const auto type = m_editDevice->Type();
    // A device without a type equals none of the three and ends here as well.
    if (type != SignGroup && type != CobraNetGroup && type != IPEndpointGroup)
        return;
    queueCommand([this] { return deleteMemberAsync(); }, QStringLiteral("Error deleting device"));
}

QCoro::Task<> DeviceEditor::deleteMemberAsync()
{
    // Group and member are fixed before the question, so a different selection made meanwhile does
    // not change which device is removed.
    const DevicePtr group = m_editDevice;
    const auto member = group ? group->CurrentlySelectedDevice() : nullptr;
    if (!member)
        co_return;
    QCoro::Task<bool> asked = GUI::Messages::UserVerifyDeletionAsync(member->DisplayString());
    if (!co_await std::move(asked))
        co_return;
    if (ConfigurationObjects::IMorv* system = member->ParentSystem())
        system->RemoveDevice(member);
}

void DeviceEditor::cmbMicModel_SelectionChanged()
{
    if (!m_editDevice)
        return;
    // -1 means that the box has no entry selected; the device then keeps its model.
    if (m_micModel->currentIndex() != -1) {
        const QMetaEnum models = QMetaEnum::fromType<Types::MicModels>();
        // The model is stored by its name in the enumeration, the same text that
        // RefreshCurrentItem looks for. A number without a name gives null and changes nothing.
        if (const char* name = models.valueToKey(m_micModel->currentData().toInt()))
            m_editDevice->SetModel(QString::fromLatin1(name));
    }
    // The model is one of the facts that decide which rows show.
    FilterDeviceGrid();
}

void DeviceEditor::cmbPallo1Type_SelectionChanged() { palloTypeChanged(1); }
void DeviceEditor::cmbPallo2Type_SelectionChanged() { palloTypeChanged(2); }
void DeviceEditor::cmbPallo3Type_SelectionChanged() { palloTypeChanged(3); }

void DeviceEditor::palloTypeChanged(int port)
{
    // The name is the one makePalloRow gave the grid: port 3 looks for GrdPallo3Actions.
    QWidget* grid = findChild<QWidget*>(QStringLiteral("GrdPallo%1Actions").arg(port));
    if (!grid)
        return;
    std::optional<Types::PalloType> type;
    if (m_editDevice)
        type = port == 1 ? m_editDevice->PalloType1() : port == 2 ? m_editDevice->PalloType2() : m_editDevice->PalloType3();
    // An unset type, as with no device at all, is unequal to Pallo, so the grid is hidden.
    grid->setVisible(type == Types::PalloType::Pallo);
}

// ---- Controller commands ----

void DeviceEditor::btnReinitialize_Click()
{
    // Raised ahead of CommitEdit, so the flag already stands while that commit runs.
    SetIgnoreNextCommit(true);
    if (!m_editDevice)
        return;
    // Input still held by the form has to reach the device first, or the validation and the update
    // would work with the old values.
    m_form->CommitEdit();
    // The result is the problem found, so a value here means failure and null means that the
    // device can be sent.
    if (m_editDevice->ValidateDevice()) {
        GUI::Messages::SendError(QStringLiteral("There are errors in the device.  Please correct."));
        return;
    }
    // With unsaved changes the operator is asked first and the sending follows from the answer;
    // otherwise it starts at once and saves nothing.
    if (m_context && m_context->HasUnsavedChanges()) {
        queueCommand([this] { return verifyAndSendAsync(); }, QStringLiteral("Error verifying changes."));
        return;
    }
    SendForcedUpdate(false);
}

QCoro::Task<> DeviceEditor::verifyAndSendAsync()
{
    const QPointer<DeviceEditor> self(this);
    QCoro::Task<bool> asked = GUI::Messages::UserVerifyAsync(QStringLiteral("There have been changes to the system.  Do you wish to save changes?"));
    // Saying no ends the command: neither the save nor the update takes place.
    if (co_await std::move(asked) && self)
        SendForcedUpdate(true);
}

void DeviceEditor::SendForcedUpdate(bool save)
{
    if (!m_editDevice || !ConnectedContext())
        return;
    // Validated again, since the device may have changed while the question about saving was open.
    if (const auto problem = m_editDevice->ValidateDevice()) {
        GUI::Messages::SendError(QStringLiteral("Validation Error: ") + problem->ErrorMessage());
        return;
    }
    queueCommand([this, save] { return sendForcedUpdateAsync(save); }, QStringLiteral("Error sending device config message"));
}

QCoro::Task<> DeviceEditor::sendForcedUpdateAsync(bool save)
{
    const QPointer<DeviceEditor> self(this);
    const DevicePtr device = m_editDevice;
    const QPointer<Repositories::IMorvContext> context = m_context;
    if (!device || !context)
        co_return;
    if (save) {
        // Reconfiguring the device with what was never saved would leave the controller and the
        // stored configuration apart: send only once the save went through. The save reports its
        // own outcome.
        Repositories::IMorvMainWindow* window = context->MainWindow();
        // Without a main window there is no way to save, and so nothing is sent either.
        if (!window)
            co_return;
        QCoro::Task<bool> saving = window->SaveAsync();
        // Saving takes time, in which both the editor and the context may have gone, so they are
        // tested again together with the outcome.
        if (!co_await std::move(saving) || !self || !context)
            co_return;
    }
    if (device->Type() == Types::DeviceTypes::TelephoneInterface) {
        bool configured = false;
        // One extension with a user name is enough. With names absent, empty and "200", the third
        // makes the device count as configured; without it the update is given up with a message.
        for (const auto& extension : device->SIPExtensions())
            configured = configured || (extension && !extension->SIPUser().value_or(QString()).isEmpty());
        if (!configured) {
            GUI::Messages::SendError(QStringLiteral("Device has no configured function, aborting update."));
            co_return;
        }
    }
    // Looked up anew from the context after the wait instead of being kept from before it.
    auto* online = dynamic_cast<Repositories::IConnectedMorvContext*>(context.data());
    if (!online)
        co_return;
    // The reply can arrive after the editor was closed, so the callback holds it weakly and then
    // does nothing.
    const auto callback = [self](const DomainServices::GenericResponse& response, const QVariant&) {
        if (self)
            self->ApplyConfigCallback(response);
    };
    QCoro::Task<DomainServices::GenericResponse> sending = online->SendDeviceConfigMessageAsync(device, true, true, callback, QVariant());
    co_await std::move(sending);
}

void DeviceEditor::ApplyConfigCallback(const DomainServices::GenericResponse& response)
{
    // On failure the controller's message is shown if it has any text; an absent or empty one
    // gives the general message. The optional is read only in the case where it has text.
    if (response.Success)
        GUI::Messages::SendStatus(QStringLiteral("Success"));
    else
        GUI::Messages::SendError(response.Message.value_or(QString()).isEmpty() ? QStringLiteral("Error sending device config message")
                                                                                 : *response.Message);
}

void DeviceEditor::BtnImportGenericDevices_Click()
{
    if (!ConnectedContext() || !m_editDevice)
        return;
    queueCommand([this] { return importDanteDeviceAsync(); }, Strings::ErrorSelectingDanteDevice());
}

QCoro::Task<> DeviceEditor::importDanteDeviceAsync()
{
    const QPointer<DeviceEditor> self(this);
    const DevicePtr device = m_editDevice;
    auto* online = ConnectedContext();
    if (!device || !online || !device->ParentSystem())
        co_return;
    // The list of devices on the network is asked for anew at each import.
    QCoro::Task<QList<DomainServices::DiscoveredDevice>> asking = online->GetOnlineDevicesAsync();
    const QList<DomainServices::DiscoveredDevice> discovered = co_await std::move(asking);
    // During the wait the editor may have been closed or the device taken out of its system, and
    // the system is needed in the next step.
    if (!self || !device->ParentSystem())
        co_return;
    // The names in use are collected after the reply, so a module added during the wait is taken
    // into account.
    const QList<DanteDeviceSelectionViewModel> candidates =
        DeviceListEdits::DanteCandidates(discovered, DeviceListEdits::UsedDanteModuleNames(*device->ParentSystem()));
    if (candidates.isEmpty()) {
        GUI::Messages::SendError(Strings::NoDevicesAvailable());
        co_return;
    }
    QVariantList entries;
    for (const DanteDeviceSelectionViewModel& candidate : candidates)
        entries.append(QVariant::fromValue(candidate));
    const QPointer<Shared::Controls::ListSelectorDialog> dialog = new Shared::Controls::ListSelectorDialog(window());
    const struct Owner {
        const QPointer<Shared::Controls::ListSelectorDialog>& dialog;
        ~Owner() { delete dialog.data(); }
    } owner{dialog};
    dialog->setObjectName(QStringLiteral("DanteDeviceSelection"));
    dialog->SetPrompt(Strings::PleaseSelectDanteDevice());
    // Has to match the property name declared in DanteDeviceSelectionViewModel, since the dialog
    // is given it as text.
    dialog->SetDisplayMemberPath(QStringLiteral("DisplayString"));
    dialog->SetItems(entries);
    const std::shared_ptr<Platform::IContentDialogHost> host = dialogHostFor(window());
    QCoro::Task<Platform::ContentDialogResult> shown = Helpers::DialogExtensions::ShowSingleAsync(*host, *dialog);
    const Platform::ContentDialogResult result = co_await std::move(shown);
    // Having no selection ends here too, because an empty value cannot be converted to a
    // candidate.
    if (!self || !dialog || result != Platform::ContentDialogResult::Primary || !dialog->SelectedItem().canConvert<DanteDeviceSelectionViewModel>())
        co_return;
    // The form checks the device again only when the copy reports success.
    if (DeviceListEdits::CopyDanteModules(*device, dialog->SelectedItem().value<DanteDeviceSelectionViewModel>()))
        m_form->ValidateItem();
}

void DeviceEditor::btnOpenTRIBOSoftware_Click()
{
    const QString program = Helpers::ConsoleSettings::Current().SpeakerSoftwareProgram();
    if (program.trimmed().isEmpty()) {
        GUI::Messages::SendError(QStringLiteral("No speaker configuration program is set (console setting Programs/SpeakerSoftware)"));
        return;
    }
    // The program and its one argument, never through a shell.
    if (!QProcess::startDetached(program, {QStringLiteral("Tribo")}))
        GUI::Messages::SendError(QStringLiteral("Could not start the speaker configuration program ") + program);
}

} // namespace Controls::Devices

namespace Controls::Devices {

// ---- Editing protocol ----

void DeviceEditor::UIElement_EditOnFocus()
{
    if (!m_editDevice)
        return;
    // The device and the form each have an edit of their own, and both are started. This runs
    // whenever the focus moves to another widget in the rows, so the two calls come repeatedly
    // within one edit.
    m_editDevice->BeginEdit();
    m_form->BeginEdit();
}

void DeviceEditor::Device_BeginEdit()
{
    if (m_editDevice)
        m_editDevice->BeginEdit();
}

void DeviceEditor::cmbDevType_LostFocus()
{
    if (!m_editDevice)
        return;
    // The rows follow a new device type only when the focus leaves the type's row, so stepping
    // through the types does not rebuild the form under the operator.
    FilterDeviceGrid();
    refreshShownRows();
}

void DeviceEditor::grdZones_SelectionChanged()
{
    // The view commits the cell editor of the row it leaves; the row now selected starts its edit.
    if (auto* zone = dynamic_cast<GUI::IQivViewModelBase*>(m_audioZones->SelectedItem().Object))
        zone->BeginEdit();
}

void DeviceEditor::FilterBox_OnTextChanged()
{
    m_displayZones->RefreshItemsSource();
    m_audioZones->RefreshItemsSource();
}

void DeviceEditor::onFocusChanged(QWidget* now)
{
    // A focus outside the rows, such as on the buttons above them, starts no edit, and neither
    // does an application that loses the focus altogether.
    if (!now || !m_editDevice || !m_rows->isAncestorOf(now))
        return;
    // A cell editor lives on its grid's viewport.
    for (QivDataGrid* grid : {m_audioZones, m_displayZones, m_audioFeeds})
        if (grid->viewport()->isAncestorOf(now)) {
            // In these three grids only the device's own edit is started and not that of the form.
            Device_BeginEdit();
            return;
        }
    UIElement_EditOnFocus();
}

// ---- Pickers and list grids of the rows ----

void DeviceEditor::RefreshUserGroups()
{
    // Asks whether the row itself was hidden, not whether it can be seen: a row meant to show is
    // filled even while the page around it is not yet on screen.
    if (!m_editDevice || m_userGroup->parentWidget()->isHidden())
        return;
    ConfigurationObjects::IMorv* system = m_editDevice->ParentSystem();
    // Set until the method returns, on whichever path, so that the handler of the box does not
    // take the changes made here for a choice of the operator.
    const QScopedValueRollback quiet(m_refreshingPickers, true);
    m_userGroup->SetItemsSource(system ? rootSource(*system, system->GroupList()) : nullptr);
    m_userGroup->SetSelectedValue(m_editDevice->UserGroup() ? QVariant::fromValue(m_editDevice->UserGroup()) : QVariant());
}

void DeviceEditor::RefreshBgmDevices()
{
    if (!m_editDevice || m_bgmDevices->parentWidget()->isHidden())
        return;
    // Finding the candidates reads the inputs of every device of the site: the box shows the
    // device's own source until the operator opens it (fillBgmDevices).
    const QScopedValueRollback quiet(m_refreshingPickers, true);
    const auto source = m_editDevice->BGMDevice();
    // The filter goes first: one left from fillBgmDevices would be applied to the short list and
    // could hide the device's own source.
    m_bgmDevices->SetFilter({});
    m_bgmDevices->SetItemsSource(GUI::DataGrid::FixedSourceList::Of(source ? QList<std::shared_ptr<DI::IDevice>>{source}
                                                                           : QList<std::shared_ptr<DI::IDevice>>{}));
    m_bgmDevices->SetSelectedValue(source ? QVariant::fromValue(source) : QVariant());
    // Marks the list as incomplete, so the next touch of the box loads the candidates again for
    // the current device.
    m_bgmDevicesComplete = false;
}

void DeviceEditor::fillBgmDevices()
{
    // The list is completed once after each refresh; further clicks and key presses in the box
    // cost nothing.
    if (!m_editDevice || m_bgmDevicesComplete)
        return;
    m_bgmDevicesComplete = true;
    ConfigurationObjects::IMorv* system = m_editDevice->ParentSystem();
    const QScopedValueRollback quiet(m_refreshingPickers, true);
    // Taken from the device once and copied into the filter below, which runs for each device of
    // the site.
    const Device::ListFilter candidate = m_editDevice->BgmDevicesFilter();
    m_bgmDevices->SetFilter([candidate](const SourceItem& item) {
        // The device's filter expects a shared pointer, so one is obtained from the object; rows
        // that are not view models are left out.
        auto* object = dynamic_cast<GUI::QivViewModelBase*>(item.Object);
        return object && candidate(object->shared_from_this());
    });
    m_bgmDevices->SetItemsSource(system ? rootSource(*system, system->DeviceList()) : nullptr);
    m_bgmDevices->RefreshItemsSource();
    // Replacing the entries loses the selection, so the device's source is selected again, still
    // under the guard flag.
    const auto source = m_editDevice->BGMDevice();
    m_bgmDevices->SetSelectedValue(source ? QVariant::fromValue(source) : QVariant());
}

bool DeviceEditor::eventFilter(QObject* watched, QEvent* event)
{
    // The BGM source box completes its list before the operator can open or step through it.
    if (m_bgmDevices && watched == &m_bgmDevices->Box()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress || event->type() == QEvent::Wheel))
        fillBgmDevices();
    // The event is not held back, so the box handles the same click, key or wheel step with its
    // list already complete.
    return QWidget::eventFilter(watched, event);
}

void DeviceEditor::RefreshBgmChannels()
{
    if (!m_editDevice || m_bgmChannel->parentWidget()->isHidden())
        return;
    QList<std::shared_ptr<Feed>> channels;
    if (auto* source = dynamic_cast<DI::IAudioSourceDevice*>(m_editDevice->BGMDevice().get()))
        for (const auto& feed : source->AudioFeeds())
            if (feed && feed->FeedType().testFlag(Types::AudioFeedType::BGM))
                channels.append(feed);
    const QScopedValueRollback quiet(m_refreshingPickers, true);
    m_bgmChannel->SetBaseItemsSource(GUI::DataGrid::FixedSourceList::Of(channels));
    const auto zone = firstZoneAs<DI::IAudioZone>(m_editDevice->Zones());
    const auto chosen = zone ? zone->BGMChannel() : nullptr;
    m_bgmChannel->SetSelectedItem(chosen ? SourceList::itemOf(chosen) : SourceItem{});
}

void DeviceEditor::grdDevices_DoubleClick() { RunCommand(Command::NavigateToDevice); }
void DeviceEditor::btnEditDevice_Click() { RunCommand(Command::NavigateToDevice); }

// Gives each visible list grid its source again. The caller must make sure that there is a device.
// Hidden rows are passed over and get their data when they next show.
void DeviceEditor::fillListGrids()
{
    Device& device = *m_editDevice;
    if (!m_members->parentWidget()->isHidden())
        m_members->SetBaseItemsSource(GUI::DataGrid::FixedSourceList::Of(device.DeviceList()));
    for (auto it = m_propertyGrids.constBegin(); it != m_propertyGrids.constEnd(); ++it) {
        if (it.value()->parentWidget()->isHidden())
            continue;
        const QString& row = it.key();
        // Rows with annotated columns bring their own reader. The last branch serves the two grids
        // on logic inputs, so a new entry in PropertyGrids over another list needs a branch of its
        // own, or it would show logic inputs.
        if (const AnnotatedGrid* shape = annotatedGridOf(row))
            it.value()->SetBaseItemsSource(shape->Items(m_editDevice));
        else if (row == QLatin1String("StkAmpSlots"))
            it.value()->SetBaseItemsSource(SourceList::Of(m_editDevice, device.AmpSlots()));
        else if (row == QLatin1String("DfDanteModules"))
            it.value()->SetBaseItemsSource(SourceList::Of(m_editDevice, device.DanteModules()));
        else
            it.value()->SetBaseItemsSource(SourceList::Of(m_editDevice, device.LogicInputs()));
    }
    if (!m_relayZones->parentWidget()->isHidden()) {
        QList<std::shared_ptr<DI::IRelayZone>> relays;
        for (const auto& zone : device.Zones())
            if (auto relay = std::dynamic_pointer_cast<DI::IRelayZone>(zone))
                relays.append(relay);
        m_relayZones->SetBaseItemsSource(GUI::DataGrid::FixedSourceList::Of(relays));
    }
    // Counts through the extension kinds by their numbers, which are also the places of the grids.
    for (int kind = 0; kind < 3; ++kind) {
        QivDataGrid* grid = m_extensionGrids[kind];
        if (grid->parentWidget()->isHidden())
            continue;
        QList<Device::ExtensionPtr> shown;
        for (const auto& extension : device.SIPExtensions()) {
            if (!extension)
                continue;
            // The action is tested first, so an extension that has one is listed as direct even if
            // it is also local. Each extension thus appears in exactly one grid.
            const ExtensionKind of = extension->HasAction() ? ExtensionKind::Direct
                                     : extension->IsLocal() ? ExtensionKind::Local
                                                            : ExtensionKind::Prompting;
            if (static_cast<int>(of) == kind)
                shown.append(extension);
        }
        grid->SetBaseItemsSource(GUI::DataGrid::FixedSourceList::Of(shown));
    }
    for (int port = 1; port <= 3; ++port) {
        QivDataGrid* grid = m_palloGrids[port - 1];
        if (grid->parentWidget()->isHidden())
            continue;
        // The device decides which of its actions belong to a port; the three grids draw on the
        // same list of actions.
        const Device::ListFilter pallo = port == 1 ? device.Pallo1ActionsFilter() : port == 2 ? device.Pallo2ActionsFilter() : device.Pallo3ActionsFilter();
        QList<Device::ActionPtr> actions;
        for (const auto& action : device.Actions())
            if (action && pallo(action))
                actions.append(action);
        grid->SetBaseItemsSource(GUI::DataGrid::FixedSourceList::Of(actions));
        // The grid's own visibility depends on the port's type, not on the number of actions, and
        // is brought up to date along with its content.
        palloTypeChanged(port);
    }
}

} // namespace Controls::Devices

#include "moc_DeviceEditor.cpp"
