// The EQ form: opening by mode, Apply against the test controller with the test panel shown,
// and settings files read back, where a file read leaves the EQ marked as changed.

#include "ui/pages/forms/EqForm.h"

#include "config/actions/MorvTake.h"
#include "config/devices/Device.h"
#include "config/devices/eq/interfaces/IEQOwner.h"
#include "config/root/Morv.h"
#include "model/json/Json.h"
#include "support/FakeMorvLookup.h"
#include "support/OnlineFixture.h"
#include "support/Screenshots.h"
#include "support/ScriptedShell.h"
#include "support/TaskWait.h"
#include "ui/framework/dataform/GroupBox.h"
#include "ui/framework/page/PageNavigator.h"
#include "ui/monitor/paging/PagingConsoleViewModel.h"
#include "ui/pages/forms/EqSettingsFile.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Controls::Page::NavigationEventArgs;
using Controls::Page::NavigationMode;
using Controls::Page::QivPageBaseParams;
using ConfigurationObjects::Devices::Device;
using ConfigurationObjects::Devices::EQ::Interfaces::IEQOwner;
using TestSupport::waitUntil;
using Views::Common::EqForm;

QString S(const char* text) { return QString::fromLatin1(text); }

class EqFormTest : public TestSupport::OnlineFixture {
protected:
    // The order matters in places. The raw pointer is taken before made is moved into the shared
    // one, and the root has its UId before a page is opened, since open() passes that UId for the
    // page to find its system. The amplifier gets the fixed ID 4 that the parameters and document
    // paths in the tests spell out.
    EqFormTest()
    {
        auto made = online();
        connected = made.get();
        context = std::shared_ptr<Repositories::IMorvContext>(std::move(made));
        root = connected->ConfigSystem();
        root->SetUId(QUuid::createUuid());
        amp = std::make_shared<Device>(root.get(), Types::DeviceTypes::PelkoAmpA);
        amp->SetID(4);
        amp->SetIP(S("10.0.0.4"));
        root->AddDevice(amp);
        // The zone comes with the device type, and no test adds one. Its ID is read here and not
        // assumed, which is why messages and paths are built from zoneId.
        zoneId = amp->Zones().at(0)->ID();
        repository->Systems = {context};
        frame.SetRepository(repository);
        DomainServices::ApplicationUser user;
        user.Roles = QStringList{S("WQR Installers")};
        connected->SetCurrentUser(user);
    }
    // The page has no parent and was handed the address of frame. The destructor's body runs
    // before the members are destroyed, so the page goes while frame, context and pickers still
    // exist.
    ~EqFormTest() override { delete page; }

    // Builds a new form for each opening, so nothing carries over from the last one. The pickers
    // are set before navigation starts the page. A failed wait returns from this function alone,
    // so tests check EditEQ() themselves before using it.
    void open(QVariant parameters)
    {
        delete page;
        page = new EqForm;
        page->SetFilePickers(pickers);
        page->resize(900, 640);
        page->OnNavigatedTo(NavigationEventArgs{QVariant::fromValue(QivPageBaseParams(root->UId(), parameters)), NavigationMode::New, &frame});
        ASSERT_TRUE(waitUntil([&] { return page->IsStartedUp(); }));
        settle();
    }

    std::shared_ptr<Repositories::IMorvContext> context;
    // Does not own anything: it points at the object that context keeps alive, and gives access to
    // the members of the connected type that the interface pointer does not offer.
    Repositories::ConnectedMorvContext* connected = nullptr;
    std::shared_ptr<ConfigurationObjects::Morv> root;
    std::shared_ptr<Device> amp;
    qint32 zoneId = 0;
    std::shared_ptr<TestSupport::FakeMorvLookup> repository = std::make_shared<TestSupport::FakeMorvLookup>();
    std::shared_ptr<TestSupport::ScriptedPickers> pickers = std::make_shared<TestSupport::ScriptedPickers>();
    Controls::Page::PageNavigator frame;
    EqForm* page = nullptr;
    QTemporaryDir folder;
};

