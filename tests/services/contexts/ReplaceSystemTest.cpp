#include "support/OnlineFixture.h"

#include "config/stations/touch/TouchMicTemplate.h"
#include "model/json/Json.h"
#include "services/contexts/StorageError.h"
#include "support/ConfigurationFixture.h"

#include <QDir>

using TestSupport::FakeController;

namespace {

class ReplaceSystemTest : public TestSupport::OnlineFixture {
protected:
    /// The site stored offline with two touch templates (1 and 2) and media in its folder; the
    /// background "2.png" is missing.
    std::unique_ptr<Repositories::InMemoryMorvContext> storedSite()
    {
        Model::Morv record = ConfigurationFixture::build({.controllers = 1, .devices = 2, .zonesPerDevice = 1, .templates = 2});
        record.UId = SiteId;
        for (const auto& [file, bytes] : media)
            store(file, bytes);
        store(QStringLiteral("morv.json"), Model::Json::Write(record));
        return loaded();
    }
    void store(const QString& relative, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(sitePath(relative)).path());
        writeRaw(sitePath(relative), bytes);
    }
    /// The closing operations and the configuration's post, in the order the controller got them.
    QStringList sent() const
    {
        QStringList calls;
        for (const auto& request : controller.requests()) {
            if (request.SoapOperation.startsWith(QLatin1String("End"))) {
                const auto* name = request.Parameter(u"fileName");
                const auto* id = request.Parameter(u"micTemplateId");
                calls.append(request.SoapOperation + u' ' + (name ? name->Text().value_or(QString()) : id ? id->Text().value_or(QString()) : QString()));
            } else if (request.Method == "POST" && request.Path == QLatin1String("/data/")) {
                calls.append(QStringLiteral("POST /data/"));
            }
        }
        return calls;
    }

    const QList<std::pair<QString, QByteArray>> media{
        {QStringLiteral("images/b.png"), "bee"},
        {QStringLiteral("images/a.png"), "ay"},
        {QStringLiteral("images/templates/1.png"), "one"},
        {QStringLiteral("images/templates/1_vertical.png"), "one up"},
        {QStringLiteral("images/templates/2_vertical.png"), "two up"},
        {QStringLiteral("images/templates/7.png"), "no template"},
        {QStringLiteral("takes/x.wav"), "ex"},
        {QStringLiteral("takes/chime.wav"), "ding"},
    };
};

} // namespace

// The controller receives the images, the backgrounds of the configuration's templates and the
// takes, one at a time and in that order, then the configuration; a missing background skips only
// that image, and a take goes as a take whatever the configuration uses it for.
TEST_F(ReplaceSystemTest, MediaGoFirstThenTheConfiguration)
{
    auto site = storedSite();
    auto target = online();
    target->SetSaveTiming({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
    TestSupport::awaitTask(target->ReplaceSystemAsync(*site), std::chrono::seconds(30));

    EXPECT_EQ(sent(), (QStringList{QStringLiteral("EndAlertImageUpload a.png"), QStringLiteral("EndAlertImageUpload b.png"),
                                  QStringLiteral("EndMicTemplateImageUpload 1"), QStringLiteral("EndMicTemplateVerticalImageUpload 1"),
                                  QStringLiteral("EndMicTemplateVerticalImageUpload 2"), QStringLiteral("EndTakeFileUpload chime.wav"),
                                  QStringLiteral("EndTakeFileUpload x.wav"), QStringLiteral("POST /data/")}));
    const auto uploaded = controller.uploadedFiles();
    EXPECT_EQ(uploaded.value(QStringLiteral("alert:a.png")), "ay");
    EXPECT_EQ(uploaded.value(QStringLiteral("template-vertical:2")), "two up");
    EXPECT_EQ(uploaded.value(QStringLiteral("take:chime.wav")), "ding");
    for (const auto& call : controller.soapCalls(QStringLiteral("EndTakeFileUpload")))
        EXPECT_EQ(call.Parameter(u"takeType")->Text(), QStringLiteral("Take"));
    EXPECT_EQ(target->ConfigSystem(), site->ConfigSystem());
    EXPECT_TRUE(controller.configuration().contains(Repositories::SystemFolder::FolderName(SiteId).toUtf8()));
    for (const auto& item : target->ConfigSystem()->TouchMicTemplates()) {
        const auto touch = std::dynamic_pointer_cast<ConfigurationObjects::MicTemplates::Touch::TouchMicTemplate>(item);
        EXPECT_FALSE(touch->HorizontalImageAltered());
        EXPECT_FALSE(touch->VerticalImageAltered());
    }
}

// A context without a folder sends nothing and replaces nothing.
TEST_F(ReplaceSystemTest, ASystemWithoutAFolderChangesNothing)
{
    auto site = contextFor(QUuid::createUuid());
    auto target = online();
    const auto before = target->ConfigSystem();
    TestSupport::awaitTask(target->ReplaceSystemAsync(*site));
    EXPECT_EQ(target->ConfigSystem(), before);
    EXPECT_TRUE(controller.requests().isEmpty());
}

// An upload the controller refuses stops the replacement, naming the file, before the
// configuration that would use it is sent.
TEST_F(ReplaceSystemTest, ARefusedUploadStopsBeforeTheConfiguration)
{
    auto site = storedSite();
    auto target = online();
    const auto before = target->ConfigSystem();
    controller.setSoapResult(QStringLiteral("EndTakeFileUpload"), FakeController::genericResponse(false, QStringLiteral("disk full")));
    try {
        TestSupport::awaitTask(target->ReplaceSystemAsync(*site), std::chrono::seconds(30));
        ADD_FAILURE() << "replaced";
    } catch (const Repositories::StorageError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("The controller refused the recorded message \"chime.wav\": disk full"));
    }
    EXPECT_EQ(sent().last(), QStringLiteral("EndTakeFileUpload chime.wav"));
    EXPECT_FALSE(controller.uploadedFiles().contains(QStringLiteral("take:chime.wav")));
    EXPECT_EQ(target->ConfigSystem(), before);
}
