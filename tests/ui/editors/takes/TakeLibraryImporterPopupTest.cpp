// The merge dialog against the test controller: an import under reserved IDs in chunks (a file a
// chunk long and one a byte longer), a take sent from its temporary file in the requests of its
// bytes, a restore that keeps IDs and displaces a same-ID take, the backgrounds of template 7 and
// an alert image, a hostile image path, the failures of the chain as one table (nothing of a
// stopped take joins the configuration), one merge at a time, and AutoMerge hiding after the
// second "Finished". Picture: take-merge.png.

#include "config/actions/MorvTake.h"
#include "config/root/Morv.h"
#include "support/LocalControllerRoot.h"
#include "support/OnlineFixture.h"
#include "support/Screenshots.h"
#include "ui/editors/takes/TakeLibraryImporterPopup.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using ConfigurationObjects::MorvTake;
using Controls::TakeLibraryImporterPopup;
using TestSupport::FakeController;
using TestSupport::awaitTask;
using TestSupport::waitUntil;
using Types::TakeTypes;
using ViewModels::Configuration::ImageLibraryImageEntry;
using ViewModels::Configuration::TakeLibraryImporterDataContext;
using ViewModels::Configuration::TakeLibraryTakeEntry;

// File sizes below are given against this 1 MiB, so that Chunk bytes need one request and Chunk +
// 1 need two. The expected call counts hold only while the upload cuts files at the same size.
constexpr qsizetype Chunk = 1'048'576;

// Each test fills the importer with package entries, runs the popup's merge against the inherited
// controller and then reads three places: the configuration lists of root, the files and calls the
// controller recorded, and the inherited status and error texts. The popup is given the importer
// once, in the constructor, so a test that changes the entries works on the same object the merge
// reads.
class TakeLibraryImporterPopupTest : public TestSupport::OnlineFixture {
protected:
    TakeLibraryImporterPopupTest()
    {
        controller.setSoapResult(QStringLiteral("GetTakeFileDuration"), QByteArray("2.5"));
        popup.SetDataContext(importer);
    }

    // The entry is returned because a test may still change it after it was added: setting File on
    // it later reaches the merge, since the importer holds the same object.
    std::shared_ptr<TakeLibraryTakeEntry> addTake(qint32 id, TakeTypes type, const QString& description, QByteArray data, bool ticked = true)
    {
        auto entry = std::make_shared<TakeLibraryTakeEntry>();
        entry->ID = id;
        entry->TakeType = type;
        entry->Description = description;
        entry->VisualText = description + QStringLiteral(" text");
        // The path carries the package's own ID. An import files the take under another one, so
        // the package's take 3 can end up as TAKE0017.wav.
        entry->FilePath = MorvTake::CreateFilename(id);
        entry->Data = std::move(data);
        entry->SetIncludeInMerge(ticked);
        importer->AddAvailableTake(entry);
        return entry;
    }
    // A mic image goes up as a template background and any other as an alert image. The path
    // doubles as the description.
    void addImage(const QString& path, QByteArray data, bool mic, bool ticked = true)
    {
        auto entry = std::make_shared<ImageLibraryImageEntry>();
        entry->FilePath = path;
        entry->Description = path;
        entry->Data = std::move(data);
        entry->IsMicImage = mic;
        entry->SetIncludeInMerge(ticked);
        importer->AddAvailableImage(entry);
    }
    // Puts a take into the configuration before the merge, in the list of its kind; kinds other
    // than chime and telephone prompt land in Takes.
    std::shared_ptr<MorvTake> existing(TakeTypes type, qint32 id, const QString& description)
    {
        auto take = std::make_shared<MorvTake>(root.get(), type);
        take->SetID(id);
        take->SetDescription(description);
        if (type == TakeTypes::Chime)
            root->AddChime(take);
        else if (type == TakeTypes::TelephonePrompt)
            root->AddTelephonePrompt(take);
        else
            root->AddTake(take);
        return take;
    }
    // Keeps the order of the list, so comparing the result also checks where a take was inserted.
    static QList<qint32> ids(const GUI::ReadOnlyObservableList<std::shared_ptr<ConfigurationObjects::Interfaces::IMorvTake>>& list)
    {
        QList<qint32> found;
        for (const auto& take : list)
            found.append(take->ID());
        return found;
    }
    // An exception of the merge comes out of this call, which the test of the unknown kind relies
    // on.
    void merge() { awaitTask(popup.PerformMergeAsync(), 30s); }
    qsizetype chunkCalls() const { return controller.soapCalls(QStringLiteral("UploadLargeFileBytes")).size(); }

