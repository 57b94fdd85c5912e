#pragma once
// "New Controller": the address of a controller to add (EdtIp); OK is enabled while it is one.

#include "app/Forward.h"
#include "app/entry/ContextFactory.h"
#include "app/startpage/AddSystemDialog.h"
#include "services/Forward.h"

#include <memory>

class QLineEdit;

namespace Views {

class AddOnlineSystemDialog : public AddSystemDialog {
    Q_OBJECT

public:
    AddOnlineSystemDialog(std::shared_ptr<Repositories::IMorvRepository> repository, std::shared_ptr<Shell::ContextFactory> contexts,
                          QWidget* parent = nullptr);
    ~AddOnlineSystemDialog() override;

    ViewModels::AddOnlineSystemViewModel& ViewModel() const;

private:
    QLineEdit* m_edtIp;
};

} // namespace Views
