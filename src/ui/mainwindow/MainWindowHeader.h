#pragma once
// The header of a system window: the system's name and status, the controller clock, the network
// the controller is reached on, the fault button with its suppressed-faults badge, and the
// buttons for print, save, read-me, help and sign-in. It shows what the window tells it and
// reports the operator's double-taps; the window decides when and what. Every element keeps its
// given name as its objectName.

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
    /// Shows editors for the network fields, filled from `network`, or the fields again.
    void SetNetworkEditing(bool editing, const std::optional<DomainServices::NetworkDescription>& network = std::nullopt);
    /// `network` with the address, mask and gateway the editors hold.
    DomainServices::NetworkDescription EditedNetwork(DomainServices::NetworkDescription network) const;

    QLabel* LblSystemName() const { return m_lblSystemName; }
    QLabel* LblSystemStatus() const { return m_lblSystemStatus; }
    QLabel* LblCurrentTime() const { return m_lblCurrentTime; }
    QWidget* GrdEditSystemTime() const { return m_grdEditSystemTime; }
    QLineEdit* EdtSystemTime() const { return m_edtSystemTime; }
    QPushButton* BtnSetSystemTime() const { return m_btnSetSystemTime; }
    QPushButton* BtnCancelSystemTime() const { return m_btnCancelSystemTime; }
    /// The online-only part: the network fields.
    QWidget* NetworkInformation() const { return m_networkInformation; }
    QLineEdit* EdtNetworkAddress() const { return m_edtNetworkAddress; }
    QLineEdit* EdtNetworkMask() const { return m_edtNetworkMask; }
    QLineEdit* EdtNetworkGateway() const { return m_edtNetworkGateway; }
    QPushButton* BtnSaveNetwork() const { return m_btnSaveNetwork; }
    QToolButton* BtnFault() const { return m_btnFault; }
    QLabel* SuppressedBadge() const { return m_suppressedBadge; }
    QToolButton* BtnPrint() const { return m_btnPrint; }
    QToolButton* BtnSave() const { return m_btnSave; }
    QToolButton* BtnReadMe() const { return m_btnReadMe; }
    QToolButton* BtnHelp() const { return m_btnHelp; }
    QPushButton* BtnKillSkerrit() const { return m_btnKillSkerrit; }
    LoginStatus* BtnLogin() const { return m_btnLogin; }

signals:
    /// The operator double-tapped the clock, or one of the network fields.
    void CurrentTimeDoubleClicked();
    void NetworkDoubleClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_lblSystemName;
    QLabel* m_lblSystemStatus;
    QLabel* m_lblCurrentTime;
    QWidget* m_grdEditSystemTime;
    QLineEdit* m_edtSystemTime;
    QPushButton* m_btnSetSystemTime;
    QPushButton* m_btnCancelSystemTime;
    QWidget* m_networkInformation;
    QLabel* m_networkAddress;
    QLabel* m_networkMask;
    QLabel* m_networkGateway;
    QLineEdit* m_edtNetworkAddress;
    QLineEdit* m_edtNetworkMask;
    QLineEdit* m_edtNetworkGateway;
    QPushButton* m_btnSaveNetwork;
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
