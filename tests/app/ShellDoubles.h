#pragma once
// The desktop as the shell's tests script it: a launcher that records, pickers that answer what
// the test says, a downloader that writes what the test says, contexts made as the test says, and
// the fixture that installs them with the scripted repository and dialog host around a test.

#include "app/entry/App.h"
#include "app/entry/ContextFactory.h"
#include "app/PlaceholderWindowFactory.h"
#include "app/entry/ShellServices.h"
#include "config/controllers/LocalMorvController.h"
#include "config/root/Morv.h"
#include "core/Messages.h"
#include "core/helpers/DialogExtensions.h"
#include "platform/ServiceContainer.h"

#include "support/ScriptedDialogHost.h"
#include "support/ScriptedMorvRepository.h"
#include "support/ScriptedOnlineSystem.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace ShellTest {

class RecordingLauncher : public Platform::ILauncher {
public:
    QStringList Launched;
    bool LaunchUri(const QString& uri) override
    {
        Launched.append(uri);
        return true;
    }
};

class ScriptedPickers : public Repositories::IFilePickers {
public:
    std::deque<std::optional<QString>> Answers;
    QList<QList<FileType>> Asked;

    QCoro::Task<std::optional<QString>> PickSaveFileAsync(FileType type) override { return answer({type}); }
    QCoro::Task<std::optional<QString>> PickOpenFileAsync(QList<FileType> types, StartFolder) override { return answer(types); }

private:
    QCoro::Task<std::optional<QString>> answer(QList<FileType> types)
    {
        Asked.append(types);
        std::optional<QString> picked;
        if (!Answers.empty()) {
            picked = Answers.front();
            Answers.pop_front();
        }
        co_return picked;
    }
};

class ScriptedDownloader : public Platform::IDownloader {
public:
    QByteArray Content = "package";
    QList<QUrl> Urls;
    QCoro::Task<> DownloadAsync(QUrl url, QString path, Progress progress) override
    {
        Urls.append(url);
        if (progress) {
            progress(Content.size() / 2, Content.size());
            progress(Content.size(), Content.size());
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write");
        file.write(Content);
        co_return;
    }
};

/// Online contexts as the test made them (or a ScriptedOnlineSystem at the address); backups read
/// by the test's function.
class ScriptedContexts : public Shell::ContextFactory {
public:
    std::function<std::shared_ptr<TestSupport::ScriptedOnlineSystem>(RootPtr, const QString&)> Online = [](RootPtr root, const QString& address) {
        return std::make_shared<TestSupport::ScriptedOnlineSystem>(std::move(root), address);
    };
    std::function<RootPtr(const QByteArray&)> Unpack = [](const QByteArray&) -> RootPtr { throw std::runtime_error("not a backup"); };
    /// The reachability probe: every address answers unless the test says otherwise (nothing is sent).
    std::function<QCoro::Task<>(QString)> Reach = [](QString) -> QCoro::Task<> { co_return; };
    QList<std::shared_ptr<TestSupport::ScriptedOnlineSystem>> MadeOnline;
    QStringList Reached;

    QCoro::Task<> ReachAsync(QString address) override
    {
        Reached.append(address);
        co_await Reach(std::move(address));
    }

    std::shared_ptr<Repositories::IMorvContext> MakeOnline(RootPtr root, const QString& address) override
    {
        auto made = Online(std::move(root), address);
        MadeOnline.append(made);
        return made;
    }
    RootPtr UnpackBackup(const QByteArray& backup) override { return Unpack(backup); }
};

/// A root with a local controller of that name.
inline std::shared_ptr<ConfigurationObjects::Morv> namedRoot(const QString& name, const QUuid& id = QUuid::createUuid())
{
    auto root = std::make_shared<ConfigurationObjects::Morv>();
    root->SetUId(id);
    auto local = std::make_shared<ConfigurationObjects::Controllers::LocalMorvController>(root.get());
    root->AddController(local);
    if (!name.isEmpty())
        local->SetDescription(name);
    return root;
}

/// An offline system of that name, listed as it would be.
inline std::shared_ptr<Repositories::InMemoryMorvContext> offlineSystem(const QString& name, const QUuid& id = QUuid::createUuid())
{
    auto context = std::make_shared<Repositories::InMemoryMorvContext>(namedRoot(name, id));
    context->SetDisplayString(name);
    context->SetState(Repositories::ControllerState::Offline);
    return context;
}

inline std::shared_ptr<TestSupport::ScriptedOnlineSystem> onlineSystem(const QString& name, const QString& address)
{
    auto context = std::make_shared<TestSupport::ScriptedOnlineSystem>(namedRoot(name), address);
    context->SetDisplayString(name);
    return context;
}

/// The shell's services and the process's registrations, scripted, for the length of a test; the
/// local data folder is a temporary one.
class ShellFixture : public ::testing::Test {
protected:
    QTemporaryDir data;
    std::shared_ptr<TestSupport::ScriptedMorvRepository> repository = std::make_shared<TestSupport::ScriptedMorvRepository>();
    std::shared_ptr<TestSupport::ScriptedDialogHost> dialogs = std::make_shared<TestSupport::ScriptedDialogHost>();
    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
    std::shared_ptr<ScriptedPickers> pickers = std::make_shared<ScriptedPickers>();
    std::shared_ptr<ScriptedDownloader> downloader = std::make_shared<ScriptedDownloader>();
    std::shared_ptr<ScriptedContexts> contexts = std::make_shared<ScriptedContexts>();
    QList<int> exits;
    QStringList errors;
    QObject errorReceiver;

    void SetUp() override
    {
        ASSERT_TRUE(data.isValid());
        qputenv("MORV_LOCAL_DATA", QFile::encodeName(data.path()));
        Shell::App::ConfigureDependencyInjection(repository);
        GUI::Messages::SetDialogHost(dialogs);
        Helpers::DialogExtensions::SetWaitTimeout(std::chrono::milliseconds(200));
        GUI::Messages::RegisterErrorHandler(&errorReceiver, [this](const QString& text) { errors.append(text); });
    }
    void TearDown() override
    {
        GUI::Messages::SetDialogHost(nullptr);
        Helpers::DialogExtensions::SetWaitTimeout(std::chrono::milliseconds(1000));
        Platform::ServiceContainer::Application().Clear();
        qunsetenv("MORV_LOCAL_DATA");
    }

    /// A file of the data folder with `content`; its path.
    QString writeFile(const QString& name, const QByteArray& content)
    {
        QFile file(data.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }
    Shell::ShellServices services()
    {
        Shell::ShellServices made;
        made.Contexts = contexts;
        made.Windows = std::make_shared<Views::PlaceholderWindowFactory>();
        made.Launcher = launcher;
        made.Pickers = pickers;
        made.Downloader = downloader;
        made.Dialogs = dialogs;
        made.Exit = [this](int code) { exits.append(code); };
        made.SaveStateBound = std::chrono::milliseconds(300);
        return made;
    }
};

} // namespace ShellTest
