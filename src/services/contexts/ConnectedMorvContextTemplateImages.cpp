// The touch-template backgrounds on the controller: the altered (or all) images uploaded one after
// the other in chunks of their own size, then the package the touch stations load and the command
// that tells them to load it. Nothing of this is kept locally: the offline save already keeps the
// images in the system folder.
#include "services/contexts/ConnectedMorvContext.h"

#include "LiveFeed/SignalWait.h"
#include "config/root/Morv.h"
#include "config/stations/touch/TouchMicTemplate.h"
#include "core/Messages.h"
#include "model/xml/templates/TouchMicTemplateXmlSerializer.h"
#include "services/contexts/ChangeMessages.h"

#include <algorithm>

namespace Repositories {

namespace {

using ConfigurationObjects::MicTemplates::Touch::TouchMicTemplate;

const QString UploadErrorText = QStringLiteral("Error uploading Mic Template Image");

/// The template's station document as it is shown in one orientation.
DomainServices::XElement stationDocument(TouchMicTemplate& touch, bool horizontal)
{
    touch.SetIsHorizontal(horizontal);
    Model::MicTemplates::TouchMicTemplate record;
    touch.ApplyToModel(record);
    const pugi::xml_document document = Model::Serialization::MicTemplates::TouchMicTemplateXmlSerializer(record).SerializeForMic();
    return DomainServices::XElement(document.document_element());
}

/// Gives the template back the orientation it had, however the documents were made.
class OrientationKept {
public:
    explicit OrientationKept(TouchMicTemplate& touch) : m_touch(touch), m_horizontal(touch.IsHorizontal()) {}
    ~OrientationKept() { m_touch.SetIsHorizontal(m_horizontal); }
    OrientationKept(const OrientationKept&) = delete;
    OrientationKept& operator=(const OrientationKept&) = delete;

private:
    TouchMicTemplate& m_touch;
    bool m_horizontal;
};

} // namespace

QCoro::Task<> ConnectedMorvContext::SaveAllMicTemplateBackgroundImagesAsync(bool forceAll)
{
    m_templateBackgroundList.clear();
    for (const bool horizontal : {true, false}) {
        for (const auto& item : ConfigSystem()->TouchMicTemplates()) {
            const auto touch = std::dynamic_pointer_cast<TouchMicTemplate>(item);
            if (!touch)
                continue;
            const QByteArray bytes = horizontal ? touch->HorizontalBackgroundImageBytes() : touch->VerticalBackgroundImageBytes();
            const bool altered = horizontal ? touch->HorizontalImageAltered() : touch->VerticalImageAltered();
            if (!bytes.isEmpty() && (forceAll || altered))
                m_templateBackgroundList.append(TemplateBackground{horizontal, touch});
        }
    }
    co_await ProcessMicTemplatePersistenceAsync();
}

QCoro::Task<> ConnectedMorvContext::ProcessMicTemplatePersistenceAsync()
{
    const QPointer<ConnectedMorvContext> self(this);
    // One image after the other, each closed before the next opens: the controller has one
    // upload transfer.
    while (!m_templateBackgroundList.isEmpty()) {
        const TemplateBackground entry = m_templateBackgroundList.first();
        const GenericResponse opened = co_await callMorv(&MorvClient::BeginLargeFileUploadAsync);
        if (!self)
            co_return;
        if (!opened.Success) {
            GUI::Messages::SendError(UploadErrorText);
            co_return;
        }
        m_micTemplateMemoryStream = std::make_unique<QBuffer>();
        m_micTemplateMemoryStream->setData(entry.IsHorizontal ? entry.Template->HorizontalBackgroundImageBytes()
                                                              : entry.Template->VerticalBackgroundImageBytes());
        m_micTemplateMemoryStream->open(QIODevice::ReadOnly);
        const bool closed = co_await ProcessMemoryStreamChunkAsync(entry);
        if (!self || !closed)
            co_return;
    }
    co_await packageMicTemplatesAsync();
}

QCoro::Task<bool> ConnectedMorvContext::ProcessMemoryStreamChunkAsync(TemplateBackground entry)
{
    const QPointer<ConnectedMorvContext> self(this);
    for (;;) {
        const qint64 read = m_micTemplateMemoryStream ? m_micTemplateMemoryStream->read(m_templateBuffer.data(), m_templateBuffer.size()) : 0;
        if (read <= 0)
            break;
        // The whole buffer travels; the count says how much of it is this chunk.
        const GenericResponse sent = co_await callMorv(&MorvClient::UploadLargeFileBytesAsync, m_templateBuffer, qint32(read));
        if (!self)
            co_return false;
        if (!sent.Success) {
            GUI::Messages::SendError(UploadErrorText);
            co_return false;
        }
    }
    const qint32 templateId = entry.Template->ID();
    GenericResponse closed;
    if (entry.IsHorizontal)
        closed = co_await callMorv(&MorvClient::EndMicTemplateImageUploadAsync, templateId);
    else
        closed = co_await callMorv(&MorvClient::EndMicTemplateVerticalImageUploadAsync, templateId);
    if (!self)
        co_return false;
    if (!closed.Success) {
        GUI::Messages::SendError(UploadErrorText);
        co_return false;
    }
    if (entry.IsHorizontal)
        entry.Template->HorizontalImageSaved();
    else
        entry.Template->VerticalImageSaved();
    m_micTemplateMemoryStream.reset();
    const auto done = std::find_if(m_templateBackgroundList.cbegin(), m_templateBackgroundList.cend(), [&entry](const TemplateBackground& queued) {
        return queued.IsHorizontal == entry.IsHorizontal && queued.Template == entry.Template;
    });
    if (done != m_templateBackgroundList.cend())
        m_templateBackgroundList.erase(done);
    co_return true;
}

QCoro::Task<> ConnectedMorvContext::packageMicTemplatesAsync()
{
    const QPointer<ConnectedMorvContext> self(this);
    QList<qint32> templateIds;
    DomainServices::ArrayOfXElement templateXml;
    DomainServices::ArrayOfXElement verticalXml;
    for (const auto& item : ConfigSystem()->TouchMicTemplates()) {
        const auto touch = std::dynamic_pointer_cast<TouchMicTemplate>(item);
        if (!touch)
            continue;
        templateIds.append(touch->ID());
        const OrientationKept kept(*touch);
        templateXml.Items.append(stationDocument(*touch, true));
        verticalXml.Items.append(stationDocument(*touch, false));
    }
    const GenericResponse packaged =
        co_await callMorv(&MorvClient::PackageTouchMicFilesAsync, std::move(templateIds), std::move(templateXml), std::move(verticalXml));
    if (!self)
        co_return;
    if (!packaged.Success) {
        GUI::Messages::SendError(QStringLiteral("Error updating mic package"));
        co_return;
    }
    GUI::Messages::SendStatus(QStringLiteral("Touch Mic Station files successfully packaged.  Instructing controller to update devices."));
    // The stations need a moment to see the new package; the wait runs on this thread's event loop.
    // Awaited as a statement of its own: inside a condition this compiler destroys the awaited
    // task twice.
    const bool waited = co_await waitOnUiThreadAsync(m_saveTiming.StationUpdate);
    if (!waited)
        co_return;
    if (ConfigSystem()->IsCobranet())
        co_await RunSpecialCommandAsync(ChangeMessages::StationUpdateCommand(Types::DeviceTypes::TouchStationM61));
    if (!self)
        co_return;
    if (ConfigSystem()->IsDante())
        co_await RunSpecialCommandAsync(ChangeMessages::StationUpdateCommand(Types::DeviceTypes::NomraTouchStation));
}

QCoro::Task<bool> ConnectedMorvContext::waitOnUiThreadAsync(std::chrono::milliseconds delay)
{
    const QPointer<ConnectedMorvContext> self(this);
    // A child of the context: it goes with the context, which ends the wait (not fired).
    const QPointer<QTimer> timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->start(delay);
    const bool fired = co_await LiveFeed::waitForSignal(timer.data(), &QTimer::timeout);
    if (timer)
        timer->deleteLater();
    co_return fired && self;
}

} // namespace Repositories
