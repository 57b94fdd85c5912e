#pragma once
// The bells of one date, opened with one parameter: the date as invariant text
// ("MM/dd/yyyy HH:mm:ss", or the date alone). The day's schedule is edited inside BeginEdit (when the form gets the
// focus) and EndEdit (OK) or CancelEdit (Cancel); both go back. Opening a date changes nothing:
// a date without a day schedule shows a detached day that joins the root at its first edit, and
// Cancel takes such a day out of the root again.
//
// A missing parameter, one that is no text or text that is no such date is reported as "Must
// provide edit date" and leaves the form empty; nothing thrown leaves the navigation. UI thread.

#include "config/Forward.h"
#include "ui/Forward.h"
#include "ui/framework/page/QivPageBase.h"

#include <QDateTime>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QPushButton;

namespace Views::Common {

class DayBellsForm : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    using DayPtr = std::shared_ptr<ConfigurationObjects::ToneSchedules::DaySchedule>;
    using Clock = std::function<QDateTime()>;

    static inline const char* const BadParametersText = "Must provide edit date";
    /// The invariant form of the date parameter.
    static inline const char* const DateFormat = "MM/dd/yyyy HH:mm:ss";

    explicit DayBellsForm(QWidget* parent = nullptr);
    ~DayBellsForm() override;

    /// The parameter that opens `date`.
    static QString DateParameter(QDate date);
    /// The date a parameter list names; none unless its first value is such a text.
    static std::optional<QDate> EditDateOf(const QVariant& parameters);
    /// "Today's Scheduled Tones (<short date>)" for today, else "Scheduled Tones for: <short date>".
    static QString TitleFor(QDate date, QDate today);

    void OnNavigatedTo(const Controls::Page::NavigationEventArgs& e) override;
    void ApplyContext(ContextPtr context) override;

    /// The date shown; today while unset.
    QDateTime EditDate() const;
    void SetEditDate(const QDateTime& value);
    const DayPtr& CurrentSchedule() const { return m_schedule; }
    std::optional<bool> DialogResult() const { return m_dialogResult; }
    Controls::Scheduling::DayBellsView& GrdBells() const { return *m_view; }
    /// The console's clock (tests set it; the controller's time decides online).
    void SetClock(Clock clock);

    /// The form got the focus: the day's edit begins.
    void Window_GotFocus();
    void OKButton_Click();
    void CancelButton_Click();

private:
    QDate today() const;
    void editDateChanged();
    void goBack();
    /// Takes the day this form showed detached out of the root, if it joined it.
    void dropMadeDay();

    Clock m_clock;
    QDateTime m_editDate;
    std::optional<QDate> m_requested;
    DayPtr m_schedule;
    /// The shown day was not the root's when the form got it.
    bool m_madeDay = false;
    std::optional<bool> m_dialogResult;
    QPointer<Controls::Page::PageNavigator> m_frame;
    Controls::Scheduling::DayBellsView* m_view;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace Views::Common
