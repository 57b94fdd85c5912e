// The short list pages over a real root: caller IDs of the logins, e-mail lists and their
// addresses, announcement classes with the built-in ones, and the events page's editor.

#include "config/actions/AnnouncementClass.h"
#include "config/actions/EmailList.h"
#include "config/actions/MicPassword.h"
#include "config/root/Morv.h"
#include "config/root/MorvDefaulter.h"
#include "core/Messages.h"
#include "core/RelayCommand.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "support/RealRoot.h"
#include "support/ScriptedDialogHost.h"
#include "support/Screenshots.h"
#include "support/Settle.h"
#include "config/interfaces/IActionOwner.h"
#include "config/interfaces/IEvent.h"
#include "ui/editors/actions/EventEditor.h"
#include "ui/editors/actions/EventsConfigurationEditor.h"
#include "ui/framework/controls/QivListBox.h"
#include "ui/framework/dataform/DataField.h"
#include "ui/framework/dataform/QivDataForm.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/pages/configuration/AnnouncementClasses.h"
#include "ui/pages/configuration/CallerIdDialog.h"
#include "ui/pages/configuration/EmailLists.h"
#include "ui/pages/configuration/Events.h"
#include "ui/pages/configuration/MicPasswords.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using ConfigurationObjects::MicPassword;
using Result = Platform::ContentDialogResult;
using namespace Views::Configuration;

void settle() { TestSupport::deliverPostedAndDeletes(); }

struct ListPagesTest : ::testing::Test {
    TestSupport::RealSite site = TestSupport::BuildRealRoot();
    std::shared_ptr<Repositories::InMemoryMorvContext> context = std::make_shared<Repositories::InMemoryMorvContext>(site.Root);
    std::shared_ptr<TestSupport::ScriptedDialogHost> host = std::make_shared<TestSupport::ScriptedDialogHost>();
    QStringList errors;
    QObject receiver;

    void SetUp() override
    {
        GUI::Messages::SetDialogHost(host);
        GUI::Messages::RegisterErrorHandler(&receiver, [this](const QString& text) { errors.append(text); });
    }
    void TearDown() override { GUI::Messages::SetDialogHost(nullptr); }

    std::shared_ptr<MicPassword> addLogin(QStringList callerIds)
    {
        site.Root->AddMicPasswordCommand().Execute();
        auto login = std::dynamic_pointer_cast<MicPassword>(site.Root->CurrentlySelectedMicPassword());
        for (const QString& callerId : callerIds)
            login->AddPhoneNumber(callerId);
        return login;
    }
};

// ---- Logins ----

TEST_F(ListPagesTest, CallerIdsAreTrimmedAndNameOneEntry)
{
    const auto other = addLogin({QStringLiteral("123")});
    const auto login = addLogin({QStringLiteral("200"), QStringLiteral("201")});
    MicPasswords page;
    page.ApplyContext(context);
    ASSERT_EQ(page.SelectedLogin(), login);

    const QString duplicate = MicPasswords::DuplicateCallerId;
    const struct {
        const char* Name;
        std::optional<QString> Edited; // none: an add
        QString Entered;
        QStringList After;
        QStringList Errors;
    } rows[] = {
        {"another login's caller ID", std::nullopt, QStringLiteral("123"), {QStringLiteral("200"), QStringLiteral("201")}, {duplicate}},
        {"the same digits after a blank", std::nullopt, QStringLiteral(" 123"), {QStringLiteral("200"), QStringLiteral("201")}, {duplicate}},
        {"an empty text", std::nullopt, QStringLiteral("  "), {QStringLiteral("200"), QStringLiteral("201")}, {}},
        {"a new one, trimmed", std::nullopt, QStringLiteral(" 300 "), {QStringLiteral("200"), QStringLiteral("201"), QStringLiteral("300")}, {}},
        {"an edit to a duplicate", QStringLiteral("201"), QStringLiteral("200"), {QStringLiteral("200"), QStringLiteral("201"), QStringLiteral("300")}, {duplicate}},
        {"an edit to itself", QStringLiteral("201"), QStringLiteral("201 "), {QStringLiteral("200"), QStringLiteral("201"), QStringLiteral("300")}, {}},
        {"an edit to empty", QStringLiteral("201"), QString(), {QStringLiteral("200"), QStringLiteral("201"), QStringLiteral("300")}, {}},
        {"an edit", QStringLiteral("201"), QStringLiteral("202"), {QStringLiteral("200"), QStringLiteral("202"), QStringLiteral("300")}, {}},
    };
    for (const auto& row : rows) {
        errors.clear();
        if (row.Edited)
            page.EditCallerId(*row.Edited, row.Entered);
        else
            page.AddCallerId(row.Entered);
        EXPECT_EQ(login->PhoneNumbers().items(), row.After) << row.Name;
        EXPECT_EQ(errors, row.Errors) << row.Name;
    }
    EXPECT_EQ(other->PhoneNumbers().items(), QStringList{QStringLiteral("123")});
}

