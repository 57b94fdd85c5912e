// The importer against the test controller: each kind of library and a backup with backgrounds
// exported through the chunked downloads and imported back whole; a failed export that leaves the
// operator's file as it was; a second export refused while one runs; the import's forced kind and
// missing manifest; the imported takes' user-only temporary files and when they go; the lists'
// changes and the two commands.

#include "config/actions/MorvTake.h"
#include "config/root/Morv.h"
#include "services/contexts/StorageError.h"
#include "support/FileModes.h"
#include "support/OnlineFixture.h"
#include "support/TaskWait.h"
#include "support/TempFolderOfTest.h"
#include "ui/control/takes/TakeLibraryImporterDataContext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using ConfigurationObjects::MorvTake;
using TestSupport::FakeController;
using TestSupport::awaitTask;
using Types::TakeTypes;
using ViewModels::Configuration::ImageEntryPtr;
using ViewModels::Configuration::ImageLibraryImageEntry;
using ViewModels::Configuration::TakeLibraryImporterDataContext;
using ViewModels::Configuration::TakeLibraryTakeEntry;
using TakeList = TakeLibraryImporterDataContext::TakeList;

// Gives each test a connected context, an exporter and a folder for packages. Tests place audio on
// the test controller with take(), export it with wrap() and read the package with unwrap(), whose
// new importer shares no lists with the exporter. What comes back must therefore have travelled
// through the file.
class TakeLibraryImporterDataContextTest : public TestSupport::OnlineFixture {
protected:
    // With chunks of 1000 bytes, a few kilobytes are enough to make a download take several
    // requests.
    TakeLibraryImporterDataContextTest() { controller.setDownloadChunkSize(1000); }

