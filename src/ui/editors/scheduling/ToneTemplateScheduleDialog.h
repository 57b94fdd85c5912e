#pragma once
// The dialog in which the calendar applies a tone template to a range of dates, or removes it:
// both dates start on the reference date (the controller's date online, the console's offline),
// Monday to Friday ticked, and the primary button follows the view model's commit command and
// runs it. The template picker, the weekday switches and the two dates (editable in Range only)
// write to the view model; a mode's span is read back into the dates.

#include "platform/ContentDialog.h"
#include "services/Forward.h"
#include "ui/editors/scheduling/IToneTemplateScheduleViewModel.h"

#include <QDateTime>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QRadioButton;

namespace Controls::Scheduling {

class ToneTemplateScheduleDialog : public Platform::ContentDialog {
    Q_OBJECT

public:
    using ViewModelPtr = std::shared_ptr<IToneTemplateScheduleViewModel>;
    using Clock = std::function<QDateTime()>;

    /// Without a view model: an empty dialog.
    explicit ToneTemplateScheduleDialog(Repositories::IMorvContext* context, QWidget* parent = nullptr);
    /// `offlineClock` gives the console's time (the system clock when empty).
    ToneTemplateScheduleDialog(Repositories::IMorvContext* context, ViewModelPtr viewModel,
                               IToneTemplateScheduleViewModel::Mode mode, Clock offlineClock = {}, QWidget* parent = nullptr);
    ~ToneTemplateScheduleDialog() override;

    Repositories::IMorvContext* Context() const { return m_context; }
    const ViewModelPtr& ViewModel() const { return m_viewModel; }
    /// The radio button tagged with `mode`'s name ("Week", "Month", "Day", "Range").
    QRadioButton* ModeButton(const QString& tag) const;
    QComboBox& TemplatePicker() const { return *m_templates; }
    QDateEdit& StartDateEdit() const { return *m_start; }
    QDateEdit& EndDateEdit() const { return *m_end; }
    /// The switch of `day` (Qt's numbering).
    QCheckBox* WeekdayBox(Qt::DayOfWeek day) const;
    /// Runs the view model's weekday preset and shows the switches it set.
    void ApplyPreset(IToneTemplateScheduleViewModel::Preset preset);

protected:
    /// Runs the commit command (queued by the view model) and closes.
    QCoro::Task<bool> OnPrimaryButtonClickAsync() override;

private:
    void buildModes();
    void buildFields();
    void showDates();
    void updatePrimary();

    Repositories::IMorvContext* m_context;
    ViewModelPtr m_viewModel;
    QComboBox* m_templates = nullptr;
    QList<IToneTemplateScheduleViewModel::TemplatePtr> m_templateList;
    QDateEdit* m_start = nullptr;
    QDateEdit* m_end = nullptr;
    QList<QCheckBox*> m_weekdays;
    bool m_range = false;
    bool m_updateQueued = false;
};

} // namespace Controls::Scheduling
