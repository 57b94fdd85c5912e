#include "ui/editors/actions/ActionEditor.h"

#include "config/actions/MorvAction.h"
#include "config/devices/interfaces/IAudioSourceDevice.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "config/interfaces/IActionOwner.h"
#include "config/interfaces/IAlertImageCategory.h"
#include "config/interfaces/IAnnouncementClass.h"
#include "config/interfaces/IEvent.h"
#include "config/interfaces/IGlobalAction.h"
#include "config/interfaces/IMorvTake.h"
#include "config/interfaces/IScheduledAction.h"
#include "config/interfaces/IZoneGroup.h"
#include "config/root/Morv.h"
#include "config/tools/enums/EnumHelper.h"
#include "core/IMorv.h"
#include "strings/ApplicationStrings.h"
#include "ui/editors/actions/ActionDestinationEditor.h"
#include "ui/editors/actions/SlotListEditor.h"
#include "ui/editors/zones/ZoneListPicker.h"
#include "ui/framework/controls/NullableComboBox.h"
#include "ui/framework/dataform/DataField.h"
#include "ui/framework/dataform/FieldEditors.h"
#include "ui/framework/dataform/QivDataForm.h"
#include "ui/framework/grid/SourceList.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPushButton>
#include <QVBoxLayout>

namespace Controls {

namespace {

using ConfigurationObjects::IMorv;
using ConfigurationObjects::MorvAction;
using GUI::ViewModelList;
using GUI::ViewModelPtr;
using Owner = ActionEditorRows::OwnerKind;
namespace CI = ConfigurationObjects::Interfaces;
namespace DI = ConfigurationObjects::Devices::Interfaces;
using D = Types::DeviceTypes;

constexpr const char* TagProperty = "Tag";

QString nameOf(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// A row's label: the catalogue text of its key, or the text as given.
QString labelOf(std::string_view label)
{
    const QString key = nameOf(label);
    const QString text = Types::ApplicationStrings::GetString(key);
    return text.isNull() ? key : text;
}

std::shared_ptr<MorvAction> s_clipboard;
QMetaObject::Connection s_clipboardRootGone;

// A chooser row: the candidates the root offers, the action's current choice and how a choice is
// stored. Candidates are read anew on every load.
struct ChoiceRow {
    std::string_view Row;
    const char* ComboName;
    ViewModelList (*Candidates)(IMorv& root);
    ViewModelPtr (*Current)(MorvAction& action);
    void (*Set)(MorvAction& action, const ViewModelPtr& choice);
    /// Which candidates the chooser keeps; none keeps all.
    GUI::DataGrid::ItemFilter (*Filter)(const ActionEditor& editor) = nullptr;
};

template <class T>
ViewModelPtr asModel(const std::shared_ptr<T>& object)
{
    return std::dynamic_pointer_cast<GUI::QivViewModelBase>(object);
}

template <class I, auto List>
ViewModelList fromView(IMorv& root)
{
    ViewModelList list;
    for (const auto& item : (root.*List)())
        if (auto model = asModel(item))
            list.append(model);
    return list;
}

ViewModelList events(IMorv& root) { return root.Events(); }

template <class I, auto Get, auto Set>
ChoiceRow choice(std::string_view row, const char* combo, ViewModelList (*candidates)(IMorv&),
                 GUI::DataGrid::ItemFilter (*filter)(const ActionEditor&) = nullptr)
{
    return {row, combo, candidates, [](MorvAction& a) { return asModel((a.*Get)()); },
            [](MorvAction& a, const ViewModelPtr& c) { (a.*Set)(std::dynamic_pointer_cast<I>(c)); }, filter};
}

const std::array<ChoiceRow, 11>& choiceRows()
{
    using M = MorvAction;
    static const std::array<ChoiceRow, 11> rows{
        choice<CI::IAnnouncementClass, &M::AnncClass, &M::SetAnncClass>(
            "StpAnncId", "CmbAnncClass", fromView<CI::IAnnouncementClass, &IMorv::AnnouncementClasses>),
        choice<DI::IDevice, &M::AlternateSource, &M::SetAlternateSource>(
            "StpAlternateSource", "CmbAlternateSource", fromView<DI::IDevice, &IMorv::AlternateSources>,
            [](const ActionEditor& e) { return e.AlternateMicsFilter(); }),
        choice<DI::IDevice, &M::StopMic, &M::SetStopMic>("StpStopMic", "CmbStopMic", fromView<DI::IDevice, &IMorv::ActionSources>),
        choice<CI::IGlobalAction, &M::GlobalAction, &M::SetGlobalAction>(
            "StpGlobalAction", "CmbGlobalAction", fromView<CI::IGlobalAction, &IMorv::GlobalActions>),
        choice<CI::IZoneGroup, &M::DefaultZoneGroup, &M::SetDefaultZoneGroup>(
            "StpDefaultZoneGroupId", "CmbDefaultZoneGroup", fromView<CI::IZoneGroup, &IMorv::ZoneGroups>),
        choice<CI::IZoneGroup, &M::BlankingZG, &M::SetBlankingZG>("StpBlankingZgid", "CmbBlankingZg",
                                                                  fromView<CI::IZoneGroup, &IMorv::ZoneGroups>),
        choice<CI::IEvent, &M::Event, &M::SetEvent>("StpEventId", "CmbEvent", events),
        choice<CI::IMorvTake, &M::RecordTake, &M::SetRecordTake>("StpRecordTake", "CmbRecordTake",
                                                                 fromView<CI::IMorvTake, &IMorv::Takes>),
        ChoiceRow{"StpChime", "CmbChime", fromView<CI::IMorvTake, &IMorv::Chimes>,
                  [](MorvAction& a) { return asModel(a.ChimeSlot()->TypedSelectedItem()); },
                  [](MorvAction& a, const ViewModelPtr& c) { a.ChimeSlot()->SetTypedSelectedItem(std::dynamic_pointer_cast<CI::IMorvTake>(c)); }},
        choice<CI::IAlertImageCategory, &M::AlertCategory, &M::SetAlertCategory>(
            "StpVisualAlert", "CmbAlertCategory", fromView<CI::IAlertImageCategory, &IMorv::AlertImageCategories>,
            [](const ActionEditor&) { return ActionEditor::AlertImageCategoriesFilter(); }),
        choice<CI::IMorvTake, &M::Tone, &M::SetTone>("StpTone", "CmbTone", fromView<CI::IMorvTake, &IMorv::Chimes>),
    };
    return rows;
}

const ChoiceRow* choiceRowOf(std::string_view name)
{
    for (const ChoiceRow& row : choiceRows())
        if (row.Row == name)
            return &row;
    return nullptr;
}

// A field for a plain property, with the editor its type calls for.
DI::IDevice* ownerDeviceOf(MorvAction& action) { return dynamic_cast<DI::IDevice*>(action.Parent()); }

Owner ownerKindOf(MorvAction& action)
{
    CI::IActionOwner* owner = action.Parent();
    if (dynamic_cast<DI::IDevice*>(owner))
        return Owner::Device;
    if (dynamic_cast<CI::IGlobalAction*>(owner))
        return Owner::GlobalAction;
    if (dynamic_cast<CI::IScheduledAction*>(owner))
        return Owner::ScheduledAction;
    if (dynamic_cast<CI::IEvent*>(owner))
        return Owner::Event;
    return Owner::System;
}

bool isTouchStation(std::optional<D> type)
{
    return type == D::TouchStationM61 || type == D::NomraTouchStation || type == D::StationM36Cobranet || type == D::StationM36Dante;
}

QWidget* labelled(const QString& label, QWidget* content, QWidget* parent)
{
    auto* field = new GUI::DataForm::DataField(parent);
    field->SetLabel(label);
    field->SetContent(content);
    return field;
}

} // namespace

ActionEditor::ActionEditor(QWidget* parent)
    : QWidget(parent), m_form(new GUI::DataForm::QivDataForm(this)), m_rows(new QWidget(this)), m_copyPaste(new QWidget(m_rows)),
      m_slotDescription(new QWidget(m_rows)), m_slotDescriptionText(new QLabel(m_slotDescription)),
      m_expand(new QPushButton(Types::ApplicationStrings::ShowAllFields(), this)),
      m_copy(new QPushButton(Types::ApplicationStrings::Copy(), m_copyPaste)),
      m_paste(new QPushButton(Types::ApplicationStrings::Paste(), m_copyPaste)),
      m_nextEntryCode(new QPushButton(QStringLiteral("Next Entry Code"), m_copyPaste))
{
    setObjectName(QStringLiteral("ActionEdit"));
    m_form->setObjectName(QStringLiteral("ActionForm"));
    m_form->SetAutoGenerateFields(false);
    m_rows->setObjectName(QStringLiteral("StpAction"));
    m_copyPaste->setObjectName(QStringLiteral("GrdCopyPaste"));
    m_slotDescription->setObjectName(QStringLiteral("StkActionSlotDescription"));
    m_slotDescriptionText->setTextFormat(Qt::PlainText);
    m_expand->setObjectName(QStringLiteral("BtnExpandAction"));
    m_paste->setObjectName(QStringLiteral("BtnPasteAction"));
    m_expand->setProperty(TagProperty, 0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_form);
    layout->addWidget(m_rows);
    layout->addWidget(m_expand, 0, Qt::AlignLeft);
    layout->addStretch(1);

    auto* bar = new QHBoxLayout(m_copyPaste);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(m_copy);
    bar->addWidget(m_paste);
    bar->addWidget(m_nextEntryCode);
    bar->addStretch();
    auto* slotLayout = new QVBoxLayout(m_slotDescription);
    slotLayout->setContentsMargins(0, 0, 0, 0);
    slotLayout->addWidget(m_slotDescriptionText);
    buildRows();

    m_paste->setEnabled(s_clipboard != nullptr);
    connect(m_expand, &QPushButton::clicked, this, [this] { BtnExpandAction_Click(); });
    connect(m_copy, &QPushButton::clicked, this, [this] { CopyAction(); });
    connect(m_paste, &QPushButton::clicked, this, [this] { PasteAction(); });
    connect(m_nextEntryCode, &QPushButton::clicked, this, [this] { NextEntryCode(); });
    connect(m_form, &GUI::DataForm::QivDataForm::BeginningEdit, this, [this](GUI::DataForm::CancelEventArgs& e) { emit BeginningEdit(e); });
    connect(m_form, &GUI::DataForm::QivDataForm::EditEnded, this,
            [this](const GUI::DataForm::DataFormEditEndedEventArgs& e) { emit EditEnded(e); });
    connect(m_form, &GUI::DataForm::QivDataForm::CurrentItemChanged, this, [this] { onCurrentItemChanged(); });
}

ActionEditor::~ActionEditor() { disconnect(m_actionConnection); }

// ---- The rows ----

void ActionEditor::buildRows()
{
    auto* panel = new QVBoxLayout(m_rows);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(2);
    panel->addWidget(m_copyPaste);
    panel->addWidget(m_slotDescription);
    for (const ActionEditorRows::Row& row : ActionEditorRows::Rows())
        makeRow(row, *panel);
}

void ActionEditor::makeRow(const ActionEditorRows::Row& row, QVBoxLayout& panel)
{
    auto* widget = new QWidget(m_rows);
    const QString name = nameOf(row.Name);
    widget->setObjectName(name);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    m_rowWidgets.insert(name, widget);
    panel.addWidget(widget);
    widget->hide();

    const QString label = labelOf(row.Label);
    if (row.Kind == ActionEditorRows::RowKind::Choice) {
        const ChoiceRow* choice = choiceRowOf(row.Name);
        auto* box = new QComboBox;
        box->setObjectName(QString::fromLatin1(choice->ComboName));
        m_choosers.insert(name, box);
        layout->addWidget(labelled(label, box, widget));
        connect(box, &QComboBox::activated, this, [this, box, choice](int index) {
            if (m_editAction && !m_loading)
                choice->Set(*m_editAction, box->itemData(index).value<ViewModelPtr>());
        });
    } else if (name == QLatin1String("StpActionType")) {
        m_types = new QComboBox;
        m_types->setObjectName(QStringLiteral("CmbTypes"));
        layout->addWidget(labelled(label, m_types, widget));
        connect(m_types, &QComboBox::activated, this, [this](int index) {
            if (m_editAction && !m_loading && index >= 0)
                m_editAction->SetType(static_cast<Types::ActionTypes>(m_types->itemData(index).toInt()));
        });
    } else if (name == QLatin1String("StpActivatedEntryCode")) {
        auto* content = new QWidget;
        auto* line = new QHBoxLayout(content);
        line->setContentsMargins(0, 0, 0, 0);
        m_entryCodeActions = new QComboBox(content);
        m_entryCodeActions->setObjectName(QStringLiteral("CmbActivatedEntryCodeActions"));
        m_entryCodeText = new QLineEdit(content);
        m_entryCodeText->setObjectName(QStringLiteral("EdtActivatedEntryCode"));
        line->addWidget(m_entryCodeActions);
        line->addWidget(m_entryCodeText);
        layout->addWidget(labelled(label, content, widget));
        connect(m_entryCodeActions, &QComboBox::currentIndexChanged, this, [this](int index) {
            if (index >= 0 && !m_loading)
                m_entryCodeText->setText(m_entryCodeActions->itemData(index).toString());
        });
        connect(m_entryCodeText, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (!m_editAction || m_loading)
                return;
            bool ok = false;
            const qint32 code = text.trimmed().toInt(&ok);
            if (ok)
                m_editAction->SetActivatedEntryCode(code);
            else if (text.trimmed().isEmpty())
                m_editAction->SetActivatedEntryCode(std::nullopt);
        });
    } else if (name == QLatin1String("StpStopAction")) {
        m_stopAction = new GUI::Controls::NullableComboBox;
        m_stopAction->setObjectName(QStringLiteral("CmbStopAction"));
        m_stopAction->SetDisplayMemberPath(QStringLiteral("DisplayString"));
        layout->addWidget(labelled(label, m_stopAction, widget));
        connect(m_stopAction, &GUI::Controls::NullableComboBox::SelectionChanged, this, [this] {
            if (m_editAction && !m_loading)
                m_editAction->SetStopAction(m_stopAction->SelectedValue().value<std::shared_ptr<MorvAction>>());
        });
    } else if (name == QLatin1String("StpDestination")) {
        auto* content = new QWidget;
        auto* line = new QHBoxLayout(content);
        line->setContentsMargins(0, 0, 0, 0);
        m_destination = new ActionDestinationEditor(content);
        m_zones = new Devices::ZoneListPicker(content);
        m_zoneGroups = new SlotListEditor(content);
        m_zoneGroups->setObjectName(QStringLiteral("ZoneGroupSlots"));
        line->addWidget(m_destination, 0, Qt::AlignTop);
        line->addWidget(m_zones, 1);
        line->addWidget(m_zoneGroups, 1);
        layout->addWidget(labelled(label, content, widget));
    } else if (name == QLatin1String("StpEmailLists")) {
        m_emailLists = new SlotListEditor;
        m_emailLists->setObjectName(QStringLiteral("ItmEmailLists"));
        layout->addWidget(labelled(label, m_emailLists, widget));
    } else if (name == QLatin1String("StpTakeList")) {
        m_takes = new SlotListEditor;
        m_takes->setObjectName(QStringLiteral("TakeSlots"));
        layout->addWidget(labelled(label, m_takes, widget));
    }
}

void ActionEditor::fillRows()
{
    MorvAction& action = *m_editAction;
    for (const ActionEditorRows::Row& row : ActionEditorRows::Rows()) {
        if (row.Kind != ActionEditorRows::RowKind::Field)
            continue;
        QWidget* widget = m_rowWidgets.value(nameOf(row.Name));
        for (auto* old : widget->findChildren<GUI::DataForm::DataField*>(QString(), Qt::FindDirectChildrenOnly))
            delete old;
        for (const auto& [property, label] : {std::pair{row.Property, row.Label}, std::pair{row.Also, row.AlsoLabel}}) {
            if (property.empty())
                continue;
            if (auto* field = GUI::DataForm::FieldEditors::PlainField(action, nameOf(property), labelOf(label))) {
                field->setParent(widget);
                widget->layout()->addWidget(field);
            }
        }
    }
    m_filledChoosers.clear();
    m_destination->SetEditAction(m_editAction);
    // The picker offers the zones of the action's own system.
    m_zones->SetDevices(action.ParentSystem() ? action.ParentSystem()->DeviceList().items() : QList<Devices::ZoneListPicker::DevicePtr>());
    m_zones->SetEditAction(m_editAction);
    m_zoneGroups->SetSlots(&action.ZoneGroups(), &action.AddZoneGroupCommand());
    m_emailLists->SetSlots(&action.EmailLists(), &action.AddEmailListCommand());
    m_takes->SetSlots(&action.Takes(), &action.AddTakeCommand());
    refreshDestination();
    m_entryCodeText->setText(action.ActivatedEntryCode() ? QString::number(*action.ActivatedEntryCode()) : QString());
    m_slotDescriptionText->setText(action.ActionSlotString());
}

// A chooser over thousands of devices costs its share of a load: each is filled when its row
// first shows for the action.
void ActionEditor::fillChooser(const QString& rowName)
{
    const ChoiceRow* row = choiceRowOf(rowName.toStdString());
    QComboBox* box = m_choosers.value(rowName);
    if (!row || !box || !m_editAction || m_filledChoosers.contains(rowName))
        return;
    m_filledChoosers.insert(rowName);
    MorvAction& action = *m_editAction;
    IMorv* root = action.ParentSystem();
    const bool wasLoading = m_loading;
    m_loading = true;
    box->clear();
    box->addItem(QString(), QVariant::fromValue(ViewModelPtr()));
    const ViewModelPtr current = row->Current(action);
    if (root) {
        const GUI::DataGrid::ItemFilter filter = row->Filter ? row->Filter(*this) : GUI::DataGrid::ItemFilter();
        for (const ViewModelPtr& candidate : row->Candidates(*root)) {
            if (filter && !filter(GUI::DataGrid::SourceList::itemOf(candidate)))
                continue;
            box->addItem(candidate->DisplayString(), QVariant::fromValue(candidate));
            if (candidate == current)
                box->setCurrentIndex(box->count() - 1);
        }
    }
    if (!current)
        box->setCurrentIndex(0);
    m_loading = wasLoading;
}

// A fixed destination shows what it names: the zones, or the zone groups; a prompting one names
// nothing ahead.
void ActionEditor::refreshDestination()
{
    const auto destination = m_editAction ? m_editAction->DestinationType() : std::nullopt;
    m_zones->setVisible(destination == Types::ActionDestinationTypes::Zone);
    m_zoneGroups->setVisible(destination == Types::ActionDestinationTypes::ZoneGroup);
}

void ActionEditor::rebindStopActions()
{
    const bool wasLoading = m_loading;
    m_loading = true;
    m_stopAction->SetItemsSource(GUI::DataGrid::FixedSourceList::Of(m_editAction->StopActionList()));
    m_stopAction->SetSelectedItem(GUI::DataGrid::SourceList::itemOf(m_editAction->StopAction()));
    m_loading = wasLoading;
}

void ActionEditor::SetActivatedEntryCodeItems(const QList<QPair<QString, qint32>>& items)
{
    const bool wasLoading = m_loading;
    m_loading = true;
    m_entryCodeActions->clear();
    for (const auto& [text, code] : items)
        m_entryCodeActions->addItem(text, QString::number(code));
    m_entryCodeActions->setCurrentIndex(-1);
    m_loading = wasLoading;
}

// ---- Loading ----

void ActionEditor::SetHeader(const std::optional<QString>& value)
{
    m_header = value;
    m_form->SetHeader(value);
}

void ActionEditor::SetValidActionTypes(QList<Types::ActionTypes> value)
{
    m_validActionTypes = std::move(value);
    const bool wasLoading = m_loading;
    m_loading = true;
    m_types->clear();
    for (const Types::ActionTypes type : m_validActionTypes)
        m_types->addItem(ConfigurationObjects::Tools::EnumHelper::GetDisplayName(type), static_cast<int>(type));
    m_types->setCurrentIndex(m_editAction ? m_types->findData(static_cast<int>(m_editAction->Type())) : -1);
    m_loading = wasLoading;
}

void ActionEditor::SetEditAction(ActionPtr value)
{
    if (value == m_editAction)
        return;
    m_editAction = std::move(value);
    m_paste->setEnabled(s_clipboard != nullptr);
    if (!m_editAction)
        return;
    MorvAction& action = *m_editAction;
    m_loading = true;
    RefreshActionList();
    if (!m_validActionTypes.isEmpty() && !m_validActionTypes.contains(action.Type())) {
        action.SetType(m_validActionTypes.first());
        m_types->setCurrentIndex(m_types->findData(static_cast<int>(action.Type())));
    }
    disconnect(m_actionConnection);
    m_actionConnection = connect(m_editAction.get(), &GUI::QivViewModelBase::PropertyChanged, this,
                                 [this](const QString& name) { onActionPropertyChanged(name); });
    fillRows();
    m_loading = false;
    m_form->SetCurrentItem(m_editAction);
    setExpansion(0);
    if (action.Type() == Types::ActionTypes::ActivateEntryCode && action.ActivatedEntryCode()) {
        const QString code = QString::number(*action.ActivatedEntryCode());
        m_loading = true;
        m_entryCodeActions->setCurrentIndex(m_entryCodeActions->findData(code));
        m_loading = false;
    }
    if (action.ParentSystem()) {
        m_paste->setVisible(s_clipboard != nullptr);
        m_form->BeginEdit();
    }
    FilterActionGrid(action.Type());
}

void ActionEditor::onCurrentItemChanged()
{
    auto item = std::dynamic_pointer_cast<MorvAction>(m_form->CurrentItem());
    if (item != m_editAction)
        SetEditAction(item);
    if (item) {
        item->BeginEdit();
        emit ActionChanged(item);
    }
}

void ActionEditor::RefreshActionList()
{
    SetValidActionTypes(m_editAction ? ActionEditorRows::ValidActionTypes(TypesInputOf(*m_editAction)) : QList<Types::ActionTypes>{});
}

ActionEditorRows::TypesInput ActionEditor::TypesInputOf(MorvAction& action)
{
    ActionEditorRows::TypesInput input;
    input.Owner = ownerKindOf(action);
    if (DI::IDevice* device = ownerDeviceOf(action)) {
        input.DeviceType = device->Type();
        input.IsDigitalMicStation = device->IsDigitalMicStation();
        if (isTouchStation(input.DeviceType))
            input.OwnedByPickerButton = action.OwnedByZoneGroupPickerButton() || action.OwnedByAccessCodePickerButton();
    }
    input.LogicStateSet = action.LogicState().has_value();
    if (IMorv* root = action.ParentSystem()) {
        auto* morv = dynamic_cast<ConfigurationObjects::Morv*>(root);
        input.SystemTypes = morv ? morv->ActionTypeList() : ConfigurationObjects::Tools::EnumHelper::GetValues<Types::ActionTypes>();
    }
    return input;
}

ActionEditorRows::RowsInput ActionEditor::RowsInputOf(MorvAction& action, std::optional<Types::ActionTypes> type, bool showAll)
{
    ActionEditorRows::RowsInput input;
    input.Type = type;
    input.ShowAll = showAll;
    input.Owner = ownerKindOf(action);
    if (DI::IDevice* device = ownerDeviceOf(action)) {
        input.OwnerDeviceType = device->Type();
        input.DeviceTypeInEffect = input.OwnerDeviceType;
        auto* zones = dynamic_cast<DI::IZoneOwner*>(device);
        input.OwnerHasZones = zones && !zones->Zones().isEmpty();
    } else {
        input.DeviceTypeInEffect = action.InputType();
    }
    input.DestinationType = action.DestinationType();
    input.CanChangeDestination = action.CanChangeDestination();
    return input;
}

// ---- Visibility ----

int ActionEditor::ExpansionState() const { return m_expand->property(TagProperty).toInt(); }

void ActionEditor::setExpansion(int state)
{
    m_expand->setProperty(TagProperty, state);
    m_expand->setText(state == 1 ? Types::ApplicationStrings::ShowBaseFields() : Types::ApplicationStrings::ShowAllFields());
}

void ActionEditor::FilterActionGrid(std::optional<Types::ActionTypes> type)
{
    if (!m_editAction)
        return;
    rebindStopActions();
    const ActionEditorRows::RowSet rows = ActionEditorRows::ActionRows(RowsInputOf(*m_editAction, type, ExpansionState() == 1));
    m_editAction->BeginEdit();
    applyRows(rows);
}

void ActionEditor::applyRows(const ActionEditorRows::RowSet& rows)
{
    m_form->setVisible(true);
    m_rows->setVisible(true);
    m_copyPaste->setVisible(true);
    m_slotDescription->setVisible(true);
    const auto all = ActionEditorRows::Rows();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const QString name = nameOf(all[i].Name);
        if (rows.Contains(i) && all[i].Kind == ActionEditorRows::RowKind::Choice)
            fillChooser(name);
        m_rowWidgets.value(name)->setVisible(rows.Contains(i));
    }
}

