// The header of the system window: the name and status by source, the title, the fault icons,
// the version lines, the error bar, the read-me and the manual.
#include "ui/mainwindow/WindowFixture.h"

#include "support/Screenshots.h"

#include "config/faults/DisplayFault.h"
#include "config/faults/FaultDescription.h"
#include "config/faults/FaultDescriptionManager.h"
#include "ui/framework/ErrorBar.h"
#include "ui/mainwindow/HelpFiles.h"
#include "ui/mainwindow/MainWindowHeader.h"
#include "ui/mainwindow/VersionLines.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace WindowTest;
using TestSupport::waitUntil;

namespace {

// The status label's colour must equal one of these exactly. Red covers the active stand-by,
// offline and unknown states, and grey the disconnected one.
const QColor Green(0x08, 0xA5, 0x2D);
const QColor Red(0xD8, 0x24, 0x07);
const QColor Grey(0x70, 0x70, 0x70);

// The readers go through the window on each call, so they need an open one and follow a change of
// window between the rows of a test.
class Header : public WindowFixture {
protected:
    QString name() const { return window->Header()->LblSystemName()->text(); }
    QString status() const { return window->Header()->LblSystemStatus()->text(); }
    // Reads the colour from the label's palette, so it sees what was set there as the text colour.
    QColor colour() const { return window->Header()->LblSystemStatus()->palette().color(QPalette::WindowText); }
    static DomainServices::VersionInfo version(const char* product, const char* text)
    {
        return {QString::fromLatin1(product), QString::fromLatin1(text)};
    }
};

} // namespace

// Two writers compete for the status: the mode and the load. Each row opens a new window and
// checks which text, colour and name are left at the end.
TEST_F(Header, NameAndStatusFollowTheirLastWriter)
{
    struct Row {
        const char* Name;
        bool Online;
        MorvSystemMode Mode;
        QString Status;
        QColor Colour;
        QString SystemName;
    };
    const Row rows[] = {
        // A stand-by system loads nothing: the mode's own texts stay.
        {"stand-by, active", true, MorvSystemMode::smSkerritActive, "(Active)", Red, "Skerrit"},
        {"stand-by, monitoring", true, MorvSystemMode::smSkerritMonitoring, "(Monitoring)", Green, "Skerrit"},
        // After the load the status is what the load's requests found (this controller answered).
        {"main controller after the load", true, MorvSystemMode::smMORV, "(Online)", Green, "Hall A"},
        {"telephone interface after the load", true, MorvSystemMode::smM236Tel, "(Online)", Green, "Hall A"},
        {"offline after the load", false, MorvSystemMode::smMORV, "(Disconnected)", Grey, "Hall A"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        repository->Systems.clear();
        // Held by the common interface because the online and offline helpers make different
        // types.
        std::shared_ptr<Repositories::IMorvContext> system;
        if (row.Online) {
            auto online = onlineSystem(row.Mode);
            // The controller answered the load's requests.
            online->SetState(Repositories::ControllerState::Online);
            system = online;
        } else
            system = offlineSystem();
        open(*system);
        // The stand-by rows were set to Online as well, yet they must show "(Active)" or
        // "(Monitoring)": without a load, nothing overwrites the mode's text.
        EXPECT_EQ(status(), row.Status);
        EXPECT_EQ(colour(), row.Colour);
        EXPECT_EQ(name(), row.SystemName);
    }
}

// The name is passed as a null string, so there is a local controller but no text to show for it.
// Both kinds of system must then use the same replacement in the header and the title.
TEST_F(Header, ASystemWithoutANameGoesByTheNameTheStartPageGivesIt)
{
    // An unnamed local controller's own text is its number ("1"): neither the header nor the title
    // shows that.
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        repository->Systems.clear();
        std::shared_ptr<Repositories::IMorvContext> system;
        if (online)
            system = onlineSystem(MorvSystemMode::smMORV, QString());
        else
            system = offlineSystem(QString());
        open(*system);
        EXPECT_EQ(name(), QStringLiteral("New Morv Controller"));
        EXPECT_EQ(window->Title(), QStringLiteral("WQR: New Morv Controller"));
    }
    // The picture shows the last round's window, the offline one. An empty result means that
    // nothing was saved.
    EXPECT_FALSE(TestSupport::saveScreenshot(*window->Header(), QStringLiteral("header-unnamed-system")).isEmpty());
}

