// The telephone page against a real root: what the SIP mode shows, the remembered tab, the template
// list, the node commands (numbering, the selection after a removal, the kept edit), and the two
// controller commands against the test controller.
#include "ui/control/telephone/Telephone.h"

#include "config/devices/endpoints/SipExtension.h"
#include "config/telephone/ISipConfiguration.h"
#include "config/telephone/TelephoneTemplate.h"
#include "config/telephone/TelephoneTemplateNode.h"
#include "core/Messages.h"
#include "services/contexts/ConnectedMorvContext.h"
#include "services/contexts/IMorvMainWindow.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "support/FakeController.h"
#include "support/FakeSettings.h"
#include "support/RealRoot.h"
#include "support/Screenshots.h"
#include "support/ScriptedDialogHost.h"
#include "support/TaskWait.h"
#include "ui/control/takes/TakeLibraryPage.h"
#include "ui/framework/controls/QivListBox.h"
#include "ui/framework/dataform/QivDataForm.h"
#include "ui/framework/grid/QivDataGrid.h"

#include <QApplication>
#include <QGroupBox>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

using ConfigurationObjects::Telephone::Templates::TelephoneTemplate;
using ConfigurationObjects::Telephone::Templates::TelephoneTemplateNode;
using Platform::ContentDialogResult;
using TestSupport::FakeController;
using Types::DeviceTypes;
using Types::SipConfigurationModes;
using Views::Configuration::Telephone;

// Takes the place of the main window and notes which page was asked for and how often a save was
// started. A save succeeds at once.
struct ScriptedWindow : Repositories::IMorvMainWindow {
    int SaveCalls = 0;
    QList<QPair<QString, QVariantList>> Navigated;
    void NavigateToPage(const QMetaObject& type, const QUuid&, const QVariantList& parameters) override
    {
        // The class name includes its namespaces, and the tests compare it in that form. The ID
        // that comes with the call is not kept.
        Navigated.append({QString::fromLatin1(type.className()), parameters});
    }
    QCoro::Task<bool> SaveAsync() override
    {
        ++SaveCalls;
        co_return true;
    }
};

// Works on a root without a controller by default: offline() wraps the root in memory, while
// connect() starts the test controller and adds the window. Errors and status lines are gathered
// in lists, so a test can compare everything the page said.
class TelephonePageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The remembered tab is shared by all pages in the process, so a value left by an earlier
        // test would open the page on another tab.
        Telephone::LastSelectedIndex().reset();
        GUI::Messages::SetDialogHost(host);
        GUI::Messages::RegisterErrorHandler(&receiver, [this](const QString& text) { errors.append(text); });
        GUI::Messages::RegisterStatusHandler(&receiver, [this](const QString& text) { statuses.append(text); });
        site.Root->SetUId(QUuid::createUuid());
        menu = std::make_shared<TelephoneTemplate>(site.Root.get(), 5);
        menu->SetDescription(QStringLiteral("Lobby menu"));
        site.Root->AddTelephoneTemplate(menu);
        // Carries the reserved ID, so the list has a template that its filter must hold back; the
        // one with ID 5 has to remain.
        builtIn = std::make_shared<TelephoneTemplate>(site.Root.get(), Telephone::PasswordTemplateID);
        builtIn->SetDescription(QStringLiteral("Template based on password"));
        site.Root->AddTelephoneTemplate(builtIn);
    }
    void TearDown() override
    {
        // The context is set just by the tests that call connect(). The window is declared after
        // it and so destroyed first, which is why the context has to let go of it here.
        if (online)
            online->SetMainWindow(nullptr);
        GUI::Messages::SetDialogHost(previousHost);
    }
    // Each call gives a new context over the same root, which lets a test switch contexts without
    // changing the data.
    std::shared_ptr<Repositories::IMorvContext> offline()
    {
        return std::make_shared<Repositories::InMemoryMorvContext>(site.Root);
    }
    std::shared_ptr<Repositories::ConnectedMorvContext> connect()
    {
        // Started first, because the address below needs the port it listens on.
        controller.start();
        online = std::make_shared<Repositories::ConnectedMorvContext>(site.Root);
        online->SetIpAddress(QStringLiteral("127.0.0.1:%1").arg(controller.port()));
        online->SetMainWindow(&window);
        return online;
    }
    std::shared_ptr<TelephoneTemplateNode> addNode(const QString& description)
    {
        auto node = std::make_shared<TelephoneTemplateNode>(site.Root.get(), menu.get());
        node->SetDescription(description);
        menu->AddTemplateNode(node);
        return node;
    }
    // A node without a description appears as an empty text, so the list has one entry per node.
    QStringList descriptions() const
    {
        QStringList all;
        for (const auto& node : menu->TemplateNodes().items())
            all.append(node->Description().value_or(QString()));
        return all;
    }
    // Starts a command and waits until the page has reported at least `count` ends. Returns false
    // if they do not come in time.
    bool finished(Telephone& page, int count, const std::function<void()>& start)
    {
        int done = 0;
        // Connected before the start, so that a command that ends at once is counted too. The
        // counter is a local, so the connection has to be cut before returning.
        const auto c = QObject::connect(&page, &Telephone::CommandFinished, &page, [&] { ++done; });
        start();
        const bool ok = TestSupport::waitUntil([&] { return done >= count; });
        QObject::disconnect(c);
        return ok;
    }

    TestSupport::FakeSettings settings{400};
    FakeController controller;
    // Two telephone interfaces and one amplifier frame: the frame is there to be left out when the
    // interfaces are updated.
    TestSupport::RealSite site = TestSupport::BuildRealRoot(
        {{DeviceTypes::TelephoneInterface, std::nullopt, -1}, {DeviceTypes::TelephoneInterface, std::nullopt, -1}, {DeviceTypes::CardAmpFrame, 1, {}}});
    std::shared_ptr<TelephoneTemplate> menu;
    std::shared_ptr<TelephoneTemplate> builtIn;
    std::shared_ptr<Repositories::ConnectedMorvContext> online;
    std::shared_ptr<TestSupport::ScriptedDialogHost> host = std::make_shared<TestSupport::ScriptedDialogHost>();
    // Read when the fixture is built, before SetUp replaces the host.
    std::shared_ptr<Platform::IContentDialogHost> previousHost = GUI::Messages::DialogHost();
    ScriptedWindow window;
    QObject receiver;
    QStringList errors;
    QStringList statuses;
};

} // namespace

