/*
 * Shows the monitor test of the device in MonTestDevice. A new device goes through deviceChanged,
 * which subscribes to the test's run list and calls fillRuns; that rebuilds the run editors and
 * the chooser and ends in showRun, which fills the schedule and the entry grid. The chooser's
 * index is the run's position in TestRuns, so both must be filled from the same list. The test is
 * asked for afresh through test() at each use, not stored, and may be null at any time.
 */
#include "ui/editors/montest/MonTestEditor.h"

#include "config/devices/interfaces/IAudioZone.h"
#include "config/devices/interfaces/IBrantisMonitorPoint.h"
#include "config/devices/interfaces/IMonitorTest.h"
#include "config/devices/interfaces/IMonitorTestOwner.h"
#include "config/devices/interfaces/IMonitorTestRun.h"
#include "config/devices/interfaces/IMonitorTestSubEntry.h"
#include "ui/editors/montest/ExternalPointDelegate.h"
#include "ui/editors/montest/MonTestRunEditor.h"
#include "ui/editors/montest/MonTestScheduleEditor.h"
#include "ui/framework/converters/ValueConverter.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridTemplateColumn.h"
#include "ui/framework/grid/QivDataGridTextColumn.h"
#include "ui/framework/grid/SourceList.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace Controls::Devices::MonTest {

namespace {

namespace DI = ConfigurationObjects::Devices::Interfaces;
using GUI::DataGrid::SourceItem;

// Null for an item that holds no entry, which the callers below check before using it.
DI::IMonitorTestSubEntry* entryOf(const SourceItem& item)
{
    return dynamic_cast<DI::IMonitorTestSubEntry*>(item.Object);
}

// The read-only text columns of the entries, by header and property.
struct EntryColumn {
    const char* Header;
    const char* Path;
};
constexpr EntryColumn entryColumns[] = {
    {"Point", "PointName"}, {"Set", "SetValue"}, {"Test", "TestValue"}, {"Deviation", "Deviation"}};

// Empty both for no point and for a point without a description.
QString pointText(const std::shared_ptr<DI::IBrantisMonitorPoint>& point)
{
    return point ? point->Description().value_or(QString()) : QString();
}

} // namespace

