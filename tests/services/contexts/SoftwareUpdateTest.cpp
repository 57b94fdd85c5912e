#include "support/OnlineFixture.h"

#include "services/contexts/ContextShell.h"
#include "services/soap/Authorization.h"
#include "support/ScriptedShell.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

using Repositories::ConnectedMorvContext;
using Repositories::ControllerState;
using TestSupport::FakeController;

namespace {

class SoftwareUpdateTest : public TestSupport::OnlineFixture {
protected:
    SoftwareUpdateTest()
    {
        // Filled through a pointer to a changeable shell and then kept as a pointer to a const
        // one. The scripted parts are member initializers, so they exist before this body runs.
        auto parts = std::make_shared<Repositories::ContextShell>();
        parts->Pickers = pickers;
        parts->SignIn = signIn;
        parts->ScreenSaver = inhibitor;
        // No pause around the sign-in, so the tests do not have to wait for it.
        parts->SignInPause = std::chrono::milliseconds(0);
        shell = parts;
    }

    // Without `installer` no user is set here, and the scripted sign-in dialog decides who is
    // signed in.
    std::unique_ptr<ConnectedMorvContext> updating(bool installer = true)
    {
        auto context = online();
        context->SetShell(shell);
        if (installer) {
            DomainServices::ApplicationUser user;
            user.Name = QStringLiteral("installer");
            user.Roles = QStringList{QLatin1String(Authorization::WQRInstaller)};
            context->SetCurrentUser(user);
        }
        // The signal carries only the property's name, so the value is read at once, while it is
        // current. The lambda holds the raw pointer because the local unique_ptr is gone after the
        // return, while the object stays where it is. With the context as receiver, the connection
        // ends with it.
        QObject::connect(context.get(), &Repositories::IMorvContext::PropertyChanged, context.get(), [this, c = context.get()](const QString& name) {
            if (name == QLatin1String("SoftwareUpdateProgress"))
                progress.append(c->SoftwareUpdateProgress());
        });
        return context;
    }
    /// A package file of `bytes` named `name`; its path.
    QString package(const QByteArray& bytes, const QString& name = QStringLiteral("update.wqx"))
    {
        const QString path = m_files.filePath(name);
        writeRaw(path, bytes);
        return path;
    }
    // A path in the temporary folder at which no file is created.
    QString missing() const { return m_files.filePath(QStringLiteral("gone.wqx")); }
    // Random bytes make a lost, repeated or swapped chunk visible. They differ from run to run, so
    // a test that checks the content keeps its own copy to compare with.
    static QByteArray bytesOf(qsizetype size)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = char(QRandomGenerator::global()->bounded(256));
        return bytes;
    }
    void update(ConnectedMorvContext& context) { TestSupport::awaitTask(context.UpdateSoftwareAsync(), std::chrono::seconds(20)); }
    /// The operations of the package the controller was sent, in order.
    QStringList packageCalls() const
    {
        QStringList calls;
        for (const auto& request : controller.requests()) {
            // The ending fits "ResetUpdateFile", "BuildUpdateFile" and "SaveUpdateFile" and leaves
            // out whatever else the context sends meanwhile.
            if (request.SoapOperation.endsWith(QLatin1String("UpdateFile")))
                calls.append(request.SoapOperation);
        }
        return calls;
    }
    /// The bytes of each "BuildUpdateFile", in order.
    QList<qsizetype> chunkSizes() const
    {
        QList<qsizetype> sizes;
        for (const auto& call : controller.soapCalls(QStringLiteral("BuildUpdateFile"))) {
            qsizetype size = 0;
            // The bytes of one call are spread over the child elements of its first parameter,
            // each with a base64 text of its own, so they are decoded one by one and their sizes
            // added up.
            for (pugi::xml_node item = call.SoapParameters.first().Element.Root().first_child(); item; item = item.next_sibling())
                size += QByteArray::fromBase64(item.text().get()).size();
            sizes.append(size);
        }
        return sizes;
    }

    std::shared_ptr<TestSupport::ScriptedPickers> pickers = std::make_shared<TestSupport::ScriptedPickers>();
    std::shared_ptr<TestSupport::ScriptedSignIn> signIn = std::make_shared<TestSupport::ScriptedSignIn>();
    std::shared_ptr<TestSupport::CountingInhibitor> inhibitor = std::make_shared<TestSupport::CountingInhibitor>();
    std::shared_ptr<const Repositories::ContextShell> shell;
    // Filled by the contexts that updating() makes, in the order of their signals; a test clears
    // it before it compares.
    QList<qint32> progress;

private:
    // Removes the package files together with the fixture, so they stay readable for the whole
    // test.
    QTemporaryDir m_files;
};

} // namespace

