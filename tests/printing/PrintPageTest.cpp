#include "config/devices/Device.h"
#include "config/devices/monitor/MonitorTest.h"
#include "config/root/Morv.h"
#include "platform/ILauncher.h"
#include "platform/ServiceContainer.h"
#include "printing/Print.h"
#include "services/contexts/LocalDataFolder.h"
#include "services/contexts/SystemFolder.h"
#include "support/ConfigurationFixture.h"
#include "support/FileModes.h"
#include "support/SiteLoad.h"
#include "ui/pages/PageFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace PagesTest;
using namespace std::chrono_literals;

/// Records what would have been opened and answers as it is told.
struct ScriptedLauncher : Platform::ILauncher {
    QStringList Opened;
    bool Answer = true;
    bool LaunchUri(const QString& uri) override
    {
        Opened.append(uri);
        return Answer;
    }
};

class PrintPageTest : public PageFixture {
protected:
    PrintPageTest()
    {
        previousData = qgetenv(Repositories::LocalDataFolder::EnvironmentVariable);
        qputenv(Repositories::LocalDataFolder::EnvironmentVariable, QFile::encodeName(data.path()));
        Platform::ServiceContainer::Application().Register<Platform::ILauncher>(launcher);
        root = newRoot();
        system = add(std::make_shared<Repositories::InMemoryMorvContext>(root));
    }
    ~PrintPageTest() override
    {
        Platform::ServiceContainer::Application().Register<Platform::ILauncher>(std::shared_ptr<Platform::ILauncher>());
        qputenv(Repositories::LocalDataFolder::EnvironmentVariable, previousData);
    }

    QString systemFolder() const { return data.path() + u'/' + Repositories::SystemFolder::FolderName(system->Uid()); }

    /// Opens a page to come back to, then the print page; true when a print finished and how.
    std::optional<bool> print()
    {
        if (frame.CurrentTag() != QLatin1String("Schedule.Calendar"))
            open<Controls::Page::QivPageBase>(QStringLiteral("Schedule.Calendar"), *system);
        std::optional<bool> result;
        EXPECT_TRUE(frame.Navigate(QStringLiteral("Print"),
                                   QVariant::fromValue(Controls::Page::QivPageBaseParams(system->Uid(), QVariant()))));
        auto* page = qobject_cast<Views::Print*>(frame.CurrentPage());
        EXPECT_NE(page, nullptr);
        if (!page)
            return result;
        QObject::connect(page, &Views::Print::PrintFinished, &receiver, [&](bool ok) { result = ok; });
        EXPECT_TRUE(TestSupport::waitUntil([&] { return result.has_value(); }));
        settle();
        return result;
    }

    QTemporaryDir data;
    QByteArray previousData;
    std::shared_ptr<ScriptedLauncher> launcher = std::make_shared<ScriptedLauncher>();
    std::shared_ptr<ConfigurationObjects::Morv> root;
    std::shared_ptr<Repositories::InMemoryMorvContext> system;
};

TEST_F(PrintPageTest, WritesTheReportIntoTheSystemsFolderOpensItAndGoesBack)
{
    system->SetDisplayString(QStringLiteral("Héliport Nord"));
    ASSERT_EQ(print(), true);
    const QString path = systemFolder() + QStringLiteral("/Héliport Nord.html");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF<html><head><style>"));
    EXPECT_TRUE(bytes.endsWith("</body></html>"));
    EXPECT_TRUE(bytes.contains("Local System"));
    EXPECT_TRUE(bytes.contains("Fault Descriptions"));
    EXPECT_EQ(TestSupport::ModeOf(path), 0600) << "the report is the site's whole configuration";
    EXPECT_EQ(launcher->Opened, QStringList{QUrl::fromLocalFile(path).toString()});
    EXPECT_EQ(frame.CurrentTag(), QStringLiteral("Schedule.Calendar"));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(statuses.contains(QStringLiteral("Report written to ") + path)) << statuses.join(u'|').toStdString();
}

TEST_F(PrintPageTest, PrintingTwiceReplacesTheFile)
{
    system->SetDisplayString(QStringLiteral("Site"));
    ASSERT_EQ(print(), true);
    const QString path = systemFolder() + QStringLiteral("/Site.html");
    {
        QFile stale(path);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly | QIODevice::Truncate));
        stale.write("stale");
    }
    ASSERT_EQ(print(), true);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("\xEF\xBB\xBF<html>"));
    EXPECT_EQ(launcher->Opened.size(), 2);
}

// A system's name comes from the configuration or the controller: it may never place the file.
TEST_F(PrintPageTest, ANameThatIsNoFileNamePrintsInsideTheSystemsFolder)
{
    const struct {
        QString Name;
        const char* File;
    } cases[] = {
        {QStringLiteral("a/b"), "a_b"},
        {QStringLiteral(".."), "Report"},
        {QStringLiteral("../x"), "___x"},
        {QStringLiteral("Main & <hall>"), "Main _ _hall_"},
        {QStringLiteral("a;b|c$d`e'f\"g*h?i!j%k"), "a_b_c_d_e_f_g_h_i_j_k"},
        {QStringLiteral(".hidden"), "_hidden"},
        {QStringLiteral("-rf"), "_rf"},
        {QStringLiteral("a\\b"), "a_b"},
        {QStringLiteral("bell\a"), "bell_"},
        {QStringLiteral("10.0.0.5:8080"), "10.0.0.5_8080"},
        {QString(), "Report"},
    };
    for (const auto& c : cases) {
        errors.clear();
        system->SetDisplayString(c.Name);
        EXPECT_EQ(print(), true) << c.Name.toStdString();
        EXPECT_TRUE(QFile::exists(systemFolder() + u'/' + QString::fromUtf8(c.File) + QStringLiteral(".html"))) << c.File;
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
    }
    EXPECT_EQ(launcher->Opened.size(), std::size(cases));
    // Nothing outside the system's folder.
    const QStringList written = QDir(data.path()).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden);
    EXPECT_TRUE(written.isEmpty()) << written.join(u',').toStdString();
    EXPECT_FALSE(QFile::exists(QFileInfo(systemFolder()).absolutePath() + QStringLiteral("/x.html")));
}

