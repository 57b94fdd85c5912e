/*
 * Wraps the tone templates editor in a page that passes each new context on to it and admits a
 * user by role once a context is set.
 */
#include "ui/pages/schedule/ScheduleProfiles.h"

#include "ui/editors/scheduling/ToneTemplatesEditor.h"

#include <QVBoxLayout>

namespace Views::Schedule {

ScheduleProfiles::ScheduleProfiles(QWidget* parent)
    : QivPageBase(parent), m_editor(new Controls::Scheduling::ToneTemplatesEditor(this))
{
    setObjectName(QStringLiteral("ScheduleProfiles"));
    SetTitle(tr("Schedule Profiles"));
    m_editor->setObjectName(QStringLiteral("ToneTemplatesEditor"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_editor);
}

void ScheduleProfiles::ApplyContext(ContextPtr context)
{
    QivPageBase::ApplyContext(std::move(context));
    // Runs after the base has taken the context, since it is read back through Context().
    m_editor->SetContext(Context().get());
}

bool ScheduleProfiles::Authorized() { return Context() && Context()->UserHasRole(QStringLiteral("WQR Users")); }

} // namespace Views::Schedule

#include "moc_ScheduleProfiles.cpp"
