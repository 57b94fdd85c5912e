#pragma once
// The editor of one configured action (ActionEdit): its rows in the panel StpAction under the data
// form ActionForm, of which only the rows of the action's type, owner and device show
// (ActionEditorRows), the type chooser, copy and paste between every action editor of the process,
// and the next free entry code for button/LCD station buttons.
//
// The panel is built once, with every row named after its element; a new action refills it. The
// editor writes straight into the action, which marks itself dirty; it never saves. It keeps one
// connection, to the last action it loaded. UI thread only.

#include "config/Forward.h"
#include "core/types/ActionEnumerations.h"
#include "ui/Forward.h"
#include "ui/editors/actions/ActionEditorRows.h"
#include "ui/framework/dataform/CancelEventArgs.h"
#include "ui/framework/dataform/DataFormEditEndedEventArgs.h"
#include "ui/framework/grid/RowDerivation.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QWidget>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace Controls {

class ActionDestinationEditor;
class SlotListEditor;

class ActionEditor : public QWidget {
    Q_OBJECT

public:
    using ActionPtr = std::shared_ptr<ConfigurationObjects::MorvAction>;

    explicit ActionEditor(QWidget* parent = nullptr);
    ~ActionEditor() override;

    const ActionPtr& EditAction() const { return m_editAction; }
    /// Loads the action: its valid types, its rows, base rows again.
    void SetEditAction(ActionPtr value);
    const std::optional<QString>& Header() const { return m_header; }
    void SetHeader(const std::optional<QString>& value);
    /// Without it the expand button keeps the five scheduling rows collapsed.
    bool ShowSchedule() const { return m_showSchedule; }
    void SetShowSchedule(bool value) { m_showSchedule = value; }
    /// For the host; the editor does not read it.
    bool EventMode() const { return m_eventMode; }
    void SetEventMode(bool value) { m_eventMode = value; }
    const QList<Types::ActionTypes>& ValidActionTypes() const { return m_validActionTypes; }
    void SetValidActionTypes(QList<Types::ActionTypes> value);

    /// The copied action, shared by every action editor of the process. It is cleared when the
    /// root the copy belongs to goes away, since the copy links into that root.
    static const ActionPtr& ClipboardAction();
    static void SetClipboardAction(ActionPtr value);

    /// The candidates of the alternate-source chooser.
    GUI::DataGrid::ItemFilter AlternateMicsFilter() const;
    /// The candidates of the visual-alert category chooser.
    static GUI::DataGrid::ItemFilter AlertImageCategoriesFilter();

    /// What the rules read of an action.
    static ActionEditorRows::TypesInput TypesInputOf(ConfigurationObjects::MorvAction& action);
    static ActionEditorRows::RowsInput RowsInputOf(ConfigurationObjects::MorvAction& action, std::optional<Types::ActionTypes> type,
                                                   bool showAll);

    // Named elements, for hosts and tests.
    GUI::DataForm::QivDataForm* ActionForm() const { return m_form; }
    QWidget* Rows() const { return m_rows; }
    QWidget* Row(const QString& name) const { return m_rowWidgets.value(name); }
    /// The chooser of a Choice row, by row name (filled once its row shows); nullptr for any other
    /// row.
    QComboBox* Chooser(const QString& rowName) const { return m_choosers.value(rowName); }
    QComboBox* TypeChooser() const { return m_types; }
    QComboBox* ActivatedEntryCodeActions() const { return m_entryCodeActions; }
    QLineEdit* ActivatedEntryCodeText() const { return m_entryCodeText; }
    GUI::Controls::NullableComboBox* StopActionChooser() const { return m_stopAction; }
    SlotListEditor* EmailListsView() const { return m_emailLists; }
    SlotListEditor* TakesEditor() const { return m_takes; }
    SlotListEditor* ZoneGroupsEditor() const { return m_zoneGroups; }
    ActionDestinationEditor* DestinationEditor() const { return m_destination; }
    Devices::ZoneListPicker* ZonePicker() const { return m_zones; }
    QPushButton* ExpandButton() const { return m_expand; }
    QPushButton* CopyButton() const { return m_copy; }
    QPushButton* PasteButton() const { return m_paste; }
    QPushButton* NextEntryCodeButton() const { return m_nextEntryCode; }
    /// The expansion state: 0 base rows, 1 every row of the type.
    int ExpansionState() const;

    /// The commonly used entry codes the activated-entry-code chooser offers (text, code).
    void SetActivatedEntryCodeItems(const QList<QPair<QString, qint32>>& items);

    void RefreshActionList();
    void FilterActionGrid(std::optional<Types::ActionTypes> type);
    void BtnExpandAction_Click();
    void CopyAction();
    void PasteAction();
    void NextEntryCode();

signals:
    void BeginningEdit(GUI::DataForm::CancelEventArgs& e);
    void EditEnded(const GUI::DataForm::DataFormEditEndedEventArgs& e);
    void ActionChanged(const std::shared_ptr<ConfigurationObjects::MorvAction>& action);

private:
    void buildRows();
    void makeRow(const ActionEditorRows::Row& row, QVBoxLayout& panel);
    void fillRows();
    void fillChooser(const QString& rowName);
    void rebindStopActions();
    void refreshDestination();
    void applyRows(const ActionEditorRows::RowSet& rows);
    void setExpansion(int state);
    void onActionPropertyChanged(const QString& name);
    void onCurrentItemChanged();

    ActionPtr m_editAction;
    std::optional<QString> m_header;
    bool m_showSchedule = false;
    bool m_eventMode = false;
    QList<Types::ActionTypes> m_validActionTypes;
    QMetaObject::Connection m_actionConnection;

    GUI::DataForm::QivDataForm* m_form;
    QWidget* m_rows;
    QWidget* m_copyPaste;
    QWidget* m_slotDescription;
    QLabel* m_slotDescriptionText;
    QHash<QString, QWidget*> m_rowWidgets;
    QHash<QString, QComboBox*> m_choosers;
    /// The choosers filled for the current action.
    QSet<QString> m_filledChoosers;
    QComboBox* m_types = nullptr;
    QComboBox* m_entryCodeActions = nullptr;
    QLineEdit* m_entryCodeText = nullptr;
    GUI::Controls::NullableComboBox* m_stopAction = nullptr;
    SlotListEditor* m_emailLists = nullptr;
    SlotListEditor* m_takes = nullptr;
    SlotListEditor* m_zoneGroups = nullptr;
    ActionDestinationEditor* m_destination = nullptr;
    Devices::ZoneListPicker* m_zones = nullptr;
    QPushButton* m_expand;
    QPushButton* m_copy;
    QPushButton* m_paste;
    QPushButton* m_nextEntryCode;
    bool m_loading = false;
};

} // namespace Controls
