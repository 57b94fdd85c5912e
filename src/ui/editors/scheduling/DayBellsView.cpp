/*
 * Shows the bells of one date in a grid and turns cell edits, button clicks and row selection into
 * calls on the day schedule and its events. A change of date or context goes through refresh,
 * which empties the view and queues lookUp; that finds or creates the day, hands it to
 * showSchedule and sets the read-only state from the reference date. While a day is shown, its
 * signals and list subscriptions lead to reloadRows, which rebuilds the grid's rows once per
 * event-loop pass. A newly created day stays outside the root until an insert into one of its
 * lists makes joinRootIfEdited add it. The column callbacks receive an event each time and keep no
 * row state of their own.
 */
#include "ui/editors/scheduling/DayBellsView.h"

#include "config/interfaces/IMorvTake.h"
#include "config/interfaces/IZoneGroup.h"
#include "config/root/Morv.h"
#include "config/schedules/DaySchedule.h"
#include "config/schedules/ToneEvent.h"
#include "core/helpers/EnumDataProvider.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvContext.h"
#include "ui/editors/scheduling/ToneChoiceDelegate.h"
#include "ui/editors/scheduling/ToneEventColumn.h"
#include "ui/editors/scheduling/ToneEventTemplateSelector.h"
#include "ui/editors/scheduling/TonePlayCommand.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/framework/grid/QivDataGridTemplateColumn.h"
#include "ui/framework/grid/QivRowButtonColumn.h"
#include "ui/framework/grid/SourceList.h"
#include "ui/editors/scheduling/SystemToday.h"

#include <QBrush>
#include <QFont>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QMetaEnum>
#include <QPushButton>
#include <QVBoxLayout>

