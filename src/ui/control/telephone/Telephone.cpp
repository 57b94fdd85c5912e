/*
 * Builds a tabbed page for the telephone part of the configuration: SIP settings with three
 * extension lists, trunks, dial-out, advanced settings, menu templates with their nodes, and
 * prompts. The constructor makes the widgets without data, and ApplyContext binds them to the
 * configuration root. The chosen template, node and extension live in the configuration objects:
 * lists and grids write the operator's choice there, and property notifications bring template and
 * node changes back to the widgets, with m_showingNode stopping the echo. The two controller
 * commands run as coroutines started from the event loop, and each emits CommandFinished at its
 * end if the page still exists.
 */
#include "ui/control/telephone/Telephone.h"

#include "config/actions/MorvAction.h"
#include "config/devices/Device.h"
#include "config/devices/interfaces/ISipExtensionOwner.h"
#include "config/interfaces/IActionOwner.h"
#include "config/interfaces/IAnnouncementClass.h"
#include "config/root/Morv.h"
#include "config/telephone/AdvancedPhoneSettingsViewModel.h"
#include "config/telephone/DialoutViewModel.h"
#include "config/telephone/ISipConfiguration.h"
#include "config/telephone/ITelephoneTemplateNodeOwner.h"
#include "config/telephone/TelephoneTemplateNode.h"
#include "config/telephone/sip/ICommonTrunkConfiguration.h"
#include "config/telephone/sip/IInboundTrunkConfiguration.h"
#include "config/telephone/sip/IOutboundTrunkConfiguration.h"
#include "config/telephone/sip/ITrunkConfiguration.h"
#include "core/AsyncExtensions.h"
#include "core/Messages.h"
#include "core/ObjectHolders.h"
#include "core/QivViewModelBase.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvMainWindow.h"
#include "services/soap/XElement.h"
#include "ui/control/telephone/PromptEditorForm.h"
#include "ui/control/takes/TakeLibraryPage.h"
#include "ui/framework/controls/NullableComboBox.h"
#include "ui/framework/controls/QivListBox.h"
#include "ui/framework/dataform/QivDataForm.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridTextColumn.h"
#include "ui/framework/grid/QivRowButtonColumn.h"
#include "ui/framework/grid/SourceList.h"
#include "ui/pages/commands/DeviceCommands.h"
#include "ui/pages/forms/ActionEditorForm.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

