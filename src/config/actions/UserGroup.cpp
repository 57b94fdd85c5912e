#include "config/actions/UserGroup.h"

#include "config/actions/ObjectValidation.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"
#include "strings/ApplicationStrings.h"

namespace ConfigurationObjects {

using namespace GUI::DataAnnotations;

namespace {

const AnnotationRegistration<UserGroup> annotations{AnnotationTable{
    {
        {UserGroup::IDProperty, {.Display = DisplayAttribute::FromCatalogue("ID")}},
        {UserGroup::NameProperty, {.Display = DisplayAttribute::FromCatalogue("Name")}},
        {UserGroup::AbbreviationProperty, {.Display = DisplayAttribute::FromCatalogue("Abbreviation")}},
    },
    Rules(ObjectValidator<UserGroup, &UserGroup::ValidateGroup>())}};

} // namespace

const GUI::RecordBinding<UserGroup, Model::UserGroup> UserGroup::recordBinding{
    GUI::Bind(UserGroup::IDProperty, &Model::UserGroup::ID),
    GUI::Bind(UserGroup::AbbreviationProperty, &Model::UserGroup::Abbreviation),
    GUI::Bind(UserGroup::NameProperty, &Model::UserGroup::Name),
};

UserGroup::UserGroup(IMorv* system) : m_parentSystem(system)
{
    m_Name = QString();
    m_Abbreviation = QString();
}

UserGroup::UserGroup(qint32 id, IMorv* system) : UserGroup(system)
{
    SetID(id);
}

QString UserGroup::DisplayString()
{
    if (!m_Name)
        return QStringLiteral("Group ") + QString::number(m_ID);
    return m_Abbreviation.value_or(QString()) + QStringLiteral(": ") + *m_Name;
}

void UserGroup::ParseModel(const Model::UserGroup& m) { recordBinding.Parse(*this, m); }

void UserGroup::ApplyToModel(Model::UserGroup& m) { recordBinding.Apply(*this, m); }

std::shared_ptr<UserGroup> UserGroup::Clone()
{
    return DeepCopy<UserGroup>([this] { return std::make_shared<UserGroup>(m_parentSystem); });
}

ValidationResultPtr UserGroup::ValidateGroup(UserGroup& group)
{
    if (!group.m_Name || group.m_Name->isEmpty())
        return Failure(Types::ApplicationStrings::errNoName());
    if (!group.m_Abbreviation)
        return Failure(Types::ApplicationStrings::errNoAbbreviation());
    if (group.m_Abbreviation->size() < 2)
        return Failure(Types::ApplicationStrings::errShortAbbreviation());
    if (group.m_parentSystem) {
        qsizetype sharing = 0;
        for (const auto& other : group.m_parentSystem->GroupList()) {
            if (other && other->ID() == group.m_ID)
                ++sharing;
        }
        if (sharing > 1)
            return Failure(Types::ApplicationStrings::errDuplicateGroupId());
    }
    return nullptr;
}

} // namespace ConfigurationObjects

#include "moc_UserGroup.cpp"
