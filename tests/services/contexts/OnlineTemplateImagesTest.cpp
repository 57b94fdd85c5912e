// The touch-template backgrounds on the test controller: which images are queued, the uploads in
// chunks of 262,144 bytes, the package and the station update commands; a refusal stops the chain
// with its entry still queued and its image still marked altered.
#include "support/OnlineFixture.h"

#include "config/stations/touch/TouchMicTemplate.h"

#include <gtest/gtest.h>

#include <functional>

using namespace std::chrono_literals;
using ConfigurationObjects::MicTemplates::Touch::TouchMicTemplate;
using Repositories::ConnectedMorvContext;
using Repositories::ControllerState;
using TestSupport::FakeController;
using TestSupport::awaitTask;

namespace {

// Taken from the context itself, so the sizes at the chunk boundary follow if the constant
// changes.
constexpr qsizetype Chunk = ConnectedMorvContext::TemplateImageChunkBytes;

/// Bytes that are no picture: the template keeps them without decoding anything.
QByteArray bytesOf(qsizetype size, char fill) { return QByteArray(size, fill); }

// Describes one template by the byte counts of its two images, where 0 means no image. The altered
// flags are independent of the sizes, so a case can mark an image altered that has no bytes.
struct TemplateCase {
    qsizetype Horizontal = 0;
    qsizetype Vertical = 0;
    bool HorizontalAltered = false;
    bool VerticalAltered = false;
    bool IsHorizontal = true;
};

// Fixture with a ready context, a builder for templates and two readers that reduce the recorded
// requests and errors to lists that can be compared.
class OnlineTemplateImagesTest : public TestSupport::OnlineFixture {
protected:
    // The context already exists here, since member initializers run before the constructor body.
    // The 10 ms delays keep each chain short.
    OnlineTemplateImagesTest() { context->SetSaveTiming({.BackgroundMusic = 10ms, .StationUpdate = 10ms}); }

    // Adds a template to the current context's configuration, so it must be called again after the
    // context is replaced.
    std::shared_ptr<TouchMicTemplate> add(qint32 id, const TemplateCase& shape)
    {
        auto& root = *context->ConfigSystem();
        auto touch = std::make_shared<TouchMicTemplate>(&root);
        touch->SetID(id);
        root.AddTouchMicTemplate(touch);
        // The fill letter depends on the ID and the orientation: ID 1 gives 'b' for horizontal and
        // 'B' for vertical, so swapped images would show in the uploaded bytes.
        touch->SetHorizontalBackgroundImageBytes(bytesOf(shape.Horizontal, char('a' + id)));
        touch->SetVerticalBackgroundImageBytes(bytesOf(shape.Vertical, char('A' + id)));
        // The flags are set after the bytes, so the case's values stand whatever the byte setters
        // do to them.
        touch->SetHorizontalImageAltered(shape.HorizontalAltered);
        touch->SetVerticalImageAltered(shape.VerticalAltered);
        touch->SetIsHorizontal(shape.IsHorizontal);
        return touch;
    }
    /// The chain's requests: the operation, with the template ID of a closing, the chunk's count
    /// or the command's text.
    QStringList chain() const
    {
        QStringList sent;
        for (const auto& request : controller.requests()) {
            QString line = request.SoapOperation;
            // Parameters a request lacks are skipped, so an opening stays a bare operation name,
            // while a chunk of 10 bytes reads "UploadLargeFileBytes 10".
            for (const char* name : {"micTemplateId", "count", "command"})
                if (const auto* parameter = request.Parameter(QString::fromLatin1(name)))
                    line += u' ' + parameter->Text().value_or(QString());
            sent.append(line);
        }
        return sent;
    }

    /// The errors sent, without the templates' own about bytes that are no picture.
    QStringList chainErrors() const
    {
        // Filters a copy, so the fixture's own list stays complete.
        QStringList chain = errors;
        chain.removeAll(QStringLiteral("Error loading image"));
        return chain;
    }

