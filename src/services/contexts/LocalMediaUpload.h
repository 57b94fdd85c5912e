#pragma once
// The local media of a system folder, sent to a controller before that controller takes the
// system's configuration over: every image of "images" under its own name, the backgrounds
// "images"/"templates"/<ID>.png and <ID>_vertical.png of each touch template of the configuration
// (in its order; a missing file skips only that image), and every recorded message of "takes" as a
// take. Files are read and sent one at a time, in name order; links are left out.
//
// Each answer is checked: an upload the controller refuses stops the whole, with an error naming
// the file, before the configuration that would use it replaces the controller's.
//
// Runs on the UI thread; the files are listed and read on pool threads.

#include "config/Forward.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace Repositories {

class IConnectedMorvContext;
class InMemoryMorvContext;

class LocalMediaUpload {
public:
    LocalMediaUpload() = delete;

    /// Sends the media of `source`'s folder through `target`, with the touch templates of `root`.
    /// False, sending nothing, when `source` has no folder.
    static QCoro::Task<bool> SendAsync(IConnectedMorvContext& target, InMemoryMorvContext& source,
                                       std::shared_ptr<ConfigurationObjects::Morv> root);
};

} // namespace Repositories
