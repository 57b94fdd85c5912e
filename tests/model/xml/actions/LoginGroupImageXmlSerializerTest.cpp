// Elements of paging-station logins, user groups, alert images and SNMP endpoints.
#include "model/xml/actions/AlertImageCategoryXmlSerializer.h"
#include "model/xml/actions/AlertImageXmlSerializer.h"
#include "model/xml/actions/MicPasswordXmlSerializer.h"
#include "model/xml/actions/SnmpEndpointXmlSerializer.h"
#include "model/xml/actions/UserGroupXmlSerializer.h"
#include "model/xml/common/XmlReadError.h"
#include "support/XmlTestText.h"

#include <gtest/gtest.h>

using namespace Model::Serialization;

using XmlTest::build;
using XmlTest::load;

// Strings are compared whole, so element order and the `instance` attribute are pinned. The
// login's own values carry `instance="1"`, while the template IDs and the caller ids have none.
// UserGroupID is written as `CompanyID`.
TEST(MicPasswordXmlSerializer, WritesInstanceOneOnTheLoginValues)
{
    Model::MicPassword login;
    login.ID = 5;
    // A null QString in Description still counts as present and gives `value=""`.
    login.Description = QString();
    login.AcceptPhoneLogin = true;
    login.Password = QStringLiteral("1234");
    login.UserGroupID = 2;
    // The writer trims caller ids: "  5551234 " goes out as "5551234", which is why the list read
    // back differs from the one set here.
    login.PhoneNumbers = QList<QString>{QStringLiteral("  5551234 "), QStringLiteral("42")};
    login.MicM33TemplateID = 3;
    login.MicM61TemplateID = 4;
    login.PhoneTemplateID = 6;
    const std::string text = build<MicPasswordXmlSerializer>(login);
    EXPECT_EQ(text, R"(<Password id="5"><Desc instance="1" value=""/><AcceptPhoneLogin instance="1" value="true"/>)"
                    R"(<password instance="1" value="1234"/><CompanyID instance="1" value="2"/>)"
                    R"(<PhoneNumbers><PhoneNumber value="5551234"/><PhoneNumber value="42"/></PhoneNumbers>)"
                    R"(<TemplateID value="3"/><TemplateIDM61 value="4"/><PhoneTemplateID value="6"/></Password>)");
    const auto read = load<MicPasswordXmlSerializer>(text.c_str());
    EXPECT_EQ(read.PhoneNumbers, (QList<QString>{QStringLiteral("5551234"), QStringLiteral("42")}));
    EXPECT_EQ(read.MicM33TemplateID, 3);
    EXPECT_EQ(read.MicM61TemplateID, 4);

    Model::MicPassword noPassword;
    // Password treats null differently from Description: the element is left out, so reading gives
    // nullopt and not an empty password.
    noPassword.Password = QString();
    EXPECT_EQ(build<MicPasswordXmlSerializer>(noPassword), R"(<Password id="0"><AcceptPhoneLogin instance="1" value="false"/></Password>)");
    EXPECT_EQ(load<MicPasswordXmlSerializer>(build<MicPasswordXmlSerializer>(noPassword).c_str()).Password, std::nullopt);
}

// Trimming belongs to the writer alone. The reader keeps " 7 " with its spaces, skips a
// `PhoneNumber` without a value, and also finds one nested inside another element.
TEST(MicPasswordXmlSerializer, ReadsCallerIdsAsTheDocumentHoldsThem)
{
    const auto login = load<MicPasswordXmlSerializer>(
        R"(<Password id="1"><AcceptPhoneLogin value="True"/><PhoneNumbers><PhoneNumber value=" 7 "/><PhoneNumber/>)"
        R"(<g><PhoneNumber value="8"/></g></PhoneNumbers></Password>)");
    EXPECT_TRUE(login.AcceptPhoneLogin);
    EXPECT_EQ(login.PhoneNumbers, (QList<QString>{QStringLiteral(" 7 "), QStringLiteral("8")}));
    // Without a `PhoneNumbers` element the list stays nullopt, which differs from a present list
    // with no entries.
    EXPECT_EQ(load<MicPasswordXmlSerializer>(R"(<Password id="1"/>)").PhoneNumbers, std::nullopt);
}

