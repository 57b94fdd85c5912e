#pragma once
// What the two add-system dialogs share: the title, OK and Cancel with OK the default, OK enabled
// exactly while the view model's confirm command is executable, and OK that closes the dialog and
// starts the command at the same time (the command goes on after the dialog is gone). A derived
// dialog lays out and binds its fields.

#include "app/Forward.h"
#include "platform/ContentDialog.h"

#include <memory>

namespace Views {

class AddSystemDialog : public Platform::ContentDialog {
    Q_OBJECT

public:
    ~AddSystemDialog() override;

protected:
    AddSystemDialog(std::shared_ptr<ViewModels::AddSystemViewModel> model, const QString& title, QWidget* parent);

    QCoro::Task<bool> OnPrimaryButtonClickAsync() final;
    ViewModels::AddSystemViewModel& Model() const { return *m_model; }

private:
    std::shared_ptr<ViewModels::AddSystemViewModel> m_model;
};

} // namespace Views