TEST_F(TelephonePageTest, TheSipModeDecidesTheAuthorizationColumnsAndTheTrunksTab)
{
    Telephone page;
    page.resize(1100, 760);
    page.ApplyContext(offline());
    const auto sip = site.Root->SipConfiguration();
    struct Case {
        SipConfigurationModes Mode;
        bool AuthIds;
        bool Trunks;
    };
    // The first mode comes again at the end, when the trunks tab has been taken out, to show that
    // it returns to its place at index 1.
    const Case cases[] = {
        {SipConfigurationModes::ExternalViaTrunking, false, true},
        {SipConfigurationModes::ExternalViaExtensions, true, false},
        {SipConfigurationModes::InternalOnly, false, false},
        {SipConfigurationModes::ExternalViaTrunking, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Mode));
        sip->SetSipConfigurationMode(c.Mode);
        for (const char* name : Telephone::AuthIdColumns) {
            // A column is found by its name. Its parent is the grid, and its property "column"
            // gives the index to ask the grid about.
            auto* element = page.SipConfigurationForm().findChild<QObject*>(QString::fromLatin1(name));
            ASSERT_TRUE(element) << name;
            auto* grid = qobject_cast<QTableView*>(element->parent());
            ASSERT_TRUE(grid);
            EXPECT_EQ(grid->isColumnHidden(element->property("column").toInt()), !c.AuthIds) << name;
        }
        // Wherever it was, the trunks tab comes back as the second.
        EXPECT_EQ(page.PvtMain().indexOf(&page.PvtTrunks()), c.Trunks ? 1 : -1);
    }
    // Other changes of the SIP configuration leave the tabs alone.
    const int tabs = page.PvtMain().count();
    // The handler is called directly with a property other than the mode.
    page.SipConfiguration_PropertyChanged(QStringLiteral("UserDomain"));
    EXPECT_EQ(page.PvtMain().count(), tabs);
}

TEST_F(TelephonePageTest, OnlyTheSecondTabChangeIsRememberedForTheNextPage)
{
    {
        Telephone page;
        page.ApplyContext(offline());
        // The first change just marks the page as skipped and stores nothing.
        page.PvtMain().setCurrentIndex(2);
        EXPECT_TRUE(page.Skipped());
        EXPECT_EQ(Telephone::LastSelectedIndex(), std::nullopt);
        // The second change is stored: 3 replaces the empty value.
        page.PvtMain().setCurrentIndex(3);
        EXPECT_EQ(Telephone::LastSelectedIndex(), 3);
    }
    Telephone next;
    EXPECT_FALSE(next.Skipped());
    // Applying the context is what opens the remembered tab. The new page has not skipped a change
    // yet, as the line above shows.
    next.ApplyContext(offline());
    EXPECT_EQ(next.PvtMain().currentIndex(), 3);
}

