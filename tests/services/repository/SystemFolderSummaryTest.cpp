// What the start-up lists a stored system by before its build: a table of "morv.json" texts, each
// with the name and identifier expected, or none where the text does not read; every text the
// load takes must give the name and identifier that the load itself ends with.

#include "services/repository/SystemFolderSummary.h"

#include "model/json/Json.h"
#include "services/contexts/StoredSystem.h"
#include "support/ContextFixture.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using Repositories::SystemFolderSummary;

const QUuid Hall = QUuid::fromString(QStringLiteral("aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee"));

struct Row {
    const char* Name;
    std::optional<QByteArray> Text; // none: no "morv.json"
    std::optional<QString> Listed;  // none: the summary reads as none
    std::optional<QUuid> RecordId = std::nullopt;
};

QByteArray savedHall()
{
    Model::Morv record = Repositories::StoredSystem::DefaultRecord();
    (*record.Controllers)[0].Description = QStringLiteral("Hall");
    record.UId = Hall;
    return Model::Json::Write(record);
}

class SystemFolderSummaryTest : public TestSupport::ContextFixture {};

TEST_F(SystemFolderSummaryTest, NamesTheSystemAsItsLoadDoes)
{
    const QString fallback = QStringLiteral("New Morv Controller");
    const Row rows[] = {
        {"no file", std::nullopt, fallback},
        {"an empty file", QByteArray(), fallback},
        {"null", "  null\n", fallback},
        {"as the console saves it", savedHall(), QStringLiteral("Hall"), Hall},
        {"the first own controller after another one",
         R"({"Controllers":[{"Type":"Morv","Description":"Annex","IsMe":false,"ID":2},{"Type":"Morv","Description":"Hall","IsMe":true}]})",
         QStringLiteral("Hall")},
        {"IsMe as text", R"({"Controllers":[{"Description":"Hall","IsMe":"True"}]})", QStringLiteral("Hall")},
        {"IsMe as a number", R"({"Controllers":[{"Description":"Hall","IsMe":1}]})", QStringLiteral("Hall")},
        {"no own controller", R"({"Controllers":[{"Type":"Morv","Description":"Annex","ID":2}]})", fallback},
        {"an empty description", R"({"Controllers":[{"Description":"","IsMe":true}]})", fallback},
        {"a null description", R"({"Controllers":[{"Description":null,"IsMe":true}]})", fallback},
        {"no controllers", R"({"Devices":[],"UId":"aaaaaaaa-bbbb-4ccc-8ddd-eeeeeeeeeeee"})", fallback, Hall},
        {"names in other letter case", R"({"controllers":[{"isme":true,"description":"Hall"}],"uid":"AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE"})",
         QStringLiteral("Hall"), Hall},
        {"escapes, and look-alikes elsewhere",
         R"({"Description":"Top","Devices":[],"Controllers":[{"IsMe":true,"Description":"Hall \"N\" \u00e9"}],"UId":null})",
         QStringLiteral("Hall \"N\" \u00e9")},
        {"not well formed", R"({"Devices": 3)", std::nullopt},
        {"a list", "[]", std::nullopt},
        {"text after the record", "{} x", std::nullopt},
        {"an identifier that is no GUID", R"({"UId":"Hall"})", std::nullopt},
    };
    const Repositories::SystemFolder folder(SiteId);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        QDir(folder.Path()).removeRecursively();
        QDir().mkpath(folder.Path());
        if (row.Text)
            writeRaw(folder.Path() + QStringLiteral("/morv.json"), *row.Text);
        const std::optional<SystemFolderSummary> summary = SystemFolderSummary::Read(folder);
        ASSERT_EQ(summary.has_value(), row.Listed.has_value());
        if (!summary)
            continue;
        EXPECT_EQ(summary->Name, *row.Listed);
        EXPECT_EQ(summary->RecordId, row.RecordId);
        // The load of the same folder names the system so, and keeps the identifier the summary
        // gives (the folder's where the record carries none).
        auto context = contextFor(SiteId);
        std::exception_ptr failure;
        const auto load = [&]() -> QCoro::Task<> {
            try {
                co_await context->LoadBaseDataAsync();
            } catch (...) {
                failure = std::current_exception();
            }
        };
        TestSupport::awaitTask(load(), std::chrono::seconds(30));
        ASSERT_FALSE(failure) << "the load refuses what the summary reads";
        EXPECT_EQ(context->DisplayString(), summary->Name);
        EXPECT_EQ(context->Uid(), summary->RecordId.value_or(SiteId));
    }
}

} // namespace
