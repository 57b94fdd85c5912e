#include "config/actions/EmailList.h"

#include "config/actions/ObjectValidation.h"
#include "config/controllers/ILocalMorvController.h"
#include "core/RecordBinding.h"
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

// The mail-server fields come from the local controller: the list's own record only carries a copy.
const GUI::RecordBinding<EmailList, Model::EmailList> EmailList::recordBinding{
    GUI::Bind("Description", &Model::EmailList::Description),
    GUI::Step("EmailAddresses", &EmailList::parseAddresses, &EmailList::applyAddresses),
    GUI::Bind("ID", &Model::EmailList::ID),
    GUI::Bind("NotifyOnFault", &Model::EmailList::NotifyOnFault),
    GUI::ApplyStep("mail server", &EmailList::applyMailServer),
};

EmailList::EmailList(IMorv* system) : m_parentSystem(system)
{
    m_Description = QStringLiteral("New E-Mail List");
    m_emailAddresses.Subscribe(this, [this](const GUI::ListChange<AddressPtr>& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            TrackPropertyChanged(false, QStringLiteral("EmailListString"));
    });
}

qint32 EmailList::ID()
{
    if (m_ID == 0) {
        // -1 while the root scans keeps this list out of its count.
        m_ID = -1;
        m_ID = m_parentSystem ? m_parentSystem->NextEmailListID() : 0;
    }
    return m_ID;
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
    return IsBlank(m_Description) ? QStringLiteral("Unnamed Email List") : *m_Description;
}

void EmailList::ParseModel(const Model::EmailList& m) { recordBinding.Parse(*this, m); }

void EmailList::ApplyToModel(Model::EmailList& m) { recordBinding.Apply(*this, m); }

void EmailList::parseAddresses(const Model::EmailList& m)
{
    ClearEmailAddresses();
    for (const auto& record : m.EmailAddresses.value_or(QList<Model::EmailAddress>())) {
        auto address = std::make_shared<EmailAddress>();
        address->SetAddress(record.Address);
        AddEmailAddress(address);
    }
}

void EmailList::applyAddresses(Model::EmailList& m)
{
    QList<Model::EmailAddress> addresses;
    for (const auto& address : m_emailAddresses) {
        Model::EmailAddress record;
        address->ApplyToModel(record);
        addresses.append(record);
    }
    m.EmailAddresses = addresses;
}

void EmailList::applyMailServer(Model::EmailList& m)
{
    if (const auto local = m_parentSystem ? m_parentSystem->LocalSystem() : nullptr) {
        m.FromEmailAddress = local->FromEmailAddress();
        m.SmtpPassword = local->SmtpPassword();
        m.SmtpPort = local->SmtpPort();
        m.SmtpServer = local->SmtpServer();
        m.SmtpUserName = local->SmtpUserName();
    }
}

void EmailList::replaceAddresses(const QList<AddressPtr>& addresses)
{
    ClearEmailAddresses();
    for (const auto& address : addresses)
        AddEmailAddress(address);
}

std::shared_ptr<EmailList> EmailList::Clone()
{
    auto copy = DeepCopy<EmailList>([this] { return std::make_shared<EmailList>(m_parentSystem); });
    copy->replaceAddresses(addresses());
    return copy;
}

const QList<GUI::EditedPart>& EmailList::EditedParts() const
{
    static const QList<GUI::EditedPart> parts{GUI::EditedPart::Of(&EmailList::addresses, &EmailList::replaceAddresses)};
    return parts;
}

ValidationResultPtr EmailList::ValidateEmailList(EmailList& list)
{
    if (IsBlank(list.m_Description))
        return Failure(Types::ApplicationStrings::errNoDescription());
    if (list.m_emailAddresses.isEmpty())
        return Failure(Types::ApplicationStrings::errNoEmailAddress());
    return nullptr;
}

} // namespace ConfigurationObjects