    // Declared in the derived class and so destroyed before the fixture base with its controller.
    std::unique_ptr<ConnectedMorvContext> context = online();
};

const QString Begin = QStringLiteral("BeginLargeFileUpload");
const QString Package = QStringLiteral("PackageTouchMicFiles");
// These helpers spell the lines exactly as chain() builds them: the operation, a space and the
// parameter's text. A change to one side needs the same change to the other.
QString chunk(qsizetype count) { return QStringLiteral("UploadLargeFileBytes %1").arg(count); }
QString closeHorizontal(qint32 id) { return QStringLiteral("EndMicTemplateImageUpload %1").arg(id); }
QString closeVertical(qint32 id) { return QStringLiteral("EndMicTemplateVerticalImageUpload %1").arg(id); }
// The command sent after the package depends on the sound card: this one for the Cobranet cards in
// the rows, the next for the Dante cards, and none for the type None.
const QString UpdateCobranet = QStringLiteral("RunSpecialCommand <UpdateMic Type=\"TouchStationM61\" />");
const QString UpdateDante = QStringLiteral("RunSpecialCommand <UpdateMic Type=\"NomraTouchStation\" />");

} // namespace

// Each image goes up as opening, chunks and closing. The package follows once the queue is empty,
// then the station command if the sound card has one. The rows vary the queue, the chunk boundary
// and the card.
TEST_F(OnlineTemplateImagesTest, TheChainUploadsTheQueuedImagesThenPackagesAndUpdatesTheStations)
{
    struct Row {
        const char* Name;
        QList<TemplateCase> Templates; // IDs 1, 2, ...
        Types::SoundcardTypes Soundcard;
        // Queues every image that has bytes, whatever its altered flag says.
        bool ForceAll;
        QStringList Sent;
    };
    using enum Types::SoundcardTypes;
    // The forced row shows the queue order: the horizontal images of templates 1 and 2 come before
    // the vertical one of template 1. Template 2 has no vertical bytes and template 3 has none at
    // all, so they add nothing more.
    const Row rows[] = {
        {"one template with both images altered", {{10, 20, true, true}}, DanteSoundcard8Channel, false,
         {Begin, chunk(10), closeHorizontal(1), Begin, chunk(20), closeVertical(1), Package, UpdateDante}},
        {"no altered image: the package at once", {{10, 20, false, false}}, CobranetSoundcard8Channel, false, {Package, UpdateCobranet}},
        {"an image of one chunk", {{Chunk, 5, true, false}}, CobranetSoundcard16Channel, false,
         {Begin, chunk(Chunk), closeHorizontal(1), Package, UpdateCobranet}},
        {"one byte more: two chunks", {{Chunk + 1, 5, true, false}}, None, false,
         {Begin, chunk(Chunk), chunk(1), closeHorizontal(1), Package}},
        {"every image with bytes: the horizontal ones first", {{10, 20, false, false}, {30, 0, false, false}, {0, 0, true, true}}, None, true,
         {Begin, chunk(10), closeHorizontal(1), Begin, chunk(30), closeHorizontal(2), Begin, chunk(20), closeVertical(1), Package}},
        {"an altered image without bytes stays out", {{0, 0, true, true}}, DanteSoundcard32Channel, false, {Package, UpdateDante}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // A new context starts without the previous row's templates, so the IDs can begin at 1
        // again.
        context = online();
        context->SetSaveTiming({.BackgroundMusic = 10ms, .StationUpdate = 10ms});
        context->ConfigSystem()->SetSoundcardType(row.Soundcard);
        QList<std::shared_ptr<TouchMicTemplate>> templates;
        for (qsizetype i = 0; i < row.Templates.size(); ++i)
            templates.append(add(qint32(i + 1), row.Templates[i]));
        // Drops what the setup has sent, so the chain starts with the save itself.
        controller.clearRequests();

        EXPECT_TRUE(awaitTask(context->SaveAllMicTemplateBackgroundImagesAsync(row.ForceAll), 10s)) << "every step succeeded";

        EXPECT_EQ(joined(chain()), joined(row.Sent));
        EXPECT_TRUE(context->TemplateBackgroundList().isEmpty());
        // The flag survives only where it was set and there were no bytes to send, as in the row
        // with two altered images of size 0.
        for (qsizetype i = 0; i < templates.size(); ++i) {
            // Uploaded images are no longer altered; an image that was not sent keeps its flag.
            EXPECT_EQ(templates[i]->HorizontalImageAltered(), row.Templates[i].HorizontalAltered && row.Templates[i].Horizontal == 0);
            EXPECT_EQ(templates[i]->VerticalImageAltered(), row.Templates[i].VerticalAltered && row.Templates[i].Vertical == 0);
        }
    }
    // The controller is shared by all rows, so this is the last upload for template 1, made by the
    // forced row: 10 bytes of 'b' here and 20 of 'B' below, not the larger files of earlier rows.
    EXPECT_EQ(controller.uploadedFiles().value(QStringLiteral("template:1")), bytesOf(10, 'b'));
    EXPECT_EQ(controller.uploadedFiles().value(QStringLiteral("template-vertical:1")), bytesOf(20, 'B'));
}

// Neither template has an image, so nothing is uploaded and the package is the only thing to look
// at. One template starts upright and one wide, to show that writing both orientations leaves each
// as it was.
TEST_F(OnlineTemplateImagesTest, ThePackageHoldsEveryTemplateInBothOrientationsAndLeavesTheirsAsItWas)
{
    const auto upright = add(4, {.IsHorizontal = false});
    const auto wide = add(9, {.IsHorizontal = true});

    awaitTask(context->SaveAllMicTemplateBackgroundImagesAsync(false), 10s);

    const auto calls = controller.soapCalls(Package);
    ASSERT_EQ(calls.size(), 1);
    const auto& request = calls.first();
    // The checks below read the parameters by position, so the count must be right first.
    ASSERT_EQ(request.SoapParameters.size(), 3);
    EXPECT_EQ(request.SoapParameters[0].Name, QStringLiteral("templateIds"));
    QStringList ids;
    for (pugi::xml_node id = request.SoapParameters[0].Element.Root().first_child(); id; id = id.next_sibling())
        ids.append(QString::fromUtf8(id.text().get()));
    EXPECT_EQ(ids, (QStringList{QStringLiteral("4"), QStringLiteral("9")}));
    // Parameters 1 and 2 are the two document lists, and each needs one document for each of the
    // two templates.
    for (int i : {1, 2}) {
        const pugi::xml_node list = request.SoapParameters[i].Element.Root();
        int documents = 0;
        // Counts only items with content, so an empty item does not pass as a document.
        for (pugi::xml_node item = list.first_child(); item; item = item.next_sibling())
            documents += item.first_child() ? 1 : 0;
        EXPECT_EQ(documents, 2) << request.SoapParameters[i].Name.toStdString();
    }
    EXPECT_EQ(request.SoapParameters[1].Name, QStringLiteral("templateXml"));
    EXPECT_EQ(request.SoapParameters[2].Name, QStringLiteral("verticalXml"));
    // Each template must show its own orientation again after being written in both.
    EXPECT_FALSE(upright->IsHorizontal());
    EXPECT_TRUE(wide->IsHorizontal());
}

// Each row refuses one step. An entry leaves the queue and its image loses the altered flag only
// after its closing is accepted, so a later save can resume with what is left.
TEST_F(OnlineTemplateImagesTest, ARefusalStopsTheChainWithTheImageStillQueuedAndAltered)
{
    struct Row {
        const char* Name;
        const char* Operation;
        // Given out in order to calls of this one operation, so {ok, refused} lets the first chunk
        // pass and stops at the second.
        QList<std::optional<QByteArray>> Answers;
        const char* Error;
        // With two images, 2 means the horizontal one was not finished, 1 that only the vertical
        // one is left, and 0 that both went through.
        qsizetype Queued; // entries left
        bool Packaged;
    };
    const QByteArray ok = FakeController::genericResponse(true);
    const QByteArray refused = FakeController::genericResponse(false, QStringLiteral("No room"));
    const Row rows[] = {
        {"opening", "BeginLargeFileUpload", {refused}, "Error uploading Mic Template Image", 2, false},
        {"second chunk", "UploadLargeFileBytes", {ok, refused}, "Error uploading Mic Template Image", 2, false},
        {"closing", "EndMicTemplateImageUpload", {refused}, "Error uploading Mic Template Image", 2, false},
        {"second image", "EndMicTemplateVerticalImageUpload", {refused}, "Error uploading Mic Template Image", 1, false},
        {"package", "PackageTouchMicFiles", {refused}, "Error updating mic package", 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        context = online();
        context->SetSaveTiming({.BackgroundMusic = 10ms, .StationUpdate = 10ms});
        context->ConfigSystem()->SetSoundcardType(Types::SoundcardTypes::DanteSoundcard8Channel);
        // The horizontal image is one byte over a chunk and needs two uploads, which the second
        // chunk row relies on. The vertical one fits in a single chunk.
        const auto touch = add(1, {Chunk + 1, 10, true, true});
        controller.clearRequests();
        errors.clear();
        controller.queueSoapResults(QLatin1String(row.Operation), row.Answers);

        EXPECT_FALSE(awaitTask(context->SaveAllMicTemplateBackgroundImagesAsync(false), 10s)) << "a refused step answers false";
        settle();

        EXPECT_EQ(joined(chainErrors()), row.Error);
        // Stops here on a wrong count, because first() below needs an entry.
        ASSERT_EQ(context->TemplateBackgroundList().size(), row.Queued);
        if (row.Queued > 0) {
            const auto& first = context->TemplateBackgroundList().first();
            EXPECT_EQ(first.Template, touch);
            // The horizontal image is queued first, so it heads a list of two; once it is done,
            // the vertical one is at the front.
            EXPECT_EQ(first.IsHorizontal, row.Queued == 2);
        }
        // The flags match the queue: horizontal stays altered with 2 entries left, vertical with 1
        // or 2.
        EXPECT_EQ(touch->HorizontalImageAltered(), row.Queued == 2);
        EXPECT_EQ(touch->VerticalImageAltered(), row.Queued >= 1);
        // A refused package was still sent, so it counts as one request; a refused upload must not
        // get that far.
        EXPECT_EQ(controller.soapCalls(Package).size(), row.Packaged ? 1 : 0);
        // The Dante card would have a command to send, so its absence shows that the chain ended
        // at the refusal.
        EXPECT_TRUE(controller.soapCalls(QStringLiteral("RunSpecialCommand")).isEmpty());
        // A refusal is still an answer from the controller, so the connection state must not
        // change.
        EXPECT_EQ(context->State(), ControllerState::Online);
    }
}

// Unlike a refusal, which answers false, a dropped connection makes the task throw and takes the
// context offline.
TEST_F(OnlineTemplateImagesTest, ALostControllerFaultsTheChain)
{
    const auto touch = add(1, {10, 10, true, true});
    controller.failCall(QStringLiteral("UploadLargeFileBytes"), FakeController::Failure::Dropped(false));
    EXPECT_ANY_THROW(awaitTask(context->SaveAllMicTemplateBackgroundImagesAsync(false), 10s));
    EXPECT_EQ(context->State(), ControllerState::Offline);
    EXPECT_TRUE(touch->HorizontalImageAltered());
    // The drop came during the first image's chunk, so neither entry has been removed and both
    // images can still be sent later.
    EXPECT_EQ(context->TemplateBackgroundList().size(), 2);
    EXPECT_TRUE(controller.soapCalls(Package).isEmpty());
}
