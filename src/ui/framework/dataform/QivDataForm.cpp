/*
 * Builds a column of labelled editors for the current item and runs its edit, commit and cancel
 * cycle. Setting an item leads to regenerate, which drops the old panel, builds a plan from the
 * item's class, and generates and places a field for each entry. Afterwards the item's signals
 * drive the form: property changes update the editing state and visibility, and error changes
 * reach the fields. Focus entering the form begins an edit, and the commands end it. The plan, the
 * placed widgets and the group boxes describe one item and are reset together.
 */
#include "ui/framework/dataform/QivDataForm.h"

#include "core/Messages.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/PropertyValues.h"
#include "core/dataform/ItemValidation.h"
#include "core/tools/IpLocation.h"
#include "logging/Logger.h"
#include "strings/ApplicationStrings.h"
#include "ui/framework/dataform/CommandBinding.h"
#include "ui/framework/dataform/DataField.h"
#include "ui/framework/dataform/FieldEditors.h"
#include "ui/framework/dataform/GroupBox.h"
#include "ui/framework/dataform/IpLocationEditor.h"
#include "ui/framework/dataform/TemplateHost.h"
#include "ui/framework/palette/Colors.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace GUI::DataForm {

namespace {

using DataAnnotations::PropertyValues;

const QString kIsEditing = QStringLiteral("IsEditing");

// Changes only the given roles in a copy of the widget's palette, so its other colours stay as
// they were.
void applyForeground(QWidget& widget, const QBrush& brush, std::initializer_list<QPalette::ColorRole> roles)
{
    QPalette palette = widget.palette();
    for (const QPalette::ColorRole role : roles)
        palette.setBrush(role, brush);
    widget.setPalette(palette);
}

QString messageOf(const std::exception& failure)
{
    return QString::fromUtf8(failure.what());
}

/// `content` with a Reset button beside it that writes the default of the property's type.
QWidget* withResetButton(QWidget* content, const ViewModelPtr& item, const QString& propertyName)
{
    // The row is made without a parent; whoever places it takes it over. Adding content to its
    // layout makes the row the parent of the content.
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(content, 1);
    auto* reset = new QPushButton(Types::ApplicationStrings::Reset(), row);
    reset->setObjectName(QStringLiteral("Reset"));
    layout->addWidget(reset);
    // The row can outlive the item, because an old panel is deleted later, so the click handler
    // watches the item weakly and does nothing once it is gone.
    QPointer<QivViewModelBase> target(item.get());
    QObject::connect(reset, &QPushButton::clicked, row, [target, propertyName] {
        if (!target)
            return;
        try {
            // The write goes straight to the property and not through the editor's binding, so the
            // binding is not in its writing state and shows the default when the item raises
            // PropertyChanged.
            const auto property = PropertyValues::property(*target, propertyName);
            if (property && property->isWritable())
                property->write(target, QivDataForm::GetDefault(property->metaType()));
        } catch (const std::exception& failure) {
            Logging::Logger::Error(failure, "Resetting {Property} failed", propertyName);
            Messages::SendError(messageOf(failure));
        }
    });
    return row;
}

} // namespace