TEST_F(ListPagesTest, TheCallerIdDialogAddsOnOkAndRemoveAsksWithTheCallerId)
{
    const auto login = addLogin({QStringLiteral("200")});
    MicPasswords page;
    page.ApplyContext(context);
    page.show();
    page.BtnAddPasswordPhoneNumber_Click();
    settle();
    auto* dialog = page.window()->findChild<CallerIdDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->DialogTitle(), QStringLiteral("Caller ID"));
    EXPECT_EQ(dialog->Editor()->placeholderText(), QStringLiteral("Caller ID #"));
    EXPECT_EQ(dialog->PrimaryButtonText(), QStringLiteral("OK"));
    EXPECT_EQ(dialog->SecondaryButtonText(), QStringLiteral("Cancel"));
    EXPECT_EQ(dialog->DefaultButton(), Platform::ContentDialogButton::Primary);
    dialog->SetText(QStringLiteral("555"));
    dialog->PrimaryButton()->click();
    settle();
    EXPECT_EQ(login->PhoneNumbers().items(), (QStringList{QStringLiteral("200"), QStringLiteral("555")}));
    EXPECT_EQ(page.CallerIds()->count(), 2) << "the list follows the login";

    host->Answers = {Result::Primary};
    page.BtnRemovePasswordPhoneNumber_Click(QStringLiteral("200"));
    settle();
    ASSERT_EQ(host->Shown.size(), 1);
    EXPECT_EQ(host->Shown[0].Content, QStringLiteral("Are you sure you wish to delete 200?"));
    EXPECT_EQ(login->PhoneNumbers().items(), QStringList{QStringLiteral("555")});
    page.hide();
}

TEST_F(ListPagesTest, UserGroupAndTemplateColumnsShowOnlyWithASoundCard)
{
    addLogin({});
    MicPasswords page;
    page.ApplyContext(context);
    EXPECT_EQ(site.Root->SoundcardType(), Types::SoundcardTypes::None);
    EXPECT_TRUE(page.Grid()->isColumnHidden(MicPasswords::ColUserGroup));
    EXPECT_TRUE(page.Grid()->isColumnHidden(MicPasswords::ColTemplates));
    EXPECT_FALSE(page.Grid()->isColumnHidden(0));
}

// ---- E-mail lists ----

TEST_F(ListPagesTest, ANewEmailListOpensItsSecondColumnAndAddressesNeedNoQuestion)
{
    EmailLists page;
    page.ApplyContext(context);
    page.show();
    page.BtnAdd_Click();
    settle();
    ASSERT_EQ(site.Root->EmailLists().size(), 1);
    const auto list = page.SelectedList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Description(), QStringLiteral("New E-Mail List"));
    EXPECT_EQ(page.Grid()->currentIndex().column(), 1);
    EXPECT_NE(page.Grid()->viewport()->findChild<QWidget*>(), nullptr) << "the cell is being edited";

    page.BtnAddEmailListAddress_Click(list);
    ASSERT_EQ(list->EmailAddresses().size(), 1);
    const auto address = list->EmailAddresses().at(0);
    EXPECT_EQ(address->Address(), EmailLists::PlaceholderAddress);

    // An address of another list is not the selected list's to remove.
    auto stranger = std::make_shared<ConfigurationObjects::EmailAddress>();
    page.BtnRemoveEmailListAddress_Click(stranger);
    EXPECT_EQ(list->EmailAddresses().size(), 1);
    page.BtnRemoveEmailListAddress_Click(address);
    EXPECT_TRUE(list->EmailAddresses().isEmpty());
    EXPECT_TRUE(host->Shown.isEmpty()) << "no question for an address";

    host->Answers = {Result::Primary};
    page.BtnRemove_Click();
    settle();
    ASSERT_EQ(host->Shown.size(), 1);
    EXPECT_TRUE(site.Root->EmailLists().isEmpty());
    page.hide();
}