namespace Views::Configuration {

namespace {

using ConfigurationObjects::Devices::Device;
using ConfigurationObjects::Devices::Interfaces::IDevice;
using ConfigurationObjects::Devices::Interfaces::ISipExtensionOwner;
using ConfigurationObjects::Extensions::AsyncExtensions;
using ConfigurationObjects::Telephone::ISipConfiguration;
using ConfigurationObjects::Telephone::Templates::ITelephoneTemplateNodeOwner;
using GUI::DataGrid::SourceItem;
using Types::DeviceTypes;

/// One extension list of the SIP form: its template name, its kind's filter, its commands and
/// selection, and what its rows offer.
struct ExtensionListRow {
    // Joined to "Property" to make the key under which buildSipTab registers the list, so the
    // first row answers to "PropertyPromptingSipExtensions".
    const char* Property;
    const char* Title;
    const char* GridName;
    // Object name of the marker SetColumnVisibility looks for. It differs in the three rows
    // because all markers are searched for below the same form.
    const char* AuthIdColumn;
    const Device::ListFilter& (*Filter)();
    GUI::RelayCommand* (ISipConfiguration::*Add)();
    GUI::RelayCommand* (ISipConfiguration::*Remove)();
    void (ISipConfiguration::*Select)(const ISipConfiguration::ExtensionPtr&);
    /// Direct extensions run their own action and play their own prompts.
    bool Direct;
};

// The position in this table is the `kind` passed to makeExtensionList. Signal handlers keep that
// number and look the row up again when they run, which works because the table lives as long as
// the program.
const std::array<ExtensionListRow, 3> ExtensionLists{{
    {"PromptingSipExtensions", "Prompting Extensions", "GrdPromptingExtensions", "ColAuthId", &Device::PromptingSipExtensionsFilter,
     &ISipConfiguration::AddPromptingSipExtensionCommand, &ISipConfiguration::RemovePromptingSipExtensionCommand,
     &ISipConfiguration::SetCurrentlySelectedPromptingSipExtension, false},
    {"DirectSipExtensions", "Direct Extensions", "GrdDirectExtensions", "ColAuthId2", &Device::DirectSipExtensionsFilter,
     &ISipConfiguration::AddDirectSipExtensionCommand, &ISipConfiguration::RemoveDirectSipExtensionCommand,
     &ISipConfiguration::SetCurrentlySelectedDirectSipExtension, true},
    {"LocalSipExtensions", "Local Extensions", "GrdLocalExtensions", "ColAuthId3", &Device::LocalSipExtensionsFilter,
     &ISipConfiguration::AddLocalSipExtensionCommand, &ISipConfiguration::RemoveLocalSipExtensionCommand,
     &ISipConfiguration::SetCurrentlySelectedLocalSipExtension, false},
}};

/// The column index an authorisation-ID element stands for.
constexpr const char* ColumnProperty = "column";

// Crosses from an interface to the view-model base. The result shares ownership with `value`; it
// is null when `value` is null or its object is no QivViewModelBase.
template <class T>
GUI::ViewModelPtr objectOf(const std::shared_ptr<T>& value)
{
    return std::dynamic_pointer_cast<GUI::QivViewModelBase>(value);
}

/// A part the root holds by plain pointer, as the form's item.
template <class T>
GUI::ViewModelPtr objectOf(T* value)
{
    // A null pointer stays null through the cast. A found object must already be held by a
    // shared_ptr, or shared_from_this throws std::bad_weak_ptr.
    auto* object = dynamic_cast<GUI::QivViewModelBase*>(value);
    return object ? object->shared_from_this() : nullptr;
}

// Starts from the row's object pointer and not from its variant, so it does not matter which
// interface the row's value was stored as.
GUI::ViewModelPtr objectOf(const SourceItem& item)
{
    auto* object = qobject_cast<GUI::QivViewModelBase*>(item.Object);
    return object ? object->shared_from_this() : nullptr;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

GUI::DataForm::QivDataForm* form(QWidget* parent, const char* name)
{
    auto* f = new GUI::DataForm::QivDataForm(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->SetAutoGenerateFields(true);
    return f;
}

// QScrollArea::setWidget reparents `content`, so the scroll area owns it afterwards, whatever
// parent it was created with.
QWidget* scrolled(QWidget* content, QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setWidgetResizable(true);
    area->setWidget(content);
    return area;
}

} // namespace

Telephone::Telephone(QWidget* parent) : QivPageBase(parent), m_pvtMain(new QTabWidget(this))
{
    setObjectName(QStringLiteral("Telephone"));
    SetTitle(QStringLiteral("Telephone"));
    SetRequiresLogin(true);
    // The telephone forms show takes and announcement classes held by their interfaces.
    GUI::ObjectHolders::RegisterInterface<ConfigurationObjects::Interfaces::IMorvTake>();
    GUI::ObjectHolders::RegisterInterface<ConfigurationObjects::Interfaces::IAnnouncementClass>();
    m_pvtMain->setObjectName(QStringLiteral("PvtMain"));
    // Kept in a member because SetColumnVisibility takes this page out of the tab widget and puts
    // it back; QTabWidget::removeTab does not delete the page.
    m_pvtTrunks = buildTrunksTab();
    m_pvtTrunks->setObjectName(QStringLiteral("pvtTrunks"));
    // The order of the addTab calls sets the indices that LastSelectedIndex remembers: SIP 0,
    // Trunks 1, Dial-out 2, Advanced 3, Menus 4, Prompts 5. Without the trunks tab, those behind
    // it move down by one.
    m_pvtMain->addTab(buildSipTab(), QStringLiteral("SIP"));
    m_pvtMain->addTab(m_pvtTrunks, QStringLiteral("Trunks"));
    m_frmDialout = form(this, "FrmDialout");
    m_pvtMain->addTab(scrolled(m_frmDialout, this), QStringLiteral("Dial-out"));
    m_frmAdvanced = form(this, "FrmAdvanced");
    m_pvtMain->addTab(scrolled(m_frmAdvanced, this), QStringLiteral("Advanced"));
    m_pvtMain->addTab(buildTemplatesTab(), QStringLiteral("Menus"));
    m_pvtMain->addTab(buildPromptsTab(), QStringLiteral("Prompts"));

    m_controllerCommands = new QGroupBox(QStringLiteral("Telephone Interface"), this);
    m_controllerCommands->setObjectName(QStringLiteral("GrpTelephoneInterface"));
    auto* commands = new QHBoxLayout(m_controllerCommands);
    auto* reinitialize = button(m_controllerCommands, "btnReinitializeTelephoneInterface", QStringLiteral("Reinitialize Telephone Interface"));
    auto* clear = button(m_controllerCommands, "btnClearFreeswitchConfig", QStringLiteral("Clear Custom Configuration"));
    commands->addWidget(reinitialize);
    commands->addWidget(clear);
    commands->addStretch(1);
    RegisterOnlineControl(m_controllerCommands);
    connect(reinitialize, &QPushButton::clicked, this, [this] { btnReinitializeTelephoneInterface_Click(); });
    connect(clear, &QPushButton::clicked, this, [this] { btnClearFreeswitchConfig_Click(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pvtMain, 1);
    layout->addWidget(m_controllerCommands);
    // Connected once the tabs stand: building them is no selection of the operator's.
    connect(m_pvtMain, &QTabWidget::currentChanged, this, [this](int index) {
        // The flag is set while SetColumnVisibility inserts or removes the trunks tab. That can
        // shift the current index without the operator having chosen a tab, and such a shift must
        // not be remembered.
        if (!m_changingTabs)
            PvtMain_OnSelectionChanged(index);
    });
}

Telephone::~Telephone()
{
    // QObject would drop these connections itself, but not until its own destructor, when the
    // members of this class are gone. Dropping them first keeps a late notification from reaching
    // a half-destroyed page.
    disconnect(m_sipConnection);
    disconnect(m_templateConnection);
    disconnect(m_rootConnection);
    // The grids show objects of the configuration: they let go before the page does.
    m_nodeGrid->SetBaseItemsSource(nullptr);
    for (const auto& grid : m_extensionGrids)
        if (grid)
            grid->SetBaseItemsSource(nullptr);
}

// ---- Building ----

QWidget* Telephone::buildSipTab()
{
    m_sipConfigurationForm = form(this, "SipConfigurationForm");
    // The lists are not built here. The form receives one factory for each, and makeExtensionList
    // runs when the form asks for that property; `kind` is captured by value since the loop
    // variable is gone by then.
    for (int kind = 0; kind < int(ExtensionLists.size()); ++kind)
        m_sipConfigurationForm->PropertyTemplates().insert(QStringLiteral("Property") + QString::fromLatin1(ExtensionLists[kind].Property),
                                                           [this, kind](const GUI::ViewModelPtr&) { return makeExtensionList(kind); });
    return scrolled(m_sipConfigurationForm, this);
}

QWidget* Telephone::buildTrunksTab()
{
    auto* tab = new QWidget(this);
    auto* layout = new QVBoxLayout(tab);
    m_commonForm = form(tab, "CommonForm");
    m_inboundForm = form(tab, "InboundForm");
    m_outboundForm = form(tab, "OutboundForm");
    for (auto* f : {m_commonForm, m_inboundForm, m_outboundForm})
        layout->addWidget(f);
    layout->addStretch(1);
    // The scroll area sits in a wrapper, and the wrapper is what gets returned and added as the
    // tab. SetColumnVisibility can therefore find it with indexOf, which knows the tab's own page
    // and not widgets nested inside it.
    auto* page = new QWidget(this);
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scrolled(tab, page));
    return page;
}

// Puts the template list on the left and the chosen template's form, node grid and prompt box on
// the right. The handlers read the context when they fire, since there is no configuration to
// capture while the page is being built.
QWidget* Telephone::buildTemplatesTab()
{
    auto* tab = new QWidget(this);
    auto* layout = new QHBoxLayout(tab);

    auto* left = new QVBoxLayout;
    m_templatesList = new GUI::Controls::QivListBox(tab);
    m_templatesList->setObjectName(QStringLiteral("TemplatesList"));
    m_templatesList->SetDisplayMemberPath(QStringLiteral("DisplayString"));
    m_templatesList->SetFilter(TelephoneTemplatesFilter());
    left->addWidget(m_templatesList, 1);
    auto* listButtons = new QHBoxLayout;
    auto* addTemplate = button(tab, "btnAddTelephoneTemplate", QStringLiteral("Add"));
    auto* removeTemplate = button(tab, "btnRemoveTelephoneTemplate", QStringLiteral("Remove"));
    listButtons->addWidget(addTemplate);
    listButtons->addWidget(removeTemplate);
    left->addLayout(listButtons);
    layout->addLayout(left, 1);
    connect(addTemplate, &QPushButton::clicked, this, [this] {
        if (const auto root = Context() ? Context()->ConfigSystem() : nullptr)
            root->AddTelephoneTemplateCommand().Execute();
    });
    connect(removeTemplate, &QPushButton::clicked, this, [this] {
        if (const auto root = Context() ? Context()->ConfigSystem() : nullptr)
            root->RemoveTelephoneTemplateCommand().Execute();
    });
    connect(m_templatesList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (const auto root = Context() ? Context()->ConfigSystem() : nullptr) {
            const TemplatePtr chosen = m_templatesList->SelectedItem().Value.value<TemplatePtr>();
            // With no template chosen the root keeps its last one, while the form and the node
            // grid are still emptied by the call below. The inequality test avoids writing back a
            // choice that came from the root.
            if (chosen && root->CurrentlySelectedTelephoneTemplate() != chosen)
                root->SetCurrentlySelectedTelephoneTemplate(chosen);
        }
        TemplateList_SelectionChanged();
    });

    auto* right = new QVBoxLayout;
    m_frmTelTemplates = form(tab, "FrmTelTemplates");
    right->addWidget(m_frmTelTemplates);
    connect(m_frmTelTemplates, &GUI::DataForm::QivDataForm::ValidatingItem, this, [this] { FrmTelTemplates_OnValidatingItem(); });

    m_nodeGrid = new GUI::DataGrid::QivDataGrid(tab);
    m_nodeGrid->setObjectName(QStringLiteral("GrdTemplateNodes"));
    m_nodeGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_nodeGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_nodeGrid->AddColumn(std::make_unique<GUI::DataGrid::QivDataGridTextColumn>(QStringLiteral("Description"), QStringLiteral("Description")));
    m_nodeGrid->AddColumn(std::make_unique<GUI::DataGrid::QivDataGridTextColumn>(QStringLiteral("Key"), QStringLiteral("KeyPress")));
    m_nodeGrid->AddColumn(std::make_unique<GUI::DataGrid::QivRowButtonColumn>(
        QStringLiteral("btnEditTelephoneTemplateNodeAction"), QStringLiteral("Edit Action"),
        [this](const SourceItem& item) { btnEditTelephoneTemplateNodeAction_Click(item.Value.value<NodePtr>()); }));
    // Gives the grid an empty source so that it has one before the first template is shown.
    m_nodeGrid->SetBaseItemsSource(GUI::DataGrid::FixedSourceList::Of(GUI::ViewModelList{}));
    right->addWidget(m_nodeGrid, 1);
    // Runs after the columns are added, since the delegates are fetched by column index. Closing a
    // cell editor through one of them counts as the end of a row edit.
    for (int column = 0; column < m_nodeGrid->ColumnCount(); ++column)
        if (auto* delegate = m_nodeGrid->itemDelegateForColumn(column))
            connect(delegate, &QAbstractItemDelegate::closeEditor, this, [this] { DataGrid_OnRowEditEnded(); });
    connect(m_nodeGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // While the page itself changes the grid, the selection is not the operator's and must not
        // be written to the template.
        if (m_showingNode || !m_shownTemplate)
            return;
        const NodePtr chosen = m_nodeGrid->SelectedItem().Value.value<NodePtr>();
        // A changed node may already refresh the widgets through the template's notification. The
        // call after this one covers the case where the template had this node selected and
        // nothing was announced.
        if (m_shownTemplate->CurrentlySelectedTemplateNode() != chosen)
            m_shownTemplate->SetCurrentlySelectedTemplateNode(chosen);
        showSelectedNode();
    });

    auto* nodeRow = new QHBoxLayout;
    m_addNode = button(tab, "btnAddNode", QStringLiteral("Add Node"));
    m_removeNode = button(tab, "btnRemoveNode", QStringLiteral("Remove Node"));
    nodeRow->addWidget(m_addNode);
    nodeRow->addWidget(m_removeNode);
    nodeRow->addSpacing(12);
    nodeRow->addWidget(new QLabel(QStringLiteral("Prompt"), tab));
    m_nodePrompt = new GUI::Controls::NullableComboBox(tab);
    m_nodePrompt->setObjectName(QStringLiteral("cmbTemplateNodePrompt"));
    nodeRow->addWidget(m_nodePrompt, 1);
    right->addLayout(nodeRow);
    layout->addLayout(right, 3);
    // The buttons carry the template shown as their tag.
    connect(m_addNode, &QPushButton::clicked, this, [this] { AddNode_Click(m_shownTemplate); });
    connect(m_removeNode, &QPushButton::clicked, this, [this] { RemoveNode_Click(m_shownTemplate); });
    connect(m_nodePrompt, &GUI::Controls::NullableComboBox::SelectionChanged, this, [this](int) {
        if (m_showingNode)
            return;
        // An invalid value stands for the empty choice and is passed on as a removal: a chosen
        // prompt arrives as (prompt, false), the empty entry as (invalid, true).
        const QVariant added = m_nodePrompt->SelectedValue();
        cmbTemplateNodePrompt_SelectionChanged(added, !added.isValid());
    });
    // Puts the right-hand side into its state for "no template". It has to come last, because
    // showTemplate uses the node grid, both node buttons and the prompt box created above.
    showTemplate(nullptr);
    return tab;
}

QWidget* Telephone::buildPromptsTab()
{
    auto* tab = new QWidget(this);
    tab->setObjectName(QStringLiteral("pvtPrompts"));
    auto* layout = new QVBoxLayout(tab);
    m_promptLibrarySlot = makePromptLibrary(tab);
    m_promptLibrarySlot->setObjectName(QStringLiteral("PromptLibrary"));
    layout->addWidget(m_promptLibrarySlot, 1);
    return tab;
}

QWidget* Telephone::makePromptLibrary(QWidget* parent)
{
    // The recordings page's take library, set for the telephone prompts.
    m_promptLibrary = new TakeLibraryPage(TakeLibraryPage::TelephonePromptsKind(), parent);
    return m_promptLibrary;
}

// Builds the label, grid and buttons of one table row and binds them to the telephone device found
// in the context at the time of the call. The panel is returned without a parent, for the form to
// place.
QWidget* Telephone::makeExtensionList(int kind)
{
    const ExtensionListRow& row = ExtensionLists[kind];
    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QString::fromLatin1(row.Title), panel));
    auto* grid = new GUI::DataGrid::QivDataGrid(panel);
    grid->setObjectName(QString::fromLatin1(row.GridName));
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setMinimumHeight(140);
    auto text = [grid](const char* header, const char* path) {
        grid->AddColumn(std::make_unique<GUI::DataGrid::QivDataGridTextColumn>(QString::fromLatin1(header), QString::fromLatin1(path)));
    };
    text("Extension", "ExtensionString");
    text("SIP User", "SIPUser");
    // Direct extensions show ActionPerformed in this column; the prompting and local lists show
    // DisplayTemplateString.
    text(row.Direct ? "Action" : "Template", row.Direct ? "ActionPerformed" : "DisplayTemplateString");
    text("Authorization ID", "AuthorizationId");
    // The element the column visibility looks for, standing for the column.
    auto* authId = new QObject(grid);
    authId->setObjectName(QString::fromLatin1(row.AuthIdColumn));
    // The index is that of the column added last, so the marker has to be made straight after
    // "Authorization ID": four columns are in place, which gives 3. The button columns below are
    // appended to the right and do not shift it.
    authId->setProperty(ColumnProperty, grid->ColumnCount() - 1);
    if (row.Direct) {
        grid->AddColumn(std::make_unique<GUI::DataGrid::QivRowButtonColumn>(
            QStringLiteral("btnOpenPrompts"), QStringLiteral("Prompts"),
            [this](const SourceItem& item) { OpenPrompts_Click(item.Value.value<ExtensionPtr>()); }));
        grid->AddColumn(std::make_unique<GUI::DataGrid::QivRowButtonColumn>(
            QStringLiteral("btnEditExtensionAction"), QStringLiteral("Edit Action"),
            [this](const SourceItem& item) { btnEditExtensionAction_Click(item.Value.value<ExtensionPtr>()); }));
    }
    // The grid hands over rows while the device filter takes view models, so objectOf converts
    // between them. The filter is captured by reference, so what row.Filter() refers to must
    // outlive the grid.
    const Device::ListFilter& filter = row.Filter();
    grid->SetFilter([&filter](const SourceItem& item) { return filter(objectOf(item)); });
    layout->addWidget(grid, 1);

    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(QStringLiteral("Add"), panel);
    auto* remove = new QPushButton(QStringLiteral("Remove"), panel);
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    const auto root = Context() ? Context()->ConfigSystem() : nullptr;
    const auto sip = root ? root->SipConfiguration() : nullptr;
    const auto device = sip ? sip->LocalTelDevice() : nullptr;
    auto* owner = dynamic_cast<ISipExtensionOwner*>(device.get());
    const auto* extensions = owner ? owner->ObservableSIPExtensions() : nullptr;
    // The two-argument shared_ptr points at the owner interface but shares the reference count of
    // `device`, so whoever holds it keeps the device alive. Without a device that owns extensions
    // the grid gets an empty source instead.
    if (extensions)
        grid->SetBaseItemsSource(GUI::DataGrid::SourceList::Of(std::shared_ptr<ISipExtensionOwner>(device, owner), *extensions));
    else
        grid->SetBaseItemsSource(GUI::DataGrid::FixedSourceList::Of(GUI::ViewModelList{}));
    // Remembered so that the destructor can take the configuration's objects out of the grid.
    m_extensionGrids.append(grid);

