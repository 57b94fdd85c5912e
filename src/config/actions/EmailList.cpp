#include "config/actions/EmailList.h"

#include "config/actions/ObjectValidation.h"
#include "config/controllers/ILocalMorvController.h"
#include "core/annotations/AnnotationRegistry.h"
#include "strings/ApplicationStrings.h"

#include <QVariant>

namespace ConfigurationObjects {

using namespace GUI::DataAnnotations;

namespace {

const AnnotationRegistration<EmailList> annotations{AnnotationTable{
    {
        {"ID", {.Display = DisplayAttribute::FromCatalogue("ID")}},
        {"Description", {.Display = DisplayAttribute::FromCatalogue("Description")}},
        {"NotifyOnFault", {.Display = DisplayAttribute::FromCatalogue("FaultNotify")}},
        {"CurrentlySelectedEmailAddress", {.Hidden = HiddenAttribute()}},
    },
    Rules(ObjectValidator<EmailList, &EmailList::ValidateEmailList>())}};

} // namespace

EmailList::EmailList(IMorv* system) : m_parentSystem(system), m_description(QStringLiteral("New E-Mail List"))
{
    m_emailAddresses.Subscribe(this, [this](const GUI::ListChange<AddressPtr>& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            TrackPropertyChanged(false, QStringLiteral("EmailListString"));
    });
}

qint32 EmailList::ID()
{
    if (m_id == 0) {
        // -1 while the root scans keeps this list out of its count.
        m_id = -1;
        m_id = m_parentSystem ? m_parentSystem->NextEmailListID() : 0;
    }
    return m_id;
}

void EmailList::SetID(qint32 value) { SetProperty(m_id, value, QStringLiteral("ID")); }

void EmailList::SetDescription(const std::optional<QString>& value)
{
    SetProperty(m_description, value, QStringLiteral("Description"), {QStringLiteral("DisplayString")});
}

void EmailList::SetNotifyOnFault(bool value) { SetProperty(m_notifyOnFault, value, QStringLiteral("NotifyOnFault")); }

void EmailList::SetCurrentlySelectedEmailAddress(const AddressPtr& value)
{
    if (m_currentlySelectedEmailAddress == value)
        return;
    m_currentlySelectedEmailAddress = value;
    TrackPropertyChanged(false, QStringLiteral("CurrentlySelectedEmailAddress"));
}

QString EmailList::EmailListString()
{
    QStringList lines;
    for (const auto& address : m_emailAddresses)
        lines.append(address->Address().value_or(QString()));
    return lines.join(u'\n');
}

void EmailList::AddEmailAddress(const AddressPtr& address)
{
    if (!address || m_emailAddresses.contains(address))
        return;
    m_emailAddresses.Append(address);
    MarkDirty();
}

void EmailList::RemoveEmailAddress(const AddressPtr& address)
{
    if (m_emailAddresses.Remove(address))
        MarkDirty();
}

void EmailList::ClearEmailAddresses()
{
    if (m_emailAddresses.isEmpty())
        return;
    m_emailAddresses.Clear();
    MarkDirty();
}

GUI::ViewModelList EmailList::OwnedObjects()
{
    GUI::ViewModelList owned;
    for (const auto& address : m_emailAddresses)
        owned.append(address);
    return owned;
}

QString EmailList::DisplayString()
{
    return IsBlank(m_description) ? QStringLiteral("Unnamed Email List") : *m_description;
}

void EmailList::ParseModel(const Model::EmailList& m)
{
    SetDescription(m.Description);
    ClearEmailAddresses();
    for (const auto& record : m.EmailAddresses.value_or(QList<Model::EmailAddress>())) {
        auto address = std::make_shared<EmailAddress>();
        address->SetAddress(record.Address);
        AddEmailAddress(address);
    }
    SetID(m.ID);
    SetNotifyOnFault(m.NotifyOnFault);
}

void EmailList::ApplyToModel(Model::EmailList& m)
{
    m.Description = m_description;
    QList<Model::EmailAddress> addresses;
    for (const auto& address : m_emailAddresses) {
        Model::EmailAddress record;
        address->ApplyToModel(record);
        addresses.append(record);
    }
    m.EmailAddresses = addresses;
    m.ID = ID();
    m.NotifyOnFault = m_notifyOnFault;
    if (const auto local = m_parentSystem ? m_parentSystem->LocalSystem() : nullptr) {
        m.FromEmailAddress = local->FromEmailAddress();
        m.SmtpPassword = local->SmtpPassword();
        m.SmtpPort = local->SmtpPort();
        m.SmtpServer = local->SmtpServer();
        m.SmtpUserName = local->SmtpUserName();
    }
}

std::shared_ptr<EmailList> EmailList::Clone()
{
    auto copy = DeepCopy<EmailList>([this] { return std::make_shared<EmailList>(m_parentSystem); });
    for (const auto& address : m_emailAddresses)
        copy->AddEmailAddress(address);
    return copy;
}

void EmailList::BeginEdit()
{
    QivViewModelBase::BeginEdit();
    if (!m_snapshot)
        m_snapshot = Clone();
}

void EmailList::CancelEdit()
{
    QivViewModelBase::CancelEdit();
    const auto snapshot = std::move(m_snapshot);
    if (!snapshot)
        return;
    SetDescription(snapshot->m_description);
    SetID(snapshot->m_id);
    SetNotifyOnFault(snapshot->m_notifyOnFault);
    ClearEmailAddresses();
    for (const auto& address : snapshot->m_emailAddresses)
        AddEmailAddress(address);
}

void EmailList::EndEdit()
{
    QivViewModelBase::EndEdit();
    m_snapshot.reset();
}

ValidationResultPtr EmailList::ValidateEmailList(EmailList& list)
{
    if (IsBlank(list.m_description))
        return Failure(Types::ApplicationStrings::errNoDescription());
    if (list.m_emailAddresses.isEmpty())
        return Failure(Types::ApplicationStrings::errNoEmailAddress());
    return nullptr;
}

} // namespace ConfigurationObjects