    // Declaration order matters from here on: root and importer are built from context, and so is
    // popup, so context has to be initialised first.
    std::shared_ptr<Repositories::ConnectedMorvContext> context = TestSupport::OnlineWithLocalController(controller);
    std::shared_ptr<ConfigurationObjects::Morv> root = context->ConfigSystem();
    std::shared_ptr<TakeLibraryImporterDataContext> importer = std::make_shared<TakeLibraryImporterDataContext>(context);
    TakeLibraryImporterPopup popup{context};
};

TEST_F(TakeLibraryImporterPopupTest, AnImportTakesReservedIdsAndSendsEachFileInChunks)
{
    // The highest ID in use is 16, so the two ticked takes get the next ones: 3 becomes 17 and 4
    // becomes 18. The numbering runs on across lists, as the second of them is a chime.
    existing(TakeTypes::Take, 16, QStringLiteral("Kept"));
    addTake(3, TakeTypes::Take, QStringLiteral("Exact"), QByteArray(Chunk, 'e'));
    addTake(4, TakeTypes::Chime, QStringLiteral("Longer"), QByteArray(Chunk + 1, 'l'));
    // Has the ID of the kept take on purpose: left unticked, it must neither replace that take nor
    // use up a reserved ID.
    addTake(16, TakeTypes::Take, QStringLiteral("Unticked"), "x", false);
    merge();

    EXPECT_EQ(ids(root->Takes()), (QList<qint32>{16, 17}));
    EXPECT_EQ(ids(root->Chimes()), (QList<qint32>{18}));
    const auto exact = std::dynamic_pointer_cast<MorvTake>(root->Takes().at(1));
    EXPECT_EQ(exact->FileName(), QStringLiteral("TAKE0017.wav"));
    EXPECT_EQ(exact->Description(), QStringLiteral("Exact"));
    EXPECT_EQ(exact->VisualText(), QStringLiteral("Exact text"));
    EXPECT_FLOAT_EQ(exact->DurationSeconds(), 2.5F);
    const auto uploaded = controller.uploadedFiles();
    EXPECT_EQ(uploaded.value(QStringLiteral("take:TAKE0017.wav")), QByteArray(Chunk, 'e'));
    EXPECT_EQ(uploaded.value(QStringLiteral("take:TAKE0018.wav")), QByteArray(Chunk + 1, 'l'));
    EXPECT_EQ(chunkCalls(), 3) << "one chunk, then a chunk and one byte";
    EXPECT_EQ(controller.soapCalls(QStringLiteral("EndTakeFileUpload")).size(), 2);
    // The takes and the images each end with a "Finished", and the one for the images comes even
    // though this package has none.
    EXPECT_EQ(statuses.count(QStringLiteral("Finished")), 2);
    EXPECT_TRUE(errors.isEmpty()) << joined(errors);
    EXPECT_TRUE(popup.TakeQueue().empty());
}