TEST_F(TelephonePageTest, TheBuiltInPasswordTemplateIsNeverListed)
{
    Telephone page;
    page.ApplyContext(offline());
    const auto shown = page.TemplatesList().ItemsSource().value_or(QList<GUI::DataGrid::SourceItem>());
    QList<qint32> ids;
    // Reads the IDs from the items the list really shows, after the filter.
    for (const auto& item : shown)
        ids.append(item.Value.value<Telephone::TemplatePtr>()->ID());
    EXPECT_FALSE(ids.contains(Telephone::PasswordTemplateID));
    EXPECT_TRUE(ids.contains(5));
    // Anything that is not a template passes the filter.
    EXPECT_TRUE(Telephone::TelephoneTemplatesFilter()(GUI::DataGrid::SourceItem{QVariant(7), nullptr}));

    // The list, its form and the node grid follow the root's selection.
    addNode(QStringLiteral("Fire"));
    addNode(QStringLiteral("Evacuate"));
    // Selected on the root and not in the list; the form and the grid have to follow by themselves
    // once the events are processed.
    site.Root->SetCurrentlySelectedTelephoneTemplate(menu);
    QApplication::processEvents();
    EXPECT_EQ(page.FrmTelTemplates().CurrentItem().get(), menu.get());
    EXPECT_EQ(page.NodeGrid().model()->rowCount(), 2);
    // The list's parent is the tab that holds it, so the picture shows the right tab without a
    // fixed index.
    page.PvtMain().setCurrentIndex(page.PvtMain().indexOf(page.TemplatesList().parentWidget()));
    page.resize(1100, 700);
    page.show();
    QApplication::processEvents();
    TestSupport::saveScreenshot(page, QStringLiteral("telephone-menus"));
}

TEST_F(TelephonePageTest, ThePromptsTabHostsTheTelephonePromptLibrary)
{
    Telephone page;
    page.ApplyContext(offline());
    auto& library = page.PromptLibrary();
    // This kind is what makes the shared library page list prompts here and push with the tag
    // "Tel".
    EXPECT_EQ(library.LibraryKind().TakeType, Types::TakeTypes::TelephonePrompt);
    EXPECT_EQ(library.LibraryKind().PushTag, QStringLiteral("Tel"));
    EXPECT_EQ(library.Context(), page.Context());
    const auto* tab = page.findChild<QWidget*>(QStringLiteral("pvtPrompts"));
    // An ASSERT, because the pointer is used on the next line.
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->isAncestorOf(&library));

    // A second context reaches the library too.
    const auto next = offline();
    page.ApplyContext(next);
    // The library has to move to the new context along with the page; otherwise it would go on
    // working with the old one.
    EXPECT_EQ(library.Context(), next);
    // The tab was looked up as const, and indexOf takes a pointer that is not.
    page.PvtMain().setCurrentIndex(page.PvtMain().indexOf(const_cast<QWidget*>(tab)));
    page.resize(1100, 700);
    page.show();
    QApplication::processEvents();
    TestSupport::saveScreenshot(page, QStringLiteral("telephone-prompts"));
}

