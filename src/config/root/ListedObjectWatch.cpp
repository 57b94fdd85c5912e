/*
 * Connects listed objects to one callback that runs when the property of the given name is raised,
 * with at most one live connection per object.
 */
#include "config/root/ListedObjectWatch.h"

#include "core/ObjectHandOver.h"
#include "core/QivViewModelBase.h"

namespace ConfigurationObjects {

ListedObjectWatch::ListedObjectWatch(QString property, std::function<void()> changed)
    : m_property(std::move(property)), m_changed(std::move(changed))
{
    GUI::ObjectHandOver::Note(&m_context);
}

void ListedObjectWatch::watch(QObject* object, bool present)
{
    auto* source = qobject_cast<GUI::QivViewModelBase*>(object);
    if (!source) {
        // Once set, the flag is never cleared; a null item leaves it as it was.
        m_incomplete = m_incomplete || present;
        return;
    }
    auto& watched = m_watched[source];
    if (watched)
        return;
    watched = source;
    QObject::connect(source, &GUI::QivViewModelBase::PropertyChanged, &m_context, [this](const QString& name) {
        if (name == m_property)
            m_changed();
    });
}

} // namespace ConfigurationObjects