TEST(UserGroupXmlSerializer, NamesFoundDeeperAndIdReadStrictly)
{
    Model::UserGroup group;
    group.ID = 3;
    group.Name = QStringLiteral("Security");
    group.Abbreviation = QString();
    EXPECT_EQ(build<UserGroupXmlSerializer>(group),
              R"(<company id="3"><name instance="1" value="Security"/><abbreviation instance="1" value=""/></company>)");
    // The id may have white space around it and may be negative: " -4 " is read as -4. The name is
    // found although it sits one level below `company`.
    const auto nested = load<UserGroupXmlSerializer>(R"(<company id=" -4 "><x><name value="Deep"/></x></company>)");
    EXPECT_EQ(nested.ID, -4);
    EXPECT_EQ(nested.Name, QStringLiteral("Deep"));
    EXPECT_THROW((void)load<UserGroupXmlSerializer>(R"(<company id="a"/>)"), XmlReadError);
}

// An optional number that cannot be parsed does not fail the read: `categoryid="x"` gives nullopt
// and the description beside it is still read.
TEST(AlertImageXmlSerializer, AttributesOnlyWhenPresentAndBadNumbersSkipped)
{
    Model::AlertImage image;
    image.ID = 4;
    // Description and ImageUri follow different rules when written: a blank description is left
    // out, while a null path that is present becomes `path=""`.
    image.Description = QStringLiteral(" ");
    image.CategoryID = 2;
    image.ImageUri = QString();
    EXPECT_EQ(build<AlertImageXmlSerializer>(image), R"(<alertimage ID="4" categoryid="2" path=""/>)");
    const auto read = load<AlertImageXmlSerializer>(R"(<alertimage ID="1" categoryid="x" desc="Fire"/>)");
    EXPECT_EQ(read.CategoryID, std::nullopt);
    EXPECT_EQ(read.Description, QStringLiteral("Fire"));
}

TEST(AlertImageCategoryXmlSerializer, MissingNameClearsTheName)
{
    Model::AlertImageCategory category;
    category.ID = 9;
    category.Name = QStringLiteral("Fire");
    EXPECT_EQ(build<AlertImageCategoryXmlSerializer>(category), R"(<alertimagecategory ID="9" Name="Fire"/>)");
    // The reader fills the object it was given, which already holds ID 9 and the name "Fire". A
    // missing `Name` must reset that name, or a reused object would keep a value the document does
    // not have.
    AlertImageCategoryXmlSerializer reader(category);
    const auto document = XmlTest::parse(R"(<alertimagecategory ID="3"/>)");
    reader.LoadXml(document.document_element());
    EXPECT_EQ(category.ID, 3);
    EXPECT_EQ(category.Name, std::nullopt);
}

TEST(SnmpEndpointXmlSerializer, WritesPresentAttributesAndRefusesBadPort)
{
    Model::SnmpEndpoint endpoint;
    endpoint.IP = QStringLiteral("127.0.0.1");
    endpoint.Port = 162;
    endpoint.Community = QString();
    EXPECT_EQ(build<SnmpEndpointXmlSerializer>(endpoint), R"(<endpoint ip="127.0.0.1" port="162" community=""/>)");
    // A malformed port stops the read with an error instead of being skipped or cut to 16. Spaces
    // around a valid number are accepted, as the next check shows.
    EXPECT_THROW((void)load<SnmpEndpointXmlSerializer>(R"(<endpoint port="16x"/>)"), XmlReadError);
    EXPECT_EQ(load<SnmpEndpointXmlSerializer>(R"(<endpoint port=" 161 "/>)").Port, 161);
}