// Commit and cancel can run only while m_currentlyEditing is true; setCurrentlyEditingFromItem
// tells both commands when that changes. The command that toggles the advanced fields has no such
// condition.
QivDataForm::QivDataForm(QWidget* parent)
    : QWidget(parent), m_labelForeground(Colors::PrimaryBlackColor()), m_controlForeground(Colors::PrimaryBlackColor()),
      m_advancedButtonText(Types::ApplicationStrings::ShowAllFields()),
      m_commitCommand([this] { CommitEdit(); }, [this] { return m_currentlyEditing; }),
      m_cancelCommand([this] { executeCancelCommand(); }, [this] { return m_currentlyEditing; }),
      m_showAdvancedCommand([this] { SetShowAdvancedProperties(!m_showAdvancedProperties); }),
      m_headerLabel(new QLabel(this)), m_contentLayout(new QVBoxLayout), m_advancedButton(new QPushButton(this)),
      m_summary(new QLabel(this))
{
    // Registered false, switched on for every form made.
    m_autoGenerateFields = true;
    m_autoEdit = true;
    m_autoCommit = true;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    m_headerLabel->setObjectName(QStringLiteral("Header"));
    m_headerLabel->setTextFormat(Qt::PlainText);
    QFont headerFont = m_headerLabel->font();
    headerFont.setBold(true);
    // A 10 point font gives a 12 point header.
    headerFont.setPointSizeF(headerFont.pointSizeF() * 1.2);
    m_headerLabel->setFont(headerFont);
    m_headerLabel->hide();
    layout->addWidget(m_headerLabel);
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(m_contentLayout);
    m_advancedButton->setObjectName(QStringLiteral("AdvancedButton"));
    m_advancedButton->setText(m_advancedButtonText);
    m_advancedButton->hide();
    BindCommand(*m_advancedButton, m_showAdvancedCommand);
    layout->addWidget(m_advancedButton, 0, Qt::AlignLeft);
    m_summary->setObjectName(QStringLiteral("ValidationSummary"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    m_summary->setFrameShape(QFrame::StyledPanel);
    m_summary->setMargin(6);
    applyForeground(*m_summary, Colors::PrimaryRedColor(), {QPalette::WindowText});
    m_summary->hide();
    layout->addWidget(m_summary);
    layout->addStretch(1);

    // Whoever changes the result list needs no call to redraw the summary: this subscription does
    // it, once the list holds its new content.
    m_validationResults.Subscribe(this, [this](const ListChange<Controls::ValidationSummaryItem>& change) {
        if (change.Phase == ListChangePhase::After)
            showValidationResults();
    });
    // The focus moving into the form, to any of its editors, begins the item's edit.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // isAncestorOf covers widgets of the same window only, so focus in a separate dialog or
        // popup window does not count. Moves between two editors of the form arrive here too.
        if (now && (now == this || isAncestorOf(now)))
            onFocusEntered();
    });
}

QivDataForm::~QivDataForm() = default;

QHash<int, EditorTemplate>& QivDataForm::PropertyTypeTemplates()
{
    // One table for all forms, built on first use and keyed by meta type id. It is returned by
    // reference, so an added template affects fields generated afterwards, while existing editors
    // stay as they are.
    static QHash<int, EditorTemplate> templates{
        {QMetaType::fromType<std::shared_ptr<Tools::IpLocation>>().id(), CreateIpLocationTypeTemplate()},
    };
    return templates;
}

EditorTemplate QivDataForm::CreateIpLocationTypeTemplate()
{
    return [](const ViewModelPtr& dataContext) -> QWidget* {
        // The cast gives null for an empty context or an object of another class, and then no
        // editor is made.
        auto location = std::dynamic_pointer_cast<Tools::IpLocation>(dataContext);
        return location ? new IpLocationEditor(std::move(location)) : nullptr;
    };
}

QVariant QivDataForm::GetDefault(QMetaType type)
{
    // A default-constructed value of the type: 0 for an int, an empty optional, a null shared
    // pointer.
    return QVariant(type);
}

void QivDataForm::SetCurrentlyEditing(bool value)
{
    // The item is written only when its state differs. If it answers with PropertyChanged,
    // onItemPropertyChanged has already updated the form, and the call below then finds nothing to
    // do.
    if (m_currentItem && m_currentItem->IsEditing() != value)
        m_currentItem->setProperty("IsEditing", value);
    setCurrentlyEditingFromItem(value);
}

void QivDataForm::setCurrentlyEditingFromItem(bool value)
{
    // This check ends the round trip between form and item, and keeps CurrentlyEditingChanged to
    // real changes.
    if (m_currentlyEditing == value)
        return;
    // Stored before the commands are told, because their conditions read this field.
    m_currentlyEditing = value;
    m_commitCommand.RaiseCanExecuteChanged();
    m_cancelCommand.RaiseCanExecuteChanged();
    emit CurrentlyEditingChanged(value);
}

void QivDataForm::SetHasAdvancedProperties(bool value)
{
    m_hasAdvancedProperties = value;
    m_advancedButton->setVisible(value);
}

void QivDataForm::SetShowAdvancedProperties(bool value)
{
    if (m_showAdvancedProperties == value)
        return;
    m_showAdvancedProperties = value;
    SetAdvancedButtonText(value ? Types::ApplicationStrings::HideAdvancedProperties()
                                : Types::ApplicationStrings::ShowAdvancedProperties());
    // During regenerate the plan has already been reset, so this call returns without touching any
    // widget; regenerate applies visibility itself at the end.
    applyVisibility();
    emit ShowAdvancedPropertiesChanged(value);
}

