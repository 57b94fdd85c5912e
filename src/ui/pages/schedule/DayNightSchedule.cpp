/*
 * Shows one table row per day/night entry of the configuration and keeps widgets and entries in
 * step both ways. ApplyContext subscribes to the entry list and builds the rows, and a later
 * change of the list builds them all again. An edit in a widget goes to the entry's setter; a
 * PropertyChanged of the entry comes back through showEntry, which fills the widgets with their
 * signals blocked, so the round trip ends there.
 */
#include "ui/pages/schedule/DayNightSchedule.h"

#include "config/actions/DayNightEntry.h"
#include "config/root/Morv.h"
#include "core/types/EnumTable.h"
#include "strings/ApplicationStrings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace Views::Schedule {

namespace {

using ConfigurationObjects::DayNightEntry;

// The entry's setters take a date and time although only the time of day is edited, so today's
// date fills the rest; showEntry reads back the time part alone.
QDateTime withTime(QTime time) { return QDateTime(QDate::currentDate(), time); }

} // namespace

DayNightSchedule::DayNightSchedule(QWidget* parent) : QivPageBase(parent), m_table(new QWidget(this)), m_grid(new QGridLayout(m_table))
{
    setObjectName(QStringLiteral("DayNightSchedule"));
    SetTitle(tr("Day/Night Schedule"));
    auto* layout = new QVBoxLayout(this);
    auto* match = new QPushButton(Types::ApplicationStrings::MatchDayNight(), this);
    match->setObjectName(QStringLiteral("btnMatchDayNightSchedule"));
    connect(match, &QPushButton::clicked, this, [this] { btnMatchDayNightSchedule_Click(); });
    layout->addWidget(m_table);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(match);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->addStretch(1);
}

DayNightSchedule::~DayNightSchedule() = default;

void DayNightSchedule::ApplyContext(ContextPtr context)
{
    QivPageBase::ApplyContext(std::move(context));
    // Dropped before the root is looked up: without a new root nothing would replace the
    // subscription, and the previous list would go on rebuilding this page.
    m_entries.Disconnect();
    const auto root = Context() ? Context()->ConfigSystem() : nullptr;
    if (root)
        m_entries = root->DayNightSchedule().Subscribe(this, [this](const auto& change) {
            // buildRows reads the list itself and not the change, so it has to wait until the
            // change is done.
            if (change.Phase == GUI::ListChangePhase::After)
                buildRows();
        });
    buildRows();
}

void DayNightSchedule::buildRows()
{
    // An entry can outlive its row, so its connection to this page is cut here; otherwise each
    // rebuild would add one more handler to an entry that stays in the list.
    for (const EntryRow& row : m_rows) {
        if (row.Entry)
            disconnect(row.Entry.get(), nullptr, this, nullptr);
    }
    m_rows.clear();
    // takeAt hands over the layout item but leaves its widget to the table, so both are deleted;
    // the widget's connections end with it.
    while (QLayoutItem* item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_grid->addWidget(new QLabel(tr("Day"), m_table), 0, 0);
    m_grid->addWidget(new QLabel(tr("Enabled"), m_table), 0, 1);
    m_grid->addWidget(new QLabel(tr("Day Start"), m_table), 0, 2);
    m_grid->addWidget(new QLabel(tr("Night Start"), m_table), 0, 3);
    const auto root = Context() ? Context()->ConfigSystem() : nullptr;
    if (!root)
        return;
    for (const auto& entry : root->DayNightSchedule()) {
        if (!entry)
            continue;
        const int line = int(m_rows.size()) + 1;
        const QString day = Types::enumToString(entry->WeekDay());
        EntryRow row{entry, new QCheckBox(m_table), new QTimeEdit(m_table), new QTimeEdit(m_table)};
        row.Enabled->setObjectName(QStringLiteral("chkEnabled%1").arg(day));
        row.DayStart->setObjectName(QStringLiteral("tpDayStart%1").arg(day));
        row.NightStart->setObjectName(QStringLiteral("tpNightStart%1").arg(day));
        for (QTimeEdit* edit : {row.DayStart, row.NightStart})
            edit->setDisplayFormat(QStringLiteral("HH:mm"));
        auto* label = new QLabel(day, m_table);
        label->setTextFormat(Qt::PlainText);
        m_grid->addWidget(label, line, 0);
        m_grid->addWidget(row.Enabled, line, 1);
        m_grid->addWidget(row.DayStart, line, 2);
        m_grid->addWidget(row.NightStart, line, 3);
        DayNightEntry* object = entry.get();
        // The lambdas hold a plain pointer; the shared pointer in the row keeps the entry alive
        // while its widgets can be edited.
        connect(row.Enabled, &QCheckBox::toggled, this, [object](bool on) { object->SetEnabled(on); });
        connect(row.DayStart, &QTimeEdit::timeChanged, this, [object](QTime time) { object->SetDayStartTime(withTime(time)); });
        connect(row.NightStart, &QTimeEdit::timeChanged, this, [object](QTime time) { object->SetNightStartTime(withTime(time)); });
        m_rows.append(row);
        // The row is looked up when the signal comes. Capturing it would store a shared pointer to
        // the entry in the entry's own connection and so keep the entry alive.
        connect(object, &GUI::QivViewModelBase::PropertyChanged, this, [this, object] {
            for (const EntryRow& shown : m_rows) {
                if (shown.Entry.get() == object)
                    showEntry(shown);
            }
        });
        showEntry(row);
    }
    m_grid->setColumnStretch(4, 1);
}

void DayNightSchedule::showEntry(const EntryRow& row)
{
    // Without the blockers, filling a widget would write its value straight back to the entry,
    // with today's date in place of the stored one.
    const QSignalBlocker enabled(row.Enabled);
    const QSignalBlocker day(row.DayStart);
    const QSignalBlocker night(row.NightStart);
    row.Enabled->setChecked(row.Entry->Enabled());
    row.DayStart->setTime(row.Entry->DayStartTime().time());
    row.NightStart->setTime(row.Entry->NightStartTime().time());
    row.DayStart->setEnabled(row.Entry->Enabled());
    row.NightStart->setEnabled(row.Entry->Enabled());
}

void DayNightSchedule::btnMatchDayNightSchedule_Click()
{
    const auto root = Context() ? Context()->ConfigSystem() : nullptr;
    if (!root)
        return;
    std::shared_ptr<DayNightEntry> sunday;
    for (const auto& entry : root->DayNightSchedule()) {
        if (entry && entry->WeekDay() == Model::DayOfWeek::Sunday) {
            sunday = entry;
            break;
        }
    }
    if (!sunday)
        return;
    for (const auto& entry : root->DayNightSchedule()) {
        if (!entry || entry->WeekDay() == Model::DayOfWeek::Sunday)
            continue;
        // The values are passed on as Sunday's entry holds them, without going through withTime.
        entry->SetEnabled(sunday->Enabled());
        entry->SetNightStart(sunday->NightStart());
        entry->SetDayStart(sunday->DayStart());
    }
}

} // namespace Views::Schedule

#include "moc_DayNightSchedule.cpp"
