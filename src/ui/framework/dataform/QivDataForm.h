#pragma once
// The annotation-driven edit form: one labelled field per annotated property of its current item,
// and the item's edit cycle (begin, commit after validation, cancel).
//
// The fields come from the item's field plan (DataFormPlan), which settles the order, the editors,
// the groups and the visibility rules in one pass; the form makes the widgets, binds each editor to
// its property (PropertyBinding) and keeps the visibility rules applied as the item and the
// advanced toggle change. Everything runs on the UI thread. No failure leaves the form's slots:
// a field that cannot be made is reported as "Error generating form: " and its message, a failure
// while loading an item as "Error loading item: " and its message; the detail goes to the log.

#include "core/IQivViewModelBase.h"
#include "core/ObservableList.h"
#include "core/RelayCommand.h"
#include "core/dataform/DataFormPlan.h"
#include "ui/Forward.h"
#include "ui/framework/dataform/CancelEventArgs.h"
#include "ui/framework/dataform/DataFormEditEndedEventArgs.h"
#include "ui/framework/dataform/EditorTemplate.h"
#include "ui/framework/dataform/ValidationSummaryItem.h"

#include <QBrush>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace GUI::DataForm {

class DataField;

class QivDataForm : public QWidget {
    Q_OBJECT

public:
    explicit QivDataForm(QWidget* parent = nullptr);
    ~QivDataForm() override;

    // Bindable state.
    const QBrush& LabelForeground() const { return m_labelForeground; }
    void SetLabelForeground(const QBrush& value) { m_labelForeground = value; }
    const QBrush& ControlForeground() const { return m_controlForeground; }
    void SetControlForeground(const QBrush& value) { m_controlForeground = value; }
    /// Follows the item's IsEditing both ways.
    bool CurrentlyEditing() const { return m_currentlyEditing; }
    void SetCurrentlyEditing(bool value);
    /// For the hosting page; the form does not read it.
    bool DisableParentTabControlsOnEdit() const { return m_disableParentTabControlsOnEdit; }
    void SetDisableParentTabControlsOnEdit(bool value) { m_disableParentTabControlsOnEdit = value; }
    bool HasAdvancedProperties() const { return m_hasAdvancedProperties; }
    void SetHasAdvancedProperties(bool value);
    bool ShowAdvancedProperties() const { return m_showAdvancedProperties; }
    void SetShowAdvancedProperties(bool value);
    /// "Show All Fields" until the advanced toggle first changes.
    const QString& AdvancedButtonText() const { return m_advancedButtonText; }
    void SetAdvancedButtonText(const QString& value);
    const ViewModelPtr& CurrentItem() const { return m_currentItem; }
    /// Builds the form again for `item` (none gives an empty form); CurrentItemChanged follows.
    void SetCurrentItem(ViewModelPtr item);
    const std::optional<QString>& Header() const { return m_header; }
    void SetHeader(const std::optional<QString>& value);
    /// For the hosting page; the form does not read it.
    bool AutoCommit() const { return m_autoCommit; }
    void SetAutoCommit(bool value) { m_autoCommit = value; }
    /// Begin the item's edit whenever the focus moves into the form.
    bool AutoEdit() const { return m_autoEdit; }
    void SetAutoEdit(bool value) { m_autoEdit = value; }
    /// Read when the item changes: without it the form makes no fields.
    bool AutoGenerateFields() const { return m_autoGenerateFields; }
    void SetAutoGenerateFields(bool value) { m_autoGenerateFields = value; }

    // Edit cycle.
    /// True while a commit or cancel changes the item and for a short while after
    /// (ChangingItemResetMilliseconds); BeginEdit begins nothing meanwhile.
    bool ChangingItem() const { return m_changingItem; }
    /// 100 ms; tests shorten it.
    int ChangingItemResetMilliseconds() const { return m_changingItemResetMilliseconds; }
    void SetChangingItemResetMilliseconds(int value) { m_changingItemResetMilliseconds = value; }
    /// With it (the default) every rule runs and failures of hidden fields are dropped; without it
    /// only the required rules and the class rules run.
    bool OverrideValidation() const { return m_overrideValidation; }
    void SetOverrideValidation(bool value) { m_overrideValidation = value; }

    void BeginEdit();
    /// Validates, then ends the item's edit when nothing failed; a failed validation leaves the item
    /// in its edit with its errors listed.
    void CommitEdit();
    /// Cancels the item's edit; unlike the cancel command it keeps the item's errors and leaves
    /// ChangingItem alone.
    void CancelEdit();
    /// Validates the item into its error table and ValidationResults; true when nothing failed (and
    /// when there is no item).
    bool ValidateItem();

    const ObservableList<Controls::ValidationSummaryItem>& ValidationResults() const { return m_validationResults; }
    RelayCommand& CommitCommand() { return m_commitCommand; }
    RelayCommand& CancelCommand() { return m_cancelCommand; }
    RelayCommand& ShowAdvancedCommand() { return m_showAdvancedCommand; }