void QivDataForm::SetAdvancedButtonText(const QString& value)
{
    m_advancedButtonText = value;
    m_advancedButton->setText(value);
}

void QivDataForm::SetHeader(const std::optional<QString>& value)
{
    m_header = value;
    m_headerLabel->setText(value.value_or(QString()));
    // No header and an empty header both hide the label, so neither takes up room.
    m_headerLabel->setVisible(value && !value->isEmpty());
}

void QivDataForm::SetCurrentItem(ViewModelPtr item)
{
    // Compares pointers, not contents: setting the same object again keeps its fields and its edit
    // as they are.
    if (item == m_currentItem)
        return;
    m_currentItem = std::move(item);
    regenerate();
}

void QivDataForm::reportLoadFailure(const QString& message)
{
    Messages::SendError(QStringLiteral("Error loading item: ") + message);
}

// Tears down first, then builds. The old item's connections go before anything else, so its
// signals cannot reach a half-built form. An exception is reported and ends the run without
// CurrentItemChanged.
void QivDataForm::regenerate()
{
    try {
        disconnect(m_itemConnection);
        disconnect(m_errorsConnection);
        m_plan.reset();
        m_placed.clear();
        m_groupBoxes.clear();
        m_reportedMissingMembers.clear();
        m_validationResults.Clear();
        if (m_panel) {
            // Later, not now: the item may change from a signal of one of the old editors.
            m_panel->hide();
            m_contentLayout->removeWidget(m_panel);
            m_panel->deleteLater();
            m_panel = nullptr;
        }

        // The extra reference keeps the item alive for the whole run, even if a handler called on
        // the way replaces the current one.
        const ViewModelPtr item = m_currentItem;
        SetHasAdvancedProperties(item && DataAnnotations::AnnotationRegistry::HasAdvancedProperties(*item->metaObject()));
        SetShowAdvancedProperties(false);
        m_fieldGroupBoxes.clear();
        if (item) {
            // Cleared before ErrorsChanged is connected, so this clearing causes no calls to
            // showFieldErrors.
            item->ClearErrors();
            // An item may arrive with its edit already begun; the form and its commands take over
            // that state.
            setCurrentlyEditingFromItem(item->IsEditing());
            m_itemConnection = connect(item.get(), &QivViewModelBase::PropertyChanged, this,
                                       [this](const QString& name) { onItemPropertyChanged(name); });
            m_errorsConnection = connect(item.get(), &QivViewModelBase::ErrorsChanged, this,
                                         [this](const QString& name) { showFieldErrors(name); });
        } else {
            setCurrentlyEditingFromItem(false);
        }
        if (m_autoGenerateFields && item) {
            // Entries that could not be planned are reported one by one, and the form is still
            // built from the rest.
            m_plan = DataFormPlan::Build(*item);
            for (const QString& failure : m_plan->Failures()) {
                Logging::Logger::Error("Field of {Class}: {Failure}", QString::fromLatin1(item->metaObject()->className()), failure);
                Messages::SendError(failure);
            }
            // In place at once: a failure further on leaves the fields made so far.
            auto* panel = new QWidget(this);
            panel->setObjectName(QStringLiteral("Fields"));
            m_panel = panel;
            m_contentLayout->addWidget(panel);
            auto* layout = new QVBoxLayout(panel);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(2);
            for (const DataFormPlan::LayoutEntry& entry : m_plan->Layout()) {
                // A negative index marks a field outside any group. It goes straight into the
                // panel, in its place in the layout order.
                if (entry.GroupIndex < 0) {
                    if (const FieldPlan* field = m_plan->Field(entry.PropertyName))
                        place(*field, *layout, -1);
                    continue;
                }
                const DataFormPlan::Group& group = m_plan->Groups().at(entry.GroupIndex);
                auto* box = new Controls::GroupBox(panel);
                box->SetHeader(group.Caption);
                box->setObjectName(group.Caption);
                m_fieldGroupBoxes.insert(group.Caption, box);
                // Boxes are stored in the order the layout meets them, while applyVisibility finds
                // them by group index. The layout must therefore name group 0 first, then group 1
                // and so on, once each.
                m_groupBoxes.append(box);
                for (const QString& name : group.PropertyNames)
                    if (const FieldPlan* field = m_plan->Field(name))
                        place(*field, *box->Panel(), entry.GroupIndex);
                layout->addWidget(box);
            }
            // Has to follow the loop, since it works on the placed widgets and group boxes
            // collected there.
            applyVisibility();
        }
        // Also emitted for a null item and when field generation is switched off.
        emit CurrentItemChanged();
    } catch (const std::exception& failure) {
        Logging::Logger::Error(failure, "Loading an item into the data form failed");
        reportLoadFailure(messageOf(failure));
    }
}

