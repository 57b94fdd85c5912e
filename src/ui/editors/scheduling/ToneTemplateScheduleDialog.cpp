/*
 * Builds its widgets in code, pushes an opening state into the view model and then keeps the two
 * in step. User edits go out through the handlers connected here; values the view model works out
 * come back through showDates and ApplyPreset, with the widgets' signals blocked so that they are
 * not written a second time. m_range ties the mode buttons to the dates: it decides both whether
 * the date edits are enabled and whether they write. The handlers connected by the build steps
 * accept a missing view model, because one constructor never sets it.
 */
#include "ui/editors/scheduling/ToneTemplateScheduleDialog.h"

#include "core/RelayCommand.h"
#include "services/contexts/IConnectedMorvContext.h"
#include "services/contexts/IMorvContext.h"

#include "config/schedules/interfaces/IToneTemplate.h"
#include "core/IQivViewModelBase.h"
#include "ui/editors/scheduling/SystemToday.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaEnum>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace Controls::Scheduling {

namespace {

using ScheduleModes = IToneTemplateScheduleViewModel::ScheduleModes;

/// The weekday presets beside the switches, in the order shown.
using Preset = IToneTemplateScheduleViewModel::Preset;
const std::array<std::pair<const char*, Preset>, 5> presetButtons{{{"Sat/Sun", Preset::SS},
                                                                   {"Tue/Thu", Preset::TR},
                                                                   {"Mon/Wed/Fri", Preset::MWF},
                                                                   {"Mon-Fri", Preset::MThruF},
                                                                   {"All", Preset::MThruN}}};

/// Qt's numbering, in the order the switches are shown.
constexpr std::array<Qt::DayOfWeek, 7> shownDays{Qt::Sunday, Qt::Monday, Qt::Tuesday, Qt::Wednesday,
                                                 Qt::Thursday, Qt::Friday, Qt::Saturday};

// `tmpl` must not be null, since the fallback reads its ID; the constructor skips null entries
// first. A template that is not a view model object is shown by its ID, such as "Template 7".
QString templateName(const IToneTemplateScheduleViewModel::TemplatePtr& tmpl)
{
    auto* object = dynamic_cast<GUI::IQivViewModelBase*>(tmpl.get());
    return object ? object->DisplayString() : QStringLiteral("Template %1").arg(tmpl->ID());
}

} // namespace

ToneTemplateScheduleDialog::ToneTemplateScheduleDialog(Repositories::IMorvContext* context, QWidget* parent)
    : ContentDialog(parent), m_context(context)
{
    // buildModes comes first because it creates the content area's layout, which buildFields then
    // looks up and extends.
    buildModes();
    buildFields();
}

