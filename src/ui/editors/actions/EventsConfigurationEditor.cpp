#include "ui/editors/actions/EventsConfigurationEditor.h"

#include "config/interfaces/IEvent.h"
#include "config/root/Morv.h"
#include "core/ObservableList.h"
#include "core/RelayCommand.h"
#include "services/contexts/IMorvContext.h"
#include "ui/editors/actions/EventEditor.h"
#include "ui/framework/controls/QivListBox.h"
#include "ui/framework/grid/SourceList.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Controls {

EventsConfigurationEditor::EventsConfigurationEditor(QWidget* parent)
    : QWidget(parent), m_events(new GUI::Controls::QivListBox(this)), m_editor(new EventEditor(this)),
      m_addEvent(new QPushButton(QStringLiteral("Add Event"), this)), m_removeEvent(new QPushButton(QStringLiteral("Remove Event"), this))
{
    setObjectName(QStringLiteral("Me"));
    m_events->setObjectName(QStringLiteral("LstEvents"));
    m_editor->setObjectName(QStringLiteral("EdtEvent"));
    m_addEvent->setObjectName(QStringLiteral("BtnAddEvent"));
    m_removeEvent->setObjectName(QStringLiteral("BtnRemoveEvent"));
    m_events->SetDisplayMemberPath(QStringLiteral("DisplayString"));
    auto* listColumn = new QWidget(this);
    listColumn->setMaximumWidth(260);
    auto* list = new QVBoxLayout(listColumn);
    list->setContentsMargins(0, 0, 0, 0);
    list->addWidget(m_events, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_addEvent);
    buttons->addWidget(m_removeEvent);
    list->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(listColumn);
    layout->addWidget(m_editor, 1);
    connect(m_events->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { onSelectionChanged(); });
    connect(m_addEvent, &QPushButton::clicked, this, [this] { BtnAddEvent_Click(); });
    connect(m_removeEvent, &QPushButton::clicked, this, [this] { BtnRemoveEvent_Click(); });
    updateButtons();
}

EventsConfigurationEditor::~EventsConfigurationEditor() = default;

void EventsConfigurationEditor::SetContext(Repositories::IMorvContext* value)
{
    for (const QMetaObject::Connection& connection : m_rootConnections)
        disconnect(connection);
    m_rootConnections.clear();
    m_eventsWatch.Disconnect();
    m_context = value;
    m_editor->SetContext(value);
    m_root = value ? value->ConfigSystem() : nullptr;
    if (m_root) {
        m_events->SetBaseItemsSource(GUI::DataGrid::SourceList::Of(m_root, m_root->EventList()));
        m_rootConnections << connect(m_root.get(), &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
            if (name == QLatin1String("CurrentlySelectedEvent"))
                showSelectedEvent();
        });
        // A new first event is the root's selection already (its fallback) and raises no change.
        m_eventsWatch = m_root->EventList().Subscribe(this, [this](const GUI::ListChange<std::shared_ptr<ConfigurationObjects::Interfaces::IEvent>>& change) {
            if (change.Phase == GUI::ListChangePhase::After)
                QMetaObject::invokeMethod(this, [this] { showSelectedEvent(); }, Qt::QueuedConnection);
        });
        for (GUI::RelayCommand* command : {&m_root->AddEventCommand(), &m_root->RemoveEventCommand()})
            m_rootConnections << connect(command, &GUI::RelayCommand::CanExecuteChanged, this, [this] { updateButtons(); });
        showSelectedEvent();
    } else {
        m_events->SetBaseItemsSource(GUI::DataGrid::FixedSourceList::Of(QList<std::shared_ptr<ConfigurationObjects::Interfaces::IEvent>>{}));
    }
    updateButtons();
}

void EventsConfigurationEditor::onSelectionChanged()
{
    const auto selected = m_events->SelectedItem().Value.value<std::shared_ptr<ConfigurationObjects::Interfaces::IEvent>>();
    if (selected && selected != m_editor->EditEvent())
        m_editor->SetEditEvent(selected);
    if (selected && m_root && m_root->CurrentlySelectedEvent() != selected)
        m_root->SetCurrentlySelectedEvent(selected);
    updateButtons();
}

void EventsConfigurationEditor::showSelectedEvent()
{
    const auto selected = m_root ? m_root->CurrentlySelectedEvent() : nullptr;
    if (m_events->SelectedItem().Value.value<std::shared_ptr<ConfigurationObjects::Interfaces::IEvent>>() != selected)
        m_events->SetSelectedItem(selected ? GUI::DataGrid::SourceList::itemOf(selected) : GUI::DataGrid::SourceItem{});
    if (selected != m_editor->EditEvent())
        m_editor->SetEditEvent(selected);
    updateButtons();
}

void EventsConfigurationEditor::updateButtons()
{
    m_addEvent->setEnabled(m_root && m_root->AddEventCommand().CanExecute());
    m_removeEvent->setEnabled(m_root && m_root->CurrentlySelectedEvent() && m_root->RemoveEventCommand().CanExecute());
}

void EventsConfigurationEditor::BtnAddEvent_Click()
{
    if (!m_root)
        return;
    m_root->AddEventCommand().Execute();
    showSelectedEvent();
}

void EventsConfigurationEditor::BtnRemoveEvent_Click()
{
    // The root's command asks the standard deletion question and removes the event's actions too.
    if (m_root)
        m_root->RemoveEventCommand().Execute();
}

} // namespace Controls

#include "moc_EventsConfigurationEditor.cpp"