    std::shared_ptr<MorvTake> take(qint32 id, const QString& description, QByteArray onController)
    {
        auto made = std::make_shared<MorvTake>(root.get());
        made->SetID(id);
        made->SetDescription(description);
        made->SetVisualText(description + QStringLiteral(" sign"));
        // The bytes go to the controller under the file name made from the ID, and the take itself
        // is given none. An export has to download them.
        controller.setDownloadableFile(MorvTake::CreateFilename(id), std::move(onController));
        return made;
    }
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    static QByteArray read(const QString& file)
    {
        QFile in(file);
        // A file that cannot be opened reads as empty, so this helps only where the expected
        // content is not empty.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    // A list left out is different from an empty one: std::nullopt means the package has no such
    // list, while TakeList{} is a list with no takes. The result is what WrapPackage reports, and
    // it is false for a failed or refused export.
    bool wrap(TakeLibraryImporterDataContext& importer, const QString& file, std::optional<TakeList> takes, std::optional<TakeList> chimes = {},
              std::optional<TakeList> prompts = {}, std::optional<QList<ImageEntryPtr>> images = {})
    {
        return awaitTask(importer.WrapPackage(file, std::move(takes), std::move(chimes), std::move(prompts), std::move(images)), 30s);
    }
    std::shared_ptr<TakeLibraryImporterDataContext> unwrap(const QString& file, std::optional<TakeTypes> type, bool images)
    {
        auto importer = std::make_shared<TakeLibraryImporterDataContext>(context);
        // A StorageError from the import passes through awaitTask to the caller. On success the
        // returned importer has to be kept for as long as its takes' files are needed.
        awaitTask(importer->UnwrapPackageAsync(file, type, images), 30s);
        return importer;
    }

    // The order of these members matters: root and exporter are built from context, so it must be
    // declared before them.
    std::shared_ptr<Repositories::ConnectedMorvContext> context{online()};
    std::shared_ptr<ConfigurationObjects::Morv> root = context->ConfigSystem();
    std::shared_ptr<TakeLibraryImporterDataContext> exporter = std::make_shared<TakeLibraryImporterDataContext>(context);
    QTemporaryDir folder;
};

TEST_F(TakeLibraryImporterDataContextTest, EachKindOfLibraryAndABackupComeBackWhole)
{
    // 1000 bytes fill exactly one chunk and 1001 spill a single byte into a second, so an error of
    // one at the chunk border would show in one of the two.
    const QByteArray exact(1000, 'e');
    const QByteArray longer(1001, 'l');
    const TakeList list{take(1, QStringLiteral("Exact"), exact), take(2, QStringLiteral("Longer"), longer)};
    for (const TakeTypes kind : {TakeTypes::Take, TakeTypes::Chime, TakeTypes::TelephonePrompt}) {
        SCOPED_TRACE(int(kind));
        // Each round writes to the same path, so the second and third exports also replace an
        // existing package.
        const QString file = path("library.wqn");
        auto importer = std::make_shared<TakeLibraryImporterDataContext>(context);
        // Fills just the argument that matches the current kind and leaves the other two unset, so
        // a take filed under the wrong kind is noticed.
        const auto slot = [&](TakeTypes t) { return t == kind ? std::optional<TakeList>(list) : std::nullopt; };
        ASSERT_TRUE(wrap(*importer, file, slot(TakeTypes::Take), slot(TakeTypes::Chime), slot(TakeTypes::TelephonePrompt)));
        // The package is readable and writable by its owner alone.
        EXPECT_EQ(TestSupport::ModeOf(file), 0600);
        // Without a forced kind, the importer keeps the kind stored in the package, which is
        // compared below.
        const auto back = unwrap(file, std::nullopt, false);
        EXPECT_EQ(back->LibraryName(), QStringLiteral("Recorded Message Export"));
        ASSERT_EQ(back->AvailableTakes().size(), 2);
        const auto& first = *back->AvailableTakes().at(0);
        EXPECT_EQ(first.TakeType, kind);
        EXPECT_EQ(first.ID, 1);
        EXPECT_EQ(first.Description, QStringLiteral("Exact"));
        EXPECT_EQ(first.VisualText, QStringLiteral("Exact sign"));
        // The name holds the ID padded to four digits, so ID 1 gives TAKE0001.wav.
        EXPECT_EQ(first.FilePath, QStringLiteral("TAKE0001.wav"));
        EXPECT_EQ(first.Bytes(), exact);
        EXPECT_TRUE(first.IncludeInMerge());
        EXPECT_EQ(back->AvailableTakes().at(1)->Bytes(), longer);
        // The count comes from the reading thread, queued: it may land after the read has ended.
        EXPECT_TRUE(TestSupport::waitUntil([&] { return statuses.contains(QStringLiteral("Reading the package: 2 of 2 files")); }))
            << joined(statuses);
    }
    EXPECT_TRUE(statuses.contains(QStringLiteral("Downloading: Exact")));
    EXPECT_TRUE(statuses.contains(QStringLiteral("Packaging file")));

    // The backup: every list, a background that carries its bytes and an alert image to fetch.
    controller.setDownloadableFile(QStringLiteral("exit.png"), "exit picture");
    auto background = std::make_shared<ImageLibraryImageEntry>();
    background->FilePath = QStringLiteral("7_vertical.png");
    // This image brings its own bytes. The alert below has none, so exit.png must be fetched from
    // the controller.
    background->Data = "tall";
    background->IsMicImage = true;
    auto alert = std::make_shared<ImageLibraryImageEntry>();
    alert->FilePath = QStringLiteral("exit.png");
    alert->Description = QStringLiteral("Exit");
    exporter->MaintainReferences = true;
    const QString backup = path("backup.wqd");
    ASSERT_TRUE(wrap(*exporter, backup, TakeList{list[0]}, TakeList{take(3, QStringLiteral("Bell"), "ding")},
                     TakeList{take(4, QStringLiteral("Hello"), "prompt")}, QList<ImageEntryPtr>{background, alert}));
    EXPECT_EQ(controller.soapCalls(QStringLiteral("BeginImageFileDownload")).size(), 1) << "the background needs no download";
    const auto restored = unwrap(backup, std::nullopt, true);
    EXPECT_EQ(restored->LibraryName(), QStringLiteral("Recorded Message Backup"));
    // The takes come back in the order of the arguments: the recorded message at 0, the chime at 1
    // and the telephone prompt at 2.
    ASSERT_EQ(restored->AvailableTakes().size(), 3);
    EXPECT_EQ(restored->AvailableTakes().at(1)->TakeType, TakeTypes::Chime);
    EXPECT_EQ(restored->AvailableTakes().at(2)->TakeType, TakeTypes::TelephonePrompt);
    EXPECT_EQ(restored->AvailableTakes().at(2)->Bytes(), "prompt");
    ASSERT_EQ(restored->AvailableImages().size(), 2);
    EXPECT_TRUE(restored->AvailableImages().at(0)->IsMicImage);
    EXPECT_EQ(restored->AvailableImages().at(0)->Data, "tall");
    EXPECT_EQ(restored->AvailableImages().at(1)->Data, "exit picture");
    // One check at the end covers the three library rounds as well as the backup, since the error
    // list is not cleared in between.
    EXPECT_TRUE(errors.isEmpty()) << joined(errors);
}

TEST_F(TakeLibraryImporterDataContextTest, AFailedExportLeavesTheOperatorsFileAsItWas)
{
    const QString file = path("kept.wqn");
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("the operator's file");
    }
    // 2500 bytes need three chunks of 1000, so the export is still in the middle of the take when
    // the second one fails.
    const TakeList list{take(1, QStringLiteral("Bell"), QByteArray(2500, 'b'))};
    // The second chunk does not come: no package.
    controller.queueSoapResults(QStringLiteral("DownloadLargeFile"), {QByteArray(1000, 'b').toBase64(), std::nullopt});
    EXPECT_FALSE(wrap(*exporter, file, list));
    EXPECT_EQ(joined(errors), "Error downloading Bell");
    // The old content is intact, which rules out emptying or overwriting the target before the
    // downloads have succeeded.
    EXPECT_EQ(read(file), "the operator's file");