ToneTemplateScheduleDialog::ToneTemplateScheduleDialog(Repositories::IMorvContext* context, ViewModelPtr viewModel,
                                                       IToneTemplateScheduleViewModel::Mode mode, Clock offlineClock,
                                                       QWidget* parent)
    : ContentDialog(parent), m_context(context), m_viewModel(std::move(viewModel))
{
    buildModes();
    buildFields();
    if (!m_viewModel)
        return;
    m_viewModel->SetEditMode(mode);
    SetTitle(mode == IToneTemplateScheduleViewModel::Mode::Add ? tr("Add Template to Calendar")
                                                               : tr("Remove Template from Calendar"));
    SetPrimaryButtonText(mode == IToneTemplateScheduleViewModel::Mode::Add ? tr("Apply") : tr("Remove"));
    SetCloseButtonText(tr("Cancel"));
    const QDate reference = SystemToday(m_context, offlineClock);
    // The day's first moment: midnight, or the first hour of a day whose clocks skip it.
    const QDateTime midnight = reference.startOfDay();
    m_viewModel->SetEndDate(midnight);
    m_viewModel->SetStartDate(midnight);
    m_viewModel->SetWeekday(Qt::Sunday, false);
    for (Qt::DayOfWeek day : {Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday})
        m_viewModel->SetWeekday(day, true);
    m_viewModel->SetWeekday(Qt::Saturday, false);
    // The boxes repeat the weekdays just set on the view model. Their signals are blocked so that
    // ticking them does not set the same days again.
    for (Qt::DayOfWeek day : shownDays) {
        QCheckBox* box = WeekdayBox(day);
        const QSignalBlocker blocker(box);
        box->setChecked(day != Qt::Sunday && day != Qt::Saturday);
    }
    // Null templates are left out of both the list and the picker, so an index in the picker is
    // also the index in m_templateList.
    for (const auto& tmpl : m_viewModel->ToneScheduleTemplates()) {
        if (!tmpl)
            continue;
        m_templateList.append(tmpl);
        m_templates->addItem(templateName(tmpl));
    }
    // A combo box selects its first item by itself when filled. The index is cleared, and the
    // handler connected only afterwards, so the view model is not handed a template the user never
    // picked.
    m_templates->setCurrentIndex(-1);
    // An index of -1 lies outside the list, and value() then yields a null template, which clears
    // the choice in the view model.
    connect(m_templates, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_viewModel->SetSelectedToneTemplate(m_templateList.value(index)); });
    // With its signals blocked the button's toggled handler does not run: m_range keeps its
    // initial false, and the view model keeps the mode it already has.
    if (QRadioButton* day = ModeButton(QStringLiteral("Day"))) {
        const QSignalBlocker blocker(day);
        day->setChecked(true);
    }
    showDates();

    SetIsPrimaryButtonEnabled(m_viewModel->CommitCommand().CanExecute());
    // One edit can raise this signal several times. The flag lets the first one queue an update
    // and drops the rest until updatePrimary has run, so the command is asked once per burst,
    // after the edit has finished.
    connect(&m_viewModel->CommitCommand(), &GUI::RelayCommand::CanExecuteChanged, this, [this] {
        if (m_updateQueued)
            return;
        m_updateQueued = true;
        QMetaObject::invokeMethod(this, [this] { updatePrimary(); }, Qt::QueuedConnection);
    });
}

ToneTemplateScheduleDialog::~ToneTemplateScheduleDialog() = default;

void ToneTemplateScheduleDialog::buildModes()
{
    auto* column = new QVBoxLayout(ContentArea());
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    // A radio button per member of the mode enumeration, tagged with the member's name.
    const QMetaEnum modes = QMetaEnum::fromType<ScheduleModes>();
    // The enumeration drives the row, so a new member gets its button without a change here. The
    // member Range, for example, gives the object name "rbRange" and the tag "Range", which
    // ModeButton searches for.
    for (int i = 0; i < modes.keyCount(); ++i) {
        const char* tag = modes.key(i);
        const auto mode = ScheduleModes(modes.value(i));
        auto* button = new QRadioButton(tr(tag), ContentArea());
        button->setObjectName(QStringLiteral("rb%1").arg(QLatin1String(tag)));
        button->setProperty("Tag", QString::fromLatin1(tag));
        row->addWidget(button);
        // Changing the mode toggles two buttons, the one released and the one pressed; only the
        // pressed one may act.
        connect(button, &QRadioButton::toggled, this, [this, mode = mode](bool checked) {
            if (!checked)
                return;
            // The order matters: m_range and the view model's mode are set first, because
            // showDates enables the edits by the one and reads the dates that follow from the
            // other.
            m_range = mode == ScheduleModes::Range;
            if (m_viewModel)
                m_viewModel->SetScheduleMode(mode);
            showDates();
        });
    }
    row->addStretch();
}

