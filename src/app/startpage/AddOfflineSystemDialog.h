#pragma once
// "New Offline System": the new system's kind (CmbSystemType), sound card (CmbSoundcardTypes),
// M347 variant (ChkM347) and name (EdtDescription). The primary button is enabled once a kind and
// a sound card are chosen; choosing it closes the dialog and starts the view model's command,
// which goes on after the dialog is gone.

#include "app/entry/ContextFactory.h"
#include "platform/ContentDialog.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace Repositories {
class IMorvRepository;
}

namespace ViewModels {
class AddOfflineSystemViewModel;
}

namespace Views {

class AddOfflineSystemDialog : public Platform::ContentDialog {
    Q_OBJECT

public:
    AddOfflineSystemDialog(std::shared_ptr<Repositories::IMorvRepository> repository, std::shared_ptr<Shell::ContextFactory> contexts,
                           QWidget* parent = nullptr);
    ~AddOfflineSystemDialog() override;

    ViewModels::AddOfflineSystemViewModel& ViewModel() const { return *m_viewModel; }

protected:
    QCoro::Task<bool> OnPrimaryButtonClickAsync() override;

private:
    void showModel(const QString& name);

    std::shared_ptr<ViewModels::AddOfflineSystemViewModel> m_viewModel;
    QComboBox* m_cmbSystemType;
    QComboBox* m_cmbSoundcardTypes;
    QCheckBox* m_chkM347;
    QLineEdit* m_edtDescription;
};

} // namespace Views