TEST_F(PrintPageTest, AReportThatCannotBeWrittenKeepsThePageAndAFailingOpenerIsReported)
{
    system->SetDisplayString(QStringLiteral("Site"));
    // A plain file where the system's folder belongs: no folder can be made (permissions would not
    // stop a test run as root).
    {
        QFile blocker(systemFolder());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(print(), false);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Error printing: cannot create ") + systemFolder())) << errors[0].toStdString();
    EXPECT_EQ(frame.CurrentTag(), QStringLiteral("Print"));
    EXPECT_TRUE(launcher->Opened.isEmpty());
    ASSERT_TRUE(QFile::remove(systemFolder()));

    // The opener failed: the operator learns where the report is and why it did not open, and is
    // back on the page the print started from, not on the empty print page.
    frame.GoBack();
    errors.clear();
    launcher->Answer = false;
    EXPECT_EQ(print(), false);
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error printing: ") + systemFolder()
                                  + QStringLiteral("/Site.html was written but could not be opened: nothing could be started to open it")});
    EXPECT_TRUE(QFile::exists(systemFolder() + QStringLiteral("/Site.html")));
    EXPECT_EQ(frame.CurrentTag(), QStringLiteral("Schedule.Calendar"));
}

// A printer that fails ends the print with "Error printing" and no navigation, and the report of
// an earlier print stays as it was.
TEST_F(PrintPageTest, AFailingPrinterKeepsTheEarlierReportWhole)
{
    system->SetDisplayString(QStringLiteral("Site"));
    ASSERT_EQ(print(), true);
    const QString path = systemFolder() + QStringLiteral("/Site.html");
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray earlier = before.readAll();
    before.close();

    // A monitor test cut from its device cannot be headed.
    auto device = std::make_shared<ConfigurationObjects::Devices::Device>(root.get());
    device->SetID(40);
    device->SetType(Types::DeviceTypes::CardAmpFrame);
    root->AddDevice(device);
    device->SetMonTest(std::make_shared<ConfigurationObjects::Devices::MonitorTest>(
        static_cast<ConfigurationObjects::Devices::Interfaces::IDevice*>(nullptr)));
    ASSERT_TRUE(device->MonTest() && device->MonTest()->Owner() == nullptr);
    errors.clear();
    EXPECT_EQ(print(), false);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Error printing: "))) << errors[0].toStdString();
    EXPECT_EQ(frame.CurrentTag(), QStringLiteral("Print"));
    EXPECT_EQ(launcher->Opened.size(), 1);
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), earlier);
}

// The report is built in slices with the event loop running between them (slices of no length
// here, so that it hands the loop back after every part however fast the machine), and comes out
// as the report built at once, however the site changes meanwhile.
TEST_F(PrintPageTest, TheEventLoopRunsBetweenSlicesOfTheReport)
{
    const auto site = TestSupport::LoadSite(ConfigurationFixture::build(
        {.controllers = 2, .devices = 12, .zonesPerDevice = 2, .eqBands = 2, .actions = 4, .events = 2, .zoneGroups = 2}));
    // The first report numbers what has no number yet.
    const QString whole = Views::Print::BuildReport(*site);
    ASSERT_EQ(Views::Print::BuildReport(*site), whole);

    std::optional<QString> text;
    int ticksDuringBuild = 0;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, &receiver, [&] {
        if (!text)
            ++ticksDuringBuild;
    });
    ticker.start();
    const auto build = [&](std::chrono::milliseconds slice) -> QCoro::Task<> {
        text = co_await Views::Print::BuildReportAsync(site, nullptr, slice);
    };
    TestSupport::awaitTask(build(0ms));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, whole);
    EXPECT_GE(ticksDuringBuild, 2) << "the build held the event loop throughout";
    EXPECT_TRUE(statuses.contains(QStringLiteral("Building report..."))) << statuses.join(u'|').toStdString();

    // The devices leave the site while the report is built: the objects the report had begun to
    // print are printed whole, and nothing reads a list that changed under it.
    text.reset();
    ticksDuringBuild = 0;
    QObject::connect(&ticker, &QTimer::timeout, &receiver, [&] {
        if (ticksDuringBuild == 8)
            for (const auto& device : QList(site->DeviceList().items()))
                site->RemoveDevice(device);
    });
    TestSupport::awaitTask(build(0ms));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(site->DeviceList().size(), 0);
    EXPECT_TRUE(text->endsWith(u"</body></html>"));
    EXPECT_TRUE(text->contains(u"Fault Descriptions"));
}

// The window closes while the report is built: the print stops at the next slice without a word
// and writes nothing.
TEST_F(PrintPageTest, AWindowClosedDuringTheBuildStopsThePrintQuietly)
{
    system->SetDisplayString(QStringLiteral("Site"));
    auto window = std::make_unique<QObject>();
    QTimer::singleShot(0, &receiver, [&] { window.reset(); });
    const QString path = TestSupport::awaitTask(Views::Print::WriteReportAsync(system, window.get(), 0ms));
    EXPECT_EQ(window, nullptr);
    EXPECT_TRUE(path.isEmpty()) << path.toStdString();
    EXPECT_FALSE(QFile::exists(systemFolder() + QStringLiteral("/Site.html")));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
    EXPECT_TRUE(launcher->Opened.isEmpty());
}

} // namespace