TEST_F(EqFormTest, ModesAndTheirOpeningTexts)
{
    struct Case {
        const char* Name;
        QVariantList Parameters;
        const char* Error; // null: opens
    };
    const QList<Case> cases{
        {"eq", {S("eq"), 4, 0}, nullptr},
        {"soundmask", {S("soundmask"), 4, 0}, nullptr},
        {"no mode", {4, 0}, "EQ type must be provided"},
        {"unknown mode", {S("treble"), 4, 0}, "Unknown eq mode"},
        {"eq without ids", {S("eq"), S("4"), 0}, "Eq device id or zone id not provided"},
        {"soundmask without ids", {S("soundmask"), 4}, "Soundmask device id or zone id not provided"},
        {"unknown device", {S("eq"), 77, 0}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        errors.clear();
        QVariantList parameters = c.Parameters;
        // A 0 in third place stands for the real zone ID, which is not known until the fixture has
        // run. Shorter lists stay as they are, since their missing element is what they check.
        if (parameters.size() == 3 && parameters[2] == QVariant(0))
            parameters[2] = zoneId;
        open(parameters);
        // Handled apart because its text contains the zone ID: with zone 3 it reads "Could not
        // find zone 77:3 ", including the space at the end. The null Error in its row therefore
        // does not mean that it opens.
        if (QLatin1String(c.Name) == QLatin1String("unknown device")) {
            EXPECT_EQ(errors, QStringList{QStringLiteral("Could not find zone 77:%1 ").arg(zoneId)});
            EXPECT_FALSE(page->EditEQ());
        } else if (c.Error) {
            EXPECT_EQ(errors, QStringList{S(c.Error)});
            EXPECT_FALSE(page->EditEQ());
        } else {
            EXPECT_TRUE(page->EditEQ());
            EXPECT_EQ(page->Mode(), S(c.Name));
        }
    }
}

TEST_F(EqFormTest, ApplySavesTheDocumentAndSendsItToTheDevice)
{
    // Added before the form opens, so that the test panel finds it when it fills its list.
    auto take = std::make_shared<ConfigurationObjects::MorvTake>(root.get());
    take->SetID(1);
    take->SetDescription(S("Test tone <b>"));
    root->AddTake(take);
    open(QVariantList{S("eq"), 4, zoneId});
    ASSERT_TRUE(page->EditEQ());
    EXPECT_TRUE(page->TestPanel().isVisibleTo(page));
    ASSERT_TRUE(page->TestConsole());
    // The panel plays a take into the EQ's zone: choosing one enables Play.
    auto* takes = page->TestPanel().findChild<QComboBox*>(S("CmbTestTake"));
    auto* play = page->TestPanel().findChild<QPushButton*>(S("BtnTestPlay"));
    auto* where = page->TestPanel().findChild<QLabel*>(S("LblTestZone"));
    ASSERT_TRUE(takes && play && where);
    EXPECT_EQ(page->TestConsole()->CurrentZone(), amp->Zones().at(0));
    EXPECT_TRUE(where->text().contains(amp->Zones().at(0)->NumberedDisplayString()));
    // Plain text keeps a zone name that contains markup from being rendered as such.
    EXPECT_EQ(where->textFormat(), Qt::PlainText);
    // One take gives two entries, so the take sits at index 1, which is the one chosen next.
    ASSERT_EQ(takes->count(), 2);
    takes->setCurrentIndex(1);
    EXPECT_EQ(page->TestConsole()->CurrentTake(), take);
    page->EditEQ()->SetGain(-3);
    TestSupport::awaitTask(page->btnApply_Click());
    settle();
    const auto sent = controller.soapCalls(S("SendToDeviceConfigService"));
    ASSERT_EQ(sent.size(), 1);
    // Apply sends MakePerm as "True", while a settings file is written with "False".
    EXPECT_TRUE(QString::fromUtf8(sent[0].Parameter(u"node")->Element.ToText()).contains(S("MakePerm=\"True\"")));
    EXPECT_TRUE(statuses.contains(S("EQ successfully saved and applied"))) << joined(statuses) << joined(errors);
    TestSupport::saveScreenshot(*page, S("eq-form"));
}

TEST_F(EqFormTest, ASettingsFileReadLeavesTheEqChanged)
{
    open(QVariantList{S("eq"), 4, zoneId});
    ASSERT_TRUE(page->EditEQ());
    const QString file = folder.filePath(S("eq.xml"));
    page->EditEQ()->SetGain(-7);
    pickers->Answers.push_back(file);
    TestSupport::awaitTask(page->btnSaveToFile_Click());
    // The gain is moved away from the saved -7 and the EQ marked clean, so both the -7 and the
    // dirty state found after loading must come from the file.
    page->EditEQ()->SetGain(0);
    page->EditEQ()->MarkClean();

    pickers->Answers.push_back(file);
    TestSupport::awaitTask(page->btnLoadFromFile_Click());
    EXPECT_EQ(page->EditEQ()->Gain(), -7);
    EXPECT_TRUE(page->EditEQ()->GetIsDirty()) << "the values read must still be sent by the next save";

    // A bad file: the error, nothing changed.
    QFile bad(file);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not xml");
    bad.close();
    errors.clear();
    pickers->Answers.push_back(file);
    TestSupport::awaitTask(page->btnLoadFromFile_Click());
    EXPECT_EQ(errors, QStringList{S("Error loading EQ file")});
    EXPECT_EQ(page->EditEQ()->Gain(), -7);
}

} // namespace

TEST_F(EqFormTest, ADocumentThatAnswersAfterTheFormWasLeftIsNotRead)
{
    // The operator leaves before the controller answers: the late document neither replaces the
    // EQ's values nor marks it clean.
    Model::EQ stored;
    stored.Gain = -9;
    controller.setDocument(QStringLiteral("devices/4/zones/%1/eq").arg(zoneId), Model::Json::Write(stored));
    // The answer is held back for 300 ms, which gives the test time to leave the form and change
    // the gain first. The stored -9 differs from the -3 set locally, so a late read would be
    // visible.
    controller.failCall(QStringLiteral("/data/devices/4/zones/%1/eq").arg(zoneId), TestSupport::FakeController::Failure::Delayed(300));
    open(QVariantList{S("eq"), 4, zoneId});
    ASSERT_TRUE(page->EditEQ());
    // Shares ownership, so the EQ can still be examined after the form has been left.
    const auto eq = page->EditEQ();
    page->OnNavigatedFrom(NavigationEventArgs{QVariant(), NavigationMode::Back, &frame});
    eq->SetGain(-3);
    // The condition never becomes true, so this is a pause of 600 ms, twice the delay, during
    // which the late answer can arrive. Its result is of no interest.
    waitUntil([] { return false; }, std::chrono::milliseconds(600));
    EXPECT_EQ(eq->Gain(), -3);
    EXPECT_TRUE(std::dynamic_pointer_cast<GUI::IQivViewModelBase>(eq)->GetIsDirty());
    EXPECT_TRUE(errors.isEmpty()) << joined(errors);

    // Staying on the form, the same answer is read.
    controller.failCall(QStringLiteral("/data/devices/4/zones/%1/eq").arg(zoneId), TestSupport::FakeController::Failure::Delayed(100));
    open(QVariantList{S("eq"), 4, zoneId});
    // The form counts as started before the document has arrived, so the value is waited for and
    // not compared at once.
    EXPECT_TRUE(waitUntil([&] { return page->EditEQ()->Gain() == -9; }));
}
