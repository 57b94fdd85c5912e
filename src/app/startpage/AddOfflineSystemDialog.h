#pragma once
// "New Offline System": the new system's kind (CmbSystemType), sound card (CmbSoundcardTypes),
// M347 variant (ChkM347) and name (EdtDescription); OK is enabled once a kind and a sound card
// are chosen. The kind has the focus when the dialog opens; a name the dialog filled in is
// selected whenever its box gets the focus, so that typing replaces it.

#include "app/Forward.h"
#include "app/entry/ContextFactory.h"
#include "app/startpage/AddSystemDialog.h"
#include "services/Forward.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace Views {

class AddOfflineSystemDialog : public AddSystemDialog {
    Q_OBJECT

public:
    AddOfflineSystemDialog(std::shared_ptr<Repositories::IMorvRepository> repository, std::shared_ptr<Shell::ContextFactory> contexts,
                           QWidget* parent = nullptr);
    ~AddOfflineSystemDialog() override;

    ViewModels::AddOfflineSystemViewModel& ViewModel() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showModel(const QString& name);

    QComboBox* m_cmbSystemType;
    QComboBox* m_cmbSoundcardTypes;
    QCheckBox* m_chkM347;
    QLineEdit* m_edtDescription;
    /// The name in the box is the default, not typed.
    bool m_nameIsDefault = false;
};

} // namespace Views