void ActionEditor::BtnExpandAction_Click()
{
    setExpansion(ExpansionState() == 0 ? 1 : 0);
    ActionEditorRows::RowSet shown = ActionEditorRows::All();
    if (!m_showSchedule)
        shown.Bits &= ~ActionEditorRows::ScheduleRows().Bits;
    applyRows(shown);
    if (m_editAction)
        FilterActionGrid(m_editAction->Type());
}

void ActionEditor::onActionPropertyChanged(const QString& name)
{
    if (!m_editAction)
        return;
    if (name == QLatin1String("Type")) {
        const bool wasLoading = m_loading;
        m_loading = true;
        m_types->setCurrentIndex(m_types->findData(static_cast<int>(m_editAction->Type())));
        m_loading = wasLoading;
        FilterActionGrid(m_editAction->Type());
    } else if (name == QLatin1String("CurrentlySelectedEmailSlot")) {
        m_emailLists->SetSlots(&m_editAction->EmailLists(), &m_editAction->AddEmailListCommand());
    } else if (name == QLatin1String("StopMic")) {
        rebindStopActions();
    } else if (name == QLatin1String("DestinationType")) {
        refreshDestination();
        const bool shows = ActionEditorRows::ShowsDefaultZoneGroup(m_editAction->Type(),
                                                                   RowsInputOf(*m_editAction, std::nullopt, false).DeviceTypeInEffect,
                                                                   m_editAction->DestinationType());
        if (shows)
            fillChooser(QStringLiteral("StpDefaultZoneGroupId"));
        m_rowWidgets.value(QStringLiteral("StpDefaultZoneGroupId"))->setVisible(shows);
    }
}

