/*
 * Wraps the events editor in a page and passes it the context the page is given.
 */
#include "ui/pages/configuration/Events.h"

#include "ui/editors/actions/EventsConfigurationEditor.h"

#include <QVBoxLayout>

namespace Views::Configuration {

Events::Events(QWidget* parent) : QivPageBase(parent), m_editor(new Controls::EventsConfigurationEditor(this))
{
    setObjectName(QStringLiteral("Events"));
    SetTitle(QStringLiteral("Events"));
    m_editor->setObjectName(QStringLiteral("Editor"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_editor);
}

void Events::ApplyContext(ContextPtr context)
{
    QivPageBase::ApplyContext(std::move(context));
    // The argument has been moved from by now, so the context is read back from the base, which
    // must have stored it first.
    m_editor->SetContext(Context().get());
}

} // namespace Views::Configuration

#include "moc_Events.cpp"
