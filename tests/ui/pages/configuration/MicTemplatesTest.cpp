// The paging-station templates page: the tab it opens on and stores, the button/LCD commands (new
// templates and buttons, moves, the removal that keeps a typed description, actions named after
// the captions, scroll boxes opened by their IDs), and the touch-screen commands (removal, one page
// per kind, the single FAS widget, moves, alternates both ways, background pictures scaled to the
// orientation, the push that reports only what went through). Pictures: mic-templates-m33.png,
// mic-templates-touch.png.

#include "config/actions/MorvAction.h"
#include "config/controllers/LocalMorvController.h"
#include "config/root/Morv.h"
#include "config/stations/MicM33Button.h"
#include "config/stations/MicM33Colors.h"
#include "config/stations/MicM33ScrollBox.h"
#include "config/stations/MicM33Template.h"
#include "config/stations/MicTemplatesConfiguration.h"
#include "config/stations/touch/ButtonPage16.h"
#include "config/stations/touch/ButtonPage2.h"
#include "config/stations/touch/ButtonPage4.h"
#include "config/stations/touch/ButtonPage4ZoneGroupPicker.h"
#include "config/stations/touch/ButtonPage8.h"
#include "config/stations/touch/ButtonPageFasWidget.h"
#include "config/stations/touch/ButtonPageIntercomMonitor.h"
#include "config/stations/touch/IconPanelPage.h"
#include "config/stations/touch/TouchMicTemplateIconPanel.h"
#include "config/stations/touch/TouchMicTemplate.h"
#include "config/stations/touch/ZoneGroupPicker.h"
#include "support/FakeConnectedMorvContext.h"
#include "support/FakeMorv.h"
#include "support/FakeZoneGroup.h"
#include "support/Screenshots.h"
#include "support/TaskWait.h"
#include "ui/editors/stations/AddTemplatePageDialog.h"
#include "ui/editors/stations/MicColorPicker.h"
#include "ui/editors/stations/MicM33PreviewWindow.h"
#include "ui/editors/stations/ZoneGroupSelectorDialog.h"
#include "ui/framework/dataform/QivDataForm.h"
#include "ui/pages/configuration/MicTemplates.h"
#include "ui/pages/configuration/PageFixture.h"
#include "ui/pages/configuration/TouchPageCanvas.h"

#include <QBuffer>
#include <QImageReader>
#include <QMap>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <functional>

namespace {

using namespace std::chrono_literals;
using ConfigurationObjects::Morv;
using ConfigurationObjects::MicTemplates::StationM33::MicM33Button;
using ConfigurationObjects::MicTemplates::StationM33::MicM33Template;
using Platform::ContentDialogResult;
using TestSupport::awaitTask;
using ViewModels::MicTemplatesConfiguration;
using Views::Configuration::MicTemplates;
namespace Touch = ConfigurationObjects::MicTemplates::Touch;

/// The zone group the scripted selector picks, by position.
int pickedGroup = 0;

/// An online context whose push answers as a test tells it.
class PushingContext : public TestSupport::FakeConnectedMorvContext {
public:
    using FakeConnectedMorvContext::FakeConnectedMorvContext;
    // Done makes the push answer true and Failed makes it answer false. Throws makes it raise an
    // exception, so a test can tell a reported failure from a broken call.
    enum class Outcome { Done, Failed, Throws };
    Outcome Push = Outcome::Done;
    // Holds the forceAll value of each call in order, so {true} proves exactly one forced push and
    // an empty list proves none.
    QList<bool> Pushes;

    // The body is a coroutine because of its co_return, so the exception thrown in it is kept in
    // the task and reaches whoever awaits it, not the code that merely makes the call.
    QCoro::Task<bool> SaveAllMicTemplateBackgroundImagesAsync(bool forceAll) override
    {
        // Recorded before the outcome is looked at, so a push that fails or throws is still
        // counted.
        Pushes.append(forceAll);
        if (Push == Outcome::Throws)
            throw std::runtime_error("the controller went away");
        co_return Push == Outcome::Done;
    }
};

// Base for the page tests: it owns one configuration and one signed-in online context, and its
// helpers fill that configuration. The scripted dialogs, file pickers, navigation record, statuses
// and errors used below come from PageFixture.
class MicTemplatesTest : public PageTests::PageFixture {
protected:
    // The last selected template is static and outlives a page, so it is cleared here and again in
    // the destructor. Without that, the tab a page opens on would depend on which test ran before.
    MicTemplatesTest()
    {
        MicTemplatesConfiguration::SetLastSelectedTemplate({});
        attach(*context);
        context->SignIn(QStringLiteral("installer"), {QString::fromLatin1(MicTemplates::InstallerRole)});
    }
    // A destructor body runs before the members are destroyed, so the static lets go of its
    // template while root still exists.
    ~MicTemplatesTest() override { MicTemplatesConfiguration::SetLastSelectedTemplate({}); }

