#pragma once
// The stand-by system page: the remote system this system stands by for, as it was when the page
// opened, and a button that makes the stand-by controller take over. The take-over asks first (No
// the default) and needs an online system, a signed-in user and the installer role. UI thread only.

#include "ui/Forward.h"
#include "ui/framework/page/QivPageBase.h"

#include <QCoro/QCoroTask>

class QPushButton;

namespace Views::Configuration {

class SkerritedSystem : public Controls::Page::QivPageBase {
    Q_OBJECT

public:
    explicit SkerritedSystem(QWidget* parent = nullptr);
    ~SkerritedSystem() override;

    void ApplyContext(ContextPtr context) override;

    GUI::DataForm::QivDataForm* FrmMain() const { return m_form; }
    QPushButton* ForceButton() const { return m_force; }

    void ForceSkerrit_Click();

signals:
    /// The queued take-over has run to its end (done, refused or failed).
    void CommandFinished();

private:
    QCoro::Task<> forceAsync();

    GUI::DataForm::QivDataForm* m_form;
    QPushButton* m_force;
};

} // namespace Views::Configuration
