/*
 * Keeps the list, the form and the tone grid on one template, with the root's selected template as
 * the reference for all three. A click in the list only sets that property; the root's change
 * signal then leads to showSelection, which fills the widgets. Adding, duplicating and deleting
 * also work on the root and set the property, leaving the display to the same signal. The list and
 * the root are compared before either is written, which ends the loop between them. Without a
 * context that has a root, these actions do nothing.
 */
#include "ui/editors/scheduling/ToneTemplatesEditor.h"

#include "config/root/Morv.h"
#include "config/schedules/DaySchedule.h"
#include "config/schedules/DayTemplate.h"
#include "config/schedules/Tone.h"
#include "config/schedules/ToneTemplate.h"
#include "core/Messages.h"
#include "services/contexts/IMorvContext.h"
#include "ui/framework/controls/QivListBox.h"
#include "ui/framework/dataform/QivDataForm.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridTextColumn.h"
#include "ui/framework/grid/SourceList.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace Controls::Scheduling {

namespace {

namespace SI = ConfigurationObjects::ToneSchedules::Interfaces;
using ConfigurationObjects::ToneSchedules::ToneTemplate;

// Gets shared ownership back from the raw pointer in a grid row, so the object must already be
// held by a shared pointer. An empty row, or an object of another type, gives null.
GUI::ViewModelPtr objectOf(const GUI::DataGrid::SourceItem& item)
{
    auto* object = qobject_cast<GUI::QivViewModelBase*>(item.Object);
    return object ? std::static_pointer_cast<GUI::QivViewModelBase>(object->shared_from_this()) : nullptr;
}

// The interface is cross-cast to the QObject that the list keeps in its rows. A null template
// gives an empty item, which stands for no selection.
GUI::DataGrid::SourceItem itemOf(const std::shared_ptr<SI::IToneTemplate>& tmpl)
{
    return tmpl ? GUI::DataGrid::SourceItem{QVariant(), dynamic_cast<QObject*>(tmpl.get())} : GUI::DataGrid::SourceItem{};
}

} // namespace

ToneTemplatesEditor::ToneTemplatesEditor(QWidget* parent)
    : QWidget(parent), m_list(new GUI::Controls::QivListBox(this)), m_form(new GUI::DataForm::QivDataForm(this)),
      m_tones(new GUI::DataGrid::QivDataGrid(this)), m_add(new QPushButton(tr("Add"), this)),
      m_duplicate(new QPushButton(tr("Duplicate"), this)), m_delete(new QPushButton(tr("Delete"), this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_list->setObjectName(QStringLiteral("LstTemplates"));
    m_list->SetDisplayMemberPath(QStringLiteral("DisplayString"));
    m_form->setObjectName(QStringLiteral("DataForm"));
    m_tones->setObjectName(QStringLiteral("GrdTemplateTones"));
    m_tones->AddColumn(std::make_unique<GUI::DataGrid::QivDataGridTextColumn>(tr("Time"), QStringLiteral("TimeDisplayString")));
    m_tones->AddColumn(std::make_unique<GUI::DataGrid::QivDataGridTextColumn>(tr("Name"), QStringLiteral("Name")));
    m_add->setObjectName(QStringLiteral("btnAddTemplate"));
    m_duplicate->setObjectName(QStringLiteral("btnDuplicate"));
    m_delete->setObjectName(QStringLiteral("btnDelTemplate"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_duplicate);
    buttons->addWidget(m_delete);
    auto* left = new QVBoxLayout;
    left->addWidget(m_list, 1);
    left->addLayout(buttons);
    auto* group = new QGroupBox(tr("Profile"), this);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_form);
    groupLayout->addWidget(m_tones, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(group, 2);

    connect(m_add, &QPushButton::clicked, this, [this] { AddTemplate(); });
    connect(m_duplicate, &QPushButton::clicked, this, [this] { DuplicateTemplate(); });
    connect(m_delete, &QPushButton::clicked, this, [this] {
        // Queued so that the click handler has returned before the deletion starts and asks its
        // question. The editor may be destroyed in between, hence the QPointer and its test.
        QMetaObject::invokeMethod(
            this,
            [self = QPointer(this)] {
                if (!self)
                    return;
                auto remove = [self]() { return self->DeleteTemplateAsync(); };
                remove();
            },
            Qt::QueuedConnection);
    });
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { onListSelectionChanged(); });
}

ToneTemplatesEditor::~ToneTemplatesEditor() = default;

std::shared_ptr<ConfigurationObjects::Morv> ToneTemplatesEditor::root() const
{
    return m_context ? m_context->ConfigSystem() : nullptr;
}

void ToneTemplatesEditor::SetContext(Repositories::IMorvContext* value)
{
    m_context = value;
    // The previous root must stop driving the widgets before another takes over. On the first call
    // the connection is empty and this does nothing.
    disconnect(m_rootConnection);
    const auto system = root();
    if (!system) {
        m_list->SetBaseItemsSource(GUI::DataGrid::FixedSourceList::Of(GUI::ViewModelList{}));
        showSelection();
        return;
    }
    // The list gets its rows before showSelection runs, because the selected template can only be
    // marked among rows that exist.
    m_list->SetBaseItemsSource(GUI::DataGrid::SourceList::Of(system, system->ToneScheduleTemplates()));
    m_rootConnection = connect(system.get(), &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
        if (name == QLatin1String("CurrentlySelectedToneScheduleTemplate"))
            showSelection();
    });
    showSelection();
}

