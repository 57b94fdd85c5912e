/*
 * Lays out the window's header and shows what its callers hand it: names, status, faults, network
 * and clock. It decides nothing about the system; double clicks leave as signals and the buttons
 * are offered to other classes to connect. The clock and the network fields each exist twice, as a
 * label and as an editor, of which one is visible at a time. Labels have no double-click signal of
 * their own, so an event filter on them supplies it.
 */
#include "ui/mainwindow/MainWindowHeader.h"

#include "strings/ApplicationStrings.h"
#include "ui/framework/palette/Colors.h"
#include "ui/mainwindow/LoginStatus.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace Views {

using Types::ApplicationStrings;

namespace {

// Takes an optional object name, so that style sheets and lookups can find the label; the network
// labels go without one.
QLabel* plainLabel(QWidget* parent, const char* name = nullptr)
{
    auto* label = new QLabel(parent);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    // Names of systems and controllers come from outside: never read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The caption doubles as the tooltip, and the icon comes from the parent's style.
QToolButton* headerButton(QWidget* parent, const char* name, const QString& text, QStyle::StandardPixmap icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setToolTip(text);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setIconSize(QSize(20, 20));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    return button;
}

} // namespace

// Children are created in the initialiser list with their containers as parents. Members are
// initialised in the order the class declares them, so each container must be declared before the
// widgets inside it: the time editor's panel before its line edit, the fault button before its
// badge.
MainWindowHeader::MainWindowHeader(QWidget* parent)
    : QWidget(parent), m_lblSystemName(plainLabel(this, "LblSystemName")), m_lblSystemStatus(plainLabel(this, "LblSystemStatus")),
      m_lblCurrentTime(plainLabel(this, "LblCurrentTime")), m_grdEditSystemTime(new QWidget(this)),
      m_edtSystemTime(new QLineEdit(m_grdEditSystemTime)),
      m_btnSetSystemTime(new QPushButton(ApplicationStrings::Save(), m_grdEditSystemTime)),
      m_btnCancelSystemTime(new QPushButton(ApplicationStrings::Cancel(), m_grdEditSystemTime)),
      m_networkInformation(new QWidget(this)), m_networkAddress(plainLabel(m_networkInformation)),
      m_networkMask(plainLabel(m_networkInformation)), m_networkGateway(plainLabel(m_networkInformation)),
      m_edtNetworkAddress(new QLineEdit(m_networkInformation)), m_edtNetworkMask(new QLineEdit(m_networkInformation)),
      m_edtNetworkGateway(new QLineEdit(m_networkInformation)),
      m_btnSaveNetwork(new QPushButton(ApplicationStrings::Save(), m_networkInformation)), m_btnKillSkerrit(new QPushButton(ApplicationStrings::KillSkerrit(), this)),
      m_btnFault(headerButton(this, "BtnFault", ApplicationStrings::Faults(), QStyle::SP_MessageBoxWarning)),
      m_suppressedBadge(new QLabel(m_btnFault)),
      m_btnPrint(headerButton(this, "BtnPrint", ApplicationStrings::Print(), QStyle::SP_FileDialogContentsView)),
      m_btnSave(headerButton(this, "BtnSave", ApplicationStrings::Save(), QStyle::SP_DialogSaveButton)),
      m_btnReadMe(headerButton(this, "BtnReadMe", ApplicationStrings::README(), QStyle::SP_FileDialogInfoView)),
      m_btnHelp(headerButton(this, "BtnHelp", ApplicationStrings::Help(), QStyle::SP_MessageBoxQuestion)), m_btnLogin(new LoginStatus(this))
{
    setObjectName(QStringLiteral("Header"));
    m_btnLogin->setObjectName(QStringLiteral("BtnLogin"));
    m_btnKillSkerrit->setObjectName(QStringLiteral("BtnKillSkerrit"));
    // Starts hidden; nothing in this class shows it, that is left to its users.
    m_btnKillSkerrit->hide();
    m_grdEditSystemTime->setObjectName(QStringLiteral("GrdEditSystemTime"));
    m_edtSystemTime->setObjectName(QStringLiteral("EdtSystemTime"));
    m_networkInformation->setObjectName(QStringLiteral("NetworkInformation"));

    QFont nameFont = m_lblSystemName->font();
    // Scaled from the inherited font, so the name follows the desktop's text size: 10 points
    // become 15.
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.5);
    nameFont.setBold(true);
    m_lblSystemName->setFont(nameFont);
    QFont statusFont = m_lblSystemStatus->font();
    statusFont.setBold(true);
    m_lblSystemStatus->setFont(statusFont);

