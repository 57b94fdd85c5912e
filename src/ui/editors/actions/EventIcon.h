#pragma once
// A small tile that shows one event: its short identifier in the event's colour over its name.
// UI thread only.

#include "config/Forward.h"

#include <QWidget>

#include <memory>

class QLabel;

namespace Controls {

class EventIcon : public QWidget {
    Q_OBJECT

public:
    using EventPtr = std::shared_ptr<ConfigurationObjects::Interfaces::IEvent>;

    explicit EventIcon(QWidget* parent = nullptr);
    ~EventIcon() override;

    const EventPtr& Event() const { return m_event; }
    void SetEvent(EventPtr value);

    QLabel* Identifier() const { return m_identifier; }
    QLabel* Caption() const { return m_caption; }

private:
    void refresh();

    EventPtr m_event;
    QMetaObject::Connection m_connection;
    QLabel* m_identifier;
    QLabel* m_caption;
};

} // namespace Controls