    // Field generation.
    /// Editor templates by "Property" and the property name; a page fills it before setting the item.
    QHash<QString, EditorTemplate>& PropertyTemplates() { return m_propertyTemplates; }
    /// Editor templates by the meta-type id of a property's declared type, shared by every form. It
    /// starts with the host-and-port editor for IpLocation properties. A type entry wins over a
    /// property entry.
    static QHash<int, EditorTemplate>& PropertyTypeTemplates();
    /// The fields made so far by property name. An entry stays when the item changes; it points at
    /// nothing once its field has gone with the item's panel.
    const QHash<QString, QPointer<DataField>>& DataFields() const { return m_dataFields; }
    /// The group boxes of the current item by caption.
    const QHash<QString, QPointer<Controls::GroupBox>>& FieldGroupBoxes() const { return m_fieldGroupBoxes; }
    /// A field for `propertyName` of the current item as its plan says, not placed in the form (the
    /// caller owns it); nullptr when the property gets no field or generation failed (reported).
    DataField* GenerateField(const QString& propertyName);

    /// The default of a type, as Reset writes it: zero, false or the enumeration's zero value for a
    /// value type; none for optionals, texts and objects.
    static QVariant GetDefault(QMetaType type);
    /// The built-in editor of IpLocation properties.
    static EditorTemplate CreateIpLocationTypeTemplate();

    // The form's own widgets, for pages and tests.
    QWidget* Panel() const { return m_panel; }
    QPushButton* AdvancedButton() const { return m_advancedButton; }
    QLabel* SummaryView() const { return m_summary; }
    /// The widget standing in the list for `propertyName`: its field, or its editor when it stands
    /// alone; nullptr when the property has none.
    QWidget* ShownFor(const QString& propertyName) const;

signals:
    void CurrentItemChanged();
    void BeginningEdit(GUI::DataForm::CancelEventArgs& e);
    void EditEnded(const GUI::DataForm::DataFormEditEndedEventArgs& e);
    void ValidatingItem();
    void CurrentlyEditingChanged(bool value);
    void ShowAdvancedPropertiesChanged(bool value);

private:
    struct Generated {
        DataField* Field = nullptr;
        /// What goes into the list: the field, or the editor of a standalone field.
        QWidget* Shown = nullptr;
    };
    struct Placed {
        QString PropertyName;
        QPointer<QWidget> Shown;
        int GroupIndex = -1;
    };

    void regenerate();
    Generated generate(const FieldPlan& plan);
    QWidget* makeEditor(const FieldPlan& plan, DataField& field);
    void place(const FieldPlan& plan, QVBoxLayout& layout, int groupIndex);
    void applyVisibility();
    void onItemPropertyChanged(const QString& name);
    void onFocusEntered();
    void showFieldErrors(const QString& propertyName);
    void setCurrentlyEditingFromItem(bool value);
    void executeCancelCommand();
    void scheduleChangingItemReset();
    void fillValidationResults(const QList<PropertyErrors>& summary);
    void showValidationResults();
    void reportLoadFailure(const QString& message);

    QBrush m_labelForeground;
    QBrush m_controlForeground;
    bool m_currentlyEditing = false;
    bool m_disableParentTabControlsOnEdit = true;
    bool m_hasAdvancedProperties = false;
    bool m_showAdvancedProperties = false;
    QString m_advancedButtonText;
    ViewModelPtr m_currentItem;
    std::optional<QString> m_header;
    bool m_autoCommit = false;
    bool m_autoEdit = false;
    bool m_autoGenerateFields = false;

    bool m_changingItem = false;
    int m_changingItemResetMilliseconds = 100;
    bool m_overrideValidation = true;

    ObservableList<Controls::ValidationSummaryItem> m_validationResults;
    RelayCommand m_commitCommand;
    RelayCommand m_cancelCommand;
    RelayCommand m_showAdvancedCommand;
    QHash<QString, EditorTemplate> m_propertyTemplates;
    QHash<QString, QPointer<DataField>> m_dataFields;
    QHash<QString, QPointer<Controls::GroupBox>> m_fieldGroupBoxes;

    std::optional<DataFormPlan> m_plan;
    QList<Placed> m_placed;
    QList<QPointer<Controls::GroupBox>> m_groupBoxes;
    /// Controlling members the item lacks that were reported already: once per item.
    QSet<QString> m_reportedMissingMembers;
    QMetaObject::Connection m_itemConnection;
    QMetaObject::Connection m_errorsConnection;

    QLabel* m_headerLabel;
    QVBoxLayout* m_contentLayout;
    QPointer<QWidget> m_panel;
    QPushButton* m_advancedButton;
    QLabel* m_summary;
};

} // namespace GUI::DataForm
