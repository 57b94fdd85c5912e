#include "config/actions/MicPassword.h"

#include "config/actions/ObjectValidation.h"
#include "core/ConsoleSettings.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/DataTypeAttribute.h"
#include "strings/ApplicationStrings.h"

#include <stdexcept>

namespace ConfigurationObjects {

using namespace GUI::DataAnnotations;

namespace {

const QString kDisplayString = QStringLiteral("DisplayString");

const AnnotationRegistration<MicPassword> annotations{AnnotationTable{
    {
        {"ID", {.Display = DisplayAttribute::FromCatalogue("ID")}},
        {"Description", {.Display = DisplayAttribute::FromCatalogue("Description")}},
        {"Password", {.Display = DisplayAttribute::FromCatalogue("Password"), .DataType = DataTypeAttribute{DataType::Password}}},
        {"AcceptPhoneLogin", {.Display = DisplayAttribute::FromCatalogue("AcceptPhoneLogin")}},
        {"UserGroupID", {.Hidden = HiddenAttribute()}},
        {"MicTemplateIDM33", {.Hidden = HiddenAttribute()}},
        {"TouchMicTemplateID", {.Hidden = HiddenAttribute()}},
        {"PhoneTemplateID", {.Hidden = HiddenAttribute()}},
    },
    Rules(ObjectValidator<MicPassword, &MicPassword::ValidatePassword>())}};

template <class T>
std::shared_ptr<T> findByID(const GUI::ReadOnlyObservableList<std::shared_ptr<T>>& list, const std::optional<qint32>& id)
{
    if (!id)
        return nullptr;
    for (const auto& item : list) {
        if (item && item->ID() == *id)
            return item;
    }
    return nullptr;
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

MicPassword::MicPassword(IMorv* system) : m_parentSystem(system) {}

MicPassword::MicPassword(qint32 id, IMorv* system) : MicPassword(system)
{
    SetID(id);
}

void MicPassword::SetID(qint32 value) { SetProperty(m_id, value, QStringLiteral("ID"), {kDisplayString}); }

void MicPassword::SetDescription(const std::optional<QString>& value)
{
    SetProperty(m_description, value, QStringLiteral("Description"), {kDisplayString});
}

std::optional<QString> MicPassword::Password()
{
    if (!m_password)
        m_password = Helpers::ConsoleSettings::Current().DefaultLoginPassword();
    return m_password;
}

void MicPassword::SetPassword(const std::optional<QString>& value) { SetProperty(m_password, value, QStringLiteral("Password")); }

void MicPassword::SetAcceptPhoneLogin(bool value) { SetProperty(m_acceptPhoneLogin, value, QStringLiteral("AcceptPhoneLogin")); }

void MicPassword::SetUserGroupID(const std::optional<qint32>& value)
{
    SetProperty(m_userGroupID, value, QStringLiteral("UserGroupID"), {QStringLiteral("UserGroup")});
}

MicPassword::UserGroupPtr MicPassword::UserGroup()
{
    return m_parentSystem ? findByID(m_parentSystem->GroupList(), m_userGroupID) : nullptr;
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
    return templateID(m_micTemplateIDM33, m_parentSystem ? &m_parentSystem->MicTemplatesM33() : nullptr);
}
void MicPassword::SetMicTemplateIDM33(const std::optional<qint32>& value)
{
    SetProperty(m_micTemplateIDM33, value, QStringLiteral("MicTemplateIDM33"), {QStringLiteral("MicTemplateM33")});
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
    return templateID(m_touchMicTemplateID, m_parentSystem ? &m_parentSystem->TouchMicTemplates() : nullptr);
}
void MicPassword::SetTouchMicTemplateID(const std::optional<qint32>& value)
{
    SetProperty(m_touchMicTemplateID, value, QStringLiteral("TouchMicTemplateID"), {QStringLiteral("TouchMicTemplate")});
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
    return templateID(m_phoneTemplateID, m_parentSystem ? &m_parentSystem->TelephoneTemplates() : nullptr);
}
void MicPassword::SetPhoneTemplateID(const std::optional<qint32>& value)
{
    SetProperty(m_phoneTemplateID, value, QStringLiteral("PhoneTemplateID"), {QStringLiteral("PhoneTemplate")});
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

void MicPassword::AddPhoneNumber(const QString& text)
{
    if (m_phoneNumbers.contains(text))
        return;
    m_phoneNumbers.Append(text);
    MarkDirty();
}

void MicPassword::RemovePhoneNumber(const QString& text)
{
    if (m_phoneNumbers.Remove(text))
        MarkDirty();
}

void MicPassword::ReplacePhoneNumber(qsizetype index, const QString& text)
{
    if (index < 0)
        throw std::invalid_argument("ReplacePhoneNumber: the index must not be negative");
    if (index >= m_phoneNumbers.size())
        return;
    m_phoneNumbers.Replace(index, text);
    MarkDirty();
}

void MicPassword::ReplacePhoneNumber(const QString& oldNumber, const QString& newNumber)
{
    if (const qsizetype index = m_phoneNumbers.indexOf(oldNumber); index >= 0)
        ReplacePhoneNumber(index, newNumber);
}

void MicPassword::ClearPhoneNumbers()
{
    if (m_phoneNumbers.isEmpty())
        return;
    m_phoneNumbers.Clear();
    MarkDirty();
}

QString MicPassword::DisplayString()
{
    if (m_description)
        return *m_description;
    return QStringLiteral("Password ") + QString::number(m_id);
}

void MicPassword::ParseModel(const Model::MicPassword& m)
{
    SetID(m.ID);
    SetTouchMicTemplateID(m.MicM61TemplateID);
    SetMicTemplateIDM33(m.MicM33TemplateID);
    SetDescription(m.Description);
    SetAcceptPhoneLogin(m.AcceptPhoneLogin);
    SetPassword(m.Password);
    if (m.PhoneNumbers) {
        ClearPhoneNumbers();
        for (const auto& number : *m.PhoneNumbers)
            AddPhoneNumber(number);
    }
    SetPhoneTemplateID(m.PhoneTemplateID);
    SetUserGroupID(m.UserGroupID);
}

void MicPassword::ApplyToModel(Model::MicPassword& m)
{
    m.ID = m_id;
    m.MicM61TemplateID = TouchMicTemplateID();
    m.MicM33TemplateID = MicTemplateIDM33();
    m.Description = m_description;
    m.AcceptPhoneLogin = m_acceptPhoneLogin;
    m.Password = Password();
    m.PhoneNumbers = m_phoneNumbers.items();
    m.PhoneTemplateID = PhoneTemplateID();
    m.UserGroupID = m_userGroupID;
}

void MicPassword::BeginEdit()
{
    QivViewModelBase::BeginEdit();
    if (m_snapshot)
        return;
    m_snapshot = DeepCopy<MicPassword>([this] { return std::make_shared<MicPassword>(m_parentSystem); });
    for (const auto& number : m_phoneNumbers)
        m_snapshot->AddPhoneNumber(number);
    // The values as stored, so that cancelling gives back exactly what was there.
    m_snapshot->m_userGroupID = m_userGroupID;
    m_snapshot->m_micTemplateIDM33 = m_micTemplateIDM33;
    m_snapshot->m_touchMicTemplateID = m_touchMicTemplateID;
    m_snapshot->m_phoneTemplateID = m_phoneTemplateID;
}

void MicPassword::CancelEdit()
{
    QivViewModelBase::CancelEdit();
    const auto snapshot = std::move(m_snapshot);
    if (!snapshot)
        return;
    SetID(snapshot->m_id);
    SetDescription(snapshot->m_description);
    ClearPhoneNumbers();
    for (const auto& number : snapshot->m_phoneNumbers)
        AddPhoneNumber(number);
    SetUserGroupID(snapshot->m_userGroupID);
    SetPassword(snapshot->m_password);
    SetAcceptPhoneLogin(snapshot->m_acceptPhoneLogin);
    SetMicTemplateIDM33(snapshot->m_micTemplateIDM33);
    SetTouchMicTemplateID(snapshot->m_touchMicTemplateID);
    SetPhoneTemplateID(snapshot->m_phoneTemplateID);
}

void MicPassword::EndEdit()
{
    QivViewModelBase::EndEdit();
    m_snapshot.reset();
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