// A take of an imported package is sent from its temporary file a chunk at a time, in the very
// requests its bytes in memory make.
TEST_F(TakeLibraryImporterPopupTest, ATakeFromItsFileSendsTheRequestsOfItsBytes)
{
    // Two full chunks and a rest of 5 bytes make three requests.
    QByteArray bytes(2 * Chunk + 5, Qt::Uninitialized);
    // The pattern repeats every 251 bytes, which does not divide the chunk size, so the chunks
    // start differently: with 0, 39 and 78. Chunks sent twice or in the wrong order would
    // therefore show in the comparison.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 % 251);
    // Reads the controller's record at the moment it is called and copies the whole request
    // bodies, so an earlier result survives clearRequests.
    const auto chunks = [&] {
        QList<QByteArray> bodies;
        for (const auto& call : controller.soapCalls(QStringLiteral("UploadLargeFileBytes")))
            bodies.append(call.Body);
        return bodies;
    };
    addTake(3, TakeTypes::Take, QStringLiteral("Whole"), bytes);
    merge();
    const QList<QByteArray> fromBytes = chunks();
    // Without this check, two merges that sent nothing would compare as equal.
    ASSERT_EQ(fromBytes.size(), 3);

    controller.clearRequests();
    importer->ClearAvailableTakes();
    // The entry has no bytes in memory, so whatever is sent has to come from the file attached
    // below.
    const auto entry = addTake(3, TakeTypes::Take, QStringLiteral("Whole"), {});
    auto file = std::make_shared<Repositories::TakeTempFile>();
    file->Append(bytes.constData(), bytes.size());
    file->Finish();
    entry->File = file;
    merge();
    EXPECT_EQ(chunks(), fromBytes);
    ASSERT_EQ(root->Takes().size(), 2);
    const auto added = std::dynamic_pointer_cast<MorvTake>(root->Takes().at(1));
    // The name is taken from the added take because the import chose its ID; it is not the
    // package's 3.
    EXPECT_EQ(controller.uploadedFiles().value(QStringLiteral("take:") + added->FileName().value_or(QString())), bytes);
    EXPECT_TRUE(errors.isEmpty()) << joined(errors);

    // A file gone from the temp folder stops the chain before anything of it is sent.
    controller.clearRequests();
    importer->ClearAvailableTakes();
    addTake(3, TakeTypes::Take, QStringLiteral("Lost"), {})->File = file;
    // The entry still refers to the file object while the file itself is gone from the disk, so
    // the failure appears only when the merge wants to read it.
    ASSERT_TRUE(QFile::remove(file->Path()));
    merge();
    EXPECT_EQ(joined(errors), "Error uploading take");
    EXPECT_TRUE(controller.soapCalls(QStringLiteral("BeginLargeFileUpload")).isEmpty());
    // Still the two takes of the merges before; the lost one was not added.
    EXPECT_EQ(root->Takes().size(), 2);
}

TEST_F(TakeLibraryImporterPopupTest, ARestoreKeepsIdsDisplacesOtherListsAndClosesEachImageByItsKind)
{
    // Switches from import to restore: takes keep the IDs of the package instead of getting new
    // ones.
    importer->MaintainReferences = true;
    // ID 5 is a plain take here but a chime in the package, so it must leave its list. ID 6 is a
    // chime in both, so that object stays in place and is updated, which is why 6 comes before 5
    // in the list afterwards.
    existing(TakeTypes::Take, 5, QStringLiteral("Displaced"));
    const auto chime = existing(TakeTypes::Chime, 6, QStringLiteral("Old chime"));
    addTake(5, TakeTypes::Chime, QStringLiteral("Bell"), "bell");
    addTake(6, TakeTypes::Chime, QStringLiteral("New chime"), "chime", false);
    // The number at the start of the name picks the template, and the ending _vertical picks its
    // upright background.
    addImage(QStringLiteral("7.png"), "wide", true);
    addImage(QStringLiteral("7_vertical.png"), "tall", true);
    addImage(QStringLiteral("exit.png"), "exit", false);
    addImage(QStringLiteral("skipped.png"), "unticked", false, false);
    // An image without bytes is passed over silently; the only error expected below belongs to the
    // hostile path.
    addImage(QStringLiteral("empty.png"), {}, false);
    addImage(QStringLiteral("../x.png"), "hostile", false);
    merge();

    EXPECT_TRUE(root->Takes().isEmpty()) << "the take of ID 5 gave way to the restored chime";
    EXPECT_EQ(ids(root->Chimes()), (QList<qint32>{6, 5})) << "restore ignores the ticks of takes";
    EXPECT_EQ(chime->Description(), QStringLiteral("New chime")) << "an existing take gets the package's texts";
    EXPECT_EQ(chime->FileName(), QStringLiteral("TAKE0006.wav"));
    const auto uploaded = controller.uploadedFiles();
    EXPECT_EQ(uploaded.value(QStringLiteral("take:TAKE0005.wav")), "bell");
    EXPECT_EQ(uploaded.value(QStringLiteral("template:7")), "wide");
    EXPECT_EQ(uploaded.value(QStringLiteral("template-vertical:7")), "tall");
    EXPECT_EQ(uploaded.value(QStringLiteral("alert:exit.png")), "exit");
    // The five are the takes 5 and 6, both backgrounds of template 7 and exit.png.
    EXPECT_EQ(uploaded.size(), 5) << "nothing of the unticked, the empty or the hostile image";
    EXPECT_EQ(joined(errors), "Error uploading <../x.png>");
    // As many uploads were begun as files arrived, so the hostile path was refused before its
    // upload was opened.
    EXPECT_EQ(controller.soapCalls(QStringLiteral("BeginLargeFileUpload")).size(), 5);
}

