// What the JSON form of the template records looks like where it is not the codec's plain rule.
#include "model/json/Json.h"
#include "model/records/TelephoneTemplate.h"
#include "model/records/TouchMicTemplate.h"

#include <gtest/gtest.h>

using namespace Model;
using namespace Model::MicTemplates;

TEST(TemplateRecordJson, PageObjectsCarryTheirBaseFieldsAndKind)
{
    TouchMicTemplateZonePicker picker;
    picker.ID = 4;
    picker.Left = 10;
    picker.DestinationType = DestinationType::AccessCode;
    picker.ZoneIDs = QList<qint32>();
    EXPECT_EQ(Json::Write(picker),
              R"({"Left":10,"ID":4,"ObjectTypeName":"zone_picker","DestinationType":"AccessCode","ZoneIDs":[]})");
    const auto read = Json::Read<TouchMicTemplateZonePicker>(R"({"destinationType":"zone","ObjectTypeName":"zone_picker"})");
    EXPECT_EQ(read.DestinationType, DestinationType::Zone);
    EXPECT_EQ(Json::Write(TouchMicTemplateFasWidget()), R"({"ObjectTypeName":"fasScreen"})");
}

TEST(TemplateRecordJson, AlternateTemplatesKeepTheirOrder)
{
    TouchMicTemplate touchTemplate;
    OrderedMap<qint32, QString> alternates;
    alternates.insert(12, QStringLiteral("Night"));
    alternates.insert(3, QStringLiteral("Day"));
    touchTemplate.AlternateMicTemplates = alternates;
    const QByteArray json = Json::Write(touchTemplate);
    EXPECT_EQ(json, R"({"AlternateMicTemplates":{"12":"Night","3":"Day"}})");
    const auto read = Json::Read<TouchMicTemplate>(R"({"AlternateMicTemplates":{"7":"B","2":"A"}})");
    ASSERT_TRUE(read.AlternateMicTemplates);
    EXPECT_EQ(read.AlternateMicTemplates->cbegin().key(), 7);
    EXPECT_EQ(Json::Write(read), R"({"AlternateMicTemplates":{"7":"B","2":"A"}})");
}

TEST(TemplateRecordJson, NewTelephoneTemplateHasAnEmptyNodeList)
{
    EXPECT_EQ(Json::Write(TelephoneTemplate()), R"({"TemplateNodes":[]})");
    EXPECT_TRUE(Json::Read<TelephoneTemplate>("{}").TemplateNodes.has_value());
}
