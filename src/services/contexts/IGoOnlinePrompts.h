#pragma once
// The two questions of going online, and the start page's busy flag while it runs. The start page
// shows them (through the one-dialog-at-a-time service), tests script the answers. The texts are
// the system's own; GoOnlineSequence::IsControllerAddress is the rule of the address question's
// primary button. Called on the UI thread.

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace Repositories {

class IGoOnlinePrompts {
public:
    enum class Direction { Upload, Download };

    static constexpr const char* AddressTitle = "System Ip?";
    static constexpr const char* DirectionTitle = "Download / Upload Configuration?";
    /// The radio buttons (group "direction", font size 18) and the grey text below each.
    static constexpr const char* UploadChoice = "Upload";
    static constexpr const char* UploadDescription = "Send your local files to the device and replace its existing configuration";
    static constexpr const char* DownloadChoice = "Download";
    static constexpr const char* DownloadDescription = "Receive the configuration files from the device and replace your local configuration";

    virtual ~IGoOnlinePrompts() = default;

    /// "System Ip?" with one text box filled with `initial`; the text confirmed with the primary
    /// button, none for any other answer.
    virtual QCoro::Task<std::optional<QString>> AskControllerAddressAsync(QString initial) = 0;
    /// "Download / Upload Configuration?"; the direction confirmed with the primary button (which
    /// stays disabled until one is selected), none for any other answer.
    virtual QCoro::Task<std::optional<Direction>> AskDirectionAsync() = 0;
    /// The start page shows itself busy while the chosen direction runs.
    virtual void SetBusy(bool busy) = 0;
};

} // namespace Repositories
