#include "ui/editors/actions/EventIcon.h"

#include "config/interfaces/IEvent.h"
#include "core/QivViewModelBase.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Controls {

EventIcon::EventIcon(QWidget* parent) : QWidget(parent), m_identifier(new QLabel(this)), m_caption(new QLabel(this))
{
    setObjectName(QStringLiteral("EventIcon"));
    m_identifier->setTextFormat(Qt::PlainText);
    m_identifier->setAlignment(Qt::AlignCenter);
    m_identifier->setFixedSize(40, 40);
    QFont font = m_identifier->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.6);
    m_identifier->setFont(font);
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_identifier, 0, Qt::AlignHCenter);
    layout->addWidget(m_caption);
}

EventIcon::~EventIcon() { disconnect(m_connection); }

void EventIcon::SetEvent(EventPtr value)
{
    disconnect(m_connection);
    m_event = std::move(value);
    if (auto* object = dynamic_cast<GUI::QivViewModelBase*>(m_event.get()))
        m_connection = connect(object, &GUI::QivViewModelBase::PropertyChanged, this, [this] { refresh(); });
    refresh();
}

void EventIcon::refresh()
{
    if (!m_event) {
        m_identifier->clear();
        m_caption->clear();
        return;
    }
    m_identifier->setText(m_event->DefaultShortIdentifier());
    m_identifier->setStyleSheet(QStringLiteral("color: white; background-color: %1; border-radius: 4px;")
                                    .arg(m_event->DefaultShortIdentifierColor().name()));
    m_caption->setText(m_event->Description().value_or(QString()));
}

} // namespace Controls

#include "moc_EventIcon.cpp"