    /// The page over the context, as start-up leaves it.
    std::unique_ptr<MicTemplates> open(const std::shared_ptr<Repositories::IMorvContext>& on)
    {
        auto page = std::make_unique<MicTemplates>();
        page->resize(1500, 820);
        // The page gets its configuration only here, so whatever decides how it opens, such as the
        // sound card type or the last selected template, has to be set before open() is called.
        page->ApplyContext(on);
        settle();
        return page;
    }
    // The returned pointer is the same object root lists, so tests can compare templates and
    // buttons by identity.
    std::shared_ptr<MicM33Template> addM33(const QString& description)
    {
        auto t = std::make_shared<MicM33Template>(root.get());
        t->SetDescription(description);
        root->AddMicM33Template(t);
        return t;
    }
    // The button is added with its captions already set and is not selected. A test that needs a
    // selection makes it itself.
    std::shared_ptr<MicM33Button> addButton(MicM33Template& t, const QString& caption1, const QString& caption2 = {})
    {
        auto b = std::make_shared<MicM33Button>(&t);
        b->SetCaption1(caption1);
        b->SetCaption2(caption2);
        t.AddButton(b);
        return b;
    }
    std::shared_ptr<Touch::TouchMicTemplate> addTouch(const QString& name, bool horizontal = true)
    {
        auto t = std::make_shared<Touch::TouchMicTemplate>(root.get());
        t->SetName(name);
        t->SetIsHorizontal(horizontal);
        root->AddTouchMicTemplate(t);
        return t;
    }
    template <class Kind>
    std::shared_ptr<Kind> addPage(Touch::TouchMicTemplate& t)
    {
        // Tests read ObjectList() of the returned page without adding anything to it, so the
        // page's objects must be in place by the time this helper returns.
        auto page = Touch::TouchMicTemplatePage::New<Kind>(&t);
        t.AddTemplatePage(page);
        return page;
    }
    /// Answers the add-page dialog with `kind` and its primary button.
    void choosePage(const QMetaObject* kind)
    {
        // The handler runs after choosePage() has returned, hence the capture by value. It stays
        // installed until it is replaced, and the cast to a reference throws if any other kind of
        // dialog reaches it.
        host->OnDialog = [kind](Platform::IContentDialog& dialog) {
            auto& add = dynamic_cast<Controls::MicTemplates::AddTemplatePageDialog&>(dialog);
            add.SetPageType(kind);
            return ContentDialogResult::Primary;
        };
    }
    QString pickedFile(const QString& name, const QImage& image, const char* format)
    {
        const QString path = folder.filePath(name);
        // EXPECT is used because ASSERT returns without a value and so does not compile in a
        // function that returns the path.
        EXPECT_TRUE(image.save(path, format));
        return path;
    }