// ---- Copy, paste, entry codes ----

const ActionEditor::ActionPtr& ActionEditor::ClipboardAction() { return s_clipboard; }

void ActionEditor::SetClipboardAction(ActionPtr value)
{
    QObject::disconnect(s_clipboardRootGone);
    s_clipboard = std::move(value);
    if (!s_clipboard)
        return;
    // The copy links into its root without owning it: it must not outlive it.
    if (auto* root = dynamic_cast<QObject*>(s_clipboard->ParentSystem()))
        s_clipboardRootGone = QObject::connect(root, &QObject::destroyed, [] { s_clipboard.reset(); });
}

void ActionEditor::CopyAction()
{
    if (!m_editAction)
        return;
    SetClipboardAction(m_editAction->Clone());
    m_paste->setEnabled(true);
}

void ActionEditor::PasteAction()
{
    if (!s_clipboard || !m_editAction)
        return;
    MorvAction& action = *m_editAction;
    const std::optional<qint32> entryCode = action.EntryCode();
    const std::optional<qint32> logicId = action.LogicID();
    const std::optional<Types::LogicStates> logicState = action.LogicState();
    const std::optional<qint32> deviceId = action.DeviceID();
    m_form->BeginEdit();
    action.MergeFrom(*s_clipboard);
    if (entryCode)
        action.SetButtonNumber(QString::number(*entryCode));
    else
        action.SetEntryCode(std::nullopt);
    action.SetLogicID(logicId);
    action.SetLogicState(logicState);
    action.SetDeviceID(deviceId);
}