    auto* nameBlock = new QVBoxLayout;
    nameBlock->setSpacing(0);
    nameBlock->addWidget(m_lblSystemName);
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(m_lblSystemStatus);
    statusRow->addSpacing(12);
    statusRow->addWidget(m_lblCurrentTime);
    statusRow->addWidget(m_grdEditSystemTime);
    statusRow->addStretch(1);
    nameBlock->addLayout(statusRow);

    // The clock editor: shown instead of the clock while an installer sets the time.
    auto* timeRow = new QHBoxLayout(m_grdEditSystemTime);
    timeRow->setContentsMargins(0, 0, 0, 0);
    m_btnSetSystemTime->setObjectName(QStringLiteral("BtnSetSystemTime"));
    m_btnCancelSystemTime->setObjectName(QStringLiteral("BtnCancelSystemTime"));
    timeRow->addWidget(m_edtSystemTime);
    timeRow->addWidget(m_btnSetSystemTime);
    timeRow->addWidget(m_btnCancelSystemTime);
    m_grdEditSystemTime->hide();
    // Double clicks on the clock reach eventFilter through this and leave as
    // CurrentTimeDoubleClicked.
    m_lblCurrentTime->installEventFilter(this);

    auto* network = new QGridLayout(m_networkInformation);
    network->setContentsMargins(0, 0, 0, 0);
    network->setVerticalSpacing(0);
    // Each field shows its value, or an editor for it while an installer edits the network.
    const struct {
        const char* Caption;
        const char* EditorName;
        QLabel* Value;
        QLineEdit* Editor;
    } fields[] = {{"IP", "EdtNetworkAddress", m_networkAddress, m_edtNetworkAddress},
                  {"Mask", "EdtNetworkMask", m_networkMask, m_edtNetworkMask},
                  {"Gateway", "EdtNetworkGateway", m_networkGateway, m_edtNetworkGateway}};
    int row = 0;
    // One grid row per entry: the caption in column 0, the value and its editor together in column
    // 1. The two can share a cell because SetNetworkEditing shows only one of them, and a hidden
    // widget takes no room in the layout.
    for (const auto& field : fields) {
        auto* label = plainLabel(m_networkInformation);
        label->setText(QString::fromLatin1(field.Caption) + u':');
        label->setEnabled(false);
        network->addWidget(label, row, 0);
        network->addWidget(field.Value, row, 1);
        network->addWidget(field.Editor, row, 1);
        field.Editor->setObjectName(QString::fromLatin1(field.EditorName));
        field.Editor->setMaximumWidth(120);
        field.Editor->hide();
        // A double click on any of the three values asks for the network editors.
        field.Value->installEventFilter(this);
        ++row;
    }
    m_btnSaveNetwork->setObjectName(QStringLiteral("BtnSaveNetwork"));
    m_btnSaveNetwork->hide();
    // After the loop, row holds the number of fields, here 3, so the button in column 2 spans the
    // height of them all. A further field needs no change here.
    network->addWidget(m_btnSaveNetwork, 0, 2, row, 1);

    m_suppressedBadge->setObjectName(QStringLiteral("SuppressedBadge"));
    m_suppressedBadge->setFixedSize(12, 12);
    m_btnFault->installEventFilter(this); // keeps the badge at the button's top right
    // A radius of 6 on a 12 by 12 square draws a round dot; size and radius must change together.
    m_suppressedBadge->setStyleSheet(QStringLiteral("background: #FF8C00; border: 1px solid white; border-radius: 6px;"));
    m_suppressedBadge->hide();
    // Stays hidden until ShowFaultCounts reports a fault.
    m_btnFault->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 6, 12, 6);
    // Only the name block stretches, so it takes the spare width and the buttons stay at the right
    // edge.
    layout->addLayout(nameBlock, 1);
    layout->addWidget(m_networkInformation);
    layout->addSpacing(12);
    layout->addWidget(m_btnKillSkerrit);
    layout->addWidget(m_btnFault);
    layout->addWidget(m_btnPrint);
    layout->addWidget(m_btnSave);
    layout->addWidget(m_btnReadMe);
    layout->addWidget(m_btnHelp);
    layout->addSpacing(8);
    layout->addWidget(m_btnLogin);
}