void QivDataForm::place(const FieldPlan& plan, QVBoxLayout& layout, int groupIndex)
{
    // generate has already reported a failure and returns an empty result; the form then goes on
    // without this field.
    const Generated made = generate(plan);
    if (!made.Field)
        return;
    // For a standalone editor, Shown is the frame around it and Field is a separate DataField;
    // otherwise both are the same widget.
    if (made.Shown != made.Field) {
        // The field itself stays out of the list; DataFields keeps it, owned by the editor's frame.
        made.Field->setParent(made.Shown);
        made.Field->hide();
    }
    layout.addWidget(made.Shown);
    // This record is what ShownFor and applyVisibility search, so a widget missing from it gets
    // neither visibility changes nor errors.
    m_placed.append({plan.PropertyName, made.Shown, groupIndex});
}

DataField* QivDataForm::GenerateField(const QString& propertyName)
{
    if (!m_currentItem)
        return nullptr;
    // Builds a plan of its own, so it works when automatic generation is off. The field is not
    // recorded in m_placed: the caller places it, and the form does not manage its visibility.
    const DataFormPlan plan = DataFormPlan::Build(*m_currentItem);
    const FieldPlan* field = plan.Field(propertyName);
    if (!field)
        return nullptr;
    const Generated made = generate(*field);
    // The frame of a standalone editor becomes the field's parent, which is how the caller can
    // reach it.
    if (made.Shown && made.Shown != made.Field)
        made.Field->setParent(made.Shown);
    return made.Field;
}

// Picks the first match in a fixed order: password box, template for the type, template for the
// property, then the plan's own editor kind. Needs a current item. TargetOf throws when the
// property does not exist, and generate catches that.
QWidget* QivDataForm::makeEditor(const FieldPlan& plan, DataField& field)
{
    const FieldEditors::Target target = FieldEditors::TargetOf(*m_currentItem, plan.PropertyName);
    if (plan.Editor == EditorKind::PasswordBox)
        return FieldEditors::makePasswordEditor(target);
    // A type's template wins over the property's.
    const auto typeTemplate = PropertyTypeTemplates().constFind(target.Type.id());
    if (typeTemplate != PropertyTypeTemplates().constEnd() && *typeTemplate) {
        field.SetIsReadOnly(false);
        // The type's host is also given the property name, while the property's host below gets
        // the item alone.
        auto* host = new TemplateHost(*typeTemplate, m_currentItem, plan.PropertyName);
        host->setObjectName(plan.PropertyName);
        return host;
    }
    // Keys carry a prefix: the template for a property HostName is stored under
    // "PropertyHostName".
    const auto propertyTemplate = m_propertyTemplates.constFind(QStringLiteral("Property") + plan.PropertyName);
    if (propertyTemplate != m_propertyTemplates.constEnd() && *propertyTemplate) {
        field.SetIsReadOnly(false);
        auto* host = new TemplateHost(*propertyTemplate, m_currentItem);
        host->setObjectName(plan.PropertyName);
        return host;
    }
    if (plan.Lookup)
        field.SetIsReadOnly(false);
    return FieldEditors::Create(target, plan);
}