namespace Controls::Scheduling {

namespace {

using ConfigurationObjects::ToneSchedules::DaySchedule;
using ConfigurationObjects::ToneSchedules::ToneEvent;
namespace SI = ConfigurationObjects::ToneSchedules::Interfaces;
using GUI::DataGrid::SourceItem;

// Gives null for a row whose object is missing or is not a ToneEvent; the callers test for that
// before using the event.
ToneEvent* eventOf(const SourceItem& item) { return qobject_cast<ToneEvent*>(item.Object); }

/// How a row of each kind stands out: skipped bells struck through, the date's own and changed
/// bells tinted.
QVariant rowStyle(ToneEvent& event, int role)
{
    // The kind is worked out anew on each request, so the style follows the event's current state
    // without any cached value to update.
    const ToneRowKind kind = ToneEventTemplateSelector(&event);
    if (role == Qt::FontRole && kind == ToneRowKind::Skipped) {
        QFont font;
        font.setStrikeOut(true);
        return font;
    }
    if (role == Qt::BackgroundRole) {
        switch (kind) {
        case ToneRowKind::Owned:
            return QBrush(QColor(0xE3, 0xF2, 0xFD));
        case ToneRowKind::Changed:
            return QBrush(QColor(0xFF, 0xF8, 0xE1));
        case ToneRowKind::Skipped:
            return QBrush(QColor(0xEE, 0xEE, 0xEE));
        case ToneRowKind::Default:
            break;
        }
    }
    // An empty variant leaves the grid's default look, for Default rows as well as for the roles
    // not handled above.
    return {};
}

using CellText = QString (*)(ToneEvent&);
using CellEdit = QVariant (*)(ToneEvent&);
using CellWrite = bool (*)(ToneEvent&, const QVariant&);

/// A column of the day's bells: its text, and where the event takes one, its edit value and write.
std::unique_ptr<GUI::DataGrid::QivDataGridColumn> bellColumn(const QString& header, CellText text, CellEdit edit = nullptr,
                                                             CellWrite write = nullptr,
                                                             ToneEventColumn::Editable editable = {},
                                                             ToneEventColumn::DelegateFactory delegate = {})
{
    // Stays empty when no write function is given, as for the Status column, so the column
    // receives no writer at all.
    ToneEventColumn::CellWrite writer;
    if (write)
        writer = [write](const SourceItem& item, const QVariant& value) {
            // A false result tells the column that nothing was written, either because the row has
            // no event or because the value was refused.
            ToneEvent* event = eventOf(item);
            return event && write(*event, value);
        };
    return std::make_unique<ToneEventColumn>(
        header,
        [text, edit](const SourceItem& item, int role) -> QVariant {
            ToneEvent* event = eventOf(item);
            if (!event)
                return {};
            if (role == Qt::DisplayRole)
                return text(*event);
            // Without an edit function the display text doubles as the edit value, as for the Name
            // column.
            if (role == Qt::EditRole)
                return edit ? edit(*event) : QVariant(text(*event));
            // Every role other than display and edit ends here, and rowStyle answers for the font
            // and background roles alone.
            return rowStyle(*event, role);
        },
        std::move(writer), std::move(editable), std::move(delegate));
}

/// "take:<ID>", "chime:<ID>" or empty: the value of the take-or-chime cell.
QVariant recordingOf(ToneEvent& event)
{
    // The take wins if both IDs are set. The strings must keep the form built in recordingChoices,
    // because the drop-down preselects its entry by comparing these values.
    if (const auto take = event.TakeID())
        return QStringLiteral("take:%1").arg(*take);
    if (const auto chime = event.ChimeID())
        return QStringLiteral("chime:%1").arg(*chime);
    return QString();
}

// Parses what recordingOf produces: for "take:12" the colon is at 4, the text from 5 on is "12"
// and the ID is 12. An empty text clears both IDs. Text without a colon, with nothing before it,
// without a number after it ("take:") or with an unknown prefix returns false and leaves the event
// untouched.
bool writeRecording(ToneEvent& event, const QVariant& value)
{
    const QString text = value.toString();
    const qsizetype colon = text.indexOf(u':');
    bool ok = false;
    const qint32 id = colon > 0 ? text.mid(colon + 1).toInt(&ok) : 0;
    // Tested before ok, because an empty text has no number either and would otherwise be refused
    // instead of clearing the bell.
    if (text.isEmpty()) {
        event.SetTakeID(std::nullopt);
        event.SetChimeID(std::nullopt);
        return true;
    }
    if (!ok)
        return false;
    // A bell plays a take or a chime: choosing one clears the other.
    if (text.startsWith(QLatin1String("take:"))) {
        event.SetChimeID(std::nullopt);
        event.SetTakeID(id);
        return true;
    }
    if (text.startsWith(QLatin1String("chime:"))) {
        event.SetTakeID(std::nullopt);
        event.SetChimeID(id);
        return true;
    }
    return false;
}

std::optional<Model::TimeSpan> timeSpanOf(const QVariant& value)
{
    // A value that can't be read as a time gives an invalid QTime; returning nullopt makes the
    // Time column refuse the edit and keep the old time.
    const QTime time = value.toTime();
    if (!time.isValid())
        return std::nullopt;
    return Model::TimeSpan(qint64(time.msecsSinceStartOfDay()) * Model::TimeSpan::TicksPerMillisecond);
}

QTime timeOf(const Model::TimeSpan& span)
{
    // The remainder keeps the time of day only, as QTime can't go past 23:59:59.999. It is taken
    // before the narrowing to int, which then has to hold less than one day in milliseconds.
    return QTime::fromMSecsSinceStartOfDay(int((span.Ticks() % Model::TimeSpan::TicksPerDay) / Model::TimeSpan::TicksPerMillisecond));
}

QString displayOf(const std::shared_ptr<GUI::IQivViewModelBase>& object) { return object ? object->DisplayString() : QString(); }

QString statusText(ToneEvent& event)
{
    const auto status = event.Status();
    if (!status)
        return {};
    // Shows the enumerator's name as written in the code. For a value without an enumerator
    // valueToKey returns null, which becomes an empty text.
    return QString::fromLatin1(QMetaEnum::fromType<Types::BellStatus>().valueToKey(static_cast<int>(*status)));
}

} // namespace

// Builds the columns, then the connections, and ends read-only with the play column hidden, since
// no context is set yet. An empty clock is replaced at once, so m_clock can be called elsewhere
// without a check.
DayBellsView::DayBellsView(QWidget* parent, Clock offlineClock)
    : QWidget(parent), m_clock(offlineClock ? std::move(offlineClock) : Clock([] { return QDateTime::currentDateTime(); })),
      m_grid(new GUI::DataGrid::QivDataGrid(this)), m_commands(new QWidget(this)),
      m_addTone(new QPushButton(tr("Add Tone"), m_commands)), m_deleteTone(new QPushButton(tr("Delete Tone"), m_commands))
{
    m_grid->setObjectName(QStringLiteral("GrdBells"));
    m_commands->setObjectName(QStringLiteral("CntCommands"));
    m_addTone->setObjectName(QStringLiteral("btnAddTone"));
    m_deleteTone->setObjectName(QStringLiteral("btnDeleteTone"));

    m_grid->AddColumn(bellColumn(
        tr("Time"), [](ToneEvent& e) { return e.TimeDisplayString(); },
        [](ToneEvent& e) -> QVariant {
            const auto time = e.Time();
            // A bell without a time opens its editor at 00:00, as the editor needs a valid time to
            // start from.
            return time ? QVariant(timeOf(*time)) : QVariant(QTime(0, 0));
        },
        [](ToneEvent& e, const QVariant& value) {
            const auto span = timeSpanOf(value);
            if (span)
                e.SetTime(*span);
            return span.has_value();
        }));
    // Only a bell of the date itself takes a name; a template bell keeps its template's.
    m_grid->AddColumn(bellColumn(
        tr("Name"), [](ToneEvent& e) { return e.Name().value_or(QString()); }, nullptr,
        [](ToneEvent& e, const QVariant& value) {
            const QString name = value.toString();
            // Clearing the cell stores no name at all rather than an empty one.
            e.SetName(name.isEmpty() ? std::nullopt : std::optional<QString>(name));
            return true;
        },
        [](ToneEvent& e) { return e.IsOwnedByDay(); }));
    m_grid->AddColumn(bellColumn(
        tr("Take / Chime"),
        [](ToneEvent& e) {
            // Same precedence as recordingOf, so the text shown and the entry preselected in the
            // editor agree.
            const auto take = e.Take();
            return take ? displayOf(take) : displayOf(e.Chime());
        },
        recordingOf, writeRecording, {}, [this](QObject* parent) -> QAbstractItemDelegate* {
            // Passes a function instead of a list: the choices are collected from the root when an
            // editor opens, so takes and chimes added later appear.
            return new ToneChoiceDelegate([this] { return recordingChoices(); }, parent);
        }));
    m_grid->AddColumn(bellColumn(
        tr("Zone Group"), [](ToneEvent& e) { return displayOf(e.ZoneGroup()); },
        [](ToneEvent& e) -> QVariant {
            const auto id = e.ZoneGroupID();
            return id ? QVariant(*id) : QVariant();
        },
        [](ToneEvent& e, const QVariant& value) {
            // The "(none)" entry of zoneGroupChoices carries an invalid variant, which lands here
            // as nullopt and clears the zone group.
            e.SetZoneGroupID(value.isValid() && !value.isNull() ? std::optional<qint32>(value.toInt()) : std::nullopt);
            return true;
        },
        {}, [this](QObject* parent) -> QAbstractItemDelegate* {
            return new ToneChoiceDelegate([this] { return zoneGroupChoices(); }, parent);
        }));
    // Switching a template bell off skips it on this date only.
    m_grid->AddColumn(bellColumn(
        tr("On"), [](ToneEvent& e) { return e.IsEnabled() ? tr("Yes") : tr("No"); },
        [](ToneEvent& e) -> QVariant { return e.IsEnabled(); },
        [](ToneEvent& e, const QVariant& value) {
            e.SetIsEnabled(value.toBool());
            return true;
        }));
    m_grid->AddColumn(bellColumn(tr("Status"), statusText));
    auto play = std::make_unique<GUI::DataGrid::QivRowButtonColumn>(
        QStringLiteral("playButton"), tr("Play"), [this](const SourceItem& item) {
            ToneEvent* event = eventOf(item);
            if (!event)
                return;
            // The event is kept by the day's build; hold it while the command is under way.
            auto held = std::dynamic_pointer_cast<SI::IToneEvent>(event->shared_from_this());
            // Queued, so the button's click handling finishes before playing starts. The context
            // is read when the call runs, not when the button was clicked.
            QMetaObject::invokeMethod(
                this,
                [this, held] {
                    auto play = [this, held]() { return TonePlayCommand::PlayAsync(m_context, held); };
                    play();
                },
                Qt::QueuedConnection);
        });
    // The grid takes ownership and returns a reference to the stored column; the plain pointer
    // kept here lets updatePlayColumn recognise it.
    m_playColumn = static_cast<GUI::DataGrid::QivRowButtonColumn*>(&m_grid->AddColumn(std::move(play)));

    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_schedule)
            return;
        // With no row selected the event is null, and the schedule's current event is cleared as
        // well.
        ToneEvent* event = eventOf(m_grid->SelectedItem());
        m_schedule->SetCurrentlySelectedToneEvent(
            event ? std::dynamic_pointer_cast<ToneEvent>(event->shared_from_this()) : nullptr);
    });

    auto* commandRow = new QHBoxLayout(m_commands);
    commandRow->setContentsMargins(0, 0, 0, 0);
    commandRow->addWidget(m_addTone);
    commandRow->addWidget(m_deleteTone);
    commandRow->addStretch();
    connect(m_addTone, &QPushButton::clicked, this, [this] {
        if (m_schedule)
            m_schedule->AddToneCommand().Execute();
    });
    connect(m_deleteTone, &QPushButton::clicked, this, [this] {
        if (m_schedule)
            m_schedule->DeleteToneCommand().Execute();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_commands);
    layout->addWidget(m_grid, 1);

    SetIsReadOnly(true);
    updatePlayColumn();
}

