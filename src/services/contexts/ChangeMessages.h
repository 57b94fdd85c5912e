#pragma once
// What the online save tells the controller once the configuration is stored: one change command
// per changed or deleted object, kind by kind (Kinds, in the order they are sent), the notices a
// changed device's type calls for (EffectOf), and the fixed command texts. Everything the save
// sends as text is written here.
//
//   for (const ChangeMessages::Kind& kind : ChangeMessages::Kinds())
//       for (const auto& object : source(kind))
//           if (kind.Selects(object)) send(ChangeMessages::CommandText(kind, object, deleted(object)));
//
// Commands travel as XML text without a declaration, indented by two blanks per level.
// Pure functions over configuration objects: call them on the UI thread.

#include "config/Forward.h"
#include "core/IQivViewModelBase.h"
#include "core/types/DeviceEnumerations.h"

#include <QString>

#include <functional>
#include <pugixml.hpp>
#include <vector>

namespace Repositories {

class ChangeMessages {
public:
    /// The save's working list a kind takes its objects from.
    enum class Source { All, Deleted, Dirty };
    /// What a kind sends for one object.
    enum class Command {
        /// "DeleteData" for a deleted object, else "UpdateData".
        ByState,
        DeleteOnly,
        UpdateOnly,
        /// No command of its own: the device's configuration message (which sends its update).
        DeviceConfiguration,
    };

    /// One row of the kinds table.
    struct Kind {
        /// What the row reports, as the messages name it.
        const char* Objects;
        Source From;
        Command Sent;
        const char* LogPrefix;
        /// Placed before the ID; none: the log line has no ID part.
        const char* IdLabel;
        /// The end of the line of a changed object.
        const char* UpdateWord;
        /// Whether `object` is of this kind.
        std::function<bool(const GUI::ViewModelPtr& object)> Selects;
        /// The command's child element (as the document's root) from a new record filled by the
        /// object; throws std::runtime_error when the object has no such record.
        std::function<pugi::xml_document(const GUI::ViewModelPtr& object)> Element;
        /// The text after the prefix.
        std::function<QString(const GUI::ViewModelPtr& object)> Name;
        std::function<qint32(const GUI::ViewModelPtr& object)> Id;
    };
    static const std::vector<Kind>& Kinds();
    /// The change command of `object` as text. Not for a DeviceConfiguration kind.
    static QString CommandText(const Kind& kind, const GUI::ViewModelPtr& object, bool deleted);
    /// The user-log line of `object`, without its line end.
    static QString LogLine(const Kind& kind, const GUI::ViewModelPtr& object, bool deleted);

    /// The notices a changed device calls for.
    struct DeviceEffect {
        bool Template = false;
        bool Listeners = false;
        bool Sources = false;
        friend bool operator==(const DeviceEffect&, const DeviceEffect&) = default;
    };
    /// By the device-type table, then (for the other types) the rule for Dante devices: a device
    /// of those types that listens to background music reinitialises the listeners, one that is
    /// a source restarts the sources.
    static DeviceEffect EffectOf(ConfigurationObjects::Devices::Device& device);

    // ---- fixed texts ----
    static constexpr const char* GroupFile = R"(c:\qiv\services\morv\Group.xml)";
    static constexpr const char* MicPasswordFile = R"(c:\qiv\services\morv\MicPassword.xml)";
    static QString ReinitializeBgmCommand(bool restartSources);
    /// Tells the controller that `path` (single backslashes) was replaced.
    static QString UpdateFileCommand(const QString& path);
    /// Has the controller push its whole configuration to its services.
    static QString SendAllConfigCommand();
    /// Has the touch stations of `stationType` load their new package.
    static QString StationUpdateCommand(Types::DeviceTypes stationType);
    /// `element` wrapped in a new element `name` (its only child), as text.
    static QString Wrapped(const char* name, pugi::xml_node element);
    /// An element as the controller takes XML text.
    static QString Text(pugi::xml_node element);
};

} // namespace Repositories
