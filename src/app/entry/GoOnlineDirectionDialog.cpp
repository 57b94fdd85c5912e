/*
 * Asks whether to upload or download when going online, with two radio buttons and a description
 * under each. Nothing is selected at first and the primary button is disabled; the first selection
 * enables it through the button group's signal. Chosen() reads the answer straight from the
 * buttons, so there is no second copy of the state to keep in step.
 */
#include "app/entry/GoOnlineDirectionDialog.h"

#include "strings/ApplicationStrings.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Shell {

using Repositories::IGoOnlinePrompts;
using Types::ApplicationStrings;

namespace {

QRadioButton* choice(const char* text, const char* name, QWidget* parent)
{
    auto* button = new QRadioButton(QString::fromUtf8(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    QFont font = button->font();
    font.setPointSize(18);
    button->setFont(font);
    return button;
}

QLabel* description(const char* text, QWidget* parent)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #707070;"));
    return label;
}

} // namespace

// The base class is constructed before the members, so ContentArea() can already serve as the
// parent of both buttons here.
GoOnlineDirectionDialog::GoOnlineDirectionDialog(QWidget* parent)
    : ContentDialog(parent), m_upload(choice(IGoOnlinePrompts::UploadChoice, "UploadButton", ContentArea())),
      m_download(choice(IGoOnlinePrompts::DownloadChoice, "DownloadButton", ContentArea()))
{
    setObjectName(QStringLiteral("GoOnlineDirectionDialog"));
    SetTitle(QString::fromUtf8(IGoOnlinePrompts::DirectionTitle));
    SetPrimaryButtonText(ApplicationStrings::OK());
    SetSecondaryButtonText(ApplicationStrings::Cancel());
    SetDefaultButton(Platform::ContentDialogButton::Primary);
    // With neither direction selected, confirming would leave Chosen() empty.
    SetIsPrimaryButtonEnabled(false);

    // The group is exclusive by default and gives both buttons one common signal. It does not own
    // them; the content area does.
    auto* group = new QButtonGroup(this);
    group->setObjectName(QStringLiteral("direction"));
    group->addButton(m_upload);
    group->addButton(m_download);
    auto* layout = new QVBoxLayout(ContentArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_upload);
    layout->addWidget(description(IGoOnlinePrompts::UploadDescription, ContentArea()));
    layout->addWidget(m_download);
    layout->addWidget(description(IGoOnlinePrompts::DownloadDescription, ContentArea()));
    // Changing from upload to download toggles both buttons, one off and one on, and only the one
    // going on counts. An exclusive group does not let a click clear the selection, so the primary
    // button never needs disabling again.
    connect(group, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        if (on)
            SetIsPrimaryButtonEnabled(true);
    });
}

// Empty only while nothing has been selected. Cancel does not clear a selection: choosing upload
// and then cancelling still gives Upload, so the dialog's result comes first.
std::optional<GoOnlineDirectionDialog::Direction> GoOnlineDirectionDialog::Chosen() const
{
    if (m_upload->isChecked())
        return Direction::Upload;
    if (m_download->isChecked())
        return Direction::Download;
    return std::nullopt;
}

} // namespace Shell