DayBellsView::~DayBellsView() = default;

void DayBellsView::SetOfflineClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); });
}

QDateTime DayBellsView::EditDate() const
{
    // While no date is set the clock is asked on each call, so the result can move to the next day
    // at midnight.
    return m_editDate.isValid() ? m_editDate : m_clock().date().startOfDay();
}

void DayBellsView::SetEditDate(const QDateTime& value)
{
    // The day's first moment: midnight, or the first hour of a day whose clocks skip it.
    m_editDate = value.isValid() ? value.date().startOfDay() : QDateTime();
    refresh();
}

void DayBellsView::SetIsReadOnly(bool value)
{
    // The add and delete buttons are disabled together with grid editing. lookUp calls this after
    // each successful lookup, so a value set from outside lasts until then.
    m_readOnly = value;
    m_commands->setEnabled(!value);
    m_grid->SetIsReadOnly(value);
}

void DayBellsView::SetContext(Repositories::IMorvContext* value)
{
    m_context = value;
    // Runs apart from refresh because the play column depends on the connection alone and not on
    // the day found.
    updatePlayColumn();
    refresh();
}

// Scans for the first day of that date that is a DaySchedule; an entry of another type is passed
// over and the search goes on. The new day made when none fits gets the root as its parent
// argument but is not added to the root's days, which is what lets a date be viewed without
// changing the configuration.
DayBellsView::DayPtr DayBellsView::FindDay(ConfigurationObjects::Morv& root, QDate date)
{
    for (const auto& day : root.ToneScheduleDays()) {
        if (day && day->Date() == date) {
            if (auto found = std::dynamic_pointer_cast<DaySchedule>(day))
                return found;
        }
    }
    auto detached = std::make_shared<DaySchedule>(&root);
    detached->SetDate(date.startOfDay());
    return detached;
}