    // A file that cannot be written: the packaging error, nothing half written.
    errors.clear();
    // The folder does not exist. The error names the packaging and not the download, so the take
    // was fetched and the writing failed.
    EXPECT_FALSE(wrap(*exporter, path("no such folder/x.wqn"), list));
    EXPECT_EQ(joined(errors), "Error packaging take library");

    // One export at a time.
    errors.clear();
    // The delay of 200 ms keeps the first export running long enough for the second call to meet
    // it.
    controller.failCall(QStringLiteral("BeginTakeFileDownload"), FakeController::Failure::Delayed(200));
    // The task is held and not awaited yet. The export has already begun when the call returns, as
    // the busy check on the next line requires.
    auto first = exporter->WrapPackage(path("first.wqn"), list, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_TRUE(exporter->IsBusy());
    EXPECT_FALSE(wrap(*exporter, path("second.wqn"), list));
    EXPECT_EQ(joined(errors), "A transfer is already running");
    // The refused call must not disturb the running one, which still ends with success and then
    // clears the busy state.
    EXPECT_TRUE(awaitTask(std::move(first), 10s));
    EXPECT_FALSE(exporter->IsBusy());
    EXPECT_FALSE(QFile::exists(path("second.wqn")));
}

TEST_F(TakeLibraryImporterDataContextTest, ImportEdges)
{
    // An empty library has no manifest, and importing it says so.
    const QString empty = path("empty.wqn");
    // Exporting an empty list counts as a success; the trouble appears only when the package is
    // imported.
    ASSERT_TRUE(wrap(*exporter, empty, TakeList{}));
    auto importer = std::make_shared<TakeLibraryImporterDataContext>(context);
    // EXPECT_THROW would check just the type. Catching the error here lets the test compare its
    // message, and ADD_FAILURE covers an import that returns normally.
    try {
        awaitTask(importer->UnwrapPackageAsync(empty, TakeTypes::Take, false));
        ADD_FAILURE() << "an empty package imported";
    } catch (const Repositories::StorageError& failure) {
        EXPECT_EQ(failure.message(), QStringLiteral("No manifest in package"));
    }
    // A file that is no ZIP fails, naming the trouble.
    const QString junk = path("junk.wqn");
    {
        QFile out(junk);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("not a zip");
    }
    // The importer that has just failed is used again, so a failure must not leave it refusing the
    // next import with a different kind of error.
    EXPECT_THROW(awaitTask(importer->UnwrapPackageAsync(junk, std::nullopt, false)), Repositories::StorageError);

    // A chime library imported on the recorded-message page becomes takes.
    const QString chimes = path("chimes.wqn");
    ASSERT_TRUE(wrap(*exporter, chimes, std::nullopt, TakeList{take(5, QStringLiteral("Ding"), "ding")}));
    // The same package is read twice: the forced kind overrides the stored Chime, and without one
    // the Chime stays. The temporary importer lives until the end of the statement, long enough to
    // read its take.
    EXPECT_EQ(unwrap(chimes, TakeTypes::Take, false)->AvailableTakes().at(0)->TakeType, TakeTypes::Take);
    EXPECT_EQ(unwrap(chimes, std::nullopt, false)->AvailableTakes().at(0)->TakeType, TakeTypes::Chime);
}

// The importer's takes are files of the temp folder, user-only, that last as long as the importer
// holds them; an import that fails part way leaves none behind.
TEST_F(TakeLibraryImporterDataContextTest, ImportedTakesAreUserOnlyFilesThatGoWithTheImporter)
{
    // Set up before the import, so that the files land in this folder and Files() can count them.
    const TestSupport::TempFolderOfTest temp;
    const QByteArray bell(3000, 'b');
    const QString file = path("library.wqn");
    ASSERT_TRUE(wrap(*exporter, file, TakeList{take(1, QStringLiteral("Gong"), "gong"), take(2, QStringLiteral("Bell"), bell)}));
    auto importer = unwrap(file, std::nullopt, false);
    ASSERT_EQ(importer->AvailableTakes().size(), 2);
    // A reference into the importer's list, valid only until the list is cleared below.
    const auto& second = *importer->AvailableTakes().at(1);
    ASSERT_TRUE(second.File);
    EXPECT_TRUE(second.Data.isEmpty()) << "the bytes are not held in memory";
    EXPECT_EQ(QFileInfo(second.File->Path()).absolutePath(), QDir(temp.Path()).absolutePath());
    EXPECT_EQ(TestSupport::ModeOf(second.File->Path()), 0600);
    EXPECT_EQ(read(second.File->Path()), bell);
    // One file for each of the two takes.
    EXPECT_EQ(temp.Files().size(), 2);
    importer->ClearAvailableTakes();
    EXPECT_EQ(temp.Files(), QStringList()) << "cleared with the list";
    importer = unwrap(file, std::nullopt, false);
    EXPECT_EQ(temp.Files().size(), 2);
    // Drops the last reference to the importer, and its takes go with it. Another holder of the
    // importer would keep the files in place.
    importer.reset();
    EXPECT_EQ(temp.Files(), QStringList()) << "removed with the importer";

    // The second take over the cap: the import fails and the first take's file goes with it.
    importer = std::make_shared<TakeLibraryImporterDataContext>(context);
    // The 4 bytes of the first take pass the cap of 1000 and the 3000 of the second do not, so the
    // import stops when one file has already been written.
    importer->Limits.MaxEntryBytes = 1000;
    EXPECT_THROW(awaitTask(importer->UnwrapPackageAsync(file, std::nullopt, false), 30s), Repositories::StorageError);
    // The list must be empty too: an entry left in it would point to a file that is gone.
    EXPECT_TRUE(importer->AvailableTakes().isEmpty());
    EXPECT_EQ(temp.Files(), QStringList());
}

TEST_F(TakeLibraryImporterDataContextTest, ListsMarkOnlyRealChangesAndTheCommandsTickEverything)
{
    auto entry = std::make_shared<TakeLibraryTakeEntry>();
    auto image = std::make_shared<ImageLibraryImageEntry>();
    QStringList raised;
    QObject::connect(entry.get(), &TakeLibraryTakeEntry::PropertyChanged, [&](const QString& name) { raised.append(name); });
    // Sets a known starting point, so that the dirty flag checked below can come only from the
    // calls in between.
    exporter->MarkClean();
    // The entry is not in the list and the image list is empty, so neither call has anything to
    // remove.
    exporter->RemoveAvailableTake(entry);
    exporter->ClearAvailableImages();
    EXPECT_FALSE(exporter->IsDirty()) << "nothing changed";
    exporter->AddAvailableTake(entry);
    // Adding the same entry again has no effect, which is why the list size below is 1 and not 2.
    exporter->AddAvailableTake(entry);
    exporter->AddAvailableImage(image);
    EXPECT_TRUE(exporter->IsDirty());
    EXPECT_EQ(exporter->AvailableTakes().size(), 1);
    exporter->CheckAllCommand().Execute();
    EXPECT_TRUE(entry->IncludeInMerge());
    EXPECT_TRUE(image->IncludeInMerge());
    // The entry is already ticked, so this second call raises no signal. Three commands therefore
    // give two notifications: one from the first tick and one from the untick.
    exporter->CheckAllCommand().Execute();
    exporter->UncheckAllCommand().Execute();
    EXPECT_FALSE(image->IncludeInMerge());
    EXPECT_EQ(raised, (QStringList{QStringLiteral("IncludeInMerge"), QStringLiteral("IncludeInMerge")}));
    exporter->MarkClean();
    // The list holds an entry this time, so clearing it is a real change and marks the exporter
    // dirty, unlike the clearing of the empty image list above.
    exporter->ClearAvailableTakes();
    EXPECT_TRUE(exporter->IsDirty());
    EXPECT_TRUE(exporter->AvailableTakes().isEmpty());
}

} // namespace