QivDataForm::Generated QivDataForm::generate(const FieldPlan& plan)
{
    // Held by a unique_ptr until everything has succeeded, so an exception on the way deletes the
    // half-made field.
    auto field = std::make_unique<DataField>();
    try {
        QWidget* content = makeEditor(plan, *field);
        // The width is the editor's own: a Reset button beside it takes its room of its own.
        if (plan.Width)
            content->setFixedWidth(*plan.Width);
        if (plan.Resettable)
            content = withResetButton(content, m_currentItem, plan.PropertyName);
        // The form's own brushes go to ungrouped fields only; a grouped field keeps the palette it
        // already has.
        if (!plan.Group)
            applyForeground(*content, m_controlForeground, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText});
        field->SetLabel(plan.Label);
        if (!plan.Description.isEmpty())
            field->SetDescription(plan.Description);
        if (!plan.Group)
            applyForeground(*field->LabelWidget(), m_labelForeground, {QPalette::WindowText});
        field->setObjectName(plan.PropertyName);

        Generated made;
        if (plan.Standalone) {
            // The editor stands in the list by itself, a little apart from the field above it.
            auto* frame = new QWidget;
            frame->setObjectName(plan.PropertyName);
            auto* layout = new QVBoxLayout(frame);
            layout->setContentsMargins(0, 8, 0, 0);
            layout->addWidget(content);
            made.Shown = frame;
        } else {
            // The second argument tells the field whether the plan fixed the editor's width.
            field->SetContent(content, plan.Width.has_value());
        }
        made.Field = field.release();
        if (!made.Shown)
            made.Shown = made.Field;
        // A field generated again for the same property replaces the earlier entry, so errors go
        // to the newest one.
        m_dataFields.insert(plan.PropertyName, made.Field);
        return made;
    } catch (const std::exception& failure) {
        Logging::Logger::Error(failure, "Generating the field of {Property} failed", plan.PropertyName);
        Messages::SendError(QStringLiteral("Error generating form: ") + messageOf(failure));
        return {};
    }
}

QWidget* QivDataForm::ShownFor(const QString& propertyName) const
{
    // Gives the frame for a standalone editor and the DataField for any other; null when the
    // property has no place in the form.
    for (const Placed& placed : m_placed)
        if (placed.PropertyName == propertyName)
            return placed.Shown;
    return nullptr;
}

void QivDataForm::applyVisibility()
{
    if (!m_plan || !m_currentItem)
        return;
    // Collects the indices of groups with at least one visible field. With two groups and visible
    // fields only in the second, the set is {1} and box 0 is hidden. Ungrouped fields add -1,
    // which matches no box.
    QSet<int> groupsShown;
    for (const Placed& placed : m_placed) {
        const FieldPlan* plan = m_plan->Field(placed.PropertyName);
        if (!plan || !placed.Shown)
            continue;
        // A controlling member the item lacks counts as true; the operator hears of it once.
        if (!plan->VisibilityMember.isEmpty() && !PropertyValues::property(*m_currentItem, plan->VisibilityMember)
            && !m_reportedMissingMembers.contains(plan->VisibilityMember)) {
            // regenerate empties this set, so each newly set item gets its own report.
            m_reportedMissingMembers.insert(plan->VisibilityMember);
            reportLoadFailure(plan->VisibilityMember + QStringLiteral(" not found"));
        }
        const bool visible = plan->IsVisible(*m_currentItem, m_showAdvancedProperties);
        placed.Shown->setVisible(visible);
        if (visible)
            groupsShown.insert(placed.GroupIndex);
    }
    // A group box with nothing to show would be an empty frame.
    for (int g = 0; g < m_groupBoxes.size(); ++g)
        if (m_groupBoxes.at(g))
            m_groupBoxes.at(g)->setVisible(groupsShown.contains(g));
}

void QivDataForm::onItemPropertyChanged(const QString& name)
{
    try {
        // Handled before the plan is checked, because the editing state matters even when the form
        // generated no fields.
        if (name == kIsEditing && m_currentItem)
            setCurrentlyEditingFromItem(m_currentItem->IsEditing());
        if (!m_plan)
            return;
        // Only a member that controls some field's visibility matters here. One call updates every
        // placed field, so the first match ends the search.
        for (const FieldPlan& field : m_plan->Fields()) {
            if (field.VisibilityMember == name) {
                applyVisibility();
                return;
            }
        }
    } catch (const std::exception& failure) {
        Logging::Logger::Error(failure, "Following {Property} of the data form's item failed", name);
        reportLoadFailure(messageOf(failure));
    }
}

void QivDataForm::showFieldErrors(const QString& propertyName)
{
    // The fields of the current item only: a field of an earlier item may still wait for deletion.
    if (!m_currentItem || !ShownFor(propertyName))
        return;
    // The field receives the item's full list for this property, read at this moment.
    if (DataField* field = m_dataFields.value(propertyName))
        field->SetErrors(m_currentItem->GetErrors(propertyName));
}