void DayBellsView::refresh()
{
    // Clears the view at once, so that no bells of the old date or context stay visible while the
    // lookup waits in the queue.
    showSchedule(nullptr);
    if (!m_context)
        return;
    // Each queued call carries its own number: after SetEditDate and SetContext in a row, calls 1
    // and 2 are pending, call 1 finds m_generation at 2 and does nothing, and call 2 looks the day
    // up.
    const quint64 generation = ++m_generation;
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (generation == m_generation)
                lookUp();
        },
        Qt::QueuedConnection);
}

void DayBellsView::lookUp()
{
    // Checked again, because the context may have been set to null between queueing and running.
    if (!m_context)
        return;
    const auto root = m_context->ConfigSystem();
    if (!root)
        return;
    // Taken once and used for the lookup, the subscription and the read-only check, so all three
    // speak of the same date even if the clock passes midnight meanwhile.
    const QDate date = EditDate().date();
    showSchedule(FindDay(*root, date));
    // A day of this date that joins the root while a detached one is shown replaces it.
    m_rootDays.Disconnect();
    m_rootDays = root->ToneScheduleDays().Subscribe(this, [this, date](const GUI::ListChange<std::shared_ptr<SI::IDaySchedule>>& change) {
        // Acts after the list has changed, and ignores a call that belongs to a date no longer
        // shown.
        if (change.Phase != GUI::ListChangePhase::After || !m_schedule || date != EditDate().date())
            return;
        const auto root = m_context ? m_context->ConfigSystem() : nullptr;
        // A shown day that the root already holds has nothing to be replaced by; this also covers
        // the day that the view itself has added.
        if (!root || root->ToneScheduleDays().contains(m_schedule))
            return;
        for (const auto& day : change.Items) {
            if (day && day->Date() == date) {
                if (auto found = std::dynamic_pointer_cast<DaySchedule>(day))
                    showSchedule(found);
                return;
            }
        }
    });
    // Today itself stays editable: with a reference date of 10 March, 9 March is read-only and 10
    // March is not.
    SetIsReadOnly(date < referenceDate());
}