    // The handlers hold the SIP configuration weakly, so an open list does not prolong its life;
    // once it is gone, selecting and clicking have no effect. They stay bound to the configuration
    // the list was built for.
    const std::weak_ptr<ISipConfiguration> weakSip = sip;
    connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged, panel, [grid, weakSip, kind] {
        // Called through the member pointer in the table. A cleared selection goes through as
        // well, as a null extension, so the configuration does not keep a stale choice.
        if (const auto held = weakSip.lock())
            (held.get()->*ExtensionLists[kind].Select)(grid->SelectedItem().Value.value<ExtensionPtr>());
    });
    connect(add, &QPushButton::clicked, panel, [weakSip, kind] {
        if (const auto held = weakSip.lock())
            if (GUI::RelayCommand* command = (held.get()->*ExtensionLists[kind].Add)(); command && command->CanExecute())
                command->Execute();
    });
    connect(remove, &QPushButton::clicked, panel, [weakSip, kind] {
        if (const auto held = weakSip.lock())
            if (GUI::RelayCommand* command = (held.get()->*ExtensionLists[kind].Remove)(); command && command->CanExecute())
                command->Execute();
    });
    return panel;
}

// ---- Context and visibility ----

void Telephone::ApplyContext(ContextPtr context)
{
    // The argument is moved away here, so everything below reads Context() instead.
    QivPageBase::ApplyContext(std::move(context));
    // The take library is a page of its own inside this one and needs the context passed on. This
    // happens before the early return, so it also learns of a context that has no configuration.
    m_promptLibrary->ApplyContext(Context());
    // Notifications from the previous configuration are cut before the new root is looked at, so
    // they stop even when there is no new root.
    disconnect(m_sipConnection);
    disconnect(m_rootConnection);
    const auto root = Context() ? Context()->ConfigSystem() : nullptr;
    if (!root)
        return;
    const auto sip = root->SipConfiguration();
    // Without a SIP configuration objectOf returns null and the form is emptied; the trunk forms
    // below follow the same rule.
    m_sipConfigurationForm->SetCurrentItem(objectOf(sip));
    auto* trunks = sip ? sip->TrunkConfiguration() : nullptr;
    m_commonForm->SetCurrentItem(trunks ? objectOf(trunks->Common()) : nullptr);
    m_inboundForm->SetCurrentItem(trunks ? objectOf(trunks->Inbound()) : nullptr);
    m_outboundForm->SetCurrentItem(trunks ? objectOf(trunks->Outbound()) : nullptr);
    m_frmDialout->SetCurrentItem(objectOf(root->DialoutDefinition()));
    m_frmAdvanced->SetCurrentItem(objectOf(root->AdvancedPhoneSettingsDefinition()));

    m_templatesList->SetBaseItemsSource(GUI::DataGrid::SourceList::Of(root, root->TelephoneTemplates()));
    m_nodePrompt->SetItemsSource(GUI::DataGrid::SourceList::Of(root, root->TelephonePrompts()));
    // Put off to the event loop, so it runs after this method has returned and the sources are
    // set. It reads the root's selection at that time, not now.
    QMetaObject::invokeMethod(
        this,
        [self = QPointer<Telephone>(this)] {
            if (self)
                self->showRootSelection();
        },
        Qt::QueuedConnection);
    // The way back from the root to the template list. If the list itself caused the change,
    // showRootSelection finds the row already selected and does not set it again.
    m_rootConnection = connect(root.get(), &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
        if (name == QLatin1String("CurrentlySelectedTelephoneTemplate"))
            showRootSelection();
    });

    // The notification signal belongs to the view-model base and not to the interface, hence the
    // cast; a null configuration yields null and no connection is made.
    if (auto* object = dynamic_cast<GUI::QivViewModelBase*>(sip.get()))
        m_sipConnection = connect(object, &GUI::QivViewModelBase::PropertyChanged, this, &Telephone::SipConfiguration_PropertyChanged);
    // The trunks tab must be inserted or removed before the remembered index is applied, because
    // it shifts the tabs behind it: Dial-out is index 2 with it and 1 without.
    SetColumnVisibility();
    PvtMain_OnLoaded();
}