    // Must stay declared above context: members are initialised in order of declaration, and the
    // context is built from root.
    std::shared_ptr<Morv> root = std::make_shared<Morv>();
    std::shared_ptr<PushingContext> context = std::make_shared<PushingContext>(root);
    // Pictures written by pickedFile() live here and are deleted together with the fixture.
    QTemporaryDir folder;
};

TEST_F(MicTemplatesTest, TheTabFollowsTheKindLastSwitchedToAndADanteSystemHasNoButtonTab)
{
    const auto m33 = addM33(QStringLiteral("Lobby"));
    const auto touch = addTouch(QStringLiteral("Gate"));
    struct Row {
        const char* Name;
        bool Dante;
        // The stored template is a variant: std::monostate stands for none, and the other
        // alternatives tell a button template from a touch one.
        MicTemplatesConfiguration::AnyTemplate Last;
        int Tabs;
        const char* Shown;
    };
    // In the last row the stored template is a button template, but the Dante system has only the
    // touch tab, so the page has to fall back to that tab instead of following the stored kind.
    const Row rows[] = {
        {"nothing last: the first tab", false, std::monostate{}, 2, "PvtM33"},
        {"a button template last", false, MicTemplatesConfiguration::M33Ptr(m33), 2, "PvtM33"},
        {"a touch template last", false, MicTemplatesConfiguration::M61Ptr(touch), 2, "PvtTouch"},
        {"Dante: touch only", true, MicTemplatesConfiguration::M33Ptr(m33), 1, "PvtTouch"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        root->SetSoundcardType(row.Dante ? Types::SoundcardTypes::DanteSoundcard8Channel : Types::SoundcardTypes::CobranetSoundcard8Channel);
        MicTemplatesConfiguration::SetLastSelectedTemplate(row.Last);
        // Each row opens a page of its own, because the number of tabs and the tab shown are
        // checked as they stand right after opening.
        const auto page = open(context);
        EXPECT_EQ(page->PvtMain()->count(), row.Tabs);
        EXPECT_EQ(page->PvtMain()->currentWidget()->objectName(), row.Shown);
    }

    // A switch stores the tab's template, and the next visit opens on it.
    root->SetSoundcardType(Types::SoundcardTypes::CobranetSoundcard8Channel);
    // Starting from a button template opens the page on the button tab, so the switch below is a
    // real one. QTabWidget signals no change when the widget is already current.
    MicTemplatesConfiguration::SetLastSelectedTemplate(MicTemplatesConfiguration::M33Ptr(m33));
    {
        // The inner block destroys this page before the next one is opened, so only the stored
        // template can carry the choice over.
        const auto page = open(context);
        // Selected before the tab is switched, because the switch stores whatever touch template
        // is selected at that moment.
        page->ViewModel()->SetCurrentlySelectedM61Template(touch);
        page->PvtMain()->setCurrentWidget(page->PvtTouch());
        const auto last = MicTemplatesConfiguration::LastSelectedTemplate();
        // Stops the test here on a wrong kind, since std::get on another alternative would throw.
        ASSERT_TRUE(std::holds_alternative<MicTemplatesConfiguration::M61Ptr>(last));
        EXPECT_EQ(std::get<MicTemplatesConfiguration::M61Ptr>(last), touch);
    }
    EXPECT_EQ(open(context)->PvtMain()->currentWidget()->objectName(), "PvtTouch");
}

TEST_F(MicTemplatesTest, NewTemplatesAndButtonsAreSelectedWithTheTemplatesColours)
{
    const auto page = open(context);
    page->btnAddM33Template_Click();
    // The cast gives null both when nothing is selected and when something of another type is, so
    // the next line covers both cases.
    const auto t = std::dynamic_pointer_cast<MicM33Template>(page->ViewModel()->CurrentlySelectedM33Template());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Description(), "New M33 Template");
    EXPECT_TRUE(root->MicTemplatesM33().contains(t));

    t->SetDefaultButtonColor(t->DefaultButtonColor());
    page->btnAddTemplateButton_Click();
    ASSERT_EQ(t->ButtonList().size(), 1);
    const auto b = t->ButtonList().at(0);
    EXPECT_EQ(t->CurrentlySelectedButton(), b);
    // The captions are optional, and value_or treats an unset caption and an empty one alike, so
    // either is accepted for a new button.
    EXPECT_EQ(b->Caption1().value_or(QString()), QString());
    EXPECT_EQ(b->Caption2().value_or(QString()), QString());
    EXPECT_EQ(b->BackgroundColor(), t->DefaultButtonColor());
    EXPECT_EQ(b->TextColor(), t->DefaultTextColor());
    EXPECT_EQ(b->ScrollBox(), nullptr);
    // The model is checked straight after the click, but the grid is read only after the page has
    // had time to settle.
    settle();
    EXPECT_EQ(page->ButtonGrid()->rowCount(), 1);
}

TEST_F(MicTemplatesTest, ButtonColoursAreChosenInTheGrid)
{
    const auto t = addM33(QStringLiteral("Lobby"));
    // This first button takes row 0 and puts the tested one in row 1, so a picker tied to the
    // wrong row would be noticed.
    addButton(*t, "Fire");
    const auto b = addButton(*t, "Page", "All");
    const auto page = open(context);
    page->ViewModel()->SetCurrentlySelectedM33Template(t);
    settle();
    const auto& palette = ConfigurationObjects::MicTemplates::StationM33::MicM33Colors::QivColorList();
    // Entries 0 and 1 are read below, so a palette that is too short must end the test before they
    // are.
    ASSERT_GE(palette.size(), 3);
    // The values are functions, not copies, so the same case can be read before and after the
    // choice. The grid item is looked up anew at each call and never kept, so it may be replaced
    // in between.
    struct Case {
        const char* Picker;
        std::function<MicM33Button::Color()> Read;
        std::function<QColor()> Painted;
    };
    QTableWidget& grid = *page->ButtonGrid();
    const QList<Case> cases{
        {"TextColorPicker", [&] { return b->TextColor(); }, [&] { return grid.item(1, 0)->foreground().color(); }},
        {"BackgroundColorPicker", [&] { return b->BackgroundColor(); }, [&] { return grid.item(1, 1)->background().color(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Picker);
        // The names are compared through string_view because comparing two const char pointers
        // would compare addresses. The text colour picker is in column 3 and the background one in
        // column 4.
        QWidget* cell = grid.cellWidget(1, c.Picker == std::string_view("TextColorPicker") ? 3 : 4);
        // qobject_cast passes null through, so the assertion below catches an empty cell as well
        // as a widget of another class.
        auto* picker = qobject_cast<Controls::MicTemplates::MicColorPicker*>(cell);
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->objectName(), QString::fromLatin1(c.Picker));
        EXPECT_EQ(picker->SelectedColorRecord(), std::optional(c.Read())) << "the picker shows the button's colour";
        // A colour other than the button's: the button takes it and its captions are painted in it.
        const auto chosen = palette.at(0) == c.Read() ? palette.at(1) : palette.at(0);
        // If the button already has palette entry 0, entry 1 is chosen, so the pick is always a
        // change. Nothing settles afterwards, so the button and the painted cells must both be up
        // to date when this call returns.
        picker->SetSelectedColorRecord(chosen);
        EXPECT_EQ(c.Read(), chosen);
        EXPECT_EQ(c.Painted(), chosen.RealColor());
    }
}

TEST_F(MicTemplatesTest, AZoneGroupPickerShowsItsHeaderInTheObjectForm)
{
    const auto t = addTouch(QStringLiteral("Gate"));
    const auto shown = addPage<Touch::ButtonPage4ZoneGroupPicker>(*t);
    std::shared_ptr<Touch::ZoneGroupPicker> picker;
    // The page holds objects of several classes, so the picker is found by its type and not by a
    // position that a new layout could shift.
    for (const auto& object : shown->ObjectList())
        if (auto found = std::dynamic_pointer_cast<Touch::ZoneGroupPicker>(object))
            picker = found;
    ASSERT_TRUE(picker);
    picker->SetHeaderText(QStringLiteral("Choose <b>zones</b>"));
    const auto page = open(context);
    page->ViewModel()->SetCurrentlySelectedM61Template(t);
    // The selection goes from the outside in: first the template, then its page, then the object
    // on that page which the form is to show.
    t->SetCurrentlySelectedPage(shown);
    t->SetCurrentlyEditingObject(picker);
    settle(100);
    // The fields mean nothing if the form still shows another item, so the test stops here in that
    // case.
    ASSERT_EQ(page->ObjectForm()->CurrentItem(), picker);
    EXPECT_TRUE(page->ObjectForm()->DataFields().contains(QStringLiteral("HeaderText")))
        << "fields: " << QStringList(page->ObjectForm()->DataFields().keys()).join(u',').toStdString();
}

// Every object a touch page holds (and every icon of a panel) opens in the object form with the
// fields a person edits on it.
TEST_F(MicTemplatesTest, EachTouchObjectShowsItsFieldsInTheObjectForm)
{
    const auto t = addTouch(QStringLiteral("Gate"));
    // These four pages are picked so that together they hold every class in the table below. The
    // last line of the test fails if they no longer do.
    const QList<std::shared_ptr<Touch::TouchMicTemplatePage>> pages{
        addPage<Touch::ButtonPage4>(*t), addPage<Touch::IconPanelPage>(*t), addPage<Touch::ButtonPageFasWidget>(*t),
        addPage<Touch::ButtonPageIntercomMonitor>(*t)};
    // A field each class must show, by class.
    const QMap<QString, QString> expected{
        {"ConfigurationObjects::MicTemplates::Touch::ActionButton", "Caption"},
        {"ConfigurationObjects::MicTemplates::Touch::FixedActionButton", "Caption"},
        {"ConfigurationObjects::MicTemplates::Touch::TouchMicTemplateIconPanel", "IconTextColor"},
        {"ConfigurationObjects::MicTemplates::Touch::ActionIcon", "IconType"},
        {"ConfigurationObjects::MicTemplates::Touch::FasWidget", "ShowArrivals"},
        {"ConfigurationObjects::MicTemplates::Touch::TouchMicTemplateDataEntry", "Prompt"},
        {"ConfigurationObjects::MicTemplates::Touch::AllZoneAccessCodePicker", "HeaderText"},
    };
    const auto page = open(context);
    page->ViewModel()->SetCurrentlySelectedM61Template(t);
    QSet<QString> seen;
    for (const auto& shown : pages) {
        t->SetCurrentlySelectedPage(shown);
        // A flat list for one page: each object of the page, with the icons of a panel following
        // their panel. Icons are reached only through Icons() here, so they are added by hand.
        GUI::ViewModelList objects;
        for (const auto& object : shown->ObjectList()) {
            objects.append(object);
            if (const auto panel = std::dynamic_pointer_cast<Touch::TouchMicTemplateIconPanel>(object))
                for (const auto& icon : panel->Icons())
                    objects.append(std::dynamic_pointer_cast<GUI::QivViewModelBase>(icon));
        }
        for (const auto& object : objects) {
            // Also catches an icon that is not a QivViewModelBase, since the cast above would have
            // put a null in the list.
            ASSERT_TRUE(object);
            // The meta object gives the class name with its namespaces, which is why the table
            // keys are spelled out in full.
            const QString kind = QString::fromLatin1(object->metaObject()->className());
            SCOPED_TRACE(kind.toStdString());
            t->SetCurrentlyEditingObject(object);
            settle(20);
            ASSERT_EQ(page->ObjectForm()->CurrentItem(), object);
            const QStringList fields = page->ObjectForm()->DataFields().keys();
            // A class missing from the table gets a placeholder that matches no field, so a new
            // kind of object fails here until its expected field is added.
            EXPECT_TRUE(fields.contains(expected.value(kind, QStringLiteral("(a class of its own)")))) << fields.join(u',').toStdString();
            seen.insert(kind);
        }
    }
    // Comparing whole sets works both ways: it fails for a listed class that no page held and for
    // a class met on a page but not listed.
    EXPECT_EQ(seen, QSet<QString>(expected.keyBegin(), expected.keyEnd()));
}

TEST_F(MicTemplatesTest, AMoveStaysInsideTheList)
{
    // Step is -1 for up and 1 for down. Moved is the new index, or nullopt when the item has to
    // stay where it is.
    struct Row {
        qsizetype Count, Index;
        int Step;
        std::optional<qsizetype> Moved;
    };
    // The last row matters most: index -1 is an item not in the list, and -1 + 1 = 0 is a valid
    // position. The index itself must therefore be checked, not just the place it would move to.
    const Row rows[] = {
        {3, 0, -1, std::nullopt}, {3, 2, 1, std::nullopt}, {3, 1, -1, 0}, {3, 1, 1, 2},
        {1, 0, -1, std::nullopt}, {1, 0, 1, std::nullopt}, {0, 0, 1, std::nullopt}, {3, -1, 1, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.Count << " at " << row.Index << " by " << row.Step);
        EXPECT_EQ(MicTemplates::MovedIndex(row.Count, row.Index, row.Step), row.Moved);
    }

    const auto t = addM33(QStringLiteral("Lobby"));
    const auto a = addButton(*t, "A"), b = addButton(*t, "B"), c = addButton(*t, "C");
    const auto page = open(context);
    page->ViewModel()->SetCurrentlySelectedM33Template(t);
    // The selected button is neither of the two moved ones, so a move that selects its button
    // would show up at the end.
    t->SetCurrentlySelectedButton(b);
    // With three buttons the first would go to -1 and the last to 3, both outside the list, so the
    // two clicks must change nothing.
    page->btnMoveUp_Click(a);
    page->btnMoveDown_Click(c);
    EXPECT_EQ(t->ButtonList().items(), (QList<MicTemplates::ButtonPtr>{a, b, c})) << "the ends stay";
    // A goes down first, giving B, A, C, and then C goes up, giving B, C, A.
    page->btnMoveDown_Click(a);
    page->btnMoveUp_Click(c);
    EXPECT_EQ(t->ButtonList().items(), (QList<MicTemplates::ButtonPtr>{b, c, a}));
    EXPECT_EQ(t->CurrentlySelectedButton(), b) << "the selection is not changed";
}

TEST_F(MicTemplatesTest, RemovingAButtonKeepsTheDescriptionTypedIntoTheTemplate)
{
    const auto t = addM33(QStringLiteral("Lobby"));
    const auto a = addButton(*t, "A"), b = addButton(*t, "B");
    const auto page = open(context);
    page->ViewModel()->SetCurrentlySelectedM33Template(t);
    // Opens an edit on the template, so the description set next is still pending when the button
    // is removed, as when a person has typed it but not saved.
    t->BeginEdit();
    t->SetDescription(QStringLiteral("Lobby, west"));
    t->SetCurrentlySelectedButton(b);

    // The script is set anew before each question: the secondary button declines and the primary
    // one confirms.
    host->Answers = {ContentDialogResult::Secondary};
    awaitTask(page->RemoveTemplateButtonAsync());
    EXPECT_EQ(t->ButtonList().size(), 2) << "answered no";

    host->Answers = {ContentDialogResult::Primary};
    awaitTask(page->RemoveTemplateButtonAsync());
    // The test's own pointer keeps the removed button alive, so its display string can still be
    // read here.
    EXPECT_EQ(asked().last(), "Are you sure you wish to delete " + b->DisplayString() + "?");
    EXPECT_EQ(t->ButtonList().items(), QList<MicTemplates::ButtonPtr>{a});
    EXPECT_EQ(t->Description(), "Lobby, west");
    // An edit still open would now fall back to the state at BeginEdit(), losing the new text.
    // Keeping it means the removal had already ended the edit and accepted what was typed.
    t->CancelEdit();
    EXPECT_EQ(t->Description(), "Lobby, west") << "the typed text was kept, not dropped";
    EXPECT_EQ(t->ButtonList().items(), QList<MicTemplates::ButtonPtr>{a}) << "and the removal stands";
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(MicTemplatesTest, AButtonActionIsNamedAfterTheCaptionsAndOpensInTheActionEditor)
{
    const auto t = addM33(QStringLiteral("Lobby"));
    const auto page = open(context);
    page->ViewModel()->SetCurrentlySelectedM33Template(t);
    struct Row {
        const char* Caption1;
        const char* Caption2;
        const char* Description;
    };
    // The captions are joined with one space and only the ends are trimmed. " Page " and " All "
    // keep three spaces between the words: one trailing, one joining, one leading. An empty
    // caption leaves no stray space, so "" and "Exit" give "Exit".
    const Row rows[] = {{"Fire", "", "Fire"}, {"", "Exit", "Exit"}, {" Page ", " All ", "Page   All"}, {"", "", ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Description);
        const auto b = addButton(*t, row.Caption1, row.Caption2);
        // Cleared before each click, so that the size of the list counts the visits of that click
        // alone.
        navigation.Visits.clear();
        page->btnAddButtonAction_Click(b);
        const auto action = b->ButtonAction();
        ASSERT_TRUE(action);
        // The row with two empty captions accepts either a missing description or an empty one.
        EXPECT_EQ(action->Description().value_or(QString()), row.Description);
        ASSERT_EQ(navigation.Visits.size(), 1);
        EXPECT_EQ(navigation.Visits[0].Page, "Views::Common::ActionEditorForm");
        // The editor is handed the action's ID and not the object, so adding and later editing
        // must both arrive at the same ID.
        EXPECT_EQ(navigation.Visits[0].Parameters, QVariantList{action->ID()});

        navigation.Visits.clear();
        page->btnEditButtonAction_Click(b);
        ASSERT_EQ(navigation.Visits.size(), 1);
        EXPECT_EQ(navigation.Visits[0].Parameters, QVariantList{action->ID()});
        page->btnRemoveButtonAction_Click(b);
        EXPECT_EQ(b->ButtonAction(), nullptr);
        navigation.Visits.clear();
        page->btnEditButtonAction_Click(b);
        EXPECT_TRUE(navigation.Visits.isEmpty()) << "no action, nothing to edit";
    }

    // A configuration without a default button/LCD station has nobody to own the action.
    auto bare = TestSupport::FakeMorv::Create();
    // This template is listed by root, so the page can select it, but its parent is the bare
    // configuration. That makes the search for an owner of the action come up empty.
    auto orphan = std::make_shared<MicM33Template>(bare.get());
    root->AddMicM33Template(orphan);
    page->ViewModel()->SetCurrentlySelectedM33Template(orphan);
    const auto b = addButton(*orphan, "Fire");
    navigation.Visits.clear();
    page->btnAddButtonAction_Click(b);
    // The failure must leave nothing half done: the button has no action, one error is reported
    // and the editor is not opened.
    EXPECT_EQ(b->ButtonAction(), nullptr);
    EXPECT_EQ(errors, QStringList{"Error adding button action: no default M33 station"});
    EXPECT_TRUE(navigation.Visits.isEmpty());
}

TEST_F(MicTemplatesTest, AScrollBoxIsMadeWhenMissingAndOpenedByTemplateAndButton)
{
    const auto t = addM33(QStringLiteral("Lobby"));
    addButton(*t, "A");
    const auto b = addButton(*t, "Zones");
    const auto page = open(context);
    // Only the button is passed to the click, although the form needs two IDs. The expected
    // parameters are the template's ID first and the button's second.
    page->btnOpenScrollEditor_Click(b);
    ASSERT_TRUE(b->ScrollBox());
    EXPECT_EQ(b->ScrollBox()->ParentButton(), b.get());
    ASSERT_EQ(navigation.Visits.size(), 1);
    EXPECT_EQ(navigation.Visits[0].Page, "Views::Common::MicM33ScrollBoxForm");
    EXPECT_EQ(navigation.Visits[0].Parameters, (QVariantList{t->ID(), b->ID()}));
    const auto box = b->ScrollBox();
    // The pointers are compared, because a new box in place of the old one would lose whatever had
    // been set up in it.
    page->btnOpenScrollEditor_Click(b);
    EXPECT_EQ(b->ScrollBox(), box) << "an existing box is kept";
}

TEST_F(MicTemplatesTest, RemovingATouchTemplateAsksForItsNameAndCleansUpItsPages)
{
    const auto page = open(context);
    // A null name must still give a readable question, so the text falls back to "Unnamed
    // Template".
    const auto unnamed = addTouch(QString());
    // Two pages of different kinds give the removal something to clean up, and the error list
    // checked at the end shows that it went through.
    addPage<Touch::ButtonPage4ZoneGroupPicker>(*unnamed);
    addPage<Touch::ButtonPage16>(*unnamed);
    const auto named = addTouch(QStringLiteral("Gate"));
    // The pairs hold shared pointers, so a template can still be looked up in root after root has
    // dropped it.
    for (const auto& [t, text] : {std::pair{unnamed, QStringLiteral("Unnamed Template")}, std::pair{named, QStringLiteral("Gate")}}) {
        page->ViewModel()->SetCurrentlySelectedM61Template(t);
        host->Answers = {ContentDialogResult::Secondary};
        awaitTask(page->RemoveM61TemplateAsync());
        EXPECT_TRUE(root->TouchMicTemplates().contains(t)) << "answered no";
        host->Answers = {ContentDialogResult::Primary};
        awaitTask(page->RemoveM61TemplateAsync());
        EXPECT_EQ(asked().last(), "Are you sure you wish to delete " + text + "?");
        EXPECT_FALSE(root->TouchMicTemplates().contains(t));
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(MicTemplatesTest, EachKindTheDialogAnswersAddsOnePageOfThatKindAndSelectsIt)
{
    const auto t = addTouch(QStringLiteral("Gate"));
    const auto page = open(context);
    const QMetaObject* kinds[] = {
        &Touch::ButtonPage16::staticMetaObject,      &Touch::ButtonPage4::staticMetaObject,
        &Touch::ButtonPage8::staticMetaObject,       &Touch::ButtonPage2::staticMetaObject,
        &Touch::IconPanelPage::staticMetaObject,     &Touch::ButtonPage4ZoneGroupPicker::staticMetaObject,
        &Touch::ButtonPageFasWidget::staticMetaObject, &Touch::ButtonPageIntercomMonitor::staticMetaObject,
    };
    for (const QMetaObject* kind : kinds) {
        SCOPED_TRACE(kind->className());
        // The old size doubles as the index of the new page, since pages are added at the end.
        const auto before = t->PageList().size();
        // Lowered before each addition, so that finding it raised afterwards is the work of this
        // page and not of an earlier one. The template is horizontal, hence this flag and not the
        // vertical one.
        t->SetHorizontalImageAltered(false);
        choosePage(kind);
        awaitTask(page->AddTemplatePageAsync(t));
        ASSERT_EQ(t->PageList().size(), before + 1);
        const auto added = t->PageList().at(before);
        // Comparing meta objects demands the exact class, where a cast would also accept a class
        // derived from it.
        EXPECT_EQ(added->metaObject(), kind);
        EXPECT_EQ(added->Parent(), t.get());
        EXPECT_EQ(t->CurrentlySelectedPage(), added);
        EXPECT_TRUE(t->HorizontalImageAltered());
    }
    EXPECT_TRUE(errors.isEmpty());

    // A second FAS widget is refused and the last page selected all the same.
    t->SetCurrentlySelectedPage(t->PageList().at(0));
    // Page 0 was selected first so that the jump can be seen. The existing FAS page is at index 6
    // and the last page at index 7, so the check below tells "last page" from "the page already
    // there".
    choosePage(&Touch::ButtonPageFasWidget::staticMetaObject);
    awaitTask(page->AddTemplatePageAsync(t));
    EXPECT_EQ(t->PageList().size(), 8);
    EXPECT_EQ(errors, QStringList{"Only one FAS Widget per template"});
    EXPECT_EQ(t->CurrentlySelectedPage(), t->PageList().at(7));

    // Closed without a choice, or with a kind the page does not know: nothing.
    host->OnDialog = nullptr;
    awaitTask(page->AddTemplatePageAsync(t));
    // The dialog is confirmed this time, but QObject is no page class, so the page has to ignore a
    // kind it cannot match.
    choosePage(&QObject::staticMetaObject);
    awaitTask(page->AddTemplatePageAsync(t));
    EXPECT_EQ(t->PageList().size(), 8);
    // Eight additions, the refused FAS widget, the dialog closed without a choice and the unknown
    // kind make 11. The refused one counts too, so the limit is applied after the dialog and not
    // before it.
    EXPECT_EQ(host->Dialogs.size(), 11);
}

TEST_F(MicTemplatesTest, PagesAndZoneGroupsMoveInsideTheirListsAndDeletingAPageAsksFirst)
{
    const auto t = addTouch(QStringLiteral("Gate"));
    const auto p1 = addPage<Touch::ButtonPage16>(*t);
    const auto p2 = addPage<Touch::ButtonPage4ZoneGroupPicker>(*t);
    const auto p3 = addPage<Touch::ButtonPage2>(*t);
    const auto page = open(context);
    page->ViewModel()->SetCurrentlySelectedM61Template(t);
    page->leftButton_Click(p1);
    page->rightButton_Click(p3);
    EXPECT_EQ(t->PageList().items(), (QList<MicTemplates::PagePtr>{p1, p2, p3})) << "the ends stay";
    // Unlike a button move, a page move selects the page it moved: the order becomes p2, p1, p3
    // with p1 selected.
    page->rightButton_Click(p1);
    EXPECT_EQ(t->PageList().items(), (QList<MicTemplates::PagePtr>{p2, p1, p3}));
    EXPECT_EQ(t->CurrentlySelectedPage(), p1);
    page->leftButton_Click(p3);
    EXPECT_EQ(t->PageList().items(), (QList<MicTemplates::PagePtr>{p2, p3, p1}));
    EXPECT_EQ(t->CurrentlySelectedPage(), p3);

    std::shared_ptr<Touch::ZoneGroupPicker> picker;
    for (const auto& object : p2->ObjectList())
        if (auto found = std::dynamic_pointer_cast<Touch::ZoneGroupPicker>(object))
            picker = found;
    ASSERT_TRUE(picker);
    QList<std::shared_ptr<TestSupport::FakeZoneGroup>> groups;
    for (qint32 id : {1, 2, 3}) {
        groups.append(std::make_shared<TestSupport::FakeZoneGroup>(id, QStringLiteral("Group %1").arg(id)));
        // The groups are added after the page was opened, so the dialog must be filled from the
        // configuration as it is when it opens.
        root->AddZoneGroup(groups.last());
    }
    // The group is found by ID: the IDs start at 1, so position 0 stands for ID 1. pickedGroup is
    // read on each call, which lets one handler serve all three rounds.
    host->OnDialog = [&](Platform::IContentDialog& dialog) {
        auto& selector = dynamic_cast<Controls::MicTemplates::ZoneGroupSelectorDialog&>(dialog);
        EXPECT_EQ(selector.ZoneGroups().size(), root->ZoneGroups().size()) << "every zone group of the configuration";
        for (const auto& group : selector.ZoneGroups())
            if (group->ID() == pickedGroup + 1)
                selector.SetSelectedZoneGroup(group);
        return ContentDialogResult::Primary;
    };
    // The loop counts with the shared variable itself, because the handler reads it while the
    // awaited call is running.
    for (pickedGroup = 0; pickedGroup < 3; ++pickedGroup)
        awaitTask(page->AddZoneToPickerAsync(picker));
    EXPECT_EQ(picker->ObjectIDs().items(), (QList<quint16>{1, 2, 3}));
    // The group added last is the selected one, and the up, down and remove clicks below act on
    // that selection.
    EXPECT_EQ(picker->CurrentlySelectedObject(), groups[2]);
    page->btnDown_Click(picker);
    EXPECT_EQ(picker->ObjectIDs().items(), (QList<quint16>{1, 2, 3})) << "the last stays";
    // Group 3 climbs from {1, 2, 3} to {1, 3, 2} and then to {3, 1, 2}. The third click finds it
    // at the top and changes nothing.
    page->btnUp_Click(picker);
    page->btnUp_Click(picker);
    page->btnUp_Click(picker);
    EXPECT_EQ(picker->ObjectIDs().items(), (QList<quint16>{3, 1, 2})) << "up to the first, then no further";
    EXPECT_EQ(picker->CurrentlySelectedObject(), groups[2]);
    // The selection followed group 3 to the front, so it is the one that goes, not the entry that
    // stood last.
    page->btnRemoveZonePickerZone_Click(picker);
    EXPECT_EQ(picker->ObjectIDs().items(), (QList<quint16>{1, 2}));

    t->SetCurrentlySelectedPage(p3);
    host->Answers = {ContentDialogResult::Primary};
    awaitTask(page->DeleteTemplatePageAsync());
    EXPECT_EQ(asked().last(), "Are you sure you wish to delete " + p3->PageTypeName() + " Page?");
    EXPECT_EQ(t->PageList().items(), (QList<MicTemplates::PagePtr>{p2, p1}));
    // Deleting the selected page leaves none selected; a neighbour does not take its place.
    EXPECT_EQ(t->CurrentlySelectedPage(), nullptr);
}

TEST_F(MicTemplatesTest, AlternatesAreCheckedAndUncheckedOnBothTemplates)
{
    const auto a = addTouch(QStringLiteral("A"));
    const auto b = addTouch(QStringLiteral("B"));
    const auto page = open(context);
    // Set to null on purpose, so the test does not depend on what the page selects when it opens.
    page->ViewModel()->SetCurrentlySelectedM61Template(nullptr);
    // The answer has three states: nullopt when there is no template to compare with, which is not
    // the same as false for two templates that are not alternates.
    EXPECT_EQ(page->AlternateMicTemplates_Loaded(b), std::nullopt) << "no template selected";
    page->ViewModel()->SetCurrentlySelectedM61Template(a);
    EXPECT_EQ(page->AlternateMicTemplates_Loaded(b), false);
    page->AlternateMicTemplate_Checked(b);
    // The second check must not add the ID again, which the one-element lists below confirm on
    // both templates.
    page->AlternateMicTemplate_Checked(b);
    EXPECT_EQ(a->AlternateTemplateIds().items(), QList<qint32>{b->ID()});
    EXPECT_EQ(b->AlternateTemplateIds().items(), QList<qint32>{a->ID()});
    EXPECT_EQ(page->AlternateMicTemplates_Loaded(b), true);
    // One uncheck from the side of A has to clear both lists, or B would go on naming A as its
    // alternate.
    page->AlternateMicTemplate_UnChecked(b);
    EXPECT_TRUE(a->AlternateTemplateIds().isEmpty());
    EXPECT_TRUE(b->AlternateTemplateIds().isEmpty());
}

TEST_F(MicTemplatesTest, ABackgroundIsStoredAsAPngOfTheOrientationsSize)
{
    const auto wide = addTouch(QStringLiteral("Wide"), true);
    const auto tall = addTouch(QStringLiteral("Tall"), false);
    const auto page = open(context);
    // Neither picture has the proportions of its target. Kept in shape, 100 by 50 would become 800
    // by 400 and 3000 by 2000 would become 480 by 320, so the exact sizes expected below show that
    // the whole area is filled.
    QImage small(100, 50, QImage::Format_RGB32);
    small.fill(Qt::darkCyan);
    QImage large(3000, 2000, QImage::Format_RGB32);
    large.fill(Qt::darkRed);
    struct Row {
        const char* Name;
        std::shared_ptr<Touch::TouchMicTemplate> Template;
        QString Path;
        QSize Size;
    };
    const Row rows[] = {
        {"a small PNG, horizontal", wide, pickedFile("small.png", small, "PNG"), {800, 424}},
        {"a large JPEG, vertical", tall, pickedFile("large.jpg", large, "JPG"), {480, 744}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // Both flags are lowered first, so that the raised one belongs to this choice of picture.
        row.Template->SetHorizontalImageAltered(false);
        row.Template->SetVerticalImageAltered(false);
        // Read before the choice, because the choice may fill this side as well.
        const QByteArray otherSide =
            row.Template->IsHorizontal() ? row.Template->VerticalBackgroundImageBytes() : row.Template->HorizontalBackgroundImageBytes();
        pickers->Answers = {row.Path};
        awaitTask(page->ChooseTemplateBackgroundImageAsync(row.Template));
        const QByteArray stored =
            row.Template->IsHorizontal() ? row.Template->HorizontalBackgroundImageBytes() : row.Template->VerticalBackgroundImageBytes();
        // The reader opens the buffer itself and gets no format hint, so the format it reports is
        // detected from the bytes. That proves the JPEG was really converted.
        QBuffer buffer;
        buffer.setData(stored);
        QImageReader reader(&buffer);
        EXPECT_EQ(reader.format(), "png");
        EXPECT_EQ(reader.size(), row.Size);
        EXPECT_TRUE(row.Template->IsHorizontal() ? row.Template->HorizontalImageAltered() : row.Template->VerticalImageAltered());
        // An orientation without a picture of its own takes the first one the template gets.
        EXPECT_EQ(row.Template->IsHorizontal() ? row.Template->VerticalBackgroundImageBytes() : row.Template->HorizontalBackgroundImageBytes(),
                  otherSide.isEmpty() ? stored : otherSide);
    }
    ASSERT_EQ(pickers->Opens.size(), 2);
    QStringList offered;
    for (const auto& type : pickers->Opens[0])
        offered += type.Extensions;
    // The order counts as well as the content, because whole lists are compared.
    EXPECT_EQ(offered, (QStringList{".png", ".bmp", ".jpg"}));
    EXPECT_TRUE(errors.isEmpty());

    // Cancelled, or a file that is no picture: the template keeps what it had.
    const QByteArray kept = wide->HorizontalBackgroundImageBytes();
    // A cancelled picker answers nullopt, which must not be reported as an error.
    pickers->Answers = {std::nullopt};
    awaitTask(page->ChooseTemplateBackgroundImageAsync(wide));
    EXPECT_TRUE(errors.isEmpty());
    // The name ends in .png but the content is text, so the refusal must come from failing to read
    // a picture and not from the extension.
    const QString notAPicture = folder.filePath("notes.png");
    {
        // The block closes the file before the page reads it, so the buffered bytes are on disk by
        // then.
        QFile file(notAPicture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("these bytes are no image");
    }
    pickers->Answers = {notAPicture};
    awaitTask(page->ChooseTemplateBackgroundImageAsync(wide));
    EXPECT_EQ(errors, QStringList{"Error selecting background image"});
    // The old picture must survive a failed choice, so nothing may be stored before the new file
    // has been read as an image.
    EXPECT_EQ(wide->HorizontalBackgroundImageBytes(), kept);
}

TEST_F(MicTemplatesTest, APushIsReportedAsInitiatedOnlyWhenItWentThrough)
{
    auto local = std::make_shared<ConfigurationObjects::Controllers::LocalMorvController>(root.get());
    root->AddController(local);
    const auto page = open(context);
    using Outcome = PushingContext::Outcome;
    struct Row {
        const char* Name;
        ContentDialogResult Answer;
        Outcome Push;
        QList<bool> Pushes;
        QStringList Statuses;
        QStringList Errors;
    };
    const QString pushing = QStringLiteral("Pushing templates to all relevant mics.");
    const QString initiated = QStringLiteral("Push Templates Initiated");
    // A push that answers false leaves only the first status: neither the "initiated" message nor
    // an error from the page. Only an exception adds the page's own error text.
    const Row rows[] = {
        {"declined", ContentDialogResult::Secondary, Outcome::Done, {}, {}, {}},
        {"done", ContentDialogResult::Primary, Outcome::Done, {true}, {pushing, initiated}, {}},
        {"a step failed", ContentDialogResult::Primary, Outcome::Failed, {true}, {pushing}, {}},
        {"the push threw", ContentDialogResult::Primary, Outcome::Throws, {true}, {pushing}, {"Error pushing templates"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // The records are emptied for each row, since the checks below compare whole lists and not
        // just the latest entry.
        context->Pushes.clear();
        context->Push = row.Push;
        statuses.clear();
        errors.clear();
        host->Answers = {row.Answer};
        page->sendAllTemplates_Click();
        // The click starts the work without returning a task to await, so the test gives it time
        // to finish before looking at the results.
        settle(50);
        // The question is asked in every row, the declined one included, where it is the only
        // thing that happens.
        EXPECT_EQ(asked().last(), "Are you sure you want to push templates to all Mics? This will take some time.");
        EXPECT_EQ(context->Pushes, row.Pushes);
        EXPECT_EQ(statuses, row.Statuses);
        EXPECT_EQ(errors, row.Errors);
    }

    // Offline there is nothing to push to.
    auto offline = std::make_shared<Repositories::InMemoryMorvContext>(root);
    const auto offlinePage = open(offline);
    // Questions from the rows above are still on record, so the count is taken just before the
    // click and compared afterwards. Offline, the person is not even asked.
    const auto questions = host->Shown.size();
    offlinePage->sendAllTemplates_Click();
    settle(50);
    EXPECT_EQ(host->Shown.size(), questions);
}

TEST_F(MicTemplatesTest, PicturesOfBothTabs)
{
    const auto t = addM33(QStringLiteral("Lobby <b>west</b>"));
    addButton(*t, "Fire", "Alarm");
    addButton(*t, "Page", "All")->SetButtonAction(nullptr);
    addButton(*t, "Zones");
    const auto page = open(context);
    page->ViewModel()->SetCurrentlySelectedM33Template(t);
    // The page has to be laid out before its picture is taken and before positions on its canvas
    // can be clicked.
    page->show();
    settle(100);
    EXPECT_EQ(page->ButtonGrid()->rowCount(), 3);
    EXPECT_TRUE(page->Preview()->Scene().has_value());
    TestSupport::saveScreenshot(*page, "mic-templates-m33");

    const auto touch = addTouch(QStringLiteral("Gate"));
    QImage background(800, 424, QImage::Format_RGB32);
    background.fill(QColor(0x30, 0x50, 0x80));
    QBuffer buffer;
    // The template takes the encoded PNG as bytes and not raw pixels, so the image is saved
    // through a buffer. It already has the size used for horizontal templates.
    buffer.open(QIODevice::WriteOnly);
    background.save(&buffer, "PNG");
    touch->SetHorizontalBackgroundImageBytes(buffer.data());
    const auto shown = addPage<Touch::ButtonPage4ZoneGroupPicker>(*touch);
    addPage<Touch::ButtonPage16>(*touch);
    addTouch(QStringLiteral("Dock"));
    page->ViewModel()->SetCurrentlySelectedM61Template(touch);
    touch->SetCurrentlySelectedPage(shown);
    // The template and its page are selected before the switch, so the touch tab has them to show
    // when it comes to the front.
    page->PvtMain()->setCurrentWidget(page->PvtTouch());
    settle(300);
    // The hit test below is meaningless unless the canvas shows this page, so the test ends here
    // if it does not.
    ASSERT_EQ(page->PageCanvas()->Page(), shown);
    // A press on the first object makes it the one edited.
    const auto first = shown->ObjectList().at(0);
    const QRect target = page->PageCanvas()->Target();
    bool pressed = false;
    // Walks the drawn page in steps of 4 pixels and asks the canvas's own hit test for a point on
    // the object. No coordinates are written down, so a change of layout does not break the test.
    // Both loops watch the flag, so there is just one click.
    for (int y = target.top(); y < target.bottom() && !pressed; y += 4)
        for (int x = target.left(); x < target.right() && !pressed; x += 4)
            if (Views::Configuration::TouchPageCanvas::ObjectAt(*touch, *shown, target, {x, y}) == first) {
                QTest::mouseClick(page->PageCanvas(), Qt::LeftButton, {}, {x, y});
                pressed = true;
            }
    ASSERT_TRUE(pressed);
    EXPECT_EQ(touch->CurrentlyEditingObject(), first);
    settle(100);
    EXPECT_EQ(page->ObjectForm()->CurrentItem(), first) << "the edited object is shown in the form";
    TestSupport::saveScreenshot(*page, "mic-templates-touch");
}

} // namespace

// Needs no configuration or page: the size of the drawn area can be asked of a canvas that has
// been given neither.
TEST(TouchPageCanvasRoom, ACanvasGivenLessRoomShowsTheWholePageSmaller)
{
    Views::Configuration::TouchPageCanvas canvas;
    const QSize full = canvas.sizeHint();
    // An empty size would let the comparisons below pass without meaning and would lead to a
    // division by zero in the last one.
    ASSERT_FALSE(full.isEmpty());
    canvas.resize(full);
    EXPECT_EQ(canvas.Target().size(), full);
    // The room the touch tab leaves the page at the window's default size.
    canvas.resize(full.width() * 3 / 4, full.height());
    const QRect target = canvas.Target();
    EXPECT_TRUE(canvas.rect().contains(target)) << "the page is drawn whole, not cut at the canvas's edge";
    // The tolerance allows for rounding to whole pixels, which shifts the ratio slightly. The
    // casts keep the divisions from being done in integers.
    EXPECT_NEAR(double(target.width()) / target.height(), double(full.width()) / full.height(), 0.02) << "in its proportions";
}