void ActionEditor::NextEntryCode()
{
    if (!m_editAction || !m_editAction->ParentSystem())
        return;
    DI::IDevice* device = ownerDeviceOf(*m_editAction);
    if (!device || device->Type() != D::StationM33)
        return;
    IMorv& root = *m_editAction->ParentSystem();
    const auto destination = m_editAction->DestinationType();
    const bool fixed = destination == Types::ActionDestinationTypes::Zone || destination == Types::ActionDestinationTypes::ZoneGroup;
    const qint32 code = fixed ? root.NextEntryCode() : root.NextPromptEntryCode();
    // Every code taken: the root has told the operator, and the button keeps the code it has.
    if (code < 0)
        return;
    m_editAction->SetButtonNumber(QString::number(code));
}

// ---- Filters ----

GUI::DataGrid::ItemFilter ActionEditor::AlternateMicsFilter() const
{
    return [this](const GUI::DataGrid::SourceItem& item) {
        auto* device = dynamic_cast<DI::IDevice*>(item.Object);
        if (!device)
            return false;
        if (device->MicNumber() == MorvAction::MicLocalInput) {
            DI::IDevice* owner = m_editAction ? ownerDeviceOf(*m_editAction) : nullptr;
            return owner && isTouchStation(owner->Type());
        }
        const auto type = device->Type();
        if (type == D::DuskoDante) {
            auto* source = dynamic_cast<DI::IAudioSourceDevice*>(item.Object);
            return source && source->IsBGMSource() == std::optional<bool>(false);
        }
        return type != D::TelephoneInterface;
    };
}

GUI::DataGrid::ItemFilter ActionEditor::AlertImageCategoriesFilter()
{
    return [](const GUI::DataGrid::SourceItem& item) {
        auto* category = dynamic_cast<CI::IAlertImageCategory*>(item.Object);
        return category && category->ID() != 999;
    };
}

} // namespace Controls

#include "moc_ActionEditor.cpp"
