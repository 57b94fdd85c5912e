// The supervision page over a root's fault manager: each grid adds its own kind of entry, selected
// and open for input; endpoints start with their defaults; removing asks first and only with a
// selection; a root without a manager leaves the buttons without effect.

#include "ui/pages/PageFixture.h"

#include "config/actions/SnmpEndpoint.h"
#include "config/faults/FaultDescription.h"
#include "config/faults/FaultDescriptionManager.h"
#include "core/ConsoleSettings.h"
#include "support/Screenshots.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/pages/configuration/SystemSupervision.h"

namespace {

using Views::Configuration::SystemSupervision;
using ConfigurationObjects::Faults::FaultDescription;
using Kind = Types::FaultDescriptionType;

// Drives the page by row number: Add and Remove take an index into Rows(), where 0 to 3 are the
// fault grids and 4 is the SNMP endpoints. Each step is checked twice, in the manager's lists and
// in the grid's selection, since the page must keep the two in step. Calls to the page are
// followed by a settle or a wait before the checks, because the grid's selection and editor may
// follow later. The last test fills the manager directly and reads the cells the grid then shows.
QString S(const char* text) { return QString::fromLatin1(text); }

class SystemSupervisionTest : public PagesTest::PageFixture {
protected:
    SystemSupervisionTest() { add(context); }
    SystemSupervision* openPage() { return open<SystemSupervision>(S("Configuration.SystemSupervision"), *context); }
    // Returns the entry selected in the grid of that row, or null when nothing is selected or the
    // object is of another kind. The shared pointer comes from the object itself, so it compares
    // equal to the one the manager's list holds.
    GUI::ViewModelPtr selected(SystemSupervision& page, std::size_t row) const
    {
        auto* object = qobject_cast<GUI::QivViewModelBase*>(page.Grid(S(SystemSupervision::Rows()[row].GridName))->SelectedItem().Object);
        return object ? std::static_pointer_cast<GUI::QivViewModelBase>(object->shared_from_this()) : nullptr;
    }

    std::shared_ptr<ConfigurationObjects::Morv> root = newRoot();
    std::shared_ptr<Repositories::InMemoryMorvContext> context = std::make_shared<Repositories::InMemoryMorvContext>(root);
};

TEST_F(SystemSupervisionTest, EachGridAddsItsKindSelectedAndInEdit)
{
    auto* page = openPage();
    ASSERT_TRUE(page);
    auto* manager = page->FaultManager();
    ASSERT_TRUE(manager);
    struct Case {
        const char* Grid;
        // A reference, not a copy: the sizes read after each Add must be those of the manager's
        // live list.
        const GUI::ReadOnlyObservableList<std::shared_ptr<FaultDescription>>& List;
        Kind Type;
    };
    const Case cases[] = {{"GrdGenericFaultDescriptions", manager->GenericDescriptions(), Kind::Generic},
                          {"GrdSpecificFaultDescriptions", manager->SpecificDescriptions(), Kind::Specific},
                          {"GrdDeviceTypeSpecificFaultDescriptions", manager->DeviceTypeSpecificDescriptions(), Kind::DevTypeSpecific},
                          {"GrdDeviceSpecificFaultDescriptions", manager->DeviceSpecificDescriptions(), Kind::DevSpecific}};
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const Case& c = cases[row];
        SCOPED_TRACE(c.Grid);
        // The table's order must be the page's row order, because the index is passed to Add while
        // the name picks the grid.
        ASSERT_EQ(S(SystemSupervision::Rows()[row].GridName), S(c.Grid));
        // Counting from the present size keeps the checks valid if the list is not empty at the
        // start. From 0, two adds give 1 entry, and the add after the type change gives 2.
        const auto before = c.List.size();
        page->Add(row);
        page->Add(row);
        settle();
        ASSERT_EQ(c.List.size(), before + 1) << "a key is kept once: the blank entry is opened again";
        EXPECT_EQ(selected(*page, row), c.List.at(before));
        // The blank entry gets a fault type of its own, so its key no longer equals that of a new
        // blank one and the next Add makes a second entry.
        c.List.at(before)->SetFaultType(3);
        page->Add(row);
        settle();
        ASSERT_EQ(c.List.size(), before + 2);
        const auto second = c.List.at(before + 1);
        EXPECT_EQ(second->Type(), c.Type);
        EXPECT_EQ(second->ParentManager(), manager);
        EXPECT_EQ(selected(*page, row), second) << "the second is selected";
        auto* grid = page->Grid(S(c.Grid));
        EXPECT_EQ(grid->currentIndex().row(), int(before + 1));
        // An open cell editor is a child widget of the grid's viewport, so finding one there shows
        // that editing has begun.
        EXPECT_TRUE(grid->viewport()->findChild<QWidget*>()) << "and open for input";
        // Focus goes from the cell's editor to the grid before the next case opens an editor
        // elsewhere.
        grid->setFocus();
        settle();
    }

