#pragma once
// What a system folder holds for the base load and the save, read and written on a pool thread:
// "morv.json" (the configuration record), "settings.json" (MorvSettings), "skerritedSystem.json"
// (the stand-by partner) and "savedState.txt" (the State's member name). Plain data and pure
// functions over a SystemFolder; no configuration object is touched here.

#include "model/records/Morv.h"
#include "model/records/RemoteMorvSystem.h"
#include "services/contexts/ControllerState.h"
#include "services/contexts/MorvSettings.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace Repositories {

class SystemFolder;

struct StoredSystem {
    static constexpr const char* ConfigurationFile = "morv.json";
    static constexpr const char* SettingsFile = "settings.json";
    static constexpr const char* PartnerFile = "skerritedSystem.json";
    static constexpr const char* StateFile = "savedState.txt";

    /// The files in the order the load reads and applies them.
    enum class Step { Configuration, Settings, Partner, State };

    /// The default record unless "morv.json" holds one.
    Model::Morv Record = DefaultRecord();
    std::optional<MorvSettings> Settings;
    /// "skerritedSystem.json" holds text; Partner is its record unless the text reads as none.
    bool HasPartner = false;
    std::optional<Model::RemoteMorvSystem> Partner;
    std::optional<ControllerState> State;
    /// The first file that did not read, and why ("settings.json: member `SoundcardType`: ...").
    std::optional<Step> FailedStep;
    QString Failure;

    /// Reads the files in order up to the first that fails. An empty or missing file reads as
    /// nothing; JSON text "null" as no record.
    static StoredSystem Read(const SystemFolder& folder);
    /// Throws the failure as a StorageError when it was met at `step`.
    void ThrowIfFailedAt(Step step) const;

    /// What an empty folder loads as: one controller of type Morv, "New Morv Controller", this
    /// console's own.
    static Model::Morv DefaultRecord();

    /// Everything a save writes, gathered on the UI thread.
    struct Writes {
        /// File names in "images"/"templates" with their bytes, in the order they are written.
        QList<std::pair<QString, QByteArray>> TemplateImages;
        Model::Morv Record;
        MorvSettings Settings;
        /// None removes an earlier partner file: a system without a partner is in no stand-by mode.
        std::optional<Model::RemoteMorvSystem> Partner;
        ControllerState State = ControllerState::Offline;
    };
    /// Writes the template images, "morv.json", "settings.json", the partner file and
    /// "savedState.txt" in that order; the first failure stops it (StorageError).
    static void Write(const SystemFolder& folder, const Writes& writes);

    static QByteArray StateText(ControllerState state);
    /// The member of exactly that name (letter case included); throws StorageError otherwise.
    static ControllerState ParseState(const QString& text);
    /// The bytes as UTF-8 text; throws StorageError naming `shown` when they are not.
    static QString Utf8Text(const QByteArray& bytes, const QString& shown);
    /// The bytes of "images"/"templates"/<name>; throws StorageError when the file is missing.
    static QByteArray TemplateImage(const SystemFolder& folder, const QString& name);
};

} // namespace Repositories
