#pragma once
// The telephone page: the SIP configuration with its three extension lists, the trunk settings
// (a tab present only while trunking can be configured), dial-out and advanced phone settings, the
// telephone menu templates with their key-press nodes, and the telephone-prompt library. Online it
// also re-initialises the telephone interfaces (one forced update per device, each on its own) and
// clears the telephony server's custom configuration.
//
// The tab the operator last chose is kept for the whole process and opens the next telephone page;
// the first tab change of a page comes from loading and is not remembered. Every handler that asks
// the operator or talks to the controller runs as a queued task that reports its own failures.
// Everything runs on the UI thread.

#include "config/Forward.h"
#include "config/devices/interfaces/ISipExtension.h"
#include "config/telephone/ITelephoneTemplate.h"
#include "config/telephone/ITelephoneTemplateNode.h"
#include "ui/Forward.h"
#include "ui/framework/grid/RowDerivation.h"
#include "ui/framework/page/QivPageBase.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMetaObject>

#include <memory>
#include <optional>

class QGroupBox;
class QPushButton;
class QTabWidget;

namespace Views::Configuration {

class TakeLibraryPage;

class Telephone : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    using TemplatePtr = std::shared_ptr<ConfigurationObjects::Telephone::ITelephoneTemplate>;
    using NodePtr = std::shared_ptr<ConfigurationObjects::Telephone::Templates::ITelephoneTemplateNode>;
    using ExtensionPtr = std::shared_ptr<ConfigurationObjects::Devices::Interfaces::ISipExtension>;
    using TakePtr = std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>;

    /// The ID of the built-in template "Template based on password", which the page never lists.
    static constexpr qint32 PasswordTemplateID = 999;
    /// The authorisation-ID columns of the three extension lists, by element name.
    static constexpr const char* AuthIdColumns[] = {"ColAuthId", "ColAuthId2", "ColAuthId3"};

    explicit Telephone(QWidget* parent = nullptr);
    ~Telephone() override;

    void ApplyContext(ContextPtr context) override;
    void SetColumnVisibility();

    /// Passes every item but a telephone template whose ID is 999.
    static const GUI::DataGrid::ItemFilter& TelephoneTemplatesFilter();
    /// The tab last chosen on any telephone page of this process.
    static std::optional<int>& LastSelectedIndex();

    // Handlers, public so the paths they start can be driven directly.
    void PvtMain_OnLoaded();
    void PvtMain_OnSelectionChanged(int index);
    void TemplateList_SelectionChanged();
    void AddNode_Click(const TemplatePtr& telephoneTemplate);
    void RemoveNode_Click(const TemplatePtr& telephoneTemplate);
    void btnEditTelephoneTemplateNodeAction_Click(const NodePtr& node);
    /// `added` is the item the change selected (no value for none); `removed` tells whether it
    /// took one off.
    void cmbTemplateNodePrompt_SelectionChanged(const QVariant& added, bool removed);
    void DataGrid_OnRowEditEnded();
    void FrmTelTemplates_OnValidatingItem();
    void OpenPrompts_Click(const ExtensionPtr& extension);
    void btnEditExtensionAction_Click(const ExtensionPtr& extension);
    void btnReinitializeTelephoneInterface_Click();
    void btnClearFreeswitchConfig_Click();
    void SipConfiguration_PropertyChanged(const QString& name);

    // Elements, for tests and markup.
    QTabWidget& PvtMain() const { return *m_pvtMain; }
    QWidget& PvtTrunks() const { return *m_pvtTrunks; }
    GUI::DataForm::QivDataForm& SipConfigurationForm() const { return *m_sipConfigurationForm; }
    GUI::DataForm::QivDataForm& FrmTelTemplates() const { return *m_frmTelTemplates; }
    GUI::Controls::QivListBox& TemplatesList() const { return *m_templatesList; }
    GUI::DataGrid::QivDataGrid& NodeGrid() const { return *m_nodeGrid; }
    GUI::Controls::NullableComboBox& NodePromptBox() const { return *m_nodePrompt; }
    QGroupBox& ControllerCommands() const { return *m_controllerCommands; }
    /// Where the telephone-prompt library sits on the prompts tab.
    QWidget& PromptLibrarySlot() const { return *m_promptLibrarySlot; }
    /// The take library of the telephone prompts, on the Prompts tab.
    TakeLibraryPage& PromptLibrary() const { return *m_promptLibrary; }
    bool Skipped() const { return m_skipped; }

signals:
    /// A queued handler (one forced update, the clear) has run to its end.
    void CommandFinished();

private:
    QWidget* buildSipTab();
    QWidget* buildTrunksTab();
    QWidget* buildTemplatesTab();
    QWidget* buildPromptsTab();
    /// The telephone-prompt library of the prompts tab: the take library of recordings, set up for
    /// telephone prompts. Until it is wired in here the tab shows an empty slot.
    QWidget* makePromptLibrary(QWidget* parent);
    /// The editor of one extension list: a grid over the telephone interface's extensions of one
    /// kind with its add and remove buttons.
    QWidget* makeExtensionList(int kind);
    void showTemplate(const TemplatePtr& telephoneTemplate);
    void showSelectedNode();
    /// The list's selection as the root's: an added template is selected by the root.
    void showRootSelection();
    void raiseLoneNode(const TemplatePtr& telephoneTemplate);
    void commitNodeEditor();
    void runQueued(std::function<QCoro::Task<>()> work);
    QCoro::Task<> reinitializeAsync(std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice> device);
    QCoro::Task<> clearFreeswitchConfigAsync();
    void navigate(const QMetaObject& type, const QVariantList& parameters);
    TemplatePtr selectedTemplate() const;

    QTabWidget* m_pvtMain;
    QWidget* m_pvtTrunks = nullptr;
    GUI::DataForm::QivDataForm* m_sipConfigurationForm = nullptr;
    GUI::DataForm::QivDataForm* m_commonForm = nullptr;
    GUI::DataForm::QivDataForm* m_inboundForm = nullptr;
    GUI::DataForm::QivDataForm* m_outboundForm = nullptr;
    GUI::DataForm::QivDataForm* m_frmDialout = nullptr;
    GUI::DataForm::QivDataForm* m_frmAdvanced = nullptr;
    GUI::DataForm::QivDataForm* m_frmTelTemplates = nullptr;
    GUI::DataForm::QivDataForm* m_promptsForm = nullptr;
    GUI::Controls::QivListBox* m_templatesList = nullptr;
    GUI::DataGrid::QivDataGrid* m_nodeGrid = nullptr;
    GUI::Controls::NullableComboBox* m_nodePrompt = nullptr;
    QPushButton* m_addNode = nullptr;
    QPushButton* m_removeNode = nullptr;
    QGroupBox* m_controllerCommands = nullptr;
    QWidget* m_promptLibrarySlot = nullptr;
    TakeLibraryPage* m_promptLibrary = nullptr;
    QList<QPointer<GUI::DataGrid::QivDataGrid>> m_extensionGrids;

    bool m_skipped = false;
    bool m_changingTabs = false;
    bool m_showingNode = false;
    TemplatePtr m_shownTemplate;
    QMetaObject::Connection m_sipConnection;
    QMetaObject::Connection m_templateConnection;
    QMetaObject::Connection m_rootConnection;
};

} // namespace Views::Configuration
