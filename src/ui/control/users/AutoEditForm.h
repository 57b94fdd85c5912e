#pragma once
// The form page of one controller account: a new one (["newuser"]) or an existing one
// (["edituser", user name]) in the annotation-driven data form. Its start and its end run as
// queued work that reports its own failures: a commit sends the account, a cancel goes back. A
// refused new account keeps the form open with what was typed so that the operator can correct it;
// once an account is sent its passwords are cleared, whatever the answer. UI thread only.

#include "core/IQivViewModelBase.h"
#include "ui/Forward.h"
#include "ui/framework/page/QivPageBase.h"

#include <QCoro/QCoroTask>

#include <functional>

namespace Views::Common {

class AutoEditForm : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    explicit AutoEditForm(QWidget* parent = nullptr);
    ~AutoEditForm() override;

    GUI::DataForm::QivDataForm& DataForm() const { return *m_dataForm; }
    const GUI::ViewModelPtr& DataContext() const { return m_dataContext; }
    /// Shows `value` in the form and begins its edit.
    void SetDataContext(GUI::ViewModelPtr value);

    void DataForm_OnEditEnded(const GUI::DataForm::DataFormEditEndedEventArgs& e);

signals:
    /// The queued start or end of the form has run to its end.
    void CommandFinished();

protected:
    void OnNavigatedToCompleted(const Controls::Page::NavigationEventArgs& e) override;

private:
    void runQueued(std::function<QCoro::Task<>()> work);
    QCoro::Task<> openAsync(QVariantList parameters);
    QCoro::Task<> endAsync(bool committed);
    void goBack();

    GUI::DataForm::QivDataForm* m_dataForm;
    GUI::ViewModelPtr m_dataContext;
};

} // namespace Views::Common