void Telephone::SipConfiguration_PropertyChanged(const QString& name)
{
    if (name == QLatin1String("CanHaveAuthorizationId") || name == QLatin1String("SipConfigurationMode"))
        SetColumnVisibility();
}

// Brings two things in line with the SIP configuration: whether the extension lists show
// authorization IDs, and whether there is a trunks tab. Calling it again without a change alters
// nothing.
void Telephone::SetColumnVisibility()
{
    const auto root = Context() ? Context()->ConfigSystem() : nullptr;
    const auto sip = root ? root->SipConfiguration() : nullptr;
    if (!sip)
        return;
    const bool authIds = sip->CanHaveAuthorizationId();
    for (const char* name : AuthIdColumns) {
        // The marker's parent is the grid and its property the column index, so the name alone
        // leads to both. A list the form has not built yet has no marker and is passed over.
        auto* element = m_sipConfigurationForm->findChild<QObject*>(QString::fromLatin1(name));
        auto* grid = element ? qobject_cast<QTableView*>(element->parent()) : nullptr;
        if (grid)
            grid->setColumnHidden(element->property(ColumnProperty).toInt(), !authIds);
    }
    // The rollback restores the flag on leaving the function, after the tab change below has sent
    // its signals.
    const QScopedValueRollback changing(m_changingTabs, true);
    const int index = m_pvtMain->indexOf(m_pvtTrunks);
    if (sip->CanConfigureTrunking() && index < 0)
        m_pvtMain->insertTab(1, m_pvtTrunks, QStringLiteral("Trunks"));
    else if (!sip->CanConfigureTrunking() && index >= 0)
        m_pvtMain->removeTab(index);
}