// A package arrives whole and in order, in chunks of 102,400 bytes, while the progress only rises;
// the desktop is kept awake meanwhile and the live feed is renewed after.
TEST_F(SoftwareUpdateTest, APackageArrivesWholeAndInOrder)
{
    const struct {
        qsizetype Size;
        // 250,000 bytes are two full chunks and a rest of 45,200. Exactly 102,400 bytes make one
        // chunk with no empty one after it.
        QList<qsizetype> Chunks;
        // Whole percents, rounded down, after each chunk: 102,400 of 250,000 is 40.96 and gives
        // 40; 204,800 is 81.92 and gives 81; the last chunk gives 100.
        QList<qint32> Progress;
    } rows[] = {
        {250'000, {102'400, 102'400, 45'200}, {40, 81, 100}},
        {102'400, {102'400}, {100}},
        {1, {1}, {100}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Size);
        controller.clearRequests();
        progress.clear();
        auto context = updating();
        const QByteArray bytes = bytesOf(row.Size);
        pickers->Answers = {package(bytes)};
        update(*context);
        EXPECT_EQ(controller.updatePackage(), bytes);
        EXPECT_EQ(chunkSizes(), row.Chunks);
        // One reset, one build for each chunk and one save: five calls for 250,000 bytes, three
        // for the smaller packages.
        QStringList expected{QStringLiteral("ResetUpdateFile")};
        for (qsizetype i = 0; i < row.Chunks.size(); ++i)
            expected.append(QStringLiteral("BuildUpdateFile"));
        expected.append(QStringLiteral("SaveUpdateFile"));
        EXPECT_EQ(packageCalls(), expected);
        EXPECT_EQ(progress, row.Progress);
        // The context still counts as updating after the package has been sent.
        EXPECT_TRUE(context->IsUpdating());
        // Zero alone would also fit an inhibitor that was not used at all; the recorded reason on
        // the next line shows that it was taken and then released.
        EXPECT_EQ(inhibitor->Active, 0);
        EXPECT_EQ(inhibitor->Reasons.last(), QStringLiteral("Sending a software package to Hall"));
        EXPECT_TRUE(context->LiveDataFeed());
        EXPECT_EQ(signIn->Shown, 0) << "a signed-in installer goes straight to the picker";
    }
    // Guards the indexing below: the picker was opened once for each row.
    ASSERT_EQ(pickers->Opens.size(), 3);
    EXPECT_EQ(pickers->Opens[0][0].Extensions, (QStringList{QStringLiteral(".wqx"), QStringLiteral(".wqp")}));
    EXPECT_EQ(pickers->OpenStarts[0], Repositories::IFilePickers::StartFolder::Downloads);
    // The errors are not cleared between the rows, so this covers all three packages.
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Every answer is checked: a refusal or a failure stops the send, the package is never completed,
// and the operator is told which step failed.
TEST_F(SoftwareUpdateTest, ARefusedOrFailedStepStopsThePackageUncompleted)
{
    const struct {
        const char* Name;
        std::function<void(FakeController&)> Fail;
        QStringList Calls;
        // Only the start of the message is compared. For the last two rows just the common opening
        // is given, as the rest depends on how the call failed. "part 1 of 3" comes from the
        // 250,000 bytes sent in each row.
        const char* Error;
    } rows[] = {
        {"the reset refused", [](FakeController& c) { c.setSoapResult(QStringLiteral("ResetUpdateFile"), FakeController::genericResponse(false, QStringLiteral("busy"))); },
         {QStringLiteral("ResetUpdateFile")}, "Error updating software: the controller refused a new package: busy"},
        {"a chunk refused",
         [](FakeController& c) { c.setSoapResult(QStringLiteral("BuildUpdateFile"), FakeController::genericResponse(false, QStringLiteral("disk full"))); },
         {QStringLiteral("ResetUpdateFile"), QStringLiteral("BuildUpdateFile")},
         "Error updating software: the controller refused part 1 of 3 of the package: disk full"},
        {"a chunk not answered", [](FakeController& c) { c.failCall(QStringLiteral("BuildUpdateFile"), FakeController::Failure::Held(false)); },
         {QStringLiteral("ResetUpdateFile"), QStringLiteral("BuildUpdateFile")}, "Error updating software: "},
        {"a chunk failed", [](FakeController& c) { c.failCall(QStringLiteral("BuildUpdateFile"), FakeController::Failure::WithStatus(500, false)); },
         {QStringLiteral("ResetUpdateFile"), QStringLiteral("BuildUpdateFile")}, "Error updating software: "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        controller.clearRequests();
        errors.clear();
        row.Fail(controller);
        auto context = updating();
        pickers->Answers = {package(bytesOf(250'000))};
        update(*context);
        settle();
        // Each list ends with the step that failed, and "SaveUpdateFile" is in none of them.
        EXPECT_EQ(packageCalls(), row.Calls);
        EXPECT_TRUE(controller.updatePackage().isEmpty());
        // Exactly one error for each failure; the check also guards the access to errors[0].
        ASSERT_EQ(errors.size(), 1) << errors.join(u'\n').toStdString();
        EXPECT_TRUE(errors[0].startsWith(QLatin1String(row.Error))) << errors[0].toStdString();
        EXPECT_EQ(inhibitor->Active, 0);
        // The fake keeps its answers from row to row. Without this, the refused reset of the first
        // row would stop the later rows before their chunks.
        controller.setSoapResult(QStringLiteral("ResetUpdateFile"), FakeController::genericResponse(true));
        controller.setSoapResult(QStringLiteral("BuildUpdateFile"), FakeController::genericResponse(true));
        controller.clearFailures();
    }
}

// Only an installer sends a package: the sign-in dialog for anyone else, and nothing picked when
// it ends without an installer.
TEST_F(SoftwareUpdateTest, OnlyAnInstallerSendsAPackage)
{
    // A dismissed dialog and a user without the installer role give different errors, and both end
    // before the picker opens. In the last row the picker opens but has no answer scripted, so
    // that update ends without an error.
    const struct {
        const char* Name;
        bool SignsIn;
        QStringList Roles;
        bool Picked;
        QStringList Errors;
    } rows[] = {
        {"the dialog dismissed", false, {}, false, {QStringLiteral("Must log in")}},
        {"a user signed in", true, {QLatin1String(Authorization::WQRUser)}, false, {QStringLiteral("Invalid user")}},
        {"an installer signed in", true, {QLatin1String(Authorization::WQRInstaller)}, true, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        errors.clear();
        // The picker and the dialog are shared by the contexts of all rows, so their records start
        // anew here.
        pickers->Opens.clear();
        signIn->Shown = 0;
        signIn->SignsIn = row.SignsIn;
        signIn->Roles = row.Roles;
        auto context = updating(false);
        update(*context);
        settle();
        // The dialog is shown once; a sign-in without the needed role does not bring it up again.
        EXPECT_EQ(signIn->Shown, 1);
        EXPECT_EQ(pickers->Opens.size(), row.Picked ? 1 : 0);
        EXPECT_EQ(errors, row.Errors);
        // This holds for the installer as well, because nothing was picked.
        EXPECT_FALSE(context->IsUpdating());
    }
}

// What the picker gives: nothing (no update), a file that is no package (signed out here, nothing
// sent), a package name in capitals, an empty or missing package.
TEST_F(SoftwareUpdateTest, WhatThePickerGives)
{
    auto context = updating();
    // No answer is scripted yet, which counts as a picker closed without a choice.
    update(*context);
    EXPECT_FALSE(context->IsUpdating());

    int loggedOut = 0;
    QObject::connect(&context->Events(), &Repositories::ConnectedMorvContextEvents::LoggedOut, context.get(), [&] { ++loggedOut; });
    pickers->Answers = {package("not a package", QStringLiteral("notes.txt"))};
    update(*context);
    // A file that is no package still leaves the context updating and its user signed out,
    // although no package call was made.
    EXPECT_TRUE(context->IsUpdating());
    EXPECT_FALSE(context->CurrentUser());
    EXPECT_EQ(loggedOut, 1);
    EXPECT_TRUE(context->LiveDataFeed());
    EXPECT_TRUE(packageCalls().isEmpty());

    // The previous context has lost its user, so a new one with an installer takes its place.
    context = updating();
    const QByteArray bytes = bytesOf(5000);
    // Capitals must not matter for the extension, and this is also the only row with the second of
    // the two extensions.
    pickers->Answers = {package(bytes, QStringLiteral("UPDATE.WQP"))};
    update(*context);
    EXPECT_EQ(controller.updatePackage(), bytes);

    controller.clearRequests();
    // Each update takes the next answer: the empty package first, then the missing file. Both run
    // on one context, so a failed update must not block the one after it.
    pickers->Answers = {package({}, QStringLiteral("empty.wqx")), missing()};
    update(*context);
    update(*context);
    settle();
    EXPECT_TRUE(packageCalls().isEmpty());
    // The errors were not cleared in this test, so the count also shows that the earlier steps
    // reported none.
    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors[0], QStringLiteral("Error updating software: the package is empty"));
    EXPECT_TRUE(errors[1].startsWith(QStringLiteral("Error updating software: gone.wqx cannot be read"))) << errors[1].toStdString();
}

// Restarting: a refused stop is reported and the start tried all the same; a stop that does not
// reach the controller fails, and no start is tried.
TEST_F(SoftwareUpdateTest, RestartingTheServices)
{
    // With the stop refused, the error and "Services restarted" both appear, as the start still
    // succeeds. With the start refused, no status follows. The unanswered stop comes out only as
    // an exception, with no error text and no start.
    const struct {
        const char* Name;
        std::function<void(FakeController&)> Set;
        QStringList Errors;
        QStringList Statuses;
        int Starts;
        bool Fails;
    } rows[] = {
        {"both answered", [](FakeController&) {}, {}, {QStringLiteral("Services restarted")}, 1, false},
        {"the stop refused", [](FakeController& c) { c.setSoapResult(QStringLiteral("StopAllServices"), FakeController::genericResponse(false)); },
         {QStringLiteral("Error stopping services")}, {QStringLiteral("Services restarted")}, 1, false},
        {"the start refused", [](FakeController& c) { c.setSoapResult(QStringLiteral("StartAllServices"), FakeController::genericResponse(false)); },
         {QStringLiteral("Error starting services")}, {}, 1, false},
        {"the stop not answered", [](FakeController& c) { c.failCall(QStringLiteral("StopAllServices"), FakeController::Failure::Held(false)); }, {}, {}, 0,
         true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        controller.clearRequests();
        errors.clear();
        statuses.clear();
        row.Set(controller);
        auto context = updating();
        if (row.Fails)
            EXPECT_ANY_THROW(TestSupport::awaitTask(context->RestartServicesAsync()));
        else
            TestSupport::awaitTask(context->RestartServicesAsync());
        settle();
        // The stop is counted in every row, also in the one where it gets no answer.
        EXPECT_EQ(controller.soapCalls(QStringLiteral("StopAllServices")).size(), 1);
        EXPECT_EQ(controller.soapCalls(QStringLiteral("StartAllServices")).size(), row.Starts);
        EXPECT_EQ(errors, row.Errors);
        EXPECT_EQ(statuses, row.Statuses);
        // Puts back the good answers and removes the held call, so that each row fails only in its
        // own way.
        controller.setSoapResult(QStringLiteral("StopAllServices"), FakeController::genericResponse(true));
        controller.setSoapResult(QStringLiteral("StartAllServices"), FakeController::genericResponse(true));
        controller.clearFailures();
    }
}

// The reboot goes through the call wrapper: a controller that is gone is reported offline.
TEST_F(SoftwareUpdateTest, TheRebootGoesThroughTheWrapper)
{
    // The same context first reboots with success and then meets a controller that does not
    // answer, so the change to offline comes from the second call.
    auto context = updating();
    EXPECT_TRUE(TestSupport::awaitTask(context->RebootSystemAsync()).Success);
    EXPECT_EQ(controller.soapCalls(QStringLiteral("RebootSystem")).size(), 1);
    controller.failCall(QStringLiteral("RebootSystem"), FakeController::Failure::Held(false));
    EXPECT_ANY_THROW(TestSupport::awaitTask(context->RebootSystemAsync()));
    EXPECT_EQ(context->State(), ControllerState::Offline);
    settle();
    // Looks for the offline report among the errors and does not require it to be the only one.
    EXPECT_TRUE(errors.contains(QStringLiteral("Controller: Hall is offline.  Changes will be saved on this client only until the device recovers.")));
}
