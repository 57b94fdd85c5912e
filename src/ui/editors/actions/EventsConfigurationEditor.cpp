#include "ui/editors/actions/EventsConfigurationEditor.h"

#include "config/interfaces/IEvent.h"
#include "config/root/Morv.h"
#include "services/contexts/IMorvContext.h"
#include "ui/editors/actions/EventEditor.h"
#include "ui/framework/controls/QivListBox.h"
#include "ui/framework/grid/SourceList.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>

namespace Controls {

EventsConfigurationEditor::EventsConfigurationEditor(QWidget* parent)
    : QWidget(parent), m_events(new GUI::Controls::QivListBox(this)), m_editor(new EventEditor(this))
{
    setObjectName(QStringLiteral("Me"));
    m_events->setObjectName(QStringLiteral("LstEvents"));
    m_editor->setObjectName(QStringLiteral("EdtEvent"));
    m_events->SetDisplayMemberPath(QStringLiteral("DisplayString"));
    m_events->setMaximumWidth(260);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_events);
    layout->addWidget(m_editor, 1);
    connect(m_events->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { onSelectionChanged(); });
}

EventsConfigurationEditor::~EventsConfigurationEditor() = default;

void EventsConfigurationEditor::SetContext(Repositories::IMorvContext* value)
{
    m_context = value;
    m_editor->SetContext(value);
    m_root = value ? value->ConfigSystem() : nullptr;
    if (m_root)
        m_events->SetBaseItemsSource(GUI::DataGrid::SourceList::Of(m_root, m_root->EventList()));
    else
        m_events->SetBaseItemsSource(GUI::DataGrid::FixedSourceList::Of(QList<std::shared_ptr<ConfigurationObjects::Interfaces::IEvent>>{}));
}

void EventsConfigurationEditor::onSelectionChanged()
{
    const auto selected = m_events->SelectedItem().Value.value<std::shared_ptr<ConfigurationObjects::Interfaces::IEvent>>();
    if (selected && selected != m_editor->EditEvent())
        m_editor->SetEditEvent(selected);
}

} // namespace Controls

#include "moc_EventsConfigurationEditor.cpp"