// ---- The remembered tab ----

std::optional<int>& Telephone::LastSelectedIndex()
{
    static std::optional<int> index;
    return index;
}

void Telephone::PvtMain_OnLoaded()
{
    // QTabWidget ignores an index it does not have: with 5 remembered and the trunks tab gone, the
    // tabs run from 0 to 4 and the current one stays.
    if (const auto index = LastSelectedIndex())
        m_pvtMain->setCurrentIndex(*index);
}

void Telephone::PvtMain_OnSelectionChanged(int index)
{
    // The first change comes from loading the page.
    if (!m_skipped) {
        m_skipped = true;
        return;
    }
    LastSelectedIndex() = index;
}

// ---- Templates and nodes ----

const GUI::DataGrid::ItemFilter& Telephone::TelephoneTemplatesFilter()
{
    // Hides the template whose ID is PasswordTemplateID; a row that yields no template passes. The
    // function is built once and handed out by reference.
    static const GUI::DataGrid::ItemFilter filter = [](const SourceItem& item) {
        const TemplatePtr candidate = item.Value.value<TemplatePtr>();
        // The ID getter numbers a template that has none yet.
        return !candidate || candidate->ID() != PasswordTemplateID;
    };
    return filter;
}

// Makes the list follow the root's choice. The final call is made even when the row already
// matched, so the template form and the node grid are filled in that case too.
void Telephone::showRootSelection()
{
    const auto root = Context() ? Context()->ConfigSystem() : nullptr;
    const TemplatePtr selected = root ? root->CurrentlySelectedTelephoneTemplate() : nullptr;
    if (selectedTemplate() != selected)
        m_templatesList->SetSelectedItem(selected ? GUI::DataGrid::SourceList::itemOf(selected) : SourceItem{});
    TemplateList_SelectionChanged();
}

