#pragma once
// "New Controller": the address of a controller to add (EdtIp). OK is enabled while the address
// is one (the view model's command); choosing it closes the dialog and starts the command, which
// goes on after the dialog is gone.

#include "app/entry/ContextFactory.h"
#include "platform/ContentDialog.h"

#include <memory>

class QLineEdit;

namespace Repositories {
class IMorvRepository;
}

namespace ViewModels {
class AddOnlineSystemViewModel;
}

namespace Views {

class AddOnlineSystemDialog : public Platform::ContentDialog {
    Q_OBJECT

public:
    AddOnlineSystemDialog(std::shared_ptr<Repositories::IMorvRepository> repository, std::shared_ptr<Shell::ContextFactory> contexts,
                          QWidget* parent = nullptr);
    ~AddOnlineSystemDialog() override;

    ViewModels::AddOnlineSystemViewModel& ViewModel() const { return *m_viewModel; }

protected:
    QCoro::Task<bool> OnPrimaryButtonClickAsync() override;

private:
    std::shared_ptr<ViewModels::AddOnlineSystemViewModel> m_viewModel;
    QLineEdit* m_edtIp;
};

} // namespace Views