TEST_F(TelephonePageTest, AddingNumbersNodesByCountAndRemovingSelectsItsNeighbour)
{
    Telephone page;
    page.ApplyContext(offline());
    addNode(QStringLiteral("Undefined Node 1"));
    addNode(QStringLiteral("Undefined Node 2"));
    // Two nodes are there, so the new one gets number 3. It is added at the end and not selected.
    page.AddNode_Click(menu);
    EXPECT_EQ(descriptions(), (QStringList{"Undefined Node 1", "Undefined Node 2", "Undefined Node 3"}));
    EXPECT_EQ(menu->CurrentlySelectedTemplateNode(), nullptr);
    const auto added = menu->TemplateNodes().items().last();
    EXPECT_TRUE(added->SlotAction()) << "the new node runs a new action";
    // The removal works on the selected node, so the first is selected here. Two nodes are left,
    // and the next one added is number 3 once more.
    menu->SetCurrentlySelectedTemplateNode(menu->TemplateNodes().items().first());
    page.RemoveNode_Click(menu);
    page.AddNode_Click(menu);
    // The number counts the nodes; it is not unique.
    EXPECT_EQ(descriptions(), (QStringList{"Undefined Node 2", "Undefined Node 3", "Undefined Node 3"}));

    struct Case {
        int Count;
        int Selected;
        QString After; ///< the node selected afterwards; empty: none
        int Left;
    };
    const Case cases[] = {
        {3, 2, "N2", 2}, // the last: the new last
        {3, 1, "N3", 2}, // the middle: the one that followed
        {1, 0, "N1", 1}, // the only node stays
    };
    for (const Case& c : cases) {
        // The trace combines both numbers: 32, 31 and 10 for the three rows.
        SCOPED_TRACE(c.Count * 10 + c.Selected);
        menu->ClearTemplateNodes();
        for (int i = 1; i <= c.Count; ++i)
            addNode(QStringLiteral("N%1").arg(i));
        // Selected counts from 0. With three nodes, 2 is N3: its removal leaves N1 and N2, and N2
        // is selected.
        menu->SetCurrentlySelectedTemplateNode(menu->TemplateNodes().items().at(c.Selected));
        page.RemoveNode_Click(menu);
        EXPECT_EQ(menu->TemplateNodes().size(), c.Left);
        const auto selected = menu->CurrentlySelectedTemplateNode();
        // Without a selection the text is empty, which no row expects.
        EXPECT_EQ(selected ? selected->Description().value_or(QString()) : QString(), c.After);
    }
    // Without a template nothing happens.
    page.AddNode_Click(nullptr);
    page.RemoveNode_Click(nullptr);
}

TEST_F(TelephonePageTest, AddingANodeKeepsWhatWasTypedInTheSelectedOne)
{
    Telephone page;
    page.ApplyContext(offline());
    const auto node = addNode(QStringLiteral("Fire"));
    menu->SetCurrentlySelectedTemplateNode(node);
    // Puts the node into the state it has while a user types: an edit is open and the new text is
    // not committed.
    node->BeginEdit();
    node->SetDescription(QStringLiteral("Fire alarm"));
    // Adding has to commit the open edit first. A cancel at this point would bring "Fire" back.
    page.AddNode_Click(menu);
    EXPECT_EQ(node->Description(), QStringLiteral("Fire alarm"));
    EXPECT_FALSE(node->IsEditing());
    EXPECT_EQ(menu->TemplateNodes().size(), 2);
}

TEST_F(TelephonePageTest, ExtensionButtonsOpenTheirEditorsOrSayWhy)
{
    auto context = connect();
    Telephone page;
    page.ApplyContext(context);
    auto extension = std::make_shared<ConfigurationObjects::Devices::SipExtension>(site.Devices[0].get(), true, false);
    extension->SetExtensionString(QStringLiteral("205"));
    site.Devices[0]->AddSipExtension(extension);
    // The prompt editor is opened with the extension's number as text, the form in which it looks
    // the extension up.
    page.OpenPrompts_Click(extension);
    ASSERT_EQ(window.Navigated.size(), 1);
    EXPECT_EQ(window.Navigated[0].first, QStringLiteral("Views::Configuration::PromptEditorForm"));
    EXPECT_EQ(window.Navigated[0].second, QVariantList{QStringLiteral("205")});

    // Without an action there is nothing to open, so the page reports an error and does not
    // navigate.
    extension->SetDefinedActionID(std::nullopt);
    page.btnEditExtensionAction_Click(extension);
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error.  Please try again.")});
    extension->SetDefinedActionID(42);
    page.btnEditExtensionAction_Click(extension);
    // Two pages in all: the prompts above and this one. The try without an action added none.
    ASSERT_EQ(window.Navigated.size(), 2);
    EXPECT_EQ(window.Navigated[1].first, QStringLiteral("Views::Common::ActionEditorForm"));
    EXPECT_EQ(window.Navigated[1].second, QVariantList{42});

    page.show();
    page.resize(1100, 760);
    // In this mode the authorization columns are shown, so the picture includes them.
    site.Root->SipConfiguration()->SetSipConfigurationMode(SipConfigurationModes::ExternalViaExtensions);
    QApplication::processEvents();
    TestSupport::saveScreenshot(page, QStringLiteral("telephone-page"));
}

