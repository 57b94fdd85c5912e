#pragma once
// The question whether going online sends this configuration to the controller or takes the
// controller's: two radio buttons, each with a grey description below it; the primary button stays
// disabled until one is chosen. Lives on the UI thread.

#include "platform/ContentDialog.h"
#include "services/contexts/IGoOnlinePrompts.h"

#include <optional>

class QRadioButton;

namespace Shell {

class GoOnlineDirectionDialog : public Platform::ContentDialog {
    Q_OBJECT

public:
    using Direction = Repositories::IGoOnlinePrompts::Direction;

    explicit GoOnlineDirectionDialog(QWidget* parent = nullptr);

    /// The chosen direction; none while neither is.
    std::optional<Direction> Chosen() const;
    QRadioButton* UploadButton() const { return m_upload; }
    QRadioButton* DownloadButton() const { return m_download; }

private:
    QRadioButton* m_upload;
    QRadioButton* m_download;
};

} // namespace Shell