    page->Add(4);
    settle();
    ASSERT_EQ(manager->SnmpEndpoints().size(), 1);
    auto endpoint = std::dynamic_pointer_cast<ConfigurationObjects::SnmpEndpoint>(manager->SnmpEndpoints().at(0));
    ASSERT_TRUE(endpoint);
    EXPECT_EQ(endpoint->IP(), S("127.0.0.1"));
    EXPECT_EQ(endpoint->Port(), 0);
    // Compared with the current setting instead of a fixed text, so the test holds whatever
    // default the console has.
    EXPECT_EQ(endpoint->Community(), Helpers::ConsoleSettings::Current().DefaultSnmpCommunity());
    EXPECT_EQ(selected(*page, 4), endpoint);
    TestSupport::saveScreenshot(*page, S("system-supervision"));
}

TEST_F(SystemSupervisionTest, RemoveAsksOnlyWithASelection)
{
    auto* page = openPage();
    ASSERT_TRUE(page);
    auto* manager = page->FaultManager();
    // Nothing has been added or selected yet, so this removal must end before the question.
    page->Remove(0);
    settle();
    EXPECT_TRUE(dialogs->Shown.isEmpty()) << "no selection asks nothing";

    page->Add(0);
    // Both grids keep a selection of their own, which is why row 4 can still be removed at the end
    // without selecting it again.
    page->Add(4);
    settle();
    // This pointer keeps the description alive after its removal, so its display string can still
    // be compared with the question below.
    const auto description = manager->GenericDescriptions().at(0);
    description->SetDescription(S("Mains failure"));
    // One answer is used per question: the first removal is closed without a choice, the second
    // confirmed. The entry stays selected in between, so the second call needs no new selection.
    dialogs->Answers = {Platform::ContentDialogResult::None, Platform::ContentDialogResult::Primary};
    ASSERT_TRUE(finished(*page, [&] { page->Remove(0); }));
    EXPECT_EQ(manager->GenericDescriptions().size(), 1) << "\"no\" keeps it";
    ASSERT_TRUE(finished(*page, [&] { page->Remove(0); }));
    EXPECT_TRUE(manager->GenericDescriptions().isEmpty());
    ASSERT_EQ(dialogs->Shown.size(), 2);
    EXPECT_TRUE(dialogs->Shown.at(0).Content.contains(description->DisplayString()));
    dialogs->Answers = {Platform::ContentDialogResult::Primary};
    ASSERT_TRUE(finished(*page, [&] { page->Remove(4); }));
    EXPECT_TRUE(manager->SnmpEndpoints().isEmpty());
}

TEST_F(SystemSupervisionTest, WithoutAFaultManagerTheButtonsDoNothing)
{
    // Taken away before the page opens, so the page is built without a manager instead of losing
    // one later.
    root->SetFaultManager(nullptr);
    auto* page = openPage();
    ASSERT_TRUE(page);
    for (std::size_t row = 0; row < SystemSupervision::Rows().size(); ++row) {
        page->Add(row);
        page->Remove(row);
    }
    settle();
    EXPECT_TRUE(dialogs->Shown.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

} // namespace

TEST_F(SystemSupervisionTest, ADescriptionOfTheSystemNamesItInsteadOfItsStandInId)
{
    auto* page = openPage();
    ASSERT_TRUE(page);
    auto* manager = page->FaultManager();
    auto system = std::make_shared<FaultDescription>(manager, Kind::DevSpecific);
    system->SetFaultDeviceID(SystemSupervision::Manager::DEVICE_ID_LOCAL_SYSTEM);
    system->SetFaultType(4);
    manager->AddDeviceSpecificDescription(system);
    settle();
    auto* grid = page->Grid(S("GrdDeviceSpecificFaultDescriptions"));
    ASSERT_GT(grid->model()->rowCount(), 0);
    // Columns are found by their headings, so reordering them does not break the test. A heading
    // that is missing leaves -1, which the checks after the loop catch.
    int idColumn = -1, deviceColumn = -1;
    for (int column = 0; column < grid->ColumnCount(); ++column) {
        const QString heading = grid->model()->headerData(column, Qt::Horizontal).toString();
        idColumn = heading == QLatin1String("Device ID") ? column : idColumn;
        deviceColumn = heading == QLatin1String("Device") ? column : deviceColumn;
    }
    ASSERT_GE(idColumn, 0);
    ASSERT_GE(deviceColumn, 0) << "the device is named";
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        const QString id = grid->model()->index(row, idColumn).data().toString();
        EXPECT_NE(id, QStringLiteral("2147483647")) << "the system's stand-in ID is no number to show";
    }
    // Only the start is compared, as the text goes on inside the brackets. Row 0 must be the
    // description added above; on failure the whole cell is printed.
    EXPECT_TRUE(grid->model()->index(0, deviceColumn).data().toString().startsWith(QStringLiteral("Local System (")))
        << grid->model()->index(0, deviceColumn).data().toString().toStdString();
}
