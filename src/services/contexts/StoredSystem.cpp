#include "services/contexts/StoredSystem.h"

#include "core/types/EnumTable.h"
#include "model/json/Json.h"
#include "services/contexts/StorageError.h"
#include "services/contexts/SystemFolder.h"

#include <QStringDecoder>

namespace Repositories {

namespace {

QStringList entry(const char* name) { return {QLatin1String(name)}; }

bool readsAsNone(const QByteArray& text) { return text.trimmed() == "null"; }

template <class Record>
std::optional<Record> readRecord(const QByteArray& text)
{
    if (readsAsNone(text))
        return std::nullopt;
    return Model::Json::Read<Record>(text);
}

} // namespace

Model::Morv StoredSystem::DefaultRecord()
{
    Model::MorvController controller;
    controller.Type = Types::AnnouncementControllerType::Morv;
    controller.Description = QStringLiteral("New Morv Controller");
    controller.IsMe = true;
    Model::Morv record;
    record.Controllers = QList<Model::MorvController>{controller};
    return record;
}

QString StoredSystem::Utf8Text(const QByteArray& bytes, const QString& shown)
{
    QStringDecoder decode(QStringDecoder::Utf8);
    QString text = decode(bytes);
    if (decode.hasError())
        throw StorageError(QStringLiteral("%1: the text is not UTF-8").arg(shown));
    return text;
}

QByteArray StoredSystem::StateText(ControllerState state) { return Types::enumTable<ControllerState>().toString(int(state)).toUtf8(); }

ControllerState StoredSystem::ParseState(const QString& text)
{
    const auto value = Types::enumTable<ControllerState>().parse(text, false, Qt::CaseSensitive);
    if (!value)
        throw StorageError(QStringLiteral("%1: \"%2\" is not a controller state (Online, Offline or NonCommunicative)")
                               .arg(QLatin1String(StateFile), text.left(40)));
    return ControllerState(*value);
}

StoredSystem StoredSystem::Read(const SystemFolder& folder)
{
    StoredSystem stored;
    auto attempt = [&](Step step, const char* file, auto&& use) {
        if (stored.FailedStep)
            return;
        try {
            const auto bytes = folder.Read(entry(file));
            if (bytes && !bytes->isEmpty())
                use(*bytes);
        } catch (const Model::Json::JsonError& error) {
            stored.FailedStep = step;
            stored.Failure = QStringLiteral("%1: %2").arg(QLatin1String(file), error.message());
        } catch (const StorageError& error) {
            stored.FailedStep = step;
            stored.Failure = error.message();
        }
    };
    attempt(Step::Configuration, ConfigurationFile, [&](const QByteArray& text) {
        if (auto record = readRecord<Model::Morv>(text))
            stored.Record = std::move(*record);
    });
    attempt(Step::Settings, SettingsFile, [&](const QByteArray& text) {
        if (!readsAsNone(text))
            stored.Settings = MorvSettings::FromJson(text);
    });
    attempt(Step::Partner, PartnerFile, [&](const QByteArray& text) {
        stored.Partner = readRecord<Model::RemoteMorvSystem>(text);
        stored.HasPartner = true;
    });
    attempt(Step::State, StateFile, [&](const QByteArray& text) {
        stored.State = ParseState(Utf8Text(text, QLatin1String(StateFile)));
    });
    return stored;
}

void StoredSystem::ThrowIfFailedAt(Step step) const
{
    if (FailedStep == step)
        throw StorageError(Failure);
}

void StoredSystem::Write(const SystemFolder& folder, const Writes& writes)
{
    for (const auto& [name, bytes] : writes.TemplateImages)
        folder.Write({QStringLiteral("images"), QStringLiteral("templates"), name}, bytes);
    folder.Write(entry(ConfigurationFile), Model::Json::Write(writes.Record));
    folder.Write(entry(SettingsFile), writes.Settings.ToJson());
    if (writes.Partner)
        folder.Write(entry(PartnerFile), Model::Json::Write(*writes.Partner));
    else
        folder.Remove(entry(PartnerFile));
    folder.Write(entry(StateFile), StateText(writes.State));
}

QByteArray StoredSystem::TemplateImage(const SystemFolder& folder, const QString& name)
{
    const auto bytes = folder.Read({QStringLiteral("images"), QStringLiteral("templates"), name});
    if (!bytes)
        throw StorageError(QStringLiteral("images/templates/%1 does not exist").arg(name));
    return *bytes;
}

} // namespace Repositories
