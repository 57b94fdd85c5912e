#include "config/actions/MicPassword.h"

#include "EntityFakes.h"
#include "config/actions/UserGroup.h"
#include "support/FakeMorv.h"
#include "support/RecordCompare.h"

#include <gtest/gtest.h>

using ConfigurationObjects::MicPassword;
using ConfigurationObjects::UserGroup;
using EntityFakes::FakeM33Template;
using EntityFakes::FakeTelephoneTemplate;
using EntityFakes::FakeTouchTemplate;

namespace {

class MicPasswordTest : public ::testing::Test {
protected:
    MicPasswordTest() { settings.Settings->SetDefaultLoginPassword(QStringLiteral("4711")); }

    std::shared_ptr<MicPassword> add(qint32 id, std::optional<QString> password = std::nullopt)
    {
        auto login = std::make_shared<MicPassword>(id, root.get());
        if (password)
            login->SetPassword(password);
        root->MicPasswordStore.Append(login);
        return login;
    }
    static QString failure(MicPassword& login)
    {
        const auto result = MicPassword::ValidatePassword(login);
        return result ? result->ErrorMessage() : QString();
    }

    EntityFakes::ScopedSettings settings;
    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
};

TEST_F(MicPasswordTest, ANewLoginStartsWithTheInstallationsDefaultPassword)
{
    auto login = add(1);
    login->MarkClean();
    EXPECT_EQ(failure(*login), QString());
    Model::MicPassword record;
    login->ApplyToModel(record);
    EXPECT_EQ(record.Password, QStringLiteral("4711"));
    EXPECT_FALSE(login->IsDirty()) << "taking the default is no change";

    settings.Settings->SetDefaultLoginPassword(QStringLiteral("1234"));
    EXPECT_EQ(login->Password(), QStringLiteral("4711")) << "kept once taken";
    EXPECT_EQ(add(2)->Password(), QStringLiteral("1234"));
}

TEST_F(MicPasswordTest, PasswordsAreFourDigitsAndUnique)
{
    auto login = add(1);
    for (const char* bad : {"12a4", "123", "12345", "12 4", "+123", ""}) {
        login->SetPassword(QString::fromLatin1(bad));
        EXPECT_EQ(failure(*login), QStringLiteral("Password must be 4 numeric characters")) << bad;
    }
    login->SetPassword(QStringLiteral("0042"));
    EXPECT_EQ(failure(*login), QString()) << "a login is no duplicate of itself";
    auto other = add(2, QStringLiteral("0042"));
    EXPECT_EQ(failure(*login), QStringLiteral("Password already used.  Passwords must be unique"));
    EXPECT_EQ(failure(*other), QStringLiteral("Password already used.  Passwords must be unique"));

    auto fresh = TestSupport::FakeMorv::Create();
    auto a = std::make_shared<MicPassword>(1, fresh.get());
    auto b = std::make_shared<MicPassword>(2, fresh.get());
    fresh->MicPasswordStore.Append(a);
    fresh->MicPasswordStore.Append(b);
    EXPECT_EQ(failure(*a), QStringLiteral("Password already used.  Passwords must be unique")) << "both on the default";
}

TEST_F(MicPasswordTest, TemplatesFallBackToTheFirstAndAMissingOneFails)
{
    root->MicTemplateM33Store.Append(std::make_shared<FakeM33Template>(5));
    root->MicTemplateM33Store.Append(std::make_shared<FakeM33Template>(6));
    root->TouchMicTemplateStore.Append(std::make_shared<FakeTouchTemplate>(8));
    auto login = add(1, QStringLiteral("1000"));
    EXPECT_EQ(login->MicTemplateIDM33(), 5);
    root->MicTemplateM33Store.RemoveAt(0);
    EXPECT_EQ(login->MicTemplateIDM33(), 5) << "kept once taken";
    EXPECT_EQ(failure(*login), QString()) << "the station template is checked on CobraNet systems only";
    root->Cobranet = true;
    EXPECT_EQ(failure(*login), QStringLiteral("Must provide a Mic Template"));
    login->SetMicTemplateIDM33(6);
    EXPECT_EQ(failure(*login), QString());
    login->SetTouchMicTemplateID(99);
    EXPECT_EQ(failure(*login), QStringLiteral("Must provide a Mic Template"));
}

TEST_F(MicPasswordTest, CallerIdsAreKeptWithoutRepeats)
{
    auto login = add(1);
    login->AddPhoneNumber(QStringLiteral("100"));
    login->MarkClean();
    login->AddPhoneNumber(QStringLiteral("100"));
    login->RemovePhoneNumber(QStringLiteral("200"));
    login->ReplacePhoneNumber(5, QStringLiteral("300"));
    EXPECT_FALSE(login->IsDirty());
    EXPECT_THROW(login->ReplacePhoneNumber(-1, QStringLiteral("300")), std::invalid_argument);
    login->ReplacePhoneNumber(QStringLiteral("100"), QStringLiteral("101"));
    EXPECT_EQ(login->PhoneNumberTexts(), QStringList{QStringLiteral("101")});
    EXPECT_TRUE(login->IsDirty());
}

TEST_F(MicPasswordTest, TextsAndReferences)
{
    auto login = add(7);
    EXPECT_EQ(login->DisplayString(), QStringLiteral("Password 7"));
    login->SetDescription(QString());
    EXPECT_EQ(login->DisplayString(), QString());

    auto group = std::make_shared<UserGroup>(3, root.get());
    root->GroupStore.Append(group);
    login->SetUserGroup(group);
    EXPECT_EQ(login->UserGroupID(), 3);
    login->SetUserGroupID(9);
    EXPECT_EQ(login->UserGroup(), nullptr);
    EXPECT_FALSE(MicPassword::PhoneTemplatesFilter(std::make_shared<FakeTelephoneTemplate>(999)));
    EXPECT_TRUE(MicPassword::PhoneTemplatesFilter(std::make_shared<FakeTelephoneTemplate>(1)));
}

TEST_F(MicPasswordTest, ARecordRoundTripsAndRepeatedCallerIdsCollapse)
{
    Model::MicPassword record;
    record.ID = 4;
    record.Description = QStringLiteral("Reception");
    record.AcceptPhoneLogin = true;
    record.Password = QStringLiteral("2468");
    record.UserGroupID = 2;
    record.PhoneNumbers = QList<QString>{QStringLiteral("555"), QStringLiteral("555"), QStringLiteral("556")};
    record.MicM33TemplateID = 3;
    record.MicM61TemplateID = 4;
    record.PhoneTemplateID = 5;
    auto login = std::make_shared<MicPassword>(root.get());
    login->ParseModel(record);
    Model::MicPassword written;
    login->ApplyToModel(written);
    record.PhoneNumbers = QList<QString>{QStringLiteral("555"), QStringLiteral("556")};
    EXPECT_TRUE(TestSupport::RecordsEqual(record, written));
}

TEST_F(MicPasswordTest, CancelRestoresEveryEditedProperty)
{
    root->GroupStore.Append(std::make_shared<UserGroup>(2, root.get()));
    auto login = add(4, QStringLiteral("2468"));
    login->SetDescription(QStringLiteral("Reception"));
    login->AddPhoneNumber(QStringLiteral("555"));
    login->SetUserGroupID(77);
    login->SetMicTemplateIDM33(3);
    Model::MicPassword before;
    login->ApplyToModel(before);

    login->BeginEdit();
    login->SetDescription(QStringLiteral("Changed"));
    login->ClearPhoneNumbers();
    login->SetUserGroupID(2);
    login->SetPassword(QStringLiteral("1357"));
    login->SetAcceptPhoneLogin(true);
    login->SetMicTemplateIDM33(8);
    login->SetTouchMicTemplateID(9);
    login->SetPhoneTemplateID(10);
    login->SetID(40);
    login->CancelEdit();

    Model::MicPassword after;
    login->ApplyToModel(after);
    EXPECT_TRUE(TestSupport::RecordsEqual(before, after));
    EXPECT_EQ(login->UserGroupID(), 77) << "a group ID that names no group comes back too";
}

} // namespace
