// The backup page's take library: a takes-and-images backup holds every take, chime and telephone
// prompt of the system with their IDs and the page's images, and a file that is no package is
// refused before anything is shown or sent.

#include "config/actions/MorvTake.h"
#include "config/root/Morv.h"
#include "support/OnlineFixture.h"
#include "ui/control/takes/TakeLibraryImporterDataContext.h"
#include "ui/control/takes/TakesBackup.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using ConfigurationObjects::MorvTake;
using TestSupport::awaitTask;
using Types::TakeTypes;
using ViewModels::Configuration::TakeLibraryImporterDataContext;
using ViewModels::Configuration::TakesBackup;

// Fills a root with takes whose sounds lie on the test controller, so a backup can be written from
// it and then read back.
class TakesBackupTest : public TestSupport::OnlineFixture {
protected:
    // Makes a take and puts its sound on the controller, but adds it to no library. The caller
    // does that, and the type expected after reading back, such as Chime for 12, matches the
    // library it was added to.
    std::shared_ptr<MorvTake> take(qint32 id, const char* description, QByteArray onController)
    {
        auto made = std::make_shared<MorvTake>(root.get());
        made->SetID(id);
        made->SetDescription(QString::fromLatin1(description));
        // No file name is set on the take, so the sound is stored under the name that
        // CreateFilename makes from the ID.
        controller.setDownloadableFile(MorvTake::CreateFilename(id), std::move(onController));
        return made;
    }

    // Has to stay before root, which is read from it during initialisation.
    std::shared_ptr<Repositories::ConnectedMorvContext> context{online()};
    std::shared_ptr<ConfigurationObjects::Morv> root = context->ConfigSystem();
    QTemporaryDir folder;
    TakesBackup backup;
};

} // namespace

TEST_F(TakesBackupTest, ABackupHoldsEveryLibraryWithItsIdsAndThePagesImages)
{
    root->AddTake(take(11, "Evacuate", "take bytes"));
    root->AddChime(take(12, "Bell", "chime bytes"));
    root->AddTelephonePrompt(take(13, "Welcome", "prompt bytes"));
    Views::Control::TakesBackupImage background;
    background.Description = QStringLiteral("Lobby");
    background.FilePath = QStringLiteral("1V.png");
    background.Data = "tall";
    background.IsMicImage = true;
    const QString file = folder.filePath(QStringLiteral("all.wqd"));
    awaitTask(backup.WrapPackageAsync(context, file, {background}), 30s);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();

    // Read back through the importer and not through a restore, so the content can be checked
    // without sending it to the controller.
    auto back = std::make_shared<TakeLibraryImporterDataContext>(context);
    awaitTask(back->UnwrapPackageAsync(file, std::nullopt, true), 30s);
    EXPECT_EQ(back->LibraryName(), QString::fromLatin1(TakeLibraryImporterDataContext::BackupName));
    // An ASSERT, because the loop below reads three entries by index.
    ASSERT_EQ(back->AvailableTakes().size(), 3);
    // The order is part of the check: takes, then chimes, then telephone prompts. Each has its own
    // bytes, so a sound stored with the wrong ID would show.
    const struct {
        qint32 id;
        TakeTypes type;
        QByteArray data;
    } expected[] = {{11, TakeTypes::Take, "take bytes"}, {12, TakeTypes::Chime, "chime bytes"}, {13, TakeTypes::TelephonePrompt, "prompt bytes"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(back->AvailableTakes().at(i)->ID, expected[i].id);
        EXPECT_EQ(back->AvailableTakes().at(i)->TakeType, expected[i].type);
        EXPECT_EQ(back->AvailableTakes().at(i)->Bytes(), expected[i].data);
    }
    ASSERT_EQ(back->AvailableImages().size(), 1);
    EXPECT_TRUE(back->AvailableImages().at(0)->IsMicImage);
    EXPECT_EQ(back->AvailableImages().at(0)->Data, "tall");
}

TEST_F(TakesBackupTest, AFileThatIsNoPackageIsRefusedBeforeAnythingIsSent)
{
    const QString file = folder.filePath(QStringLiteral("broken.wqd"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("not a package");
    // Closed here so that the bytes are on disk before the restore opens the same path.
    out.close();
    // Counted before and compared afterwards, so the check does not depend on what the setup may
    // have sent.
    const auto soapBefore = controller.soapCalls(QStringLiteral("BeginLargeFileUpload")).size();
    // The refusal arrives as an exception that awaitTask passes on to the caller, not as an error
    // line.
    EXPECT_ANY_THROW(awaitTask(backup.RestorePackageAsync(context, file), 30s));
    EXPECT_EQ(controller.soapCalls(QStringLiteral("BeginLargeFileUpload")).size(), soapBefore);
    // Wrapping without a context throws as well, even with no images to pack.
    EXPECT_ANY_THROW(awaitTask(backup.WrapPackageAsync(nullptr, folder.filePath(QStringLiteral("x.wqd")), {}), 5s));
}
