#pragma once
// The files behind the header's read-me and help buttons: the controller's read-me text and the
// user manual that ships inside the program, each written into the local data folder (replacing
// the last copy) for the desktop to open. Written with QSaveFile, so a failed write leaves the
// earlier copy whole. Called on the UI thread; the files are small.

#include <QString>

namespace Views {

class HelpFiles {
public:
    HelpFiles() = delete;

    static constexpr const char* ReadmeFileName = "README.txt";
    static constexpr const char* ManualFileName = "WQR Orn User Manual.pdf";
    /// Where the manual sits among the program's resources.
    static constexpr const char* ManualResource = ":/Qiv.Calderix.Orn.Resources/WQR Orn User Manual.pdf";

    /// Writes `text` as UTF-8 without a byte-order mark; the path written. Throws
    /// std::runtime_error naming the file when it cannot be written.
    static QString WriteReadme(const QString& text);
    /// Copies the manual out of the resources; the path written. Throws std::runtime_error
    /// ("Could not find pdf resource" when the program carries none).
    static QString WriteManual();
};

} // namespace Views