Telephone::TemplatePtr Telephone::selectedTemplate() const
{
    return m_templatesList->SelectedItem().Value.value<TemplatePtr>();
}

void Telephone::TemplateList_SelectionChanged()
{
    const TemplatePtr chosen = selectedTemplate();
    m_frmTelTemplates->SetCurrentItem(objectOf(chosen));
    showTemplate(chosen);
}

// Switches the node side of the tab to another template: source, buttons, notification and
// selected node, in that order.
void Telephone::showTemplate(const TemplatePtr& telephoneTemplate)
{
    // The same template again is left alone, which keeps the grid's source and selection. Null is
    // let through even if nothing was shown before; the first call, while the tab is being built,
    // relies on that.
    if (telephoneTemplate == m_shownTemplate && telephoneTemplate)
        return;
    disconnect(m_templateConnection);
    m_shownTemplate = telephoneTemplate;
    auto* owner = dynamic_cast<ITelephoneTemplateNodeOwner*>(telephoneTemplate.get());
    {
        // Changing the source can move the grid's selection. m_shownTemplate is already the new
        // template here, so without this guard the selection handler could overwrite the node that
        // template has selected.
        const QScopedValueRollback showing(m_showingNode, true);
        if (owner)
            m_nodeGrid->SetBaseItemsSource(
                GUI::DataGrid::SourceList::Of(std::shared_ptr<ITelephoneTemplateNodeOwner>(telephoneTemplate, owner), owner->TemplateNodes()));
        else
            m_nodeGrid->SetBaseItemsSource(GUI::DataGrid::FixedSourceList::Of(GUI::ViewModelList{}));
    }
    m_nodeGrid->SetIsReadOnly(!telephoneTemplate || !telephoneTemplate->CanEdit());
    m_addNode->setEnabled(owner != nullptr);
    m_removeNode->setEnabled(telephoneTemplate && telephoneTemplate->CanRemoveNode());
    if (auto* object = dynamic_cast<GUI::QivViewModelBase*>(telephoneTemplate.get()))
        m_templateConnection = connect(object, &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
            if (name == QLatin1String("CurrentlySelectedTemplateNode"))
                showSelectedNode();
            // The button is refreshed for a changed selection as well as for CanRemoveNode itself,
            // so it does not depend on the template announcing both.
            if (m_shownTemplate && (name == QLatin1String("CanRemoveNode") || name == QLatin1String("CurrentlySelectedTemplateNode")))
                m_removeNode->setEnabled(m_shownTemplate->CanRemoveNode());
        });
    showSelectedNode();
}

// Carries the template's selected node to the grid and the prompt box. The flag stays set
// throughout, so neither widget's handler writes the values back; the rollback restores its
// earlier value, which keeps nested use correct.
void Telephone::showSelectedNode()
{
    const QScopedValueRollback showing(m_showingNode, true);
    const NodePtr node = m_shownTemplate ? m_shownTemplate->CurrentlySelectedTemplateNode() : nullptr;
    if (m_nodeGrid->SelectedItem().Value.value<NodePtr>() != node)
        m_nodeGrid->SetSelectedItem(node ? GUI::DataGrid::SourceList::itemOf(node) : SourceItem{});
    const TakePtr prompt = node ? node->Prompt() : nullptr;
    // A node without a prompt is shown as the empty choice through an invalid variant, the same
    // form in which the box reports it back.
    m_nodePrompt->SetSelectedValue(prompt ? QVariant::fromValue(prompt) : QVariant());
    m_nodePrompt->setEnabled(node != nullptr);
}

void Telephone::raiseLoneNode(const TemplatePtr& telephoneTemplate)
{
    auto* owner = dynamic_cast<ITelephoneTemplateNodeOwner*>(telephoneTemplate.get());
    if (!owner)
        return;
    // Adding or removing one node can change the answer for its siblings, whose own setters do not
    // run, so IsLoneNode is announced on the nodes of the whole list.
    for (const NodePtr& node : owner->TemplateNodes().items())
        if (node)
            node->TrackPropertyChanged(false, QStringLiteral("IsLoneNode"));
}