// Watches the fault button, the clock and the network values. It only observes: each event is
// passed on to the base class, so the widgets still handle it themselves.
bool MainWindowHeader::eventFilter(QObject* watched, QEvent* event)
{
    // The badge is a plain child outside any layout, so it is placed by hand whenever the button
    // changes size. For a button 60 wide it goes to x = 60 - 12 - 4 = 44, y = 2.
    if (watched == m_btnFault && event->type() == QEvent::Resize)
        m_suppressedBadge->move(m_btnFault->width() - m_suppressedBadge->width() - 4, 2);
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == m_lblCurrentTime)
            emit CurrentTimeDoubleClicked();
        else if (watched == m_networkAddress || watched == m_networkMask || watched == m_networkGateway)
            emit NetworkDoubleClicked();
    }
    return QWidget::eventFilter(watched, event);
}

// An absent text or colour leaves what is shown, so a caller can change the status without
// resetting the name.
void MainWindowHeader::ShowTexts(const SystemModeTables::HeaderTexts& texts)
{
    if (texts.Status)
        m_lblSystemStatus->setText(*texts.Status);
    if (texts.Colour) {
        // Changes a copy of the label's own palette, so its other colours are kept.
        QPalette palette = m_lblSystemStatus->palette();
        palette.setColor(QPalette::WindowText, SystemModeTables::ColourOf(*texts.Colour));
        m_lblSystemStatus->setPalette(palette);
    }
    if (texts.Name)
        m_lblSystemName->setText(*texts.Name);
}

// Suppressed faults alone keep the button visible, since the badge is its child and would vanish
// with it. With 0 current and 2 suppressed faults, the button reads "System Faults (0)" and the
// badge "Suppressed Faults (2)".
void MainWindowHeader::ShowFaultCounts(qsizetype current, qsizetype suppressed)
{
    m_btnFault->setVisible(current > 0 || suppressed > 0);
    m_btnFault->setToolTip(QStringLiteral("System Faults (%1)").arg(current));
    m_suppressedBadge->setVisible(suppressed > 0);
    m_suppressedBadge->setToolTip(QStringLiteral("Suppressed Faults (%1)").arg(suppressed));
}

// Without a network all three labels are cleared, so no values of an earlier one remain.
void MainWindowHeader::ShowNetwork(const std::optional<DomainServices::NetworkDescription>& network)
{
    m_networkAddress->setText(network ? network->IpAddress.value_or(QString()) : QString());
    m_networkMask->setText(network ? network->Netmask.value_or(QString()) : QString());
    m_networkGateway->setText(network ? network->Gateway.value_or(QString()) : QString());
}

// Swaps labels and editors. The network is used only when editing begins; on closing it is ignored
// and the labels keep their text, so the caller refreshes them with ShowNetwork.
void MainWindowHeader::SetNetworkEditing(bool editing, const std::optional<DomainServices::NetworkDescription>& network)
{
    // Each opening starts from the given network, which discards text left from a cancelled or
    // finished edit.
    if (editing) {
        m_edtNetworkAddress->setText(network ? network->IpAddress.value_or(QString()) : QString());
        m_edtNetworkMask->setText(network ? network->Netmask.value_or(QString()) : QString());
        m_edtNetworkGateway->setText(network ? network->Gateway.value_or(QString()) : QString());
    }
    for (QLabel* value : {m_networkAddress, m_networkMask, m_networkGateway})
        value->setVisible(!editing);
    for (QLineEdit* editor : {m_edtNetworkAddress, m_edtNetworkMask, m_edtNetworkGateway})
        editor->setVisible(editing);
    m_btnSaveNetwork->setVisible(editing);
}

DomainServices::NetworkDescription MainWindowHeader::EditedNetwork(DomainServices::NetworkDescription network) const
{
    network.IpAddress = m_edtNetworkAddress->text().trimmed();
    network.Netmask = m_edtNetworkMask->text().trimmed();
    network.Gateway = m_edtNetworkGateway->text().trimmed();
    return network;
}

} // namespace Views

#include "moc_MainWindowHeader.cpp"
