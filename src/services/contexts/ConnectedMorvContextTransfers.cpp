// The online context's file transfers: uploads in chunks within the controller's one upload
// transfer (kept locally too where the offline context keeps a copy), downloads by offset, and
// the file operations on the controller.
#include "services/contexts/ConnectedMorvContext.h"

#include "core/Messages.h"
#include "services/contexts/SystemFolder.h"
#include "services/soap/SoapReadError.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Repositories {

namespace {

// One wording for both ways a name is refused: the Fail answers, and the exception of
// GetTakeFileDurationAsync.
QString refusedName(const QString& name) { return QStringLiteral("\"%1\" is not a plain file name").arg(name); }

} // namespace

// ---- the upload transfer ----

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::BeginLargeFileUploadAsync()
{
    // The base class opens its side first and its answer is dropped; what the caller gets is the
    // controller's answer alone.
    co_await InMemoryMorvContext::BeginLargeFileUploadAsync();
    co_return co_await callMorv(&MorvClient::BeginLargeFileUploadAsync);
}

// Both sides get the whole array together with the count of bytes that belong to the chunk, so a
// caller may reuse one fixed buffer and send a short last chunk from it.
QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::UploadLargeFileBytesAsync(QByteArray sendBytes, qint32 length)
{
    // The count must lie within the array, since the receivers go by it. With 10 bytes and a
    // length of 12 the answer is "The chunk holds 10 bytes, not 12", and neither side sees the
    // chunk. A length of 0 passes.
    if (length < 0 || length > sendBytes.size())
        co_return Fail(QStringLiteral("The chunk holds %1 bytes, not %2").arg(sendBytes.size()).arg(length));
    // The array is still needed for the controller, so it is moved only in the call after this
    // one; moving it here would leave that call with an emptied array.
    co_await InMemoryMorvContext::UploadLargeFileBytesAsync(sendBytes, length);
    co_return co_await callMorv(&MorvClient::UploadLargeFileBytesAsync, std::move(sendBytes), length);
}

// Closes the open transfer as a take file. The name is tested before either side is called, so a
// refused name leaves both without a close.
QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::EndTakeFileUploadAsync(qint32 systemNumber, QString fileName,
                                                                                         Types::TakeTypes takeType)
{
    if (!SystemFolder::IsBareFileName(fileName))
        co_return Fail(refusedName(fileName));
    // The local close comes first and takes the name unmoved; the controller's call may then
    // consume it.
    co_await InMemoryMorvContext::EndTakeFileUploadAsync(systemNumber, fileName, takeType);
    co_return co_await callMorv(&MorvClient::EndTakeFileUploadAsync, systemNumber, std::move(fileName), takeType);
}

// Closes the transfer as an alert image, in the same order as a take: name test, local close,
// controller close.
QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::EndAlertImageUploadAsync(QString fileName)
{
    if (!SystemFolder::IsBareFileName(fileName))
        co_return Fail(refusedName(fileName));
    co_await InMemoryMorvContext::EndAlertImageUploadAsync(fileName);
    co_return co_await callMorv(&MorvClient::EndAlertImageUploadAsync, std::move(fileName));
}

