#pragma once
// The header of a system window: the system's name and status, the controller clock, the network
// the controller is reached on, the fault button with its suppressed-faults badge, and the
// buttons for print, save, read-me, help and sign-in. It shows what the window tells it; the
// window decides when and what. Every element keeps its given name as its objectName.

#include "services/soap/contracts/NetworkDescription.h"
#include "ui/mainwindow/SystemModeTables.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace Views {

class LoginStatus;

class MainWindowHeader : public QWidget {
    Q_OBJECT

public:
    explicit MainWindowHeader(QWidget* parent = nullptr);

    /// Writes the parts of `texts` that are set; the rest stays as its last writer left it.
    void ShowTexts(const SystemModeTables::HeaderTexts& texts);
    /// The fault button shows while there are faults of either kind, the badge while some are
    /// suppressed; their tooltips count them.
    void ShowFaultCounts(qsizetype current, qsizetype suppressed);
    /// The network fields: address, mask and gateway (empty without a network).
    void ShowNetwork(const std::optional<DomainServices::NetworkDescription>& network);

    QLabel* LblSystemName() const { return m_lblSystemName; }
    QLabel* LblSystemStatus() const { return m_lblSystemStatus; }
    QLabel* LblCurrentTime() const { return m_lblCurrentTime; }
    QWidget* GrdEditSystemTime() const { return m_grdEditSystemTime; }
    QLineEdit* EdtSystemTime() const { return m_edtSystemTime; }
    /// The online-only part: the network fields.
    QWidget* NetworkInformation() const { return m_networkInformation; }
    QToolButton* BtnFault() const { return m_btnFault; }
    QLabel* SuppressedBadge() const { return m_suppressedBadge; }
    QToolButton* BtnPrint() const { return m_btnPrint; }
    QToolButton* BtnSave() const { return m_btnSave; }
    QToolButton* BtnReadMe() const { return m_btnReadMe; }
    QToolButton* BtnHelp() const { return m_btnHelp; }
    QPushButton* BtnKillSkerrit() const { return m_btnKillSkerrit; }
    LoginStatus* BtnLogin() const { return m_btnLogin; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_lblSystemName;
    QLabel* m_lblSystemStatus;
    QLabel* m_lblCurrentTime;
    QWidget* m_grdEditSystemTime;
    QLineEdit* m_edtSystemTime;
    QWidget* m_networkInformation;
    QLabel* m_networkAddress;
    QLabel* m_networkMask;
    QLabel* m_networkGateway;
    QPushButton* m_btnKillSkerrit;
    QToolButton* m_btnFault;
    QLabel* m_suppressedBadge;
    QToolButton* m_btnPrint;
    QToolButton* m_btnSave;
    QToolButton* m_btnReadMe;
    QToolButton* m_btnHelp;
    LoginStatus* m_btnLogin;
};

} // namespace Views