MonTestEditor::MonTestEditor(QWidget* parent)
    : QWidget(parent), m_runs(new QVBoxLayout), m_runChooser(new QComboBox(this)), m_schedule(new MonTestScheduleEditor(this)),
      m_entries(new GUI::DataGrid::QivDataGrid(this)),
      m_externalPoints(new QPushButton(QStringLiteral("External Points"), this))
{
    setObjectName(QStringLiteral("Me"));
    m_runChooser->setObjectName(QStringLiteral("CmbTestRuns"));
    m_schedule->setObjectName(QStringLiteral("SchedRun"));
    m_entries->setObjectName(QStringLiteral("GrdSubEntries"));
    m_externalPoints->setObjectName(QStringLiteral("BtnExternalPoints"));

    for (const EntryColumn& column : entryColumns) {
        auto text = std::make_unique<GUI::DataGrid::QivDataGridTextColumn>(QString::fromLatin1(column.Header),
                                                                          QString::fromLatin1(column.Path));
        // The properties behind these columns are only displayed; the external point is the one
        // cell of this grid given an editor here.
        text->IsReadOnly = true;
        m_entries->AddColumn(std::move(text));
    }
    // The verdict, coloured as the faulted-background converter says (amber before any verdict).
    m_entries->AddColumn(std::make_unique<GUI::DataGrid::QivDataGridTemplateColumn>(
        QStringLiteral("Result"), [](const SourceItem& item, int role) -> QVariant {
            DI::IMonitorTestSubEntry* entry = entryOf(item);
            if (!entry)
                return {};
            // Three states: no value shows no text, true shows "Fault" and false "OK". The
            // optional goes to the converter whole, so that "no verdict yet" is not mistaken for
            // "OK".
            const std::optional<bool> faulted = entry->IsFaulted();
            if (role == Qt::BackgroundRole)
                return GUI::Converters::ValueConverter("FaultedBackgroundConverter")
                    .Convert(QVariant::fromValue(faulted), GUI::Converters::TargetKind::Brush);
            if (role == Qt::DisplayRole)
                return faulted ? (*faulted ? QStringLiteral("Fault") : QStringLiteral("OK")) : QString();
            return {};
        }));
    // The entry's external point, chosen among the test's points.
    const auto points = [this] {
        // Reads the points of the current test at each call, so the column follows a change of
        // device without being rebuilt. An absent test gives an empty list.
        const auto current = test();
        return current ? current->ExternalMonitorPoints().items() : QList<DI::IMonitorTest::PointPtr>();
    };
    m_entries->AddColumn(std::make_unique<GUI::DataGrid::QivDataGridTemplateColumn>(
        QStringLiteral("External"),
        [points](const SourceItem& item, int role) -> QVariant {
            DI::IMonitorTestSubEntry* entry = entryOf(item);
            if (!entry)
                return {};
            if (role == Qt::DisplayRole)
                return pointText(entry->Point());
            // Positions count from 1 because 0 means none: the third point has index 2 and
            // position 3. A point missing from the list gives −1 + 1 = 0 and so appears as "None".
            if (role == ExternalPointDelegate::PositionRole)
                return entry->Point() ? int(points().indexOf(entry->Point())) + 1 : 0;
            return {};
        },
        [points](QObject* parent) -> QAbstractItemDelegate* {
            return new ExternalPointDelegate(
                [points] {
                    QStringList texts;
                    for (const auto& point : points())
                        texts << pointText(point);
                    return texts;
                },
                parent);
        },
        [points](const SourceItem& item, const QVariant& value) {
            DI::IMonitorTestSubEntry* entry = entryOf(item);
            bool ok = false;
            const int position = value.toInt(&ok);
            const auto all = points();
            // The upper bound is inclusive because of the extra "None" row: with two points, 0, 1
            // and 2 are valid, and 2 picks all.at(1). Anything else is refused and leaves the
            // entry as it was.
            if (!entry || !ok || position < 0 || position > all.size())
                return false;
            entry->SetPoint(position == 0 ? nullptr : all.at(position - 1));
            return true;
        }));
    // Must be taken right after the external column is added and before RefreshPoints, which hides
    // or shows the column by this index.
    m_colExternal = m_entries->ColumnCount() - 1;
    m_entries->SetFilter(GroupedSubEntriesFilter());
    m_entries->SetGroupMemberPath(QStringLiteral("ZoneDescription"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_runs);
    auto* chooser = new QHBoxLayout;
    chooser->addWidget(m_runChooser, 1);
    chooser->addWidget(m_externalPoints);
    layout->addLayout(chooser);
    layout->addWidget(m_schedule);
    layout->addWidget(m_entries, 1);

    connect(m_externalPoints, &QPushButton::clicked, this, [this] { emit ExternalPointsClicked(this); });
    // Connected while the chooser is still empty; from here on a choice by the user reaches the
    // model through showRun.
    connect(m_runChooser, &QComboBox::currentIndexChanged, this, [this](int index) { showRun(index); });
    // No device is set yet, so this hides the external column and the button.
    RefreshPoints();
}

MonTestEditor::~MonTestEditor()
{
    // The subscription's callback uses this editor's widgets, so it is ended before any member is
    // destroyed.
    m_runList.Disconnect();
}

// Built at the first call and shared from then on; it captures nothing, so it does not depend on
// any one editor.
const GUI::DataGrid::ItemFilter& MonTestEditor::GroupedSubEntriesFilter()
{
    static const GUI::DataGrid::ItemFilter filter = [](const SourceItem& item) {
        DI::IMonitorTestSubEntry* entry = entryOf(item);
        if (!entry)
            return false;
        const auto zone = entry->Zone();
        // Evaluated when the filter runs, from the zone's state at that moment.
        return zone && zone->IsEnabled();
    };
    return filter;
}

// Null without a device or when the device has no test. Callers keep the returned pointer in a
// local, which holds the test alive while they work on it.
std::shared_ptr<DI::IMonitorTest> MonTestEditor::test() const
{
    return m_MonTestDevice ? m_MonTestDevice->MonTest() : nullptr;
}

bool MonTestEditor::IsColExternalVisible() const
{
    // Reads the column's own hidden flag, so the answer does not depend on whether the editor
    // itself is on screen.
    return !m_entries->isColumnHidden(m_colExternal);
}

// The column and the button are switched together, from the same condition.
void MonTestEditor::RefreshPoints()
{
    const auto current = test();
    const bool external = current && current->HasExternalMonitorPoints();
    m_entries->setColumnHidden(m_colExternal, !external);
    m_externalPoints->setVisible(external);
}

void MonTestEditor::deviceChanged()
{
    // Done even if the new device has no test; otherwise changes in the old test's runs would go
    // on rebuilding this editor.
    m_runList.Disconnect();
    if (const auto current = test())
        m_runList = current->TestRuns().Subscribe(this, [this](const GUI::ListChange<DI::IMonitorTest::RunPtr>& change) {
            // The runs are read back from the list, so the rebuild waits until the change has been
            // made.
            if (change.Phase == GUI::ListChangePhase::After)
                fillRuns();
        });
    RefreshPoints();
    fillRuns();
}

// Starts over each time instead of applying the single change, so it serves a new device and a
// changed list alike.
void MonTestEditor::fillRuns()
{
    // Deleting the widgets also takes them out of the layout and drops their connections, but
    // leaves dangling pointers in the list, hence the clear that follows.
    qDeleteAll(m_runEditors);
    m_runEditors.clear();
    const auto current = test();
    const QList<DI::IMonitorTest::RunPtr> runs = current ? current->TestRuns().items() : QList<DI::IMonitorTest::RunPtr>();
    for (const auto& run : runs) {
        auto* editor = new MonTestRunEditor(this);
        editor->SetEditMonitorTestRun(run);
        // The request is sent on with this editor as the sender; the run travels unchanged in the
        // arguments.
        connect(editor, &MonTestRunEditor::SetInitiated, this,
                [this](QObject*, const MonitorTestSetTestInitiatedEventArgs& e) { emit SetStart(this, e); });
        connect(editor, &MonTestRunEditor::TestInitiated, this,
                [this](QObject*, const MonitorTestSetTestInitiatedEventArgs& e) { emit TestStart(this, e); });
        m_runs->addWidget(editor);
        m_runEditors.append(editor);
    }
    int selected = -1;
    {
        // Adding the first item to an empty combo box makes it current. Unblocked, that signal
        // would reach showRun and overwrite the test's selected run with the first one.
        const QSignalBlocker quiet(m_runChooser);
        m_runChooser->clear();
        // With three runs of which the second is the selected one, the loop leaves selected at 1;
        // if none matches it stays −1 and the chooser shows no choice.
        const auto chosen = current ? current->CurrentlySelectedTestRun() : nullptr;
        for (qsizetype i = 0; i < runs.size(); ++i) {
            m_runChooser->addItem(runs[i]->Name().value_or(QString()));
            if (runs[i] == chosen)
                selected = int(i);
        }
        m_runChooser->setCurrentIndex(selected);
    }
    // Called by hand because the chooser was silent; with −1 it empties the schedule and the grid.
    showRun(selected);
}

// Takes any index: one outside the list, such as the −1 of an empty chooser, counts as no run.
void MonTestEditor::showRun(int index)
{
    const auto current = test();
    const auto runs = current ? current->TestRuns().items() : QList<DI::IMonitorTest::RunPtr>();
    const auto run = index >= 0 && index < runs.size() ? runs[index] : nullptr;
    // Stored only when it differs, so showing the run that is already selected writes nothing. No
    // run leaves the test's selection as it is.
    if (current && run && current->CurrentlySelectedTestRun() != run)
        current->SetCurrentlySelectedTestRun(run);
    m_schedule->SetEditRun(run);
    m_schedule->setVisible(run && run->CanHaveSchedule());
    // A null source clears the entries when there is no run.
    m_entries->SetBaseItemsSource(run ? GUI::DataGrid::SourceList::Of(run, run->SubEntries()) : nullptr);
}

} // namespace Controls::Devices::MonTest

#include "moc_MonTestEditor.cpp"