// Unlike the closes of takes and alert images, this one and its vertical twin have no base class
// step: only the controller is called.
QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::EndMicTemplateImageUploadAsync(qint32 templateId)
{
    co_return co_await callMorv(&MorvClient::EndMicTemplateImageUploadAsync, templateId);
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::EndMicTemplateVerticalImageUploadAsync(qint32 templateId)
{
    co_return co_await callMorv(&MorvClient::EndMicTemplateVerticalImageUploadAsync, templateId);
}

// ---- whole files ----

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::uploadWholeFileAsync(QString status, QByteArray bytes,
                                                                                       std::function<QCoro::Task<GenericResponse>()> close)
{
    // Runs a complete transfer: open, chunks in order, then the close given by the caller, which
    // decides what the bytes become. The first failed answer is returned as it is and ends the
    // run, so the close is reached only after every chunk was accepted. Empty input sends no chunk
    // and goes from the open straight to the close.
    GUI::Messages::SendStatus(status);
    // The open and the chunks go through this class's own methods, not straight through callMorv,
    // so the base class takes part in whole-file uploads too.
    const GenericResponse opened = co_await BeginLargeFileUploadAsync();
    if (!opened.Success)
        co_return opened;
    // One buffer for every chunk. Each chunk's call has let go of it by the time the next chunk
    // is read in, so the buffer is written in place and never copied.
    QByteArray buffer(MaxTakeBytes, Qt::Uninitialized);
    // If MaxTakeBytes were 4, 10 bytes would travel as counts 4, 4 and 2. The third call still
    // passes a 4-byte buffer whose last 2 bytes are left from the second chunk; the count of 2 is
    // what excludes them.
    for (qsizetype offset = 0; offset < bytes.size();) {
        const qsizetype count = std::min<qsizetype>(MaxTakeBytes, bytes.size() - offset);
        std::memcpy(buffer.data(), bytes.constData() + offset, size_t(count));
        offset += count;
        const GenericResponse sent = co_await UploadLargeFileBytesAsync(buffer, qint32(count));
        if (!sent.Success)
            co_return sent;
    }
    // The close is a parameter and so lives in this coroutine's frame until the awaited task has
    // ended.
    co_return co_await close();
}

// Tests the name before the transfer opens. EndTakeFileUploadAsync would refuse it as well, but
// only after all the bytes had been sent.
QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::UploadTakeFileAsync(QString fileName, QByteArray bytes,
                                                                                      Types::TakeTypes type)
{
    if (!SystemFolder::IsBareFileName(fileName))
        co_return Fail(refusedName(fileName));
    // The lambda is no coroutine itself: it passes copies of its captures to
    // EndTakeFileUploadAsync, which keeps them as its own parameters. SystemNumber() is read when
    // the close runs, after the last chunk, not when the upload starts.
    std::function<QCoro::Task<GenericResponse>()> close = [this, fileName, type] {
        return EndTakeFileUploadAsync(SystemNumber(), fileName, type);
    };
    co_return co_await uploadWholeFileAsync(QStringLiteral("Uploading take file: ") + fileName, std::move(bytes), std::move(close));
}

// Same course as a take upload, but closed as an alert image, which needs the file name and no
// system number.
QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::UploadImageFileAsync(QString fileName, QByteArray bytes)
{
    if (!SystemFolder::IsBareFileName(fileName))
        co_return Fail(refusedName(fileName));
    std::function<QCoro::Task<GenericResponse>()> close = [this, fileName] { return EndAlertImageUploadAsync(fileName); };
    co_return co_await uploadWholeFileAsync(QStringLiteral("Uploading image file: ") + fileName, std::move(bytes), std::move(close));
}

// There is no file name to test here, since the template is addressed by its number. The
// orientation plays no part in the transfer and only picks the call that closes it.
QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::UploadTemplateImageFileAsync(qint32 templateId, QByteArray bytes,
                                                                                               bool isHorizontal)
{
    std::function<QCoro::Task<GenericResponse>()> close = [this, templateId, isHorizontal] {
        return isHorizontal ? EndMicTemplateImageUploadAsync(templateId) : EndMicTemplateVerticalImageUploadAsync(templateId);
    };
    // The name built here is just status text: template 7 shows "Uploading template background:
    // 7.png".
    co_return co_await uploadWholeFileAsync(QStringLiteral("Uploading template background: %1.png").arg(templateId), std::move(bytes),
                                            std::move(close));
}

// ---- downloads ----

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::BeginTakeFileDownloadAsync(QString takeFileName, Types::TakeTypes takeType)
{
    // The name is tested here because this call hands it to the controller; the later
    // DownloadLargeFileAsync calls carry an offset and no name.
    if (!SystemFolder::IsBareFileName(takeFileName))
        co_return Fail(refusedName(takeFileName));
    co_return co_await callMorv(&MorvClient::BeginTakeFileDownloadAsync, std::move(takeFileName), takeType);
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::BeginImageFileDownloadAsync(QString filePath)
{
    if (!SystemFolder::IsBareFileName(filePath))
        co_return Fail(refusedName(filePath));
    co_return co_await callMorv(&MorvClient::BeginImageFileDownloadAsync, std::move(filePath));
}

// Fetches the piece at the caller's offset. No read position is kept here, so the caller has to
// advance the offset from piece to piece.
QCoro::Task<std::optional<QByteArray>> ConnectedMorvContext::DownloadLargeFileAsync(qint32 downloadOffset)
{
    // Only SoapReadError becomes an empty result; any other exception from the call goes on to the
    // caller.
    try {
        co_return co_await callMorv(&MorvClient::DownloadLargeFileAsync, downloadOffset);
    } catch (const DomainServices::SoapReadError&) {
        // An answer without data (no result, or nil): the caller reports the failed download.
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<QByteArray>> ConnectedMorvContext::GetHostedImageAsync(QString fileName)
{
    // A refused name and an answer without data both give nullopt, so a caller can't tell them
    // apart by the result.
    if (!SystemFolder::IsBareFileName(fileName))
        co_return std::nullopt;
    try {
        co_return co_await callMorv(&MorvClient::GetHostedImageAsync, std::move(fileName));
    } catch (const DomainServices::SoapReadError&) {
        co_return std::nullopt;
    }
}

// ---- file operations ----

QCoro::Task<float> ConnectedMorvContext::GetTakeFileDurationAsync(QString fileName)
{
    // A float has no room for a failure text, so a refused name is thrown instead of answered with
    // Fail. As this is a coroutine, the exception reaches the caller when the task is awaited.
    if (!SystemFolder::IsBareFileName(fileName))
        throw std::invalid_argument(refusedName(fileName).toStdString());
    // The controller answers with a double, which the return narrows to float.
    const double seconds = co_await callMorv(&MorvClient::GetTakeFileDurationAsync, std::move(fileName));
    co_return float(seconds);
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::AdjustTakeFileVolumeAsync(QString takeFileName, float scaleFactor)
{
    if (!SystemFolder::IsBareFileName(takeFileName))
        co_return Fail(refusedName(takeFileName));
    co_return co_await callMorv(&MorvClient::AdjustTakeFileVolumeAsync, std::move(takeFileName), scaleFactor);
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::PushAllTakesAsync(qint32 localSystemNumber)
{
    co_return co_await callMorv(&MorvClient::PushAllTakesAsync, localSystemNumber);
}

QCoro::Task<DomainServices::GenericResponse> ConnectedMorvContext::DeleteFileRelativeAsync(QString path)
{
    co_return co_await callMorv(&MorvClient::DeleteFileRelativeAsync, std::move(path));
}

} // namespace Repositories