void Telephone::commitNodeEditor()
{
    // What the operator is typing in a cell is written to its node before the node's edit ends.
    QWidget* editor = QApplication::focusWidget();
    // Nothing is being typed unless the focus is on a widget inside the grid's viewport; the
    // viewport itself having the focus does not count.
    if (!editor || editor == m_nodeGrid->viewport() || !m_nodeGrid->viewport()->isAncestorOf(editor))
        return;
    if (auto* delegate = m_nodeGrid->itemDelegateForIndex(m_nodeGrid->currentIndex())) {
        // The order matters: commitData has the view write the editor's text to the model, and
        // closeEditor then dismisses the editor. For a grid column's delegate the second signal
        // also runs DataGrid_OnRowEditEnded.
        emit delegate->commitData(editor);
        emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

// Adds a node together with an action of its own. It gives up without changing the list when the
// template cannot own nodes, has no system, or no action owner is found.
void Telephone::AddNode_Click(const TemplatePtr& telephoneTemplate)
{
    auto* owner = dynamic_cast<ITelephoneTemplateNodeOwner*>(telephoneTemplate.get());
    if (!owner)
        return;
    // A node being edited keeps what was typed: its edit is ended, not cancelled.
    if (const NodePtr selected = telephoneTemplate->CurrentlySelectedTemplateNode()) {
        commitNodeEditor();
        selected->EndEdit();
    }
    ConfigurationObjects::IMorv* system = owner->ParentSystem();
    if (!system)
        return;
    ConfigurationObjects::Interfaces::IActionOwner* actionOwner = nullptr;
    // The search stops at the first telephone interface. If that device cannot own actions, the
    // pointer stays null and no node is added.
    for (const auto& device : system->DefaultDeviceList())
        if (device && device->Type() == DeviceTypes::TelephoneInterface) {
            actionOwner = dynamic_cast<ConfigurationObjects::Interfaces::IActionOwner*>(device.get());
            break;
        }
    if (!actionOwner)
        return;
    auto action = std::make_shared<ConfigurationObjects::MorvAction>(system, actionOwner);
    // The action is given to the device before the node is made, because the node receives the
    // action's ID and not the action itself.
    actionOwner->AddAction(action);
    auto node = std::make_shared<ConfigurationObjects::Telephone::Templates::TelephoneTemplateNode>(system, owner, action->ID());
    // The count is taken before the node joins the list, hence the added one: with two nodes
    // present the new one is called "Undefined Node 3".
    node->SetDescription(QStringLiteral("Undefined Node %1").arg(owner->TemplateNodes().size() + 1));
    owner->AddTemplateNode(node);
    raiseLoneNode(telephoneTemplate);
}

void Telephone::RemoveNode_Click(const TemplatePtr& telephoneTemplate)
{
    auto* owner = dynamic_cast<ITelephoneTemplateNodeOwner*>(telephoneTemplate.get());
    if (!owner)
        return;
    // A reference to the owner's list, not a copy, so the size read after the removal is the new
    // one.
    const auto& nodes = owner->TemplateNodes();
    // The last node is never removed.
    if (nodes.size() == 1)
        return;
    const NodePtr selected = telephoneTemplate->CurrentlySelectedTemplateNode();
    // The position is needed afterwards to choose a neighbour, so it is taken before the removal.
    // It is -1 when nothing is selected or the selected node is not in this list, and then nothing
    // is removed.
    const qsizetype position = selected ? nodes.items().indexOf(selected) : -1;
    if (position < 0)
        return;
    owner->RemoveTemplateNode(selected);
    const qsizetype count = nodes.size();
    // Selects the node that moved into the gap, or the new last one. Removing position 0 of three
    // selects min(0, 1) = 0; removing position 2 selects min(2, 1) = 1.
    telephoneTemplate->SetCurrentlySelectedTemplateNode(count == 0 ? nullptr : nodes.items().at(std::min(position, count - 1)));
    raiseLoneNode(telephoneTemplate);
}

// Writes to the node selected in the root's current template. A valid `added` wins over `removed`;
// an invalid one without `removed` leaves the prompt as it is.
void Telephone::cmbTemplateNodePrompt_SelectionChanged(const QVariant& added, bool removed)
{
    const auto root = Context() ? Context()->ConfigSystem() : nullptr;
    const TemplatePtr current = root ? root->CurrentlySelectedTelephoneTemplate() : nullptr;
    const NodePtr node = current ? current->CurrentlySelectedTemplateNode() : nullptr;
    if (!node)
        return;
    if (added.isValid())
        node->SetPrompt(added.value<TakePtr>());
    else if (removed)
        node->SetPrompt(nullptr);
}

// Ends the edits of the template's nodes when the form validates the template, so values typed in
// the grid are settled along with it.
void Telephone::FrmTelTemplates_OnValidatingItem()
{
    const auto root = Context() ? Context()->ConfigSystem() : nullptr;
    const TemplatePtr current = root ? root->CurrentlySelectedTelephoneTemplate() : nullptr;
    auto* owner = dynamic_cast<ITelephoneTemplateNodeOwner*>(current.get());
    if (!owner)
        return;
    for (const NodePtr& node : owner->TemplateNodes().items())
        if (node)
            node->EndEdit();
}

// Takes the detour through the template form: its ValidatingItem handler ends the node edits, so
// finishing a cell and validating the form share one path.
void Telephone::DataGrid_OnRowEditEnded() { m_frmTelTemplates->ValidateItem(); }

// ---- Editors ----

void Telephone::navigate(const QMetaObject& type, const QVariantList& parameters)
{
    if (Context())
        Context()->Navigate(type, parameters);
}

void Telephone::btnEditTelephoneTemplateNodeAction_Click(const NodePtr& node)
{
    // The editor gets the action's ID and not the object. A row without a node or an action, or a
    // page without a context, does nothing.
    const auto action = node && Context() ? node->SlotAction() : nullptr;
    if (action)
        navigate(Common::ActionEditorForm::staticMetaObject, {action->ID()});
}

void Telephone::btnEditExtensionAction_Click(const ExtensionPtr& extension)
{
    if (!extension || !extension->HasAction() || !Context())
        return;
    // The ID is optional even for an extension that reports an action, so it is tested before
    // being dereferenced, and its absence is reported to the operator.
    const auto id = extension->DefinedActionID();
    if (!id) {
        GUI::Messages::SendError(QStringLiteral("Error.  Please try again."));
        return;
    }
    navigate(Common::ActionEditorForm::staticMetaObject, {*id});
}

void Telephone::OpenPrompts_Click(const ExtensionPtr& extension)
{
    // PromptEditorForm::open expects a list whose first entry is text and compares it with
    // ExtensionString() exactly, so that same property is passed here.
    if (extension && Context())
        navigate(PromptEditorForm::staticMetaObject, {extension->ExtensionString()});
}

// ---- Controller commands ----

void Telephone::runQueued(std::function<QCoro::Task<>()> work)
{
    // The work starts from the event loop, after the click handler has returned; with the page as
    // context object, a page destroyed before then gets no call. The callers' lambdas are no
    // coroutines themselves but return the task of a member coroutine, so their captures are not
    // needed once that call has returned.
    QMetaObject::invokeMethod(
        this,
        [work = std::move(work)] {
            QCoro::Task<> task = work();
            AsyncExtensions::Forget(std::move(task));
        },
        Qt::QueuedConnection);
}

void Telephone::btnReinitializeTelephoneInterface_Click()
{
    // Without a connected context or a configuration the click does nothing, and no
    // CommandFinished follows.
    const auto root = ConnectedContext() ? Context()->ConfigSystem() : nullptr;
    if (!root)
        return;
    // Each device is sent on its own, side by side; each reports its own result.
    for (const auto& device : root->DeviceList())
        if (device && device->Type() == DeviceTypes::TelephoneInterface)
            runQueued([this, device] { return reinitializeAsync(device); });
}

// Sends one device's record and reports the outcome. `device` is taken by value, so the
// coroutine's frame keeps the device alive across the wait.
QCoro::Task<> Telephone::reinitializeAsync(std::shared_ptr<IDevice> device)
{
    // The page can be destroyed while the answer is pending. What is needed afterwards is
    // therefore held in locals, and `self` turns null if the page has gone.
    const QPointer<Telephone> self(this);
    const ContextPtr context = Context();
    try {
        auto* online = context ? context->Connected() : nullptr;
        if (online) {
            const pugi::xml_document element = Commands::DeviceCommands::ForcedDevice(Commands::DeviceCommands::DeviceRecord(*device));
            auto call = online->SendToDeviceConfigServiceAsync(DomainServices::XElement(element), true);
            const DomainServices::GenericResponse answer = co_await std::move(call);
            // A refusal comes back as an answer, with an optional text that is appended when
            // present; a call that throws ends in the handler below.
            if (answer.Success)
                GUI::Messages::SendStatus(QStringLiteral("Telephone Interface Updated"));
            else
                GUI::Messages::SendError(QStringLiteral("Error updating Telephone Interface: ") + answer.Message.value_or(QString()));
        }
    } catch (...) {
        // An exception from the awaited call arrives here as well. It ends here, since the task
        // was handed to Forget and no caller awaits it.
        GUI::Messages::SendError(QStringLiteral("Error initializing telephone interface"));
    }
    // Placed after the try block, so it is reached on success, on failure and when there is no
    // connection.
    if (self)
        emit self->CommandFinished();
}

void Telephone::btnClearFreeswitchConfig_Click()
{
    if (ConnectedContext())
        runQueued([this] { return clearFreeswitchConfigAsync(); });
}

// Works in up to three stages, each depending on the one before: the operator confirms, the
// service deletes the custom configuration, and the operator may then save the project. A "no" to
// either question ends it without an error message.
QCoro::Task<> Telephone::clearFreeswitchConfigAsync()
{
    const QPointer<Telephone> self(this);
    // Holding the context in the frame keeps it available over several waits, during which the
    // operator may leave the page.
    const ContextPtr context = Context();
    try {
        auto* online = context ? context->Connected() : nullptr;
        if (online) {
            QCoro::Task<bool> asked =
                GUI::Messages::UserVerifyAsync(QStringLiteral("Are you sure you wish to delete any custom configuration that may exist?"));
            if (co_await std::move(asked)) {
                auto call = online->DeleteFreeswitchConfigurationAsync();
                const DomainServices::GenericResponse answer = co_await std::move(call);
                if (!answer.Success) {
                    GUI::Messages::SendError(QStringLiteral("Error clearing custom configuration"));
                } else {
                    GUI::Messages::SendStatus(QStringLiteral("Custom Config Cleared"));
                    QCoro::Task<bool> save = GUI::Messages::UserVerifyAsync(
                        QStringLiteral("Telephone Interface will not reset until all project data is saved.  Would you like to perform "
                                       "a save operation now?"));
                    // The answer is awaited first and the main window looked up after it, so the
                    // window is the one present once the operator has replied. Without one, no
                    // save is started.
                    if (co_await std::move(save) && context->MainWindow()) {
                        QCoro::Task<bool> saving = context->MainWindow()->SaveAsync();
                        co_await std::move(saving);
                    }
                }
            }
        }
    } catch (...) {
        GUI::Messages::SendError(QStringLiteral("Error clearing FreeSwitch config"));
    }
    if (self)
        emit self->CommandFinished();
}

} // namespace Views::Configuration

#include "moc_Telephone.cpp"
