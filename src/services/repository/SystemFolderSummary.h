#pragma once
// What a system folder says of its system before its configuration is built: the name the system
// goes by and the identifier its configuration record carries, read from "morv.json" in one pass
// over the parser's events, without a record or a configuration object. The start-up lists a
// stored system from it at once and completes the entry when the build ends; the build stays the
// authority (a record the summary takes for another system's is not listed early, and one the
// build finds to be is taken off the list again).
//
// Plain values and pure functions; callable from any thread.

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <optional>

namespace Repositories {

class SystemFolder;

struct SystemFolderSummary {
    /// The local controller's description, as the load names the system: the first controller
    /// that is the system's own ("IsMe"), "New Morv Controller" when it has none or there is none.
    QString Name;
    /// The record's "UId"; none when it carries none (the folder's identifier then stays).
    std::optional<QUuid> RecordId;

    /// None when "morv.json" is not well-formed JSON of one object, or its "UId" is no GUID; an
    /// empty or missing file, and the text "null", read as the default record.
    static std::optional<SystemFolderSummary> FromJson(QByteArray text);
    /// The summary of the folder's "morv.json"; none also when the file cannot be read.
    static std::optional<SystemFolderSummary> Read(const SystemFolder& folder);
};

} // namespace Repositories