TEST_F(TelephonePageTest, ReinitialisingSendsOneForcedUpdatePerTelephoneInterface)
{
    auto context = connect();
    // The replies are used in the order of the calls: the first interface is accepted and the
    // second refused, which gives one status line and one error.
    controller.queueSoapResults(QStringLiteral("SendToDeviceConfigService"),
                                {FakeController::genericResponse(true), FakeController::genericResponse(false, QStringLiteral("busy"))});
    Telephone page;
    page.ApplyContext(context);
    // Waits for two ends, one for each interface, so the calls are not counted while the second is
    // still under way.
    ASSERT_TRUE(finished(page, 2, [&] { page.btnReinitializeTelephoneInterface_Click(); }));
    const auto calls = controller.soapCalls(QStringLiteral("SendToDeviceConfigService"));
    ASSERT_EQ(calls.size(), 2);
    QStringList ids;
    for (const auto& call : calls) {
        // The device is sent as XML inside the "node" parameter, and its first element carries the
        // ID and the flag.
        const pugi::xml_node element = call.Parameter(u"node")->Element.Root().first_child();
        EXPECT_STREQ(element.name(), "device");
        EXPECT_STREQ(element.attribute("ForcedUpdate").value(), "true");
        ids.append(QString::fromUtf8(element.attribute("id").value()));
        EXPECT_EQ(call.Parameter(u"waitForResponse")->Text(), QStringLiteral("true"));
    }
    // Each interface once, the amplifier frame never.
    EXPECT_EQ(ids, (QStringList{QString::number(site.Devices[0]->ID()), QString::number(site.Devices[1]->ID())}));
    EXPECT_EQ(statuses, QStringList{QStringLiteral("Telephone Interface Updated")});
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error updating Telephone Interface: busy")});
}

TEST_F(TelephonePageTest, ClearingAsksFirstAndOffersTheSave)
{
    auto context = connect();
    Telephone page;
    page.ApplyContext(context);
    const QString operation = QStringLiteral("DeleteFreeswitchConfiguration");
    // Answers holds one reply for each question the row should meet: the first confirms the
    // clearing, the second takes or declines the save offered after a success.
    struct Case {
        const char* Name;
        QList<ContentDialogResult> Answers;
        std::optional<bool> Success; ///< none: nothing is sent
        int Saves;
        QStringList Statuses;
        QStringList Errors;
    };
    const QStringList cleared{QStringLiteral("Custom Config Cleared")};
    const Case cases[] = {
        {"declined", {ContentDialogResult::Secondary}, std::nullopt, 0, {}, {}},
        {"refused", {ContentDialogResult::Primary}, false, 0, {}, {QStringLiteral("Error clearing custom configuration")}},
        {"saved", {ContentDialogResult::Primary, ContentDialogResult::Primary}, true, 1, cleared, {}},
        {"not saved", {ContentDialogResult::Primary, ContentDialogResult::Secondary}, true, 0, cleared, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        errors.clear();
        statuses.clear();
        window.SaveCalls = 0;
        controller.clearRequests();
        // Replaces the list as a whole, so no unused answer of an earlier row reaches this one.
        host->Answers.assign(c.Answers.begin(), c.Answers.end());
        if (c.Success)
            controller.setSoapResult(operation, FakeController::genericResponse(*c.Success));
        // The page reports the end of the command even when the user declines, so every row can
        // wait for it in the same way.
        ASSERT_TRUE(finished(page, 1, [&] { page.btnClearFreeswitchConfig_Click(); }));
        EXPECT_EQ(controller.soapCalls(operation).size(), c.Success ? 1 : 0);
        EXPECT_EQ(window.SaveCalls, c.Saves);
        EXPECT_EQ(statuses, c.Statuses);
        EXPECT_EQ(errors, c.Errors);
    }
    // A call that fails with status 500 gives another text than a reply that says no, as in the
    // "refused" row.
    controller.failCall(operation, FakeController::Failure::WithStatus(500));
    // One answer is enough, since after a failure no save is offered.
    host->Answers.assign({ContentDialogResult::Primary});
    errors.clear();
    ASSERT_TRUE(finished(page, 1, [&] { page.btnClearFreeswitchConfig_Click(); }));
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error clearing FreeSwitch config")});
}

TEST_F(TelephonePageTest, OfflineTheControllerCommandsAreHiddenAndDoNothing)
{
    Telephone page;
    page.ApplyContext(offline());
    page.show();
    QApplication::processEvents();
    EXPECT_FALSE(page.ControllerCommands().isVisible());
    // The handlers are called directly, although their buttons are hidden, to show that they
    // return on their own without a controller.
    page.btnReinitializeTelephoneInterface_Click();
    page.btnClearFreeswitchConfig_Click();
    QApplication::processEvents();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}
