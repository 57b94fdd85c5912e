// The touch-screen station template: defaults, name, colours and background images, the reset,
// orientation, page and alternative lists, the record in both directions and the copy.

#include "config/actions/MicPassword.h"
#include "config/stations/touch/ActionButton.h"
#include "config/stations/touch/ButtonPage16.h"
#include "config/stations/touch/ButtonPage2.h"
#include "config/stations/touch/ButtonPage4.h"
#include "config/stations/touch/ButtonPage4ZoneGroupPicker.h"
#include "config/stations/touch/ButtonPage8.h"
#include "config/stations/touch/ButtonPageFasWidget.h"
#include "config/stations/touch/ButtonPageIntercomMonitor.h"
#include "config/stations/touch/IconPanelPage.h"
#include "config/stations/touch/TouchTemplateFixture.h"
#include "config/tools/colours/ColorSerializer.h"
#include "support/RecordCompare.h"
#include "support/TaskWait.h"

#include <QBuffer>
#include <QImage>

namespace TouchTests {
namespace {

using namespace ConfigurationObjects::MicTemplates::Touch;
using ConfigurationObjects::Tools::ColorSerializer;
using Record = Model::MicTemplates::TouchMicTemplate;

/// A PNG of the given width.
QByteArray png(int width)
{
    // The height is fixed and the width chosen by the caller, so a test can tell from the width
    // which image is shown.
    QImage image(width, 3, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format has to be named because a buffer has no file extension to take it from.
    image.save(&buffer, "PNG");
    return bytes;
}

class TemplateTest : public TouchTemplateFixture {
protected:
    /// Runs the queued image decoding.
    void decoded()
    {
        bool done = false;
        // Queued calls run in the order in which they were posted. This marker goes behind the
        // decoding already waiting, so once it has run, that decoding has run too.
        QMetaObject::invokeMethod(&window, [&done] { done = true; }, Qt::QueuedConnection);
        ASSERT_TRUE(TestSupport::waitUntil([&done] { return done; }));
    }

    /// A template of the fixture's root, named, with both images shown.
    void showImages()
    {
        // The two widths differ, so neither image can pass for the other.
        touch->SetHorizontalBackgroundImageBytes(png(4));
        touch->SetVerticalBackgroundImageBytes(png(5));
        // Setting the bytes does not show the image yet; the queue has to run before the checks.
        decoded();
        ASSERT_FALSE(touch->HorizontalBackgroundImage().isNull());
        ASSERT_FALSE(touch->VerticalBackgroundImage().isNull());
    }

    // Compares packed channel values, because equality of QColor also depends on how the colour
    // was specified.
    static QRgb rgba(const QColor& color) { return color.rgba(); }
};

TEST_F(TemplateTest, ANewTemplateHasTheStationDefaults)
{
    EXPECT_EQ(touch->Width(), 800);
    EXPECT_EQ(touch->Height(), 480);
    EXPECT_EQ(touch->ButtonMargins(), 16);
    EXPECT_EQ(touch->LanguageCode(), QStringLiteral("en"));
    ASSERT_TRUE(touch->Language());
    EXPECT_EQ(touch->Language()->LanguageName(), QStringLiteral("English"));
    EXPECT_EQ(rgba(touch->HeaderBackgroundColor()), qRgba(0, 0, 0, 255));
    EXPECT_EQ(rgba(touch->HeaderTextColor()), qRgba(255, 255, 255, 255));
    EXPECT_EQ(rgba(touch->BackgroundColor()), qRgba(255, 255, 255, 255));
    // With the default colours and no image shown there is nothing to undo.
    EXPECT_FALSE(touch->ResetBackgroundCommand().CanExecute());
    // The name starts as a single blank, so the display text falls back to a placeholder. The name
    // itself is left as it is.
    EXPECT_EQ(touch->DisplayString(), QStringLiteral("Unnamed Template"));
    EXPECT_EQ(touch->Name(), QStringLiteral(" "));
    EXPECT_FALSE(touch->HasErrors()) << "no name error before the name is written";
    EXPECT_EQ(touch->ID(), 1);
    // A template made this way does get a name, unlike one that is constructed directly.
    EXPECT_EQ(TouchMicTemplate::CreateEmpty(root.get())->Name(), QStringLiteral("Empty Mic Template"));
}

TEST_F(TemplateTest, LanguagesComeFromTheCatalogue)
{
    QStringList names;
    for (const auto& entry : TouchMicTemplate::LanguageEntries())
        names.append(entry.LanguageCode() + u'=' + entry.LanguageName());
    EXPECT_EQ(names, QStringList({"en=English", "zh=Mandarin", "de=German", "fr=French", "ko=Korean"}));
    // An entry built from an unknown code still exists and says so in its name, while a template
    // with that code has no language entry at all.
    EXPECT_EQ(TouchMicTemplateLanguageEntry(QStringLiteral("xx")).LanguageName(), QStringLiteral("Unknown"));
    touch->SetLanguageCode(QStringLiteral("xx"));
    EXPECT_FALSE(touch->Language());
    // Setting an entry writes its code: the third in the catalogue is German, so the code becomes
    // "de".
    touch->SetLanguage(TouchMicTemplate::LanguageEntries().at(2));
    EXPECT_EQ(touch->LanguageCode(), QStringLiteral("de"));
}

TEST_F(TemplateTest, EveryWriteOfABlankNameIsAnError)
{
    // Neither text equals the single blank a new template starts with, so both are real changes.
    // That starting value is written further down.
    for (const char* blank : {"", "   "}) {
        touch->SetName(QString::fromLatin1(blank));
        EXPECT_EQ(touch->GetErrors(QStringLiteral("Name")), QStringList{QStringLiteral("Must provide Name")}) << blank;
    }
    touch->SetName(QStringLiteral("Lobby"));
    EXPECT_FALSE(touch->HasErrors());
    // This writes the very value a new template starts with. It was accepted silently then but is
    // an error once written.
    touch->SetName(QStringLiteral(" "));
    EXPECT_TRUE(touch->HasErrors());
    Record record;
    touch->ApplyToModel(record);
    // The error does not stop the save, and the record gets the blank name unchanged.
    EXPECT_EQ(record.Name, QStringLiteral(" ")) << "still written";
}

TEST_F(TemplateTest, AnAlphaZeroColourIsMadeOpaqueAfterTheRead)
{
    touch->SetBackgroundColor(QColor(10, 20, 30, 0));
    // The first read returns the colour as it was set, and reading it changes what is held. The
    // second read therefore sees alpha 255, so the order of these two lines matters.
    EXPECT_EQ(rgba(touch->BackgroundColor()), qRgba(10, 20, 30, 0));
    EXPECT_EQ(rgba(touch->BackgroundColor()), qRgba(10, 20, 30, 255));
    touch->SetBackgroundColor(ColorSerializer::Transparent());
    EXPECT_EQ(rgba(touch->BackgroundColor()), rgba(ColorSerializer::Transparent())) << "the transparent colour stays";
}

TEST_F(TemplateTest, OneImageServesBothOrientationsUntilTheOtherHasItsOwn)
{
    const QByteArray image = png(4);
    touch->SetHorizontalBackgroundImageBytes(image);
    // The bytes reach the empty side at once, while image, file name and background colour wait
    // for the decoding.
    EXPECT_EQ(touch->VerticalBackgroundImageBytes(), image);
    EXPECT_TRUE(touch->HorizontalBackgroundImage().isNull()) << "decoded later";
    EXPECT_TRUE(touch->HorizontalBackgroundImageFilename().isNull());
    decoded();
    EXPECT_EQ(touch->HorizontalBackgroundImage().width(), 4);
    EXPECT_EQ(touch->VerticalBackgroundImage().width(), 4);
    // File names are built from the template's ID, here 1, and the upright one gets a suffix so
    // that the two differ.
    EXPECT_EQ(touch->HorizontalBackgroundImageFilename(), QStringLiteral("1.png"));
    EXPECT_EQ(touch->VerticalBackgroundImageFilename(), QStringLiteral("1_vertical.png"));
    EXPECT_EQ(rgba(touch->BackgroundColor()), rgba(ColorSerializer::Transparent())) << "an image makes the background transparent";
    EXPECT_TRUE(touch->ResetBackgroundCommand().CanExecute());

    // Given its own image, the upright side no longer shares, and this write does not flow back to
    // the other side.
    touch->SetVerticalBackgroundImageBytes(png(6));
    EXPECT_EQ(touch->HorizontalBackgroundImageBytes(), image) << "the other side keeps its own";

    touch->MarkClean();
    // Empty bytes remove the image. Unlike a new image, this takes effect without running the
    // queue.
    touch->SetHorizontalBackgroundImageBytes(QByteArray());
    EXPECT_TRUE(touch->IsDirty()) << "the record loses the image's name and digest";
    EXPECT_TRUE(touch->HorizontalBackgroundImage().isNull());
    EXPECT_TRUE(touch->HorizontalBackgroundImageFilename().isNull());
    EXPECT_FALSE(touch->HorizontalImageAltered());
    // The upright image of width 6 was still waiting when the other side was cleared. Running the
    // queue shows that the removal did not cancel it.
    decoded();
    EXPECT_EQ(touch->VerticalBackgroundImage().width(), 6) << "the vertical image stays";
}

TEST_F(TemplateTest, AColourDropsTheImagesAndTheTransparentColourKeepsThem)
{
    showImages();
    // Decoding an image itself sets the transparent colour, so this colour must not count as a
    // choice of plain background.
    touch->SetBackgroundColor(ColorSerializer::Transparent());
    EXPECT_FALSE(touch->HorizontalBackgroundImage().isNull());
    touch->SetBackgroundColor(Qt::red);
    EXPECT_TRUE(touch->HorizontalBackgroundImage().isNull());
    EXPECT_TRUE(touch->VerticalBackgroundImage().isNull());
    // Dropping the shown image and dropping its data are separate steps. Removing the data takes a
    // write of empty bytes.
    EXPECT_FALSE(touch->HorizontalBackgroundImageBytes().isEmpty()) << "the bytes stay";
}

TEST_F(TemplateTest, ImagesThatCannotBeDecodedOrWereReplacedLeaveTheShownImage)
{
    showImages();
    touch->SetHorizontalBackgroundImageBytes("not a picture");
    decoded();
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error loading image")});
    // After a failed decoding the two parts differ on purpose: the new bytes are held, while the
    // picture of width 4 stays on show.
    EXPECT_EQ(touch->HorizontalBackgroundImage().width(), 4);
    EXPECT_EQ(touch->HorizontalBackgroundImageBytes(), QByteArray("not a picture"));

    // Only the last of two quick writes is decoded.
    touch->SetHorizontalBackgroundImageBytes(png(7));
    touch->SetHorizontalBackgroundImageBytes(png(8));
    decoded();
    // Each write replaces what an earlier one left waiting, so the picture of width 7 must not
    // appear last.
    EXPECT_EQ(touch->HorizontalBackgroundImage().width(), 8);
}

TEST_F(TemplateTest, ResetRestoresTheColoursAndRemovesTheImages)
{
    showImages();
    touch->SetHeaderTextColor(Qt::yellow);
    // Clears the dirty mark left by the images and the colour, so the mark checked below comes
    // from the reset.
    touch->MarkClean();
    touch->ResetBackgroundCommand().Execute();
    EXPECT_EQ(rgba(touch->HeaderTextColor()), qRgba(255, 255, 255, 255));
    EXPECT_EQ(rgba(touch->BackgroundColor()), qRgba(255, 255, 255, 255));
    EXPECT_TRUE(touch->HorizontalBackgroundImage().isNull());
    EXPECT_TRUE(touch->VerticalBackgroundImage().isNull());
    EXPECT_FALSE(touch->HorizontalBackgroundImageBytes().isEmpty());
    // The reset removes the shown images but keeps bytes and file name.
    EXPECT_EQ(touch->HorizontalBackgroundImageFilename(), QStringLiteral("1.png"));
    EXPECT_TRUE(touch->IsDirty());
    // The command looks at the colours and the shown images. The bytes still held do not count, or
    // it would stay enabled here.
    EXPECT_FALSE(touch->ResetBackgroundCommand().CanExecute());
    // A changed header colour is enough to enable the command, even without an image.
    touch->SetHeaderBackgroundColor(Qt::blue);
    EXPECT_TRUE(touch->ResetBackgroundCommand().CanExecute());
}

TEST_F(TemplateTest, TurningTheTemplateTurnsItsPagesAndMarksItChanged)
{
    const auto page = addPage<ButtonPage2>();
    // Adding the page is a change as well, so it is cleared before the turn is measured.
    touch->MarkClean();
    touch->SetIsHorizontal(false);
    EXPECT_TRUE(touch->IsDirty()) << "the record carries the orientation";
    EXPECT_FALSE(page->IsHorizontal());
    // Width and height change places: 800 by 480 becomes 480 by 800.
    EXPECT_EQ(std::make_pair(touch->Width(), touch->Height()), std::make_pair(480, 800));
}

TEST_F(TemplateTest, PageListOperationsChangeOnlyWhatTheyMust)
{
    const auto first = addPage<ButtonPage2>();
    // The page has the template as its parent but is not listed yet; making it and listing it are
    // separate steps.
    const auto second = Page::New<ButtonPage4>(touch.get());
    touch->MarkClean();
    // Adding a page twice does nothing, so the list holds no duplicates and the template stays
    // clean.
    touch->AddTemplatePage(first);
    EXPECT_FALSE(touch->IsDirty()) << "a listed page";
    // With one page listed, positions 0 and 1 are valid. Position 2 would leave a gap and is
    // ignored without an error.
    touch->InsertTemplatePage(2, second);
    EXPECT_EQ(touch->PageList().size(), 1) << "beyond the end";
    EXPECT_FALSE(touch->IsDirty());
    // A position equal to the list's size appends.
    touch->InsertTemplatePage(1, second);
    EXPECT_EQ(touch->PageList().items(), (QList<TouchMicTemplate::PagePtr>{first, second}));
    EXPECT_TRUE(touch->IsDirty());
    // A negative position raises an error, unlike one past the end, so callers must check for it.
    EXPECT_THROW(touch->InsertTemplatePage(-1, Page::New<ButtonPage8>(touch.get())), std::out_of_range);
}

TEST_F(TemplateTest, AlternativesNameOnlyTemplatesThatExist)
{
    auto nine = std::make_shared<TouchMicTemplate>(root.get());
    nine->SetID(9);
    nine->SetName(QStringLiteral("Nine"));
    root->TouchMicTemplateStore.Append(nine);
    // No template has ID 3. The ID is held all the same and is filtered out where the alternatives
    // are looked up.
    touch->AddAlternateTemplateId(3);
    touch->AddAlternateTemplateId(9);
    touch->AddAlternateTemplateId(9);
    // The second 9 is dropped, and the order of adding is kept.
    EXPECT_EQ(touch->AlternateTemplateIds().items(), (QList<qint32>{3, 9}));
    const auto alternates = touch->AlternateTemplates();
    ASSERT_EQ(alternates.size(), 1);
    EXPECT_EQ(alternates.first(), nine);
    Record record;
    touch->ApplyToModel(record);
    ASSERT_TRUE(record.AlternateMicTemplates);
    // The record maps the ID to the name of the template found, so ID 3, which has no name to
    // give, is left out.
    EXPECT_EQ(record.AlternateMicTemplates->entries(), (QList<std::pair<qint32, QString>>{{9, QStringLiteral("Nine")}}));

    // Read back: every recorded key; an absent map keeps the list.
    Record other;
    // Neither ID belongs to a template, yet both are taken, replacing 3 and 9. Their order 4, 2 is
    // kept rather than sorted.
    other.AlternateMicTemplates = Model::OrderedMap<qint32, QString>{{4, QStringLiteral("x")}, {2, QStringLiteral("y")}};
    touch->ParseModel(other);
    EXPECT_EQ(touch->AlternateTemplateIds().items(), (QList<qint32>{4, 2}));
    touch->ParseModel(Record{});
    EXPECT_EQ(touch->AlternateTemplateIds().items(), (QList<qint32>{4, 2}));
}

TEST_F(TemplateTest, OverridableTellsWhetherAnyLoginHasATouchTemplate)
{
    Record record;
    touch->ApplyToModel(record);
    // The field is optional, and an absent value does not equal false, so this also proves that
    // the value was written.
    EXPECT_EQ(record.Overridable, false);
    auto login = std::make_shared<ConfigurationObjects::MicPassword>(root.get());
    // One login that names a touch template is enough to turn the value to true.
    login->SetTouchMicTemplateID(touch->ID());
    root->MicPasswordStore.Append(login);
    touch->ApplyToModel(record);
    EXPECT_EQ(record.Overridable, true);
}

TEST_F(TemplateTest, TheRecordCarriesTheImagesNamesAndDigests)
{
    showImages();
    Record record;
    touch->ApplyToModel(record);
    EXPECT_EQ(record.BackgroundImageFilename, QStringLiteral("1.png"));
    EXPECT_EQ(record.VerticalBackgroundImageFilename, QStringLiteral("1_vertical.png"));
    ASSERT_TRUE(record.BackgroundImageHash);
    EXPECT_EQ(record.BackgroundImageHash->size(), 32);
    // A digest equal to its own upper-case form has no lower-case letters; the record uses that
    // form.
    EXPECT_EQ(*record.BackgroundImageHash, record.BackgroundImageHash->toUpper());
    // The two pictures differ in width, so their digests must differ. Equal ones would mean that
    // one side's bytes were used twice.
    EXPECT_NE(record.BackgroundImageHash, record.VerticalBackgroundImageHash);
    // Colours are written with alpha first: the transparent colour starts with 00, the opaque
    // black of the header with FF.
    EXPECT_EQ(record.BackgroundColor, QStringLiteral("#00000000"));
    EXPECT_EQ(record.HeaderBackgroundColor, QStringLiteral("#FF000000"));
    EXPECT_EQ(record.LanguageCode, QStringLiteral("en"));
    EXPECT_EQ(std::make_pair(record.Width, record.Height), std::make_pair(800, 480));
}

TEST_F(TemplateTest, OnlyPlainBackgroundFileNamesAreTaken)
{
    struct Case {
        const char* Name;
        bool Taken;
    };
    // One good name, then a step to the parent folder, both kinds of separator, a drive colon and
    // a control character. The escape \x01 ends at the dot, which is not a hex digit.
    for (const auto& [name, taken] : {Case{"lobby.png", true}, Case{"../x.png", false}, Case{"a/b.png", false},
                                      Case{"a\\b.png", false}, Case{"C:x.png", false}, Case{"x\x01.png", false}}) {
        SCOPED_TRACE(name);
        errors.clear();
        // A name is already held in each round, so an empty result means that the refused name
        // also cleared the old one.
        touch->SetHorizontalBackgroundImageFilename(QStringLiteral("before.png"));
        Record record;
        record.BackgroundImageFilename = QString::fromLatin1(name);
        touch->ParseModel(record);
        EXPECT_EQ(touch->HorizontalBackgroundImageFilename(), taken ? QString::fromLatin1(name) : QString());
        // Each refused name is reported once, and an accepted one not at all.
        EXPECT_EQ(errors.size(), taken ? 0 : 1);
    }
    // An empty name is no name: the one held stays, nothing is reported.
    errors.clear();
    touch->SetHorizontalBackgroundImageFilename(QStringLiteral("before.png"));
    Record empty;
    // The field is present but its text is empty, which is not the same as an absent field.
    empty.BackgroundImageFilename = QString();
    touch->ParseModel(empty);
    EXPECT_EQ(touch->HorizontalBackgroundImageFilename(), QStringLiteral("before.png"));
    EXPECT_TRUE(errors.isEmpty());

    // A refused name gives way to the template's own at the next image.
    Record unsafe;
    // The ID is read from the same record as the refused name, and the replacement name below is
    // built from it.
    unsafe.ID = 7;
    unsafe.BackgroundImageFilename = QStringLiteral("../../etc/x.png");
    touch->ParseModel(unsafe);
    touch->SetHorizontalBackgroundImageBytes(png(4));
    decoded();
    EXPECT_EQ(touch->HorizontalBackgroundImageFilename(), QStringLiteral("7.png"));
}

TEST_F(TemplateTest, MalformedColourTextsKeepTheColourAndTheReadGoesOn)
{
    Record record;
    record.Name = QStringLiteral("Lobby");
    // G is not a hex digit, so this text has the right length but cannot be read as a colour.
    record.BackgroundColor = QStringLiteral("#GG112233");
    record.HeaderTextColor = QStringLiteral("  ");
    record.HeaderBackgroundColor = QStringLiteral("#FF0000FF");
    record.LanguageCode = QStringLiteral("fr");
    touch->ParseModel(record);
    EXPECT_EQ(rgba(touch->BackgroundColor()), qRgba(255, 255, 255, 255));
    EXPECT_EQ(rgba(touch->HeaderTextColor()), qRgba(255, 255, 255, 255)) << "blank: ignored";
    // A good colour in the same record is still taken: #FF0000FF is alpha 255 and then blue.
    EXPECT_EQ(rgba(touch->HeaderBackgroundColor()), qRgba(0, 0, 255, 255));
    EXPECT_EQ(touch->LanguageCode(), QStringLiteral("fr"));
    // The malformed text is reported, while the blank one is passed over silently; together they
    // give one report.
    ASSERT_EQ(errors.size(), 1);
    // The report names the template, so a reader can tell which of several has the bad colour.
    EXPECT_TRUE(errors.first().contains(QStringLiteral("Lobby"))) << errors.first().toStdString();
}

TEST_F(TemplateTest, UnknownPagesAreKeptInPlaceAndAnAbsentListKeepsThePages)
{
    Model::MicTemplates::TouchMicTemplatePage known;
    known.PageTypeName = QStringLiteral("2Button");
    Model::MicTemplates::TouchMicTemplatePage unknown;
    unknown.PageTypeName = QStringLiteral("3Button");
    Model::MicTemplates::TouchMicTemplatePage widget;
    widget.PageTypeName = QStringLiteral("FasPage");
    Record record;
    // The unknown kind sits between two known ones, so losing it would also shift the page after
    // it.
    record.Pages = QList{known, unknown, widget};
    touch->ParseModel(record);
    ASSERT_EQ(touch->PageList().size(), 3);
    EXPECT_EQ(touch->PageList().at(1)->PageTypeName(), QStringLiteral("3Button"));
    EXPECT_EQ(touch->PageList().at(2)->PageTypeName(), QStringLiteral("FasPage"));
    Record written;
    touch->ApplyToModel(written);
    ASSERT_TRUE(written.Pages);
    ASSERT_EQ(written.Pages->size(), 3) << "a save keeps the page this console cannot show";
    EXPECT_EQ(written.Pages->at(1).PageTypeName, QStringLiteral("3Button"));
    // An absent list differs from an empty one: it says nothing about the pages, so they stay.
    touch->ParseModel(Record{});
    EXPECT_EQ(touch->PageList().size(), 3);
}

TEST_F(TemplateTest, ATemplateWithEveryPageKindComesBackThroughItsRecordWithoutNewActions)
{
    touch->SetName(QStringLiteral("Every kind"));
    touch->SetLanguageCode(QStringLiteral("ko"));
    touch->SetHeaderTextColor(QColor(1, 2, 3));
    touch->AddAlternateTemplateId(touch->ID());
    addPage<ButtonPage2>();
    addPage<ButtonPage4>();
    addPage<ButtonPage8>();
    addPage<ButtonPage16>();
    addPage<IconPanelPage>();
    addPage<ButtonPage4ZoneGroupPicker>();
    addPage<ButtonPageIntercomMonitor>();
    addPage<ButtonPageFasWidget>();
    // Turned after the pages were made, so the record carries the upright places of each kind.
    touch->SetIsHorizontal(false);
    const auto moved = touch->PageList().at(2)->ObjectList().at(3);
    // The fourth button of the eight-button page would be at 248 upright. The value 111 is no
    // slot, so a layout run while loading would overwrite it and show.
    moved->SetLeft(111);
    Record written;
    touch->ApplyToModel(written);

    const auto before = actionCount();
    const auto loaded = std::make_shared<TouchMicTemplate>(root.get());
    loaded->ParseModel(written);
    EXPECT_EQ(actionCount(), before) << "loading a template creates no actions";
    Record again;
    loaded->ApplyToModel(again);
    // The record is written, read into a new template and written again. Any field that the reader
    // or the writer loses shows up as a difference.
    EXPECT_TRUE(TestSupport::RecordsEqual(written, again));
    EXPECT_EQ(loaded->PageList().at(2)->ObjectList().at(3)->Left(), 111) << "a vertical template keeps its recorded layout";
    // Counted a second time because writing the loaded template must not make actions either.
    EXPECT_EQ(actionCount(), before);
}

TEST_F(TemplateTest, ACloneCopiesPagesObjectsAndActionsUnderNewIDs)
{
    // Name, language, orientation and alternatives are all set away from their defaults, so the
    // checks below can tell what a clone takes over.
    touch->SetName(QStringLiteral("Lobby"));
    touch->SetLanguageCode(QStringLiteral("de"));
    touch->SetIsHorizontal(false);
    touch->AddAlternateTemplateId(5);
    const auto buttons = addPage<ButtonPage2>();
    addPage<ButtonPageIntercomMonitor>();
    const auto before = actionCount();
    const auto copy = touch->Clone();
    // The caller puts the clone into the store. The ID is checked after that, and comes out as the
    // next one, 2.
    root->TouchMicTemplateStore.Append(copy);
    EXPECT_EQ(statuses, QStringList{QStringLiteral("Touch Mic Template cloned.  Any actions associated were also cloned.")});
    EXPECT_EQ(copy->Name(), QStringLiteral("Lobby"));
    EXPECT_FALSE(copy->IsHorizontal());
    // Language and alternatives are not carried over: the source has German and one alternative,
    // the clone starts with English and none.
    EXPECT_EQ(copy->LanguageCode(), QStringLiteral("en"));
    EXPECT_TRUE(copy->AlternateTemplateIds().isEmpty());
    EXPECT_EQ(copy->ID(), 2);
    ASSERT_EQ(copy->PageList().size(), 2);
    EXPECT_EQ(copy->PageList().at(0)->PageTypeName(), QStringLiteral("2Button"));
    EXPECT_EQ(copy->PageList().at(1)->PageTypeName(), QStringLiteral("IAccessCodePickerIM"));
    EXPECT_EQ(copy->PageList().at(1)->ObjectList().size(), 4);
    EXPECT_EQ(actionCount(), before + 4) << "two buttons and two fixed buttons";
    const auto original = std::dynamic_pointer_cast<ActionButton>(buttons->ObjectList().at(0));
    const auto copied = std::dynamic_pointer_cast<ActionButton>(copy->PageList().at(0)->ObjectList().at(0));
    ASSERT_TRUE(original && copied);
    EXPECT_NE(copied->ButtonAction()->ID(), original->ButtonAction()->ID());
    // The copied button must point to the copied page. A pointer to the source page would give it
    // the wrong place and template.
    EXPECT_EQ(copied->Page(), copy->PageList().at(0).get());
}

TEST_F(TemplateTest, CancelPutsBackThePagesAndAlternatives)
{
    const auto page = addPage<ButtonPage2>();
    touch->AddAlternateTemplateId(4);
    // The page and the alternative were added before the edit began, so they belong to the state
    // that a cancel must bring back.
    touch->BeginEdit();
    touch->ClearPages();
    touch->AddAlternateTemplateId(6);
    touch->SetName(QStringLiteral("Edited"));
    touch->CancelEdit();
    // The same page object is expected back, not an equal copy, so references held elsewhere stay
    // valid.
    EXPECT_EQ(touch->PageList().items(), QList<TouchMicTemplate::PagePtr>{page});
    EXPECT_EQ(touch->AlternateTemplateIds().items(), QList<qint32>{4});
    // The name had not been written before the edit, so the placeholder text returns.
    EXPECT_EQ(touch->DisplayString(), QStringLiteral("Unnamed Template"));
}

} // namespace
} // namespace TouchTests