void ToneTemplatesEditor::showSelection()
{
    const auto system = root();
    const auto selected = system ? system->CurrentlySelectedToneScheduleTemplate() : nullptr;
    // Objects are compared by identity, and the list is touched only when it differs; otherwise
    // each refresh would select again and call onListSelectionChanged for nothing.
    if (objectOf(m_list->SelectedItem()).get() != dynamic_cast<GUI::QivViewModelBase*>(selected.get()))
        m_list->SetSelectedItem(itemOf(selected));
    const auto object = std::dynamic_pointer_cast<GUI::QivViewModelBase>(selected);
    if (m_form->CurrentItem() != object)
        m_form->SetCurrentItem(object);
    // The tones are read through the concrete class, so no selection, or another implementation of
    // the interface, shows an empty grid.
    const auto tmpl = std::dynamic_pointer_cast<ToneTemplate>(selected);
    m_tones->SetBaseItemsSource(tmpl ? GUI::DataGrid::SourceList::Of(tmpl, tmpl->Tones())
                                     : GUI::DataGrid::FixedSourceList::Of(GUI::ViewModelList{}));
}

void ToneTemplatesEditor::onListSelectionChanged()
{
    const auto system = root();
    const auto item = std::dynamic_pointer_cast<SI::IToneTemplate>(objectOf(m_list->SelectedItem()));
    // An empty list selection is ignored, so the root keeps its template while the list is being
    // refilled. When showSelection caused the change, both sides are already equal and nothing is
    // set.
    if (system && item && system->CurrentlySelectedToneScheduleTemplate() != item)
        system->SetCurrentlySelectedToneScheduleTemplate(item);
}

void ToneTemplatesEditor::AddTemplate()
{
    const auto system = root();
    if (!system)
        return;
    auto made = std::make_shared<ToneTemplate>(system.get());
    made->SetName(QStringLiteral("New Profile"));
    // The template joins the root before it is selected, so the list can have its row by the time
    // showSelection looks for it. DuplicateTemplate keeps the same order.
    system->AddToneTemplate(made);
    system->SetCurrentlySelectedToneScheduleTemplate(made);
}

void ToneTemplatesEditor::DuplicateTemplate()
{
    const auto system = root();
    const auto source = system ? std::dynamic_pointer_cast<ToneTemplate>(system->CurrentlySelectedToneScheduleTemplate()) : nullptr;
    if (!source)
        return;
    auto copy = source->Clone();
    // "Weekday" becomes "Weekday (Duplicate)"; a template without a name gets the suffix alone.
    copy->SetName(source->Name().value_or(QString()) + QStringLiteral(" (Duplicate)"));
    system->AddToneTemplate(copy);
    system->SetCurrentlySelectedToneScheduleTemplate(copy);
}

QCoro::Task<> ToneTemplatesEditor::DeleteTemplateAsync()
{
    try {
        // The root and the target are taken before the question and held by shared pointers.
        // Selecting another template meanwhile does not change which one is deleted, and nothing
        // after the answer reads a member of the editor.
        const auto system = root();
        const auto target = system ? system->CurrentlySelectedToneScheduleTemplate() : nullptr;
        if (!target)
            co_return;
        // Checked before the question, so the user is not asked to confirm a deletion that would
        // be refused.
        if (system->ToneScheduleTemplates().size() == 1) {
            GUI::Messages::SendStatus(QStringLiteral("Cannot delete the last schedule profile"));
            co_return;
        }
        const bool yes = co_await GUI::Messages::UserVerifyDeletionAsync(target->Name().value_or(QString()));
        if (!yes)
            co_return;
        for (const auto& day : system->ToneScheduleDays()) {
            auto schedule = std::dynamic_pointer_cast<ConfigurationObjects::ToneSchedules::DaySchedule>(day);
            if (!schedule)
                continue;
            // This is a copy of the day's list, because RemoveDayTemplate changes the original
            // while the loop runs. Entries match by template ID, so a template applied twice to a
            // day is removed twice.
            const auto applied = schedule->DayTemplates().items();
            for (const auto& dayTemplate : applied) {
                if (dayTemplate->TemplateID() == target->ID())
                    schedule->RemoveDayTemplate(dayTemplate);
            }
        }
        // The position must be read before the removal, after which the template is no longer
        // found. From A, B, C, deleting B (position 1) leaves A, C and selects C; deleting C
        // (position 2) is past the end of A, B and selects B.
        const qsizetype position = system->ToneScheduleTemplates().indexOf(target);
        system->RemoveToneTemplate(target);
        const auto& left = system->ToneScheduleTemplates();
        if (!left.isEmpty())
            system->SetCurrentlySelectedToneScheduleTemplate(position >= 0 && position < left.size() ? left.at(position) : left.at(left.size() - 1));
    } catch (...) {
        // Failures end here as a message, since the button's handler drops the task and would not
        // see an exception.
        GUI::Messages::SendError(QStringLiteral("Error deleting template"));
    }
}

} // namespace Controls::Scheduling

#include "moc_ToneTemplatesEditor.cpp"
