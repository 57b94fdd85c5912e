/*
 * Presents one applied tone template by resolving the stored template ID through the day's root
 * and by watching the list of changes made to its tones. The constructor's list subscription turns
 * an insertion, a removal or an edit of a change into notifications for the properties built from
 * the list. The parent day must be set before the template can resolve; until then the name falls
 * back to a fixed text.
 */
#include "config/schedules/DayTemplate.h"

#include "config/schedules/ReferenceLookup.h"
#include "core/ChildListStep.h"
#include "core/IMorv.h"
#include "core/RecordBinding.h"

#include <stdexcept>

namespace ConfigurationObjects::ToneSchedules {

const GUI::RecordBinding<DayTemplate, Model::ToneSchedules::DayTemplate> DayTemplate::recordBinding{
    GUI::Bind(TemplateIDProperty, &Model::ToneSchedules::DayTemplate::TemplateID),
    GUI::ChildListStep(ToneChangesProperty, &DayTemplate::m_changes, &Model::ToneSchedules::DayTemplate::ToneChanges),
};

DayTemplate::DayTemplate(Interfaces::IDaySchedule* day) : m_parent(day)
{
    m_changes.List().Subscribe(this, [this](const GUI::ListChange<ChangePtr>& change) {
        if (change.Phase != GUI::ListChangePhase::After)
            return;
        // Whether changes exist decides both the flag and the asterisks in the name, so all three
        // properties are announced together.
        TrackPropertyChanged(false, ToneChangesProperty);
        TrackPropertyChanged(false, HasChangesProperty);
        TrackPropertyChanged(false, DisplayStringProperty);
        // A later edit of any change makes views of the list read it again.
        if (change.Action != GUI::ListChangeAction::Insert && change.Action != GUI::ListChangeAction::Replace)
            return;
        for (const auto& added : change.Items) {
            connect(added.get(), &GUI::QivViewModelBase::PropertyChanged, this,
                    [this] { TrackPropertyChanged(false, ToneChangesProperty); });
        }
    });
}

DayTemplate::DayTemplate(Interfaces::IDaySchedule* day, const std::shared_ptr<Interfaces::IToneTemplate>& tmpl)
    : DayTemplate(day)
{
    if (!tmpl)
        throw std::invalid_argument("template");
    // The delegated constructor has already set the parent and the list subscription; only the ID
    // is kept, not the template object.
    SetTemplateID(tmpl->ID());
}

std::shared_ptr<Interfaces::IToneTemplate> DayTemplate::Template()
{
    // With no day or no root nothing is cached, so a read after the parent is set starts a fresh
    // lookup.
    IMorv* root = m_parent ? m_parent->ParentSystem() : nullptr;
    if (!root)
        return nullptr;
    return ResolveById(*this, TemplateProperty, root->ToneScheduleTemplates().items(),
                       std::optional<qint32>(m_TemplateID));
}

void DayTemplate::SetTemplate(const std::shared_ptr<Interfaces::IToneTemplate>& value)
{
    if (value)
        SetTemplateID(value->ID());
}

DayTemplate::ChangePtr DayTemplate::ChangeOf(qint32 toneId) const
{
    // List order decides between two changes for one tone. A change without a tone ID matches
    // nothing, not even 0.
    for (const auto& change : m_changes) {
        if (change->ToneID() == toneId)
            return change;
    }
    return nullptr;
}

void DayTemplate::SetCurrentlySelectedToneChange(const ChangePtr& value)
{
    SetViewState(m_selectedChange, value, CurrentlySelectedToneChangeProperty);
}

QString DayTemplate::DisplayString()
{
    const auto tmpl = Template();
    QString name = tmpl ? tmpl->DisplayString() : QString();
    // An unresolved template and one with an empty name look the same here: "Unnamed Template", or
    // "*Unnamed Template*" with changes.
    if (name.isEmpty())
        name = QStringLiteral("Unnamed Template");
    return HasChanges() ? QStringLiteral("*") + name + QStringLiteral("*") : name;
}

void DayTemplate::ParseModel(const Model::ToneSchedules::DayTemplate& m) { recordBinding.Parse(*this, m); }

void DayTemplate::ApplyToModel(Model::ToneSchedules::DayTemplate& m) { recordBinding.Apply(*this, m); }

const QList<GUI::EditedPart>& DayTemplate::EditedParts() const
{
    // Built once and shared by all instances, which works because it holds a pointer to the
    // member, not to one object's list.
    static const QList<GUI::EditedPart> parts{
        GUI::ChildListPart(&DayTemplate::m_changes)};
    return parts;
}

} // namespace ConfigurationObjects::ToneSchedules

#include "moc_DayTemplate.cpp"
