#include "config/actions/EmailList.h"

#include "EntityFakes.h"
#include "support/FakeMorv.h"
#include "support/RecordCompare.h"

#include <gtest/gtest.h>

using ConfigurationObjects::EmailAddress;
using ConfigurationObjects::EmailList;

namespace {

class EmailListTest : public ::testing::Test {
protected:
    std::shared_ptr<EmailList> add(qint32 id)
    {
        auto list = std::make_shared<EmailList>(root.get());
        if (id != 0)
            list->SetID(id);
        root->EmailListStore.Append(list);
        return list;
    }
    static std::shared_ptr<EmailAddress> address(const QString& text)
    {
        auto item = std::make_shared<EmailAddress>();
        item->SetAddress(text);
        return item;
    }
    static QString failure(EmailList& list)
    {
        const auto result = EmailList::ValidateEmailList(list);
        return result ? result->ErrorMessage() : QString();
    }

    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
};

TEST_F(EmailListTest, ANewListIsNamedAndTakesTheNextId)
{
    add(2);
    add(5);
    auto list = add(0);
    EXPECT_EQ(list->Description(), QStringLiteral("New E-Mail List"));
    EXPECT_EQ(list->ID(), 6);
    list->SetDescription(QStringLiteral(" "));
    EXPECT_EQ(list->DisplayString(), QStringLiteral("Unnamed Email List"));
}

TEST_F(EmailListTest, ValidationAndAddresses)
{
    auto list = add(1);
    EXPECT_EQ(failure(*list), QStringLiteral("Must provide at least one E-Mail Address"));
    list->SetDescription(std::nullopt);
    EXPECT_EQ(failure(*list), QStringLiteral("Must provide a description"));
    list->SetDescription(QStringLiteral("Staff"));

    auto first = address(QStringLiteral("a@example.org"));
    list->AddEmailAddress(first);
    list->AddEmailAddress(first);
    list->AddEmailAddress(address(QStringLiteral("a@example.org")));
    EXPECT_EQ(list->EmailAddresses().size(), 2) << "the same object once, equal texts both";
    EXPECT_EQ(list->EmailListString(), QStringLiteral("a@example.org\na@example.org"));
    EXPECT_EQ(failure(*list), QString());
}

TEST_F(EmailListTest, TheRecordCarriesTheLocalMailServerWhichParsingIgnores)
{
    root->Local = std::make_shared<EntityFakes::FakeController>(1, QStringLiteral("Local"));
    Model::EmailList record;
    record.ID = 4;
    record.Description = QStringLiteral("Faults");
    record.NotifyOnFault = true;
    record.SmtpServer = QStringLiteral("ignored.example.org");
    record.EmailAddresses = QList<Model::EmailAddress>{{QStringLiteral("x@example.org")}, {QStringLiteral("y@example.org")}};

    auto list = add(0);
    list->ParseModel(record);
    Model::EmailList written;
    list->ApplyToModel(written);
    record.SmtpServer = QStringLiteral("mail.example.org");
    record.SmtpPort = 587;
    record.SmtpUserName = QStringLiteral("alarm");
    record.SmtpPassword = QStringLiteral("mail-secret");
    record.FromEmailAddress = QStringLiteral("alarm@example.org");
    EXPECT_TRUE(TestSupport::RecordsEqual(record, written));
}

TEST_F(EmailListTest, CancelRestoresEveryEditedProperty)
{
    auto list = add(3);
    list->SetDescription(QStringLiteral("Staff"));
    list->AddEmailAddress(address(QStringLiteral("a@example.org")));
    Model::EmailList before;
    list->ApplyToModel(before);

    list->BeginEdit();
    list->SetDescription(QStringLiteral("Changed"));
    list->SetNotifyOnFault(true);
    list->SetID(30);
    list->AddEmailAddress(address(QStringLiteral("b@example.org")));
    list->CancelEdit();

    Model::EmailList after;
    list->ApplyToModel(after);
    EXPECT_TRUE(TestSupport::RecordsEqual(before, after));

    auto kept = list->EmailAddresses()[0];
    kept->BeginEdit();
    kept->SetAddress(QStringLiteral("typo@"));
    kept->CancelEdit();
    EXPECT_EQ(kept->Address(), QStringLiteral("a@example.org"));
}

} // namespace