TEST_F(ListPagesTest, AnEnterpriseControlledListNeitherGrowsNorShrinks)
{
    EmailLists page;
    page.ApplyContext(context);
    page.BtnAdd_Click();
    site.Root->SetEnterpriseControlled(true);
    page.BtnAdd_Click();
    page.BtnRemove_Click();
    settle();
    EXPECT_EQ(site.Root->EmailLists().size(), 1);
    EXPECT_TRUE(host->Shown.isEmpty());
}

// ---- Announcement classes ----

TEST_F(ListPagesTest, BuiltInClassesAreRefusedAndAMissingOneComesBack)
{
    ConfigurationObjects::Helpers::MorvDefaulter::InitializeAnnouncementClasses(*site.Root);
    AnnouncementClasses page;
    page.ApplyContext(context);
    const auto classWith = [&](qint32 id) -> std::shared_ptr<ConfigurationObjects::Interfaces::IAnnouncementClass> {
        for (const auto& cls : site.Root->AnnouncementClasses().items())
            if (cls->ID() == id)
                return cls;
        return nullptr;
    };
    const auto emergency = classWith(1);
    ASSERT_NE(emergency, nullptr);

    site.Root->SetCurrentlySelectedAnnouncementClass(emergency);
    page.BtnRemove_Click();
    settle();
    EXPECT_TRUE(host->Shown.isEmpty()) << "refused without asking";
    EXPECT_EQ(errors, QStringList{AnnouncementClasses::BuiltInRefused});
    EXPECT_EQ(classWith(1), emergency) << "kept as it was";

    page.BtnAdd_Click();
    const auto added = std::dynamic_pointer_cast<ConfigurationObjects::AnnouncementClass>(site.Root->CurrentlySelectedAnnouncementClass());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Description(), AnnouncementClasses::NewClassDescription);
    host->Answers = {Result::Primary};
    page.BtnRemove_Click();
    settle();
    EXPECT_EQ(host->Shown.size(), 1);
    EXPECT_FALSE(site.Root->AnnouncementClasses().contains(added));
    EXPECT_NE(site.Root->CurrentlySelectedAnnouncementClass(), added) << "the selection is cleared";

    // A built-in class gone some other way is restored at the next selection.
    site.Root->RemoveAnnouncementClass(classWith(2));
    ASSERT_EQ(classWith(2), nullptr);
    site.Root->SetCurrentlySelectedAnnouncementClass(classWith(3));
    const auto restored = classWith(2);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->Description(), QStringLiteral("High Priority"));
}

TEST_F(ListPagesTest, TheClassFormShowsEveryHelpTextWholeBesideTheGridInTheWindowsRoom)
{
    ConfigurationObjects::Helpers::MorvDefaulter::InitializeAnnouncementClasses(*site.Root);
    AnnouncementClasses page;
    page.ApplyContext(context);
    // The room the window's content frame gives a page at the window's default size.
    page.resize(860, 640);
    page.show();
    site.Root->SetCurrentlySelectedAnnouncementClass(site.Root->AnnouncementClasses().items().value(0));
    TestSupport::turnEventLoop();
    EXPECT_EQ(page.width(), 860) << "the page fits the room it is given";
    QList<QWidget*> fields;
    for (auto* field : page.Form()->findChildren<GUI::DataForm::DataField*>())
        if (field->isVisibleTo(&page))
            fields << field;
    ASSERT_GT(fields.size(), 3);
    const auto rectIn = [&](QWidget* widget) { return QRect(widget->mapTo(&page, QPoint(0, 0)), widget->size()); };
    auto* scroller = qobject_cast<QAbstractScrollArea*>(page.Form()->parentWidget()->parentWidget());
    const QRect shown = scroller ? rectIn(scroller->viewport()) : rectIn(page.Form());
    for (QWidget* field : fields)
        EXPECT_LE(rectIn(field).right(), shown.right())
            << field->findChild<QLabel*>("LabelText")->text().toStdString() << " is cut at the right";
    for (int a = 0; a < fields.size(); ++a)
        for (int b = a + 1; b < fields.size(); ++b)
            EXPECT_FALSE(rectIn(fields[a]).intersects(rectIn(fields[b])))
                << fields[a]->findChild<QLabel*>("LabelText")->text().toStdString() << " overlaps "
                << fields[b]->findChild<QLabel*>("LabelText")->text().toStdString();
    for (auto* help : page.Form()->findChildren<QLabel*>(QStringLiteral("DescriptionText"))) {
        if (help->isVisibleTo(&page) && !help->text().isEmpty()) {
            EXPECT_GE(help->height(), help->heightForWidth(help->width())) << "cut: " << help->text().toStdString();
        }
    }
    TestSupport::saveScreenshot(page, QStringLiteral("announcement-classes"));
}

