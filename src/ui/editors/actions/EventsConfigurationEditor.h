#pragma once
// The configuration's events beside an editor of the selected one (EdtEvent). The list follows the
// context's root; the first newly selected event goes to the editor, and is the root's selected
// event. Below the list, the root's add and remove commands: a new system has no event until one
// is added here. UI thread only.

#include "config/Forward.h"
#include "services/Forward.h"
#include "ui/Forward.h"

#include "core/ObservableList.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QPushButton;

namespace Controls {

class EventEditor;

class EventsConfigurationEditor : public QWidget {
    Q_OBJECT

public:
    explicit EventsConfigurationEditor(QWidget* parent = nullptr);
    ~EventsConfigurationEditor() override;

    Repositories::IMorvContext* Context() const { return m_context.data(); }
    /// Shows the events of the context's root, and hands the context to the event editor.
    void SetContext(Repositories::IMorvContext* value);
    /// The root whose events show; none without a context.
    const std::shared_ptr<ConfigurationObjects::Morv>& DataContext() const { return m_root; }

    EventEditor* Editor() const { return m_editor; }
    GUI::Controls::QivListBox* EventsList() const { return m_events; }
    QPushButton* AddEventButton() const { return m_addEvent; }
    QPushButton* RemoveEventButton() const { return m_removeEvent; }

    void BtnAddEvent_Click();
    void BtnRemoveEvent_Click();

private:
    void onSelectionChanged();
    void showSelectedEvent();
    void updateButtons();

    QPointer<Repositories::IMorvContext> m_context;
    std::shared_ptr<ConfigurationObjects::Morv> m_root;
    GUI::Controls::QivListBox* m_events;
    EventEditor* m_editor;
    QPushButton* m_addEvent;
    QPushButton* m_removeEvent;
    QList<QMetaObject::Connection> m_rootConnections;
    GUI::ListSubscription m_eventsWatch;
};

} // namespace Controls
