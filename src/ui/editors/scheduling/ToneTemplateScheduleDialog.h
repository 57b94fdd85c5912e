#pragma once
// The dialog in which the calendar applies a tone template to a range of dates, or removes it:
// both dates start on the reference date (the controller's date online, the console's offline),
// Monday to Friday ticked, and the primary button follows the view model's commit command.

#include "platform/ContentDialog.h"
#include "ui/editors/scheduling/IToneTemplateScheduleViewModel.h"

#include <QDateTime>

#include <functional>
#include <memory>

class QRadioButton;

namespace Repositories {
class IMorvContext;
}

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

private:
    void buildModes();
    void updatePrimary();

    Repositories::IMorvContext* m_context;
    ViewModelPtr m_viewModel;
    bool m_updateQueued = false;
};

} // namespace Controls::Scheduling