// ---- Events ----

TEST_F(ListPagesTest, TheEventsPageHandsItsContextToTheEditor)
{
    Events page;
    page.ApplyContext(context);
    EXPECT_EQ(page.Editor()->Context(), context.get());
    EXPECT_EQ(page.Editor()->DataContext(), site.Root);
    EXPECT_EQ(page.Editor()->objectName(), QStringLiteral("Editor"));
}

TEST_F(ListPagesTest, ANewSystemAddsItsFirstEventAndItsActionsOnTheEventsPage)
{
    while (!site.Root->EventList().isEmpty())
        site.Root->RemoveEvent(site.Root->EventList().at(0));
    Events page;
    page.ApplyContext(context);
    Controls::EventsConfigurationEditor& editor = *page.Editor();
    auto* addAction = editor.findChild<QPushButton*>(QStringLiteral("BtnAddAction"));
    auto* addEvent = editor.findChild<QPushButton*>(QStringLiteral("BtnAddEvent"));
    auto* removeEvent = editor.findChild<QPushButton*>(QStringLiteral("BtnRemoveEvent"));
    ASSERT_NE(addAction, nullptr);
    ASSERT_TRUE(addEvent && removeEvent) << "the events list offers Add Event and Remove Event";
    EXPECT_FALSE(addAction->isEnabled()) << "no event to add an action to";
    EXPECT_FALSE(addAction->toolTip().isEmpty()) << "and it says why";
    EXPECT_FALSE(removeEvent->isEnabled());
    ASSERT_TRUE(addEvent->isEnabled()) << "a new system offers to add an event";

    addEvent->click();
    ASSERT_EQ(site.Root->EventList().size(), 1);
    const auto added = site.Root->EventList().at(0);
    EXPECT_EQ(editor.Editor()->EditEvent(), added) << "the new event opens in the editor";
    EXPECT_EQ(editor.EventsList()->SelectedItem().Value.value<std::shared_ptr<ConfigurationObjects::Interfaces::IEvent>>(), added);
    ASSERT_TRUE(addAction->isEnabled());
    addAction->click();
    auto* owner = dynamic_cast<ConfigurationObjects::Interfaces::IActionOwner*>(added.get());
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->Actions().size(), 1) << "Add Action adds an action";

    host->Answers = {Result::Primary};
    ASSERT_TRUE(removeEvent->isEnabled());
    removeEvent->click();
    settle();
    EXPECT_EQ(host->Shown.size(), 1) << "removing asks first";
    EXPECT_TRUE(site.Root->EventList().isEmpty());
    EXPECT_FALSE(addAction->isEnabled());
}

// ---- Pictures ----

TEST_F(ListPagesTest, Picture)
{
    const auto login = addLogin({QStringLiteral("2001"), QStringLiteral("2002")});
    login->SetDescription(QStringLiteral("Front desk <b>1</b>"));
    addLogin({QStringLiteral("3001")})->SetDescription(QStringLiteral("Security"));
    site.Root->SetCurrentlySelectedMicPassword(login);
    MicPasswords page;
    page.ApplyContext(context);
    page.resize(1000, 600);
    page.show();
    QApplication::processEvents();
    TestSupport::saveScreenshot(page, QStringLiteral("mic-passwords"));
    page.hide();
}

} // namespace