TEST_F(TakeLibraryImporterPopupTest, AStoppedChainLeavesItsTakesOutOfTheConfiguration)
{
    // Data belongs to the first of two takes; the second is sound in each row, so its absence
    // shows that a stop holds back the whole queue. Added says whether both takes are expected in
    // the configuration.
    struct Row {
        const char* Name;
        std::function<void(FakeController&)> Arrange;
        QByteArray Data;
        std::string Errors;
        bool Added;
    };
    // A refusal answered by the controller names the take, while a call that fails outright gives
    // the general text. The name shows ID 1, not the package's 9, because the list is empty when
    // the import numbers its takes. Only a failing duration leaves the takes in the configuration,
    // since their bytes have already arrived by then.
    const Row rows[] = {
        {"refused second chunk",
         [](FakeController& c) {
             // The first chunk is accepted and the second refused, which needs a file of Chunk + 1
             // bytes to have a second chunk at all.
             c.queueSoapResults(QStringLiteral("UploadLargeFileBytes"),
                                {FakeController::genericResponse(true), FakeController::genericResponse(false, QStringLiteral("full"))});
         },
         QByteArray(Chunk + 1, 'a'), "Error uploading <First - [Take 1]>", false},
        {"refused end",
         [](FakeController& c) {
             c.queueSoapResults(QStringLiteral("EndTakeFileUpload"), {FakeController::genericResponse(false, QStringLiteral("disk"))});
         },
         "a", "Error uploading <First - [Take 1]>: disk", false},
        {"failing chunk", [](FakeController& c) { c.failCall(QStringLiteral("UploadLargeFileBytes"), FakeController::Failure::WithStatus(500)); },
         "a", "Error uploading take", false},
        {"failing duration",
         [](FakeController& c) { c.failCall(QStringLiteral("GetTakeFileDuration"), FakeController::Failure::WithStatus(500)); }, "a",
         "Error getting duration", true},
        {"no bytes", [](FakeController&) {}, {}, "Error uploading <First - [Take 1]>", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // The rows share one controller, root and popup, so the traces of the row before go first.
        // Arrange has to come after clearFailures, which would otherwise remove the failure it
        // sets up.
        controller.clearFailures();
        controller.clearRequests();
        errors.clear();
        root->ClearTakes();
        importer->ClearAvailableTakes();
        row.Arrange(controller);
        addTake(9, TakeTypes::Take, QStringLiteral("First"), row.Data);
        addTake(10, TakeTypes::Take, QStringLiteral("Second"), "b");
        merge();
        pump();
        EXPECT_EQ(joined(errors), row.Errors);
        EXPECT_EQ(root->Takes().size(), row.Added ? 2 : 0);
        // The comparison with "disk" counts as 1: in that row the first take reached its end call
        // and was refused there. The remaining rows stop earlier and make no end call.
        EXPECT_EQ(controller.soapCalls(QStringLiteral("EndTakeFileUpload")).size(), row.Added ? 2 : (row.Errors.find("disk") != std::string::npos));
        // The popup must be free again after a failure, or the next row would be turned away as a
        // second transfer.
        EXPECT_FALSE(popup.IsMerging());
    }
}

TEST_F(TakeLibraryImporterPopupTest, AnUnknownKindRefusesTheImportBeforeAnythingIsSent)
{
    addTake(1, TakeTypes::Take, QStringLiteral("Fine"), "a");
    // The odd kind stands second, so the checks below prove that the kinds of the whole queue are
    // examined before the first take is sent.
    addTake(2, TakeTypes(8), QStringLiteral("Odd"), "b");
    EXPECT_THROW(merge(), std::runtime_error);
    EXPECT_TRUE(root->Takes().isEmpty());
    EXPECT_TRUE(controller.soapCalls(QStringLiteral("BeginLargeFileUpload")).isEmpty());

    // A background not named after a template stops the chain after the takes, before it is sent.
    importer->ClearAvailableTakes();
    // The same popup merges again, which works only if the exception above did not leave it marked
    // as merging.
    addTake(1, TakeTypes::Take, QStringLiteral("Fine"), "a");
    addImage(QStringLiteral("background.png"), "bg", true);
    merge();
    EXPECT_EQ(joined(errors), "Error uploading take");
    EXPECT_EQ(root->Takes().size(), 1);
    // The one upload begun is the take's; the background never got that far.
    EXPECT_EQ(controller.soapCalls(QStringLiteral("BeginLargeFileUpload")).size(), 1);
}

TEST_F(TakeLibraryImporterPopupTest, OneMergeAtATimeAndAutoMergeHidesAfterTheImages)
{
    importer->MaintainReferences = true;
    addTake(2, TakeTypes::Take, QStringLiteral("Evacuate"), "wav");
    addImage(QStringLiteral("exit.png"), "exit", false);
    // Slows down the start of the upload so that the chain is still running during the checks that
    // follow.
    controller.failCall(QStringLiteral("BeginLargeFileUpload"), FakeController::Failure::Delayed(300));
    // Set before the popup is shown, because showing it is what starts the merge; no test code
    // calls it for the first run.
    popup.AutoMerge = true;
    popup.resize(600, 500);
    popup.show();
    ASSERT_TRUE(waitUntil([&] { return popup.IsMerging(); }, 5s));
    EXPECT_FALSE(popup.IsPrimaryButtonEnabled()) << "no second merge from the primary button";
    // This second call returns with an error and leaves the running chain alone, which the single
    // take at the end confirms.
    awaitTask(popup.PerformMergeAsync());
    EXPECT_EQ(joined(errors), "A transfer is already running");
    popup.reject();
    EXPECT_TRUE(popup.isVisible()) << "the dialog stays up while the chain runs";
    ASSERT_TRUE(waitUntil([&] { return !popup.isVisible(); }, 10s));
    EXPECT_EQ(statuses.count(QStringLiteral("Finished")), 2);
    EXPECT_EQ(controller.uploadedFiles().value(QStringLiteral("alert:exit.png")), "exit");
    EXPECT_EQ(root->Takes().size(), 1);
}

TEST_F(TakeLibraryImporterPopupTest, ThePictureShowsThePackage)
{
    importer->SetLibraryName(QStringLiteral("Recorded Message Export"));
    addTake(1, TakeTypes::Take, QStringLiteral("Evacuate now"), "a");
    addTake(2, TakeTypes::Take, QStringLiteral("All clear"), "b", false);
    addImage(QStringLiteral("exit.png"), "exit", false);
    // Given to the popup again now that the importer has its name and entries; the constructor
    // passed it while it was still empty.
    popup.SetDataContext(importer);
    ASSERT_EQ(popup.LstTakes()->count(), 2);
    EXPECT_EQ(popup.LstTakes()->item(1)->checkState(), Qt::Unchecked);
    // Ticks the box as a user would and expects the change in the entry itself, from which a merge
    // takes its choice.
    popup.LstTakes()->item(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(importer->AvailableTakes().at(1)->IncludeInMerge()) << "the tick is the entry's";
    popup.resize(520, 460);
    popup.show();
    pump(50);
    TestSupport::saveScreenshot(popup, QStringLiteral("take-merge"));
    popup.hide();
}

} // namespace
