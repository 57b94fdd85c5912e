/*
 * Keeps a named list of addresses in step with its record, numbers itself on demand and checks
 * that it is complete. Loading and saving run through one binding, whose final save step fills the
 * mail-server fields from the local controller. The back-link to the root supplies both that
 * controller and free numbers, and the code copes with its absence: the number stays 0 and the
 * server fields are left alone.
 */
#include "config/actions/EmailList.h"

#include "config/actions/ObjectValidation.h"
#include "config/controllers/ILocalMorvController.h"
#include "core/ChildListStep.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"
#include "strings/ApplicationStrings.h"

#include <QVariant>

namespace ConfigurationObjects {

using namespace GUI::DataAnnotations;

namespace {

const AnnotationRegistration<EmailList> annotations{AnnotationTable{
    {
        {EmailList::IDProperty, {.Display = DisplayAttribute::FromCatalogue("ID")}},
        {EmailList::DescriptionProperty, {.Display = DisplayAttribute::FromCatalogue("Description")}},
        {EmailList::NotifyOnFaultProperty, {.Display = DisplayAttribute::FromCatalogue("FaultNotify")}},
        {EmailList::CurrentlySelectedEmailAddressProperty, {.Hidden = HiddenAttribute()}},
    },
    Rules(ObjectValidator<EmailList, &EmailList::ValidateEmailList>())}};

} // namespace

// The mail-server fields come from the local controller: the list's own record only carries a copy.
const GUI::RecordBinding<EmailList, Model::EmailList> EmailList::recordBinding{
    GUI::Bind(DescriptionProperty, &Model::EmailList::Description),
    GUI::ChildListStep(EmailAddressesProperty, &EmailList::m_emailAddresses, &Model::EmailList::EmailAddresses, {.AbsentClears = true}),
    GUI::Bind(IDProperty, &Model::EmailList::ID),
    GUI::Bind(NotifyOnFaultProperty, &Model::EmailList::NotifyOnFault),
    GUI::ApplyStep("mail server", &EmailList::applyMailServer),
};

EmailList::EmailList(IMorv* system) : m_parentSystem(system)
{
    m_Description = QStringLiteral("New E-Mail List");
    // Reacts only once the list holds its new contents, since the joined text is computed from
    // them.
    m_emailAddresses.List().Subscribe(this, [this](const GUI::ListChange<AddressPtr>& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            TrackPropertyChanged(false, EmailListStringProperty);
    });
}

qint32 EmailList::ID()
{
    if (m_ID == 0) {
        // -1 while the root scans keeps this list out of its count.
        m_ID = -1;
        // Without a root the ID falls back to 0, so a later read tries again.
        m_ID = m_parentSystem ? m_parentSystem->NextEmailListID() : 0;
    }
    return m_ID;
}

QString EmailList::EmailListString()
{
    QStringList lines;
    // An address without text still takes a line: A, none and B give A, an empty line and B.
    for (const auto& address : m_emailAddresses)
        lines.append(address->Address().value_or(QString()));
    return lines.join(u'\n');
}

QString EmailList::DisplayString()
{
    return IsBlank(m_Description) ? QStringLiteral("Unnamed Email List") : *m_Description;
}

void EmailList::ParseModel(const Model::EmailList& m) { recordBinding.Parse(*this, m); }

void EmailList::ApplyToModel(Model::EmailList& m) { recordBinding.Apply(*this, m); }

void EmailList::applyMailServer(Model::EmailList& m)
{
    // Without a local controller the record keeps whatever server values it already had.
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
    // Fills the copy with this list's own address pointers, so editing an address through either
    // list shows in both, while adding or removing one affects only that list.
    copy->m_emailAddresses.Assign(m_emailAddresses.items());
    return copy;
}

const QList<GUI::EditedPart>& EmailList::EditedParts() const
{
    static const QList<GUI::EditedPart> parts{GUI::ChildListPart(&EmailList::m_emailAddresses)};
    return parts;
}

ValidationResultPtr EmailList::ValidateEmailList(EmailList& list)
{
    // Stops at the first failure: a list with neither name nor address reports only the missing
    // description. Null means the list passed.
    if (IsBlank(list.m_Description))
        return Failure(Types::ApplicationStrings::errNoDescription());
    if (list.m_emailAddresses.isEmpty())
        return Failure(Types::ApplicationStrings::errNoEmailAddress());
    return nullptr;
}

} // namespace ConfigurationObjects

#include "moc_EmailList.cpp"