void QivDataForm::onFocusEntered()
{
    if (!m_autoEdit)
        return;
    try {
        BeginEdit();
    } catch (const std::exception& failure) {
        Logging::Logger::Error(failure, "Beginning the edit on focus failed");
        Messages::SendError(messageOf(failure));
    }
}

void QivDataForm::BeginEdit()
{
    // Ending an edit can itself move the focus within the form, for example when the commit button
    // becomes disabled. While m_changingItem is set, such a move does not reopen the item's edit.
    if (!m_changingItem && m_currentItem && !m_currentItem->IsEditing())
        m_currentItem->BeginEdit();
    CancelEventArgs args;
    emit BeginningEdit(args);
}

// Ends the edit only if validation passes and the item carries no errors of its own. Otherwise the
// edit stays open, no EditEnded is emitted, and the summary shows what validation found.
void QivDataForm::CommitEdit()
{
    m_changingItem = true;
    // The reset is due whatever happens below.
    scheduleChangingItemReset();
    if (!m_currentItem)
        return;
    // Keeps the item alive while handlers of ValidatingItem run.
    const ViewModelPtr item = m_currentItem;
    emit ValidatingItem();
    if (ValidateItem() && !item->HasErrors()) {
        item->EndEdit();
        emit EditEnded(DataFormEditEndedEventArgs(DataFormEditAction::Commit));
    }
}

// The path of the cancel command. Unlike CancelEdit, it also holds off a new edit for a while and
// clears the item's errors and the summary. EditEnded is emitted even without an item.
void QivDataForm::executeCancelCommand()
{
    m_changingItem = true;
    scheduleChangingItemReset();
    if (m_currentItem) {
        m_currentItem->CancelEdit();
        m_currentItem->ClearErrors();
        // The summary describes the errors just cleared.
        m_validationResults.Clear();
    }
    emit EditEnded(DataFormEditEndedEventArgs(DataFormEditAction::Cancel));
}

void QivDataForm::CancelEdit()
{
    if (m_currentItem)
        m_currentItem->CancelEdit();
    emit EditEnded(DataFormEditEndedEventArgs(DataFormEditAction::Cancel));
}

// The flag is cleared after a delay, so focus changes that follow the commit or cancel still find
// it set. With the form as the timer's context, nothing runs once the form is destroyed.
void QivDataForm::scheduleChangingItemReset()
{
    // Each commit or cancel schedules its own reset; each one clears the flag when it runs.
    QTimer::singleShot(m_changingItemResetMilliseconds, this, [this] { m_changingItem = false; });
}

bool QivDataForm::ValidateItem()
{
    // Old results go first, so without an item the answer is true and the summary is empty.
    m_validationResults.Clear();
    if (!m_currentItem)
        return true;
    const ItemValidation::Outcome outcome = ItemValidation::ValidateItem(*m_currentItem, m_overrideValidation);
    fillValidationResults(outcome.Summary);
    return outcome.Valid;
}

void QivDataForm::fillValidationResults(const QList<PropertyErrors>& summary)
{
    QList<Controls::ValidationSummaryItem> items;
    for (const PropertyErrors& entry : summary)
        items.append(Controls::ValidationSummaryItem(entry.DisplayName, std::make_shared<const QStringList>(entry.Messages)));
    // Appending triggers the constructor's subscription, which writes the new entries into the
    // summary label.
    m_validationResults.AppendRange(std::move(items));
}

void QivDataForm::showValidationResults()
{
    QStringList lines;
    // Each message gets its own line: two messages for a member Port give two lines starting with
    // "Port: ". An entry without a member name shows the bare message, and with no lines the label
    // is hidden.
    for (const Controls::ValidationSummaryItem& item : m_validationResults) {
        for (const QString& message : *item.Errors())
            lines.append(item.MemberName().isEmpty() ? message : item.MemberName() + QStringLiteral(": ") + message);
    }
    m_summary->setText(lines.join(QLatin1Char('\n')));
    m_summary->setVisible(!lines.isEmpty());
}

} // namespace GUI::DataForm

#include "moc_QivDataForm.cpp"
