#pragma once
// One equaliser of a zone: its EQ ("eq"), its sound-masking EQ ("soundmask") or its line-out EQ
// ("lineout"). The form loads the EQ's document (online from the controller), lets the operator
// shape it, saves and applies it, and writes or reads an EQ settings file. Online, a test panel
// plays an announcement into the zone.
//
// A settings file read leaves the EQ marked as changed: its values now differ from the stored
// document, and the next save must send them.
//
// Parameters: the mode, the device ID and the zone ID. Lives on the UI thread.

#include "config/devices/eq/interfaces/IEQObject.h"
#include "services/Forward.h"
#include "ui/Forward.h"
#include "ui/framework/controls/ControlProperty.h"
#include "ui/framework/page/PageVisit.h"
#include "ui/framework/page/QivPageBase.h"
#include "ui/pages/forms/SaveAndApply.h"

#include <QCoro/QCoroTask>
#include <QDateTime>

#include <functional>
#include <memory>

class QPushButton;

namespace Views::Common {

class EqForm : public Controls::Page::QivPageBase {
    Q_OBJECT
    QIV_CONTROL_PROPERTY(std::shared_ptr<ConfigurationObjects::Devices::EQ::Interfaces::IEQObject>, EditEQ, nullptr, eqSet)

public:
    using EqPtr = std::shared_ptr<ConfigurationObjects::Devices::EQ::Interfaces::IEQObject>;
    using Clock = std::function<QDateTime()>;

    explicit EqForm(QWidget* parent = nullptr);
    ~EqForm() override;

    Controls::Devices::EQ::EQControl& EqControl() const { return *m_eqControl; }
    GUI::Controls::GroupBox& TestPanel() const { return *m_testPanel; }
    /// The test panel's console; none offline.
    ViewModels::PagingConsoleViewModel* TestConsole() const { return m_console.get(); }
    /// "eq", "soundmask" or "lineout" once opened.
    const QString& Mode() const { return m_mode; }

    /// The pickers of the settings-file buttons.
    void SetFilePickers(std::shared_ptr<Repositories::IFilePickers> pickers) { m_pickers = std::move(pickers); }
    /// The local clock (the gain ramp's start offline).
    void SetClock(Clock clock) { m_clock = std::move(clock); }

    void OnNavigatedFrom(const Controls::Page::NavigationEventArgs& e) override;

    QCoro::Task<> btnApply_Click();
    QCoro::Task<> btnOk_Click();
    void btnCancel_Click();
    QCoro::Task<> btnSaveToFile_Click();
    QCoro::Task<> btnLoadFromFile_Click();

protected:
    void OnNavigatedToCompleted(const Controls::Page::NavigationEventArgs& e) override;

private:
    void eqSet();
    void open();
    QCoro::Task<> loadAsync();
    QCoro::Task<> saveAsync(SaveAndApply::Trigger trigger);
    pugi::xml_document element(bool makePerm);
    bool isSoundMask() const { return m_mode == QLatin1String("soundmask"); }
    std::optional<qint32> ownerId();
    /// Fills the test panel for the console: the zone and class it plays in, a take, Play, Stop.
    void buildTestControls();

    Controls::Devices::EQ::EQControl* m_eqControl;
    GUI::Controls::GroupBox* m_testPanel;
    QPushButton* m_btnLoadFromFile;
    QPushButton* m_btnSaveToFile;
    QPushButton* m_btnApply;
    QPushButton* m_btnOk;
    QPushButton* m_btnCancel;
    QString m_mode;
    // A controller document that answers after the form was left is not read into the EQ.
    Controls::Page::PageVisit m_visit;
    /// The test panel's controls; made with the console and dropped with it.
    QWidget* m_testControls = nullptr;
    std::unique_ptr<ViewModels::PagingConsoleViewModel> m_console;
    std::shared_ptr<Repositories::IFilePickers> m_pickers;
    Clock m_clock = [] { return QDateTime::currentDateTime(); };
};

} // namespace Views::Common