// Switches the view to another day, or to none when null. Everything tied to the old day is
// released before m_schedule is replaced, because the old day may be destroyed once this reference
// is gone. Passing the day already shown does nothing and emits no signal.
void DayBellsView::showSchedule(const DayPtr& day)
{
    if (day == m_schedule)
        return;
    if (m_schedule)
        disconnect(m_schedule.get(), nullptr, this, nullptr);
    m_dayTemplates.Disconnect();
    m_dayTones.Disconnect();
    m_schedule = day;
    if (m_schedule) {
        auto* object = m_schedule.get();
        connect(object, &DaySchedule::ToneEventClassChanged, this, &DayBellsView::reloadRows, Qt::UniqueConnection);
        connect(object, &GUI::QivViewModelBase::PropertyChanged, this, [this](const QString& name) {
            if (name == QLatin1String("ToneEvents"))
                reloadRows();
        });
        // One handler serves both lists, generic because their change types may differ. A
        // completed insert is what makes a detached day join the root; other changes merely reload
        // the rows.
        const auto join = [this](const auto& change) {
            if (change.Phase == GUI::ListChangePhase::After && change.Action == GUI::ListChangeAction::Insert)
                joinRootIfEdited();
            reloadRows();
        };
        m_dayTemplates = m_schedule->DayTemplates().Subscribe(this, join);
        m_dayTones = m_schedule->Tones().Subscribe(this, join);
    }
    m_grid->SetBaseItemsSource(m_schedule ? GUI::DataGrid::FixedSourceList::Of(m_schedule->ToneEvents()) : nullptr);
    // Emitted last, so that listeners find the new day, its subscriptions and the grid already in
    // place.
    emit CurrentScheduleChanged();
}

void DayBellsView::joinRootIfEdited()
{
    if (!m_schedule || !m_context)
        return;
    const auto root = m_context->ConfigSystem();
    // The contains check keeps a day from being added twice, as this runs for every insert and not
    // just the first.
    if (!root || root->ToneScheduleDays().contains(m_schedule))
        return;
    root->AddToneScheduleDay(std::static_pointer_cast<SI::IDaySchedule>(m_schedule));
}

// Collapses a burst of changes into one rebuild: if an edit raises three notifications, the first
// queues the reload and the other two return at the flag.
void DayBellsView::reloadRows()
{
    if (m_reloadQueued)
        return;
    m_reloadQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the rows are rebuilt, so a change raised during the rebuild queues
            // another pass instead of being lost. The schedule is read here too, so a reload
            // queued for an earlier day shows the current one.
            m_reloadQueued = false;
            m_grid->SetBaseItemsSource(m_schedule ? GUI::DataGrid::FixedSourceList::Of(m_schedule->ToneEvents()) : nullptr);
        },
        Qt::QueuedConnection);
}

QList<std::pair<QString, QVariant>> DayBellsView::recordingChoices() const
{
    // The empty string is the value that writeRecording takes as clearing both IDs. This entry
    // stays first because ToneChoiceDelegate falls back to index 0.
    QList<std::pair<QString, QVariant>> choices{{tr("(none)"), QString()}};
    const auto root = m_context ? m_context->ConfigSystem() : nullptr;
    if (!root)
        return choices;
    for (const auto& take : root->Takes()) {
        // The prefix keeps takes and chimes apart where their IDs coincide: take 3 and chime 3
        // become "take:3" and "chime:3".
        if (take)
            choices.append({take->DisplayString(), QStringLiteral("take:%1").arg(take->ID())});
    }
    for (const auto& chime : root->Chimes()) {
        if (chime)
            choices.append({tr("Chime: %1").arg(chime->DisplayString()), QStringLiteral("chime:%1").arg(chime->ID())});
    }
    return choices;
}

QList<std::pair<QString, QVariant>> DayBellsView::zoneGroupChoices() const
{
    // Here "(none)" is an invalid variant rather than an empty string, since the other values are
    // numeric IDs and the column's write tests for validity.
    QList<std::pair<QString, QVariant>> choices{{tr("(none)"), QVariant()}};
    const auto root = m_context ? m_context->ConfigSystem() : nullptr;
    if (!root)
        return choices;
    for (const auto& group : root->ZoneGroups()) {
        if (group)
            choices.append({group->DisplayString(), group->ID()});
    }
    return choices;
}

QDate DayBellsView::referenceDate() const { return SystemToday(m_context, m_clock); }

void DayBellsView::updatePlayColumn()
{
    const bool online = m_context && m_context->Connected();
    // Hiding works by index while the view holds a pointer, so the index is found by comparing
    // addresses. The column is hidden rather than removed, which keeps m_playColumn valid when the
    // context changes.
    for (int i = 0; i < m_grid->ColumnCount(); ++i) {
        if (&m_grid->Column(i) == m_playColumn)
            m_grid->setColumnHidden(i, !online);
    }
}

} // namespace Controls::Scheduling

#include "moc_DayBellsView.cpp"
