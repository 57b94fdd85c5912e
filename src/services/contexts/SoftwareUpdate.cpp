#include "services/contexts/SoftwareUpdate.h"

#include "core/Messages.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <stdexcept>

namespace Repositories {

namespace {

/// Raises the refusal of one step of the send, with the controller's reason when it gave one.
void requireSuccess(const DomainServices::GenericResponse& answer, const QString& step)
{
    if (answer.Success)
        return;
    const QString reason = answer.Message.value_or(QString());
    throw std::runtime_error((QStringLiteral("the controller refused %1").arg(step) + (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason))
                                 .toStdString());
}

qint32 percentOf(qint64 sent, qint64 total)
{
    const float share = float(sent) * 100.0F / float(total);
    return qint32(std::clamp(share, 0.0F, 100.0F));
}

} // namespace

QList<IFilePickers::FileType> SoftwareUpdate::PackageTypes()
{
    return {IFilePickers::FileType{QStringLiteral("Software package"), QStringList{QStringLiteral(".wqx"), QStringLiteral(".wqp")}}};
}

bool SoftwareUpdate::IsPackageName(const QString& fileName)
{
    return fileName.endsWith(QLatin1String("wqx"), Qt::CaseInsensitive) || fileName.endsWith(QLatin1String("wqp"), Qt::CaseInsensitive);
}

QCoro::Task<> SoftwareUpdate::SendPackageAsync(std::shared_ptr<MorvClient> client, QIODevice& package, std::function<void(qint32)> progress)
{
    const qint64 total = package.size();
    if (total <= 0)
        throw std::runtime_error("the package is empty");
    QByteArray buffer(ChunkSize, Qt::Uninitialized);
    auto readChunk = [&]() -> qint64 {
        const qint64 read = package.read(buffer.data(), buffer.size());
        if (read < 0)
            throw std::runtime_error(QStringLiteral("the package could not be read: %1").arg(package.errorString()).toStdString());
        return read;
    };
    // Each answer is taken into a variable before it is checked: GCC 12 mishandles temporaries
    // beside a co_await in one expression.
    const DomainServices::GenericResponse reset = co_await client->ResetUpdateFileAsync();
    requireSuccess(reset, QStringLiteral("a new package"));
    qint64 read = readChunk();
    qint64 sent = read;
    const qint64 chunks = (total + ChunkSize - 1) / ChunkSize;
    qint64 chunk = 0;
    qint32 shown = 0;
    for (;;) {
        shown = std::max(shown, percentOf(sent, total));
        progress(shown);
        if (read == 0)
            break;
        ++chunk;
        QList<QByteArray> bytes{buffer.first(read)};
        const DomainServices::GenericResponse built = co_await client->BuildUpdateFileAsync(std::move(bytes));
        requireSuccess(built, QStringLiteral("part %1 of %2 of the package").arg(chunk).arg(chunks));
        read = readChunk();
        sent += read;
    }
    const DomainServices::GenericResponse saved = co_await client->SaveUpdateFileAsync();
    requireSuccess(saved, QStringLiteral("to complete the package"));
}

QCoro::Task<> SoftwareUpdate::RestartServicesAsync(std::shared_ptr<MorvClient> client)
{
    const DomainServices::GenericResponse stopped = co_await client->StopAllServicesAsync();
    if (!stopped.Success)
        GUI::Messages::SendError(QStringLiteral("Error stopping services"));
    const DomainServices::GenericResponse started = co_await client->StartAllServicesAsync();
    if (started.Success)
        GUI::Messages::SendStatus(QStringLiteral("Services restarted"));
    else
        GUI::Messages::SendError(QStringLiteral("Error starting services"));
}

} // namespace Repositories
