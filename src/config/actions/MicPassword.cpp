#include "config/actions/MicPassword.h"

#include "config/actions/ObjectValidation.h"
#include "config/tools/lists/ListExtensions.h"
#include "core/ConsoleSettings.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/DataTypeAttribute.h"
#include "strings/ApplicationStrings.h"

#include <stdexcept>

namespace ConfigurationObjects {

using namespace GUI::DataAnnotations;

namespace {

const AnnotationRegistration<MicPassword> annotations{AnnotationTable{
    {
        {MicPassword::IDProperty, {.Display = DisplayAttribute::FromCatalogue("ID")}},
        {MicPassword::DescriptionProperty, {.Display = DisplayAttribute::FromCatalogue("Description")}},
        {MicPassword::PasswordProperty, {.Display = DisplayAttribute::FromCatalogue("Password"), .DataType = DataTypeAttribute{DataType::Password}}},
        {MicPassword::AcceptPhoneLoginProperty, {.Display = DisplayAttribute::FromCatalogue("AcceptPhoneLogin")}},
        {MicPassword::UserGroupIDProperty, {.Hidden = HiddenAttribute()}},
        {MicPassword::MicTemplateIDM33Property, {.Hidden = HiddenAttribute()}},
        {MicPassword::TouchMicTemplateIDProperty, {.Hidden = HiddenAttribute()}},
        {MicPassword::PhoneTemplateIDProperty, {.Hidden = HiddenAttribute()}},
    },
    Rules(ObjectValidator<MicPassword, &MicPassword::ValidatePassword>())}};

template <class Items>
auto findByID(const Items& items, const std::optional<qint32>& id)
{
    return Helpers::ListExtensions::FindByID(items, id);
}

template <class T>
std::optional<qint32> idOrNone(const std::shared_ptr<T>& object)
{
    return object ? std::optional<qint32>(object->ID()) : std::nullopt;
}

/// The stored template ID, or the first template's, which is then kept.
template <class T>
std::optional<qint32> templateID(std::optional<qint32>& field, const GUI::ReadOnlyObservableList<std::shared_ptr<T>>* list)
{
    if (!field && list && !list->isEmpty() && list->at(0))
        field = list->at(0)->ID();
    return field;
}

} // namespace

const GUI::RecordBinding<MicPassword, Model::MicPassword> MicPassword::recordBinding{
    GUI::Bind(IDProperty, &Model::MicPassword::ID),
    GUI::Bind(TouchMicTemplateIDProperty, &Model::MicPassword::MicM61TemplateID),
    GUI::Bind(MicTemplateIDM33Property, &Model::MicPassword::MicM33TemplateID),
    GUI::Bind(DescriptionProperty, &Model::MicPassword::Description),
    GUI::Bind(AcceptPhoneLoginProperty, &Model::MicPassword::AcceptPhoneLogin),
    GUI::Bind(PasswordProperty, &Model::MicPassword::Password),
    GUI::ValueListStep(PhoneNumbersProperty, &MicPassword::m_phoneNumbers, &Model::MicPassword::PhoneNumbers),
    GUI::Bind(PhoneTemplateIDProperty, &Model::MicPassword::PhoneTemplateID),
    GUI::Bind(UserGroupIDProperty, &Model::MicPassword::UserGroupID),
};

MicPassword::MicPassword(IMorv* system) : m_parentSystem(system) {}

MicPassword::MicPassword(qint32 id, IMorv* system) : MicPassword(system)
{
    SetID(id);
}

std::optional<QString> MicPassword::Password()
{
    if (!m_Password)
        m_Password = Helpers::ConsoleSettings::Current().DefaultLoginPassword();
    return m_Password;
}

MicPassword::UserGroupPtr MicPassword::UserGroup()
{
    return m_parentSystem ? findByID(m_parentSystem->GroupList(), m_UserGroupID) : nullptr;
}

void MicPassword::SetUserGroup(const UserGroupPtr& group)
{
    // Choosing the group already in effect keeps the ID, even one that matches no group (a copy
    // of the login writes this property after the ID).
    if (group == UserGroup())
        return;
    SetUserGroupID(idOrNone(group));
}

std::optional<qint32> MicPassword::MicTemplateIDM33()
{
    return templateID(m_MicTemplateIDM33, m_parentSystem ? &m_parentSystem->MicTemplatesM33() : nullptr);
}
MicPassword::M33TemplatePtr MicPassword::MicTemplateM33()
{
    return m_parentSystem ? findByID(m_parentSystem->MicTemplatesM33(), MicTemplateIDM33()) : nullptr;
}
void MicPassword::SetMicTemplateM33(const M33TemplatePtr& value)
{
    if (value != MicTemplateM33())
        SetMicTemplateIDM33(idOrNone(value));
}

std::optional<qint32> MicPassword::TouchMicTemplateID()
{
    return templateID(m_TouchMicTemplateID, m_parentSystem ? &m_parentSystem->TouchMicTemplates() : nullptr);
}
MicPassword::TouchTemplatePtr MicPassword::TouchMicTemplate()
{
    return m_parentSystem ? findByID(m_parentSystem->TouchMicTemplates(), TouchMicTemplateID()) : nullptr;
}
void MicPassword::SetTouchMicTemplate(const TouchTemplatePtr& value)
{
    if (value != TouchMicTemplate())
        SetTouchMicTemplateID(idOrNone(value));
}

std::optional<qint32> MicPassword::PhoneTemplateID()
{
    return templateID(m_PhoneTemplateID, m_parentSystem ? &m_parentSystem->TelephoneTemplates() : nullptr);
}
MicPassword::PhoneTemplatePtr MicPassword::PhoneTemplate()
{
    return m_parentSystem ? findByID(m_parentSystem->TelephoneTemplates(), PhoneTemplateID()) : nullptr;
}
void MicPassword::SetPhoneTemplate(const PhoneTemplatePtr& value)
{
    if (value != PhoneTemplate())
        SetPhoneTemplateID(idOrNone(value));
}

bool MicPassword::PhoneTemplatesFilter(const std::shared_ptr<Telephone::ITelephoneTemplate>& item)
{
    return item && item->ID() != 999;
}

void MicPassword::ReplacePhoneNumber(qsizetype index, const QString& text)
{
    if (index < 0)
        throw std::invalid_argument("ReplacePhoneNumber: the index must not be negative");
    if (index >= m_phoneNumbers.size())
        return;
    m_phoneNumbers.Mutable().Replace(index, text);
    MarkDirty();
}

void MicPassword::ReplacePhoneNumber(const QString& oldNumber, const QString& newNumber)
{
    if (const qsizetype index = m_phoneNumbers.indexOf(oldNumber); index >= 0)
        ReplacePhoneNumber(index, newNumber);
}

QString MicPassword::DisplayString()
{
    if (m_Description)
        return *m_Description;
    return QStringLiteral("Password ") + QString::number(m_ID);
}

void MicPassword::ParseModel(const Model::MicPassword& m) { recordBinding.Parse(*this, m); }

void MicPassword::ApplyToModel(Model::MicPassword& m) { recordBinding.Apply(*this, m); }

const QList<GUI::EditedPart>& MicPassword::EditedParts() const
{
    static const QList<GUI::EditedPart> parts{GUI::ValueListPart(&MicPassword::m_phoneNumbers)};
    return parts;
}

ValidationResultPtr MicPassword::ValidatePassword(MicPassword& login)
{
    const QString password = login.Password().value_or(QString());
    if (!Helpers::ConsoleSettings::IsFourDigitPassword(password))
        return Failure(Types::ApplicationStrings::errBadPassword());
    IMorv* root = login.m_parentSystem;
    if (!root)
        return nullptr;
    if (!login.MicTemplateM33() && root->IsCobranet() && !root->MicTemplatesM33().isEmpty())
        return Failure(Types::ApplicationStrings::errNoTemplate());
    if (!login.TouchMicTemplate() && !root->TouchMicTemplates().isEmpty())
        return Failure(Types::ApplicationStrings::errNoTemplate());
    for (const auto& other : root->MicPasswordList()) {
        if (other && other.get() != static_cast<Interfaces::IMicPassword*>(&login) && other->Password() == std::optional<QString>(password))
            return Failure(Types::ApplicationStrings::errUniquePassword());
    }
    return nullptr;
}

} // namespace ConfigurationObjects

#include "moc_MicPassword.cpp"
