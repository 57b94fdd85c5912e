#include "config/actions/UserGroup.h"

#include "config/actions/ObjectValidation.h"
#include "core/annotations/AnnotationRegistry.h"
#include "strings/ApplicationStrings.h"

namespace ConfigurationObjects {

using namespace GUI::DataAnnotations;

namespace {

const QString kDisplayString = QStringLiteral("DisplayString");

const AnnotationRegistration<UserGroup> annotations{AnnotationTable{
    {
        {"ID", {.Display = DisplayAttribute::FromCatalogue("ID")}},
        {"Name", {.Display = DisplayAttribute::FromCatalogue("Name")}},
        {"Abbreviation", {.Display = DisplayAttribute::FromCatalogue("Abbreviation")}},
    },
    Rules(ObjectValidator<UserGroup, &UserGroup::ValidateGroup>())}};

} // namespace

UserGroup::UserGroup(IMorv* system) : m_parentSystem(system) {}

UserGroup::UserGroup(qint32 id, IMorv* system) : UserGroup(system)
{
    SetID(id);
}

void UserGroup::SetID(qint32 value) { SetProperty(m_id, value, QStringLiteral("ID"), {kDisplayString}); }
void UserGroup::SetName(const std::optional<QString>& value) { SetProperty(m_name, value, QStringLiteral("Name"), {kDisplayString}); }
void UserGroup::SetAbbreviation(const std::optional<QString>& value) { SetProperty(m_abbreviation, value, QStringLiteral("Abbreviation"), {kDisplayString}); }

QString UserGroup::DisplayString()
{
    if (!m_name)
        return QStringLiteral("Group ") + QString::number(m_id);
    return m_abbreviation.value_or(QString()) + QStringLiteral(": ") + *m_name;
}

void UserGroup::ParseModel(const Model::UserGroup& m)
{
    SetID(m.ID);
    SetAbbreviation(m.Abbreviation);
    SetName(m.Name);
}

void UserGroup::ApplyToModel(Model::UserGroup& m)
{
    m.Name = m_name;
    m.Abbreviation = m_abbreviation;
    m.ID = m_id;
}

std::shared_ptr<UserGroup> UserGroup::Clone()
{
    return DeepCopy<UserGroup>([this] { return std::make_shared<UserGroup>(m_parentSystem); });
}

void UserGroup::BeginEdit()
{
    QivViewModelBase::BeginEdit();
    if (!m_snapshot)
        m_snapshot = Clone();
}

void UserGroup::CancelEdit()
{
    QivViewModelBase::CancelEdit();
    const auto snapshot = std::move(m_snapshot);
    if (!snapshot)
        return;
    SetName(snapshot->m_name);
    SetAbbreviation(snapshot->m_abbreviation);
    SetID(snapshot->m_id);
}

void UserGroup::EndEdit()
{
    QivViewModelBase::EndEdit();
    m_snapshot.reset();
}

ValidationResultPtr UserGroup::ValidateGroup(UserGroup& group)
{
    if (!group.m_name || group.m_name->isEmpty())
        return Failure(Types::ApplicationStrings::errNoName());
    if (!group.m_abbreviation)
        return Failure(Types::ApplicationStrings::errNoAbbreviation());
    if (group.m_abbreviation->size() < 2)
        return Failure(Types::ApplicationStrings::errShortAbbreviation());
    if (group.m_parentSystem) {
        qsizetype sharing = 0;
        for (const auto& other : group.m_parentSystem->GroupList()) {
            if (other && other->ID() == group.m_id)
                ++sharing;
        }
        if (sharing > 1)
            return Failure(Types::ApplicationStrings::errDuplicateGroupId());
    }
    return nullptr;
}

} // namespace ConfigurationObjects