TEST_F(Header, TheOnlineStatusRewritesTheStatusAndKeepsTheName)
{
    auto system = onlineSystem();
    open(*system);
    // The state is optional because it has three values: online, offline and not known. The last
    // has its own text but shares red with offline.
    struct Row {
        std::optional<bool> Online;
        QString Status;
        QColor Colour;
    };
    const Row rows[] = {{true, "(Online)", Green}, {false, "(Offline)", Red}, {std::nullopt, "(Unknown)", Red}};
    for (const Row& row : rows) {
        // The checks follow without a wait, so the header has to update while the signal is being
        // emitted.
        emit system->OnlineStatusChanged(row.Online);
        EXPECT_EQ(status(), row.Status);
        EXPECT_EQ(colour(), row.Colour);
        EXPECT_EQ(name(), QStringLiteral("Hall A"));
    }
}

TEST_F(Header, TheTitleNamesTheSystemByItsMode)
{
    DomainServices::NetworkDescription network;
    network.IpAddress = QStringLiteral("10.0.0.5");
    struct Row {
        const char* Name;
        MorvSystemMode Mode;
        // No value means no local controller at all, which gives "Unknown"; that is a different
        // case from a controller without a name.
        std::optional<QString> LocalName;
        bool Network;
        QString Title;
    };
    // The two stand-by modes and the telephone interface ignore "Hall A" and go by the address.
    // Without a network the text ends after "at ". Transit writes no title, and as each row has a
    // new window, the one it keeps is empty.
    const Row rows[] = {
        {"main controller", MorvSystemMode::smMORV, QStringLiteral("Hall A"), true, "WQR: Hall A"},
        {"no local controller", MorvSystemMode::smMORV, std::nullopt, true, "WQR: Unknown"},
        {"stand-by", MorvSystemMode::smSkerritActive, QStringLiteral("Hall A"), true, "WQR: Skerrit at 10.0.0.5"},
        {"stand-by without a network", MorvSystemMode::smSkerritMonitoring, QStringLiteral("Hall A"), false, "WQR: Skerrit at "},
        {"telephone interface", MorvSystemMode::smM236Tel, QStringLiteral("Hall A"), true, "WQR: Telephone Interface at 10.0.0.5"},
        {"transit keeps what it had", MorvSystemMode::smTransit, QStringLiteral("Hall A"), true, QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        repository->Systems.clear();
        auto system = onlineSystem(row.Mode, row.LocalName);
        if (row.Network)
            system->SetSystemNetwork(network);
        else
            system->Networks = QList<DomainServices::NetworkDescription>(); // nothing to adopt
        // Without a local controller the start-up load makes one: the title is the one before.
        open(*system, row.LocalName.has_value());
        EXPECT_EQ(window->Title(), row.Title);
        // The window's own title and the one Qt hands to the desktop are separate values and must
        // agree.
        EXPECT_EQ(window->windowTitle(), row.Title);
    }

    // The title follows the local controller's name and the network.
    repository->Systems.clear();
    // From here one window stays open, to show that changes after the load reach the title too.
    auto system = onlineSystem(MorvSystemMode::smMORV);
    open(*system);
    system->ConfigSystem()->LocalSystem()->SetDescription(QStringLiteral("Terminal 2"));
    EXPECT_EQ(window->Title(), QStringLiteral("WQR: Terminal 2"));
    // The mode changes first and the network second; the title is checked once both are in place.
    system->SetCurrentMode(MorvSystemMode::smM236Tel);
    system->SetSystemNetwork(network);
    EXPECT_EQ(window->Title(), QStringLiteral("WQR: Telephone Interface at 10.0.0.5"));
}

TEST_F(Header, FaultIconsCountCurrentAndSuppressedFaults)
{
    auto system = offlineSystem();
    auto root = system->ConfigSystem();
    // The exceptions are added and cleared through the concrete manager, so the cast has to
    // succeed before the rest can run.
    auto* manager = dynamic_cast<ConfigurationObjects::Faults::FaultDescriptionManager*>(root->FaultManager());
    ASSERT_NE(manager, nullptr);
    // Opened once, before there are rows to apply, so the icons have to follow later changes to
    // the lists.
    open(*system);
    QToolButton* button = window->Header()->BtnFault();
    QLabel* badge = window->Header()->SuppressedBadge();
    struct Row {
        int Current;
        int Suppressed;
        bool Button;
        bool Badge;
        QString ButtonTip;
        QString BadgeTip;
    };
    // The button shows when either count is above zero, because the badge sits on it: with 0
    // current and 2 suppressed faults both are visible. The badge depends on the suppressed count
    // alone. The last row checks that both disappear again and that the tips still go back to 0.
    const Row rows[] = {
        {3, 0, true, false, "System Faults (3)", "Suppressed Faults (0)"},
        {0, 2, true, true, "System Faults (0)", "Suppressed Faults (2)"},
        {0, 0, false, false, "System Faults (0)", "Suppressed Faults (0)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ButtonTip.toStdString());
        // The icons follow the lists as they change.
        for (const auto& fault : QList(root->FaultList().begin(), root->FaultList().end()))
            root->RemoveFault(fault);
        // With this, both lists are empty and the row's counts start from zero. The removal above
        // goes over a copy, since removing a fault changes the list being read.
        manager->ClearFaultExceptions();
        // Each fault gets its own numbers, 100, 101 and 102 for three, so none can pass for a
        // repeat of another.
        for (int i = 0; i < row.Current; ++i)
            root->AddFault(std::make_shared<ConfigurationObjects::DisplayFault>(root.get(), 100 + i, 4, i));
        for (int i = 0; i < row.Suppressed; ++i)
            manager->AddFaultException(std::make_shared<ConfigurationObjects::Faults::FaultDescription>(manager));
        // isVisibleTo leaves the window's own state out, so the test need not show it. The badge
        // is asked relative to the button, which gives its own setting even when the button is
        // hidden.
        EXPECT_EQ(button->isVisibleTo(window.get()), row.Button);
        EXPECT_EQ(badge->isVisibleTo(button), row.Badge);
        EXPECT_EQ(button->toolTip(), row.ButtonTip);
        EXPECT_EQ(badge->toolTip(), row.BadgeTip);
    }
}

// The reported lines are sorted by name, the first "Orn" line is dropped and the program's own
// line goes last, whatever its place by name would be. These rules need no window, so the test has
// no fixture.
TEST(VersionLineRules, TheControllersListIsOrderedAndItsConsoleLineReplaced)
{
    using DomainServices::VersionInfo;
    // The three-part 1.4.2 is written with four parts, the last one 0.
    const QString own = Views::VersionLines::PackageLine(QVersionNumber(1, 4, 2));
    EXPECT_EQ(own, QStringLiteral("Orn: v1.4.2.0"));
    struct Row {
        const char* Name;
        QList<VersionInfo> Reported;
        QStringList Lines;
        // No value means that the list has no WQR entry; an empty string means that it has one
        // without a version.
        std::optional<QString> Wqr;
    };
    const auto v = [](const char* product, const char* text) {
        return VersionInfo{QString::fromUtf8(product), QString::fromUtf8(text)};
    };
    // Names that differ only in case still have a fixed order, "amp" before "Amp", though "Amp"
    // was reported first. With two Orn lines, 1.0 goes and 1.1 stays, followed by the program's
    // own line.
    const Row rows[] = {
        {"the usual list", {v("Audio", "3.1"), v("WQR", "14.2"), v("Orn", "1.0")}, {"Audio: 3.1", "WQR: 14.2", own}, "14.2"},
        {"by name, whatever the case", {v("zone server", "2"), v("Amp", "5"), v("amp", "6")}, {"amp: 6", "Amp: 5", "zone server: 2", own}, std::nullopt},
        {"only the first console line goes", {v("Orn", "1.0"), v("Orn", "1.1")}, {"Orn: 1.1", own}, std::nullopt},
        {"an empty list", {}, {own}, std::nullopt},
        {"a product without a version", {VersionInfo{QStringLiteral("WQR"), std::nullopt}}, {"WQR: ", own}, QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        const auto result = Views::VersionLines::FromController(row.Reported, own);
        EXPECT_EQ(result.Lines, row.Lines);
        EXPECT_EQ(result.WqrVersion, row.Wqr);
    }
}

TEST_F(Header, TheStartUpLoadSetsTheVersionLinesOnce)
{
    // Computed from the running program's version, so the expected lines stay right when that
    // version changes.
    const QString own = Views::VersionLines::PackageLine(Views::VersionLines::PackageVersion());
    auto online = onlineSystem();
    // Set before open(), because the load reads them. The reported "Orn" 1.0 must not appear in
    // the result.
    online->Versions = {version("Audio", "3.1"), version("WQR", "14.2"), version("Orn", "1.0")};
    online->SetReadmeText(QStringLiteral("Call the desk"));
    open(*online);
    EXPECT_EQ(window->Versions(), (QStringList{"Audio: 3.1", "WQR: 14.2", own}));
    EXPECT_EQ(window->WqrVersion(), QStringLiteral("14.2"));
    EXPECT_EQ(window->ReadmeText(), QStringLiteral("Call the desk"));

    repository->Systems.clear();
    auto offline = offlineSystem();
    open(*offline);
    // An offline system has no controller to report a list, so the program's own line stands alone
    // and the WQR version is empty.
    EXPECT_EQ(window->Versions(), QStringList{own});
    EXPECT_TRUE(window->WqrVersion().isEmpty());
}

TEST_F(Header, AFailedLoadIsReportedAndLeavesTheLabels)
{
    auto system = offlineSystem();
    // Has to be set before open(), as the load runs from there.
    system->FailLoad = true;
    open(*system);
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error loading system")});
    // A load that succeeds offline would leave "(Disconnected)" here, so the empty text shows that
    // the failure came before the status was written. The version list lacks even the program's
    // own line.
    EXPECT_TRUE(status().isEmpty());
    EXPECT_TRUE(window->Versions().isEmpty());
}

TEST_F(Header, OperatorTextsAreShownAsPlainText)
{
    auto system = offlineSystem(QStringLiteral("<b>Lobby</b> & <i>Hall</i>"));
    open(*system);
    EXPECT_EQ(name(), QStringLiteral("<b>Lobby</b> & <i>Hall</i>"));
    // text() returns the raw string in either format, so the check above would pass even if the
    // tags were rendered. QLabel's default format guesses from the content and would show this
    // name as rich text.
    EXPECT_EQ(window->Header()->LblSystemName()->textFormat(), Qt::PlainText);
    EXPECT_EQ(window->Title(), QStringLiteral("WQR: <b>Lobby</b> & <i>Hall</i>"));
}

TEST_F(Header, TheErrorBarCollectsDistinctErrorsUntilClosed)
{
    auto system = offlineSystem();
    open(*system);
    GUI::ErrorBar* bar = window->ErrorBox();
    EXPECT_EQ(bar->objectName(), QStringLiteral("ErrorBox"));
    for (const char* text : {"Error A", "Error B", "Error A"})
        GUI::Messages::SendError(QString::fromLatin1(text));
    // Sending an error does not open the bar at once; the text arrives later, which is why the
    // next line waits.
    EXPECT_FALSE(bar->IsOpen()) << "shown after the sender has gone on";
    ASSERT_TRUE(waitUntil([&] { return bar->Message().contains(QStringLiteral("Error B")); }));
    // Gives the repeated "Error A" time to arrive as well, so the exact comparison below would
    // catch a second copy.
    settle();
    EXPECT_EQ(bar->Message(), QStringLiteral("Error A\r\n\r\nError B"));
    EXPECT_TRUE(bar->IsOpen());
    // Closing also drops the collected text: the next error stands alone and is not added to A and
    // B.
    bar->Close();
    window->ErrorMessageHandler(QStringLiteral("Error C"));
    ASSERT_TRUE(waitUntil([&] { return bar->IsOpen(); }));
    EXPECT_EQ(bar->Message(), QStringLiteral("Error C"));
}

TEST_F(Header, TheReadMeIsWrittenAsUtf8WithoutAMarkAndOpened)
{
    struct Row {
        const char* Name;
        QString Text;
        QByteArray Bytes;
    };
    // The u with umlaut becomes C3 BC, the sharp s C3 9F and the dash E2 80 93, with no EF BB BF
    // in front. The byte literal is split after 9F because the "e" that follows is a hex digit and
    // would be read as part of the escape.
    const Row rows[] = {
        {"a text", QStringLiteral("Gr\u00FC\u00DFe \u2013 <call> 0800"), QByteArray("Gr\xC3\xBC\xC3\x9F" "e \xE2\x80\x93 <call> 0800")},
        {"none", QString(), QByteArray()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        repository->Systems.clear();
        // A path left from the round before would end the wait below at once and be checked in
        // place of the new one.
        launcher->Launched.clear();
        auto system = offlineSystem();
        system->SetReadmeText(row.Text);
        open(*system);
        window->Header()->BtnReadMe()->click();
        ASSERT_TRUE(waitUntil([&] { return !launcher->Launched.isEmpty(); }));
        const QString path = launcher->Launched.first();
        EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("README.txt"));
        // Both sides are made canonical, so a link in the path to the data folder does not make
        // equal folders look different.
        EXPECT_EQ(QFileInfo(path).canonicalPath(), QFileInfo(localData()).canonicalFilePath());
        // A system without a read-me still gets a file that is opened, with no bytes in it.
        EXPECT_EQ(contentsOf(path), row.Bytes);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(Header, TheManualComesFromTheProgramAndAFailedOpenIsReported)
{
    auto system = offlineSystem();
    open(*system);
    window->Header()->BtnHelp()->click();
    ASSERT_TRUE(waitUntil([&] { return !launcher->Launched.isEmpty(); }));
    const QString path = launcher->Launched.first();
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("WQR Orn User Manual.pdf"));
    QFile resource(QString::fromLatin1(Views::HelpFiles::ManualResource));
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const QByteArray manual = resource.readAll();
    // Checks the start and end marks of a PDF, so a cut-off resource fails here. A line break may
    // follow the end mark, hence the trim.
    EXPECT_TRUE(manual.startsWith("%PDF-"));
    EXPECT_TRUE(manual.trimmed().endsWith("%%EOF"));
    // The opened file must match the built-in manual byte for byte.
    EXPECT_EQ(contentsOf(path), manual);

    // Makes the launcher report failure. The launched list still holds the first path, so the wait
    // is on the errors instead.
    launcher->Opens = false;
    window->Header()->BtnHelp()->click();
    ASSERT_TRUE(waitUntil([&] { return !errors.isEmpty(); }));
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error opening help file")});

    // A local folder that cannot be made fails the same way.
    errors.clear();
    // The launcher works again and the errors are empty, so the next message can come from nothing
    // but the folder.
    launcher->Opens = true;
    // With a plain file at "blocked", the folder "blocked/data" cannot be created below it. The
    // variable then points the program there for the read-me.
    writeRaw(localData() + QStringLiteral("/blocked"), "a file, not a folder");
    qputenv(Repositories::LocalDataFolder::EnvironmentVariable, QFile::encodeName(localData() + QStringLiteral("/blocked/data")));
    window->Header()->BtnReadMe()->click();
    ASSERT_TRUE(waitUntil([&] { return !errors.isEmpty(); }));
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error opening help file")});
}