void ToneTemplateScheduleDialog::buildFields()
{
    auto* column = qobject_cast<QBoxLayout*>(ContentArea()->layout());
    auto* form = new QFormLayout;
    m_templates = new QComboBox(ContentArea());
    m_templates->setObjectName(QStringLiteral("cmbTemplate"));
    form->addRow(tr("Template:"), m_templates);
    m_start = new QDateEdit(ContentArea());
    m_start->setObjectName(QStringLiteral("dpStartDate"));
    m_start->setCalendarPopup(true);
    m_end = new QDateEdit(ContentArea());
    m_end->setObjectName(QStringLiteral("dpEndDate"));
    m_end->setCalendarPopup(true);
    form->addRow(tr("Start Date:"), m_start);
    form->addRow(tr("End Date:"), m_end);
    column->addLayout(form);
    auto* days = new QHBoxLayout;
    // The boxes are appended in the order of shownDays, and WeekdayBox relies on the two lists
    // sharing their indexes.
    for (Qt::DayOfWeek day : shownDays) {
        auto* box = new QCheckBox(QLocale().dayName(day, QLocale::ShortFormat), ContentArea());
        // The object name comes from the C locale, so it stays "chkSunday" in any language, while
        // the visible text follows the user's locale.
        box->setObjectName(QStringLiteral("chk%1").arg(QLocale::c().dayName(day)));
        m_weekdays.append(box);
        days->addWidget(box);
        connect(box, &QCheckBox::toggled, this, [this, day](bool checked) {
            if (m_viewModel)
                m_viewModel->SetWeekday(day, checked);
        });
    }
    days->addStretch();
    column->addLayout(days);
    auto* presets = new QHBoxLayout;
    for (const auto& [text, preset] : presetButtons) {
        auto* button = new QPushButton(tr(text), ContentArea());
        button->setObjectName(QStringLiteral("btnPreset%1").arg(int(preset)));
        presets->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, preset = preset] { ApplyPreset(preset); });
    }
    presets->addStretch();
    column->addLayout(presets);
    // Outside Range the view model sets the span, so a date change is written back only while
    // m_range is true.
    connect(m_start, &QDateEdit::dateChanged, this, [this](QDate date) {
        if (m_viewModel && m_range)
            m_viewModel->SetStartDate(date.startOfDay());
    });
    connect(m_end, &QDateEdit::dateChanged, this, [this](QDate date) {
        if (m_viewModel && m_range)
            m_viewModel->SetEndDate(date.startOfDay());
    });
    // m_range is still false here, so this leaves both date edits disabled until Range is chosen.
    showDates();
}

void ToneTemplateScheduleDialog::showDates()
{
    m_start->setEnabled(m_range);
    m_end->setEnabled(m_range);
    if (!m_viewModel)
        return;
    // Without the blockers, dates read from the view model in Range would go straight back to it
    // as if the user had typed them.
    const QSignalBlocker startBlocker(m_start);
    const QSignalBlocker endBlocker(m_end);
    // A date the view model does not have leaves the edit showing its previous one.
    if (const auto start = m_viewModel->StartDate())
        m_start->setDate(start->date());
    if (const auto end = m_viewModel->EndDate())
        m_end->setDate(end->date());
}

void ToneTemplateScheduleDialog::ApplyPreset(IToneTemplateScheduleViewModel::Preset preset)
{
    if (!m_viewModel)
        return;
    // The preset must run first, as the loop below reads back the weekdays it set. A day without a
    // definite value is shown unticked.
    m_viewModel->PresetCommand(preset).Execute();
    for (Qt::DayOfWeek day : shownDays) {
        QCheckBox* box = WeekdayBox(day);
        const QSignalBlocker blocker(box);
        box->setChecked(m_viewModel->Weekday(day).value_or(false));
    }
}

QCheckBox* ToneTemplateScheduleDialog::WeekdayBox(Qt::DayOfWeek day) const
{
    // The position in shownDays picks the box: Sunday is at 0, so Monday finds the box at 1. A
    // value outside the seven days gives null.
    for (qsizetype i = 0; i < qsizetype(shownDays.size()); ++i) {
        if (shownDays.at(i) == day)
            return m_weekdays.value(i);
    }
    return nullptr;
}

QCoro::Task<bool> ToneTemplateScheduleDialog::OnPrimaryButtonClickAsync()
{
    // The command is asked again because the button's state is updated by a queued call and can
    // lag behind the view model. False means that nothing was committed.
    if (!m_viewModel || !m_viewModel->CommitCommand().CanExecute())
        co_return false;
    m_viewModel->CommitCommand().Execute();
    co_return true;
}

QRadioButton* ToneTemplateScheduleDialog::ModeButton(const QString& tag) const
{
    for (auto* button : ContentArea()->findChildren<QRadioButton*>()) {
        if (button->property("Tag").toString() == tag)
            return button;
    }
    return nullptr;
}

void ToneTemplateScheduleDialog::updatePrimary()
{
    // Cleared before the command is asked, so a change raised from here on queues another update
    // instead of being lost.
    m_updateQueued = false;
    if (m_viewModel)
        SetIsPrimaryButtonEnabled(m_viewModel->CommitCommand().CanExecute());
}

} // namespace Controls::Scheduling

#include "moc_ToneTemplateScheduleDialog.cpp"
