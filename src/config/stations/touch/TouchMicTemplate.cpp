/*
 * Holds one touch-station template: name, language, colours, two background images, pages and the
 * IDs of alternative templates. Records come in through ParseModel and leave through ApplyToModel,
 * both driven by the rows of recordBinding, which call the private parse and apply steps. Images
 * arrive as bytes, are decoded later from the event loop and then pass through writeImage, which
 * keeps image and colour in step: an image makes the colour transparent, another colour drops the
 * images. Several getters store a default or draw an ID when first read, except while stored
 * values are being read.
 */
#include "config/stations/touch/TouchMicTemplate.h"

#include "config/interfaces/IMicPassword.h"
#include "config/stations/touch/ActionIcon.h"
#include "config/stations/touch/ColorText.h"
#include "config/tools/colours/ColorSerializer.h"
#include "config/tools/md5/Md5.h"
#include "core/helpers/PlainFileName.h"
#include "core/IMorv.h"
#include "core/ChildListStep.h"
#include "core/Messages.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"

#include <QMetaObject>

#include <algorithm>
#include <any>
#include <stdexcept>
#include <string>

namespace ConfigurationObjects::MicTemplates::Touch {

using namespace GUI::DataAnnotations;
using Record = TouchMicTemplate::Record;

namespace {

const AnnotationRegistration<TouchMicTemplate> annotations{AnnotationTable({
    {TouchMicTemplate::NameProperty, {.Display = DisplayAttribute::FromCatalogue("Name")}},
    {TouchMicTemplate::IsHorizontalProperty, {.Hidden = HiddenAttribute()}},
    {TouchMicTemplate::IsSelectedProperty, {.Hidden = HiddenAttribute()}},
    {TouchMicTemplate::HorizontalImageAlteredProperty, {.Hidden = HiddenAttribute()}},
    {TouchMicTemplate::VerticalImageAlteredProperty, {.Hidden = HiddenAttribute()}},
    {TouchMicTemplate::HorizontalBackgroundImageFilenameProperty, {.Hidden = HiddenAttribute()}},
    {TouchMicTemplate::VerticalBackgroundImageFilenameProperty, {.Hidden = HiddenAttribute()}},
    {TouchMicTemplate::HorizontalBackgroundImageBytesProperty, {.Hidden = HiddenAttribute()}},
    {TouchMicTemplate::VerticalBackgroundImageBytesProperty, {.Hidden = HiddenAttribute()}},
    {TouchMicTemplate::CurrentlyEditingObjectProperty, {.Hidden = HiddenAttribute()}},
    {TouchMicTemplate::CurrentlySelectedPageProperty, {.Hidden = HiddenAttribute()}},
    {TouchMicTemplate::HorizontalBackgroundImageProperty, {.Hidden = HiddenAttribute()}},
    {TouchMicTemplate::VerticalBackgroundImageProperty, {.Hidden = HiddenAttribute()}},
})};


QString fromText(const std::optional<QString>& text) { return text.value_or(QString()); }
// Null and empty strings are told apart: a null string leaves the record field without a value, an
// empty one is written as empty text.
std::optional<QString> toText(const QString& value) { return value.isNull() ? std::nullopt : std::optional<QString>(value); }

// All four channels must match, so a colour with alpha 0 whose other channels differ from the
// transparent colour's does not count.
bool isTransparent(const QColor& color) { return color.rgba() == Tools::ColorSerializer::Transparent().rgba(); }

// The cache key tells whether two images share their data. Pixels are not compared, so two images
// decoded separately from the same bytes count as different; null images count as equal whatever
// their keys.
bool sameImage(const QImage& a, const QImage& b) { return a.cacheKey() == b.cacheKey() || (a.isNull() && b.isNull()); }

} // namespace

const QColor TouchMicTemplate::DefaultBackgroundColor = QColor(255, 255, 255, 255);
const QColor TouchMicTemplate::DefaultHeaderBackgroundColor = QColor(0, 0, 0, 255);
const QColor TouchMicTemplate::DefaultHeaderTextColor = QColor(255, 255, 255, 255);

// The orientation is read before the pages, so that pages are made in the template's orientation
// and keep the places their objects were recorded in.
const GUI::RecordBinding<TouchMicTemplate, Record> TouchMicTemplate::recordBinding{
    GUI::Bind<QString>(NameProperty, &Record::Name, fromText, toText),
    GUI::Step("colours", &TouchMicTemplate::parseColors, &TouchMicTemplate::applyColors),
    GUI::Step("background images", &TouchMicTemplate::parseFileNames, &TouchMicTemplate::applyImages),
    GUI::Bind(IDProperty, &Record::ID),
    GUI::Bind<QString>(LanguageCodeProperty, &Record::LanguageCode, fromText, toText),
    GUI::ApplyStep("Height and Width", &TouchMicTemplate::applySize),
    GUI::ApplyStep("Overridable", &TouchMicTemplate::applyOverridable),
    GUI::Bind<bool>(
        IsHorizontalProperty, &Record::IsHorizontal, [](const std::optional<bool>& value) { return value.value_or(true); },
        [](bool value) { return std::optional<bool>(value); })
        .WhenSet(),
    GUI::Step(PagesProperty, &TouchMicTemplate::parsePages, &TouchMicTemplate::applyPages),
    GUI::Step("AlternateMicTemplates", &TouchMicTemplate::parseAlternates, &TouchMicTemplate::applyAlternates),
};

TouchMicTemplate::TouchMicTemplate(IMorv* system)
    : m_parentSystem(system),
      m_resetBackgroundCommand([this] { resetBackground(); }, [this] { return canResetBackground(); })
{
    // AlternateTemplates() is derived from this ID list, so a change of the list is announced as a
    // change of that property, and only in the After phase, when a listener that reads it finds
    // the new IDs.
    m_alternateTemplateIds.List().Subscribe(this, [this](const GUI::ListChange<qint32>& change) {
        if (change.Phase == GUI::ListChangePhase::After)
            TrackPropertyChanged(false, AlternateTemplatesProperty);
    });
}

TouchMicTemplate::~TouchMicTemplate() = default;

std::shared_ptr<TouchMicTemplate> TouchMicTemplate::CreateEmpty(IMorv* system)
{
    auto made = std::make_shared<TouchMicTemplate>(system);
    made->SetName(QStringLiteral("Empty Mic Template"));
    return made;
}

bool TouchMicTemplate::IsPlainFileName(const QString& name) { return Helpers::IsPlainFileName(name); }

// Identity.

qint32 TouchMicTemplate::ID()
{
    // The ID is drawn from the root on the first ordinary read and kept from then on. While stored
    // values are read, 0 is returned and nothing is stored, so such a read does not assign an ID.
    if (!m_id) {
        if (ReadingStoredValues())
            return 0;
        // 0 while the root counts keeps this template out of the maximum.
        m_id = 0;
        m_id = m_parentSystem ? m_parentSystem->NextTouchMicTemplateID() : 0;
    }
    return *m_id;
}

void TouchMicTemplate::SetID(qint32 value)
{
    // An unset ID equals no value, so a first SetID(0) is stored as well, and ID() then returns 0
    // without asking the root.
    if (m_id == value)
        return;
    m_id = value;
    TrackPropertyChanged(true, IDProperty);
}

// Language, orientation, name.

QString TouchMicTemplate::LanguageCode()
{
    // A blank code is replaced for good by that of the first language entry, so LanguageEntries()
    // must not be empty.
    if (m_languageCode.trimmed().isEmpty() && !ReadingStoredValues())
        m_languageCode = LanguageEntries().first().LanguageCode();
    return m_languageCode;
}

void TouchMicTemplate::SetLanguageCode(const QString& value)
{
    // Qt treats a null and an empty string as equal, but toText() writes only the empty one to the
    // record, so going from one to the other counts as a change.
    if (value == m_languageCode && value.isNull() == m_languageCode.isNull())
        return;
    m_languageCode = value;
    TrackPropertyChanged(true, LanguageCodeProperty);
    TrackPropertyChanged(false, LanguageProperty);
}

std::optional<TouchMicTemplateLanguageEntry> TouchMicTemplate::Language()
{
    const QString code = LanguageCode();
    for (const auto& entry : LanguageEntries()) {
        if (entry.LanguageCode() == code)
            return entry;
    }
    return std::nullopt;
}

void TouchMicTemplate::SetLanguage(const std::optional<TouchMicTemplateLanguageEntry>& value)
{
    // No entry stores a null code, which the next ordinary LanguageCode() read replaces with the
    // first entry's.
    SetLanguageCode(value ? value->LanguageCode() : QString());
}

void TouchMicTemplate::SetIsHorizontal(bool value)
{
    if (value == m_isHorizontal)
        return;
    // The template's own flag changes before the pages do, so that a page asking the template
    // during its new layout sees the new orientation.
    m_isHorizontal = value;
    for (const auto& page : m_pages)
        page->SetIsHorizontal(value);
    TrackPropertyChanged(true, IsHorizontalProperty);
    TrackPropertyChanged(false, WidthProperty);
    TrackPropertyChanged(false, HeightProperty);
    TrackPropertyChanged(false, BackgroundBrushProperty);
}

QString TouchMicTemplate::Name()
{
    // Readers of the stored value get the name as it is; others get a single space for a blank
    // one. DisplayString() therefore tests m_name and not this result.
    if (ReadingStoredValues())
        return m_name;
    return m_name.trimmed().isEmpty() ? QStringLiteral(" ") : m_name;
}

void TouchMicTemplate::SetName(const QString& value)
{
    if (value != m_name || value.isNull() != m_name.isNull()) {
        m_name = value;
        TrackPropertyChanged(true, NameProperty);
        TrackPropertyChanged(false, DisplayStringProperty);
    }
    // Validation runs on every call, also when the value is unchanged, so that setting a null name
    // on a new template still raises the error. The old error goes first, so a corrected name ends
    // without one.
    RemoveErrors(NameProperty);
    if (m_name.trimmed().isEmpty())
        AddError(NameProperty, QStringLiteral("Must provide Name"));
}

QString TouchMicTemplate::DisplayString()
{
    return m_name.trimmed().isEmpty() ? QStringLiteral("Unnamed Template") : m_name;
}

// Colours.

QColor TouchMicTemplate::BackgroundColor()
{
    const QColor found = m_backgroundColor.value_or(DefaultBackgroundColor);
    if (found.alpha() == 0 && !isTransparent(found) && !ReadingStoredValues()) {
        QColor opaque = found;
        opaque.setAlpha(255);
        m_backgroundColor = opaque;
    }
    return found;
}

void TouchMicTemplate::SetBackgroundColor(const QColor& value)
{
    if (m_backgroundColor && m_backgroundColor->rgba() == value.rgba())
        return;
    m_backgroundColor = value;
    // Only a colour other than the transparent one drops the images. writeImage() sets the
    // transparent colour right after storing an image, and this test keeps that call from clearing
    // the image again.
    if (!isTransparent(value)) {
        writeImage(Side::Horizontal, QImage());
        writeImage(Side::Vertical, QImage());
    }
    TrackPropertyChanged(true, BackgroundColorProperty);
    TrackPropertyChanged(false, BackgroundBrushProperty);
    m_resetBackgroundCommand.RaiseCanExecuteChanged();
}

QBrush TouchMicTemplate::BackgroundBrush()
{
    const QImage& image = m_isHorizontal ? m_horizontal.Image : m_vertical.Image;
    if (!image.isNull())
        return QBrush(image);
    return QBrush(BackgroundColor());
}

QColor TouchMicTemplate::HeaderBackgroundColor()
{
    // The first ordinary read stores the default as the choice without a notice, so writing the
    // default afterwards is no change.
    if (!m_headerBackgroundColor && !ReadingStoredValues())
        m_headerBackgroundColor = DefaultHeaderBackgroundColor;
    return m_headerBackgroundColor.value_or(DefaultHeaderBackgroundColor);
}

void TouchMicTemplate::SetHeaderBackgroundColor(const QColor& value)
{
    writeHeaderColor(m_headerBackgroundColor, value, HeaderBackgroundColorProperty, HeaderBackgroundBrushProperty);
}

QColor TouchMicTemplate::HeaderTextColor()
{
    if (!m_headerTextColor && !ReadingStoredValues())
        m_headerTextColor = DefaultHeaderTextColor;
    return m_headerTextColor.value_or(DefaultHeaderTextColor);
}

void TouchMicTemplate::SetHeaderTextColor(const QColor& value)
{
    writeHeaderColor(m_headerTextColor, value, HeaderTextColorProperty, HeaderTextBrushProperty);
}

void TouchMicTemplate::writeHeaderColor(std::optional<QColor>& stored, const QColor& value, const QString& name, const QString& brush)
{
    if (stored && stored->rgba() == value.rgba())
        return;
    stored = value;
    TrackPropertyChanged(true, name);
    TrackPropertyChanged(false, brush);
    m_resetBackgroundCommand.RaiseCanExecuteChanged();
}

bool TouchMicTemplate::canResetBackground()
{
    // Values are compared, not whether a choice is stored, since the header getters store their
    // defaults on reading.
    return BackgroundColor().rgba() != DefaultBackgroundColor.rgba()
        || HeaderBackgroundColor().rgba() != DefaultHeaderBackgroundColor.rgba()
        || HeaderTextColor().rgba() != DefaultHeaderTextColor.rgba() || !m_horizontal.Image.isNull() || !m_vertical.Image.isNull();
}

void TouchMicTemplate::resetBackground()
{
    // With the choices emptied the getters return the defaults again. This comes before the
    // notices, so that listeners read the reset colours.
    m_backgroundColor.reset();
    m_headerBackgroundColor.reset();
    m_headerTextColor.reset();
    writeImage(Side::Horizontal, QImage());
    writeImage(Side::Vertical, QImage());
    TrackPropertyChanged(true, HeaderTextColorProperty);
    TrackPropertyChanged(false, HeaderTextBrushProperty);
    TrackPropertyChanged(false, HeaderBackgroundColorProperty);
    TrackPropertyChanged(false, HeaderBackgroundBrushProperty);
    TrackPropertyChanged(false, BackgroundColorProperty);
    TrackPropertyChanged(false, BackgroundBrushProperty);
    m_resetBackgroundCommand.RaiseCanExecuteChanged();
}

// Background images.

void TouchMicTemplate::SetHorizontalBackgroundImageBytes(const QByteArray& value) { writeBytes(Side::Horizontal, value); }

void TouchMicTemplate::SetVerticalBackgroundImageBytes(const QByteArray& value) { writeBytes(Side::Vertical, value); }

void TouchMicTemplate::SetHorizontalBackgroundImage(const QImage& value) { writeImage(Side::Horizontal, value); }

void TouchMicTemplate::SetVerticalBackgroundImage(const QImage& value) { writeImage(Side::Vertical, value); }

// Stores the encoded bytes of one side. Non-empty bytes become an image only when the queued
// decode runs; empty bytes drop the image and file name at once. While the other side has no bytes
// it takes these too, so a template given only a horizontal image shows it in both orientations.
void TouchMicTemplate::writeBytes(Side which, const QByteArray& value)
{
    const bool horizontal = which == Side::Horizontal;
    Background& own = side(which);
    const bool changed = own.Bytes != value;
    // Stored before the nested call below: that call then finds this side filled and does not
    // write back, which ends the recursion after one step.
    own.Bytes = value;
    if (!value.isEmpty()) {
        const Side otherSide = horizontal ? Side::Vertical : Side::Horizontal;
        if (side(otherSide).Bytes.isEmpty())
            writeBytes(otherSide, value);
        queueDecode(which, value);
    } else {
        // Taken before the file name and the image are cleared, since both tests would be false
        // afterwards.
        const bool shown = !own.Image.isNull() || !own.Filename.isNull();
        own.Filename = QString();
        writeImage(which, QImage());
        // Must follow writeImage(), which marks the vertical side altered when its image is
        // cleared while the horizontal one remains.
        own.Altered = false;
        // Dropping the image changes the record (no file name, no digest).
        if (changed && shown)
            MarkDirty();
    }
    TrackPropertyChanged(false, horizontal ? HorizontalBackgroundImageProperty : VerticalBackgroundImageProperty);
    TrackPropertyChanged(false, BackgroundBrushProperty);
    TrackPropertyChanged(false, horizontal ? HorizontalBackgroundImageBytesProperty
                                           : VerticalBackgroundImageBytesProperty);
}

void TouchMicTemplate::writeImage(Side which, const QImage& value)
{
    const bool horizontal = which == Side::Horizontal;
    Background& own = side(which);
    if (sameImage(own.Image, value))
        return;
    // The image is stored before the colour changes, so that a brush read during the notices of
    // SetBackgroundColor() can already use it.
    own.Image = value;
    if (!value.isNull())
        SetBackgroundColor(Tools::ColorSerializer::Transparent());
    if (!horizontal && !sameImage(value, m_horizontal.Image))
        own.Altered = true;
    TrackPropertyChanged(false, BackgroundBrushProperty);
    TrackPropertyChanged(false, horizontal ? HorizontalBackgroundImageProperty : VerticalBackgroundImageProperty);
    m_resetBackgroundCommand.RaiseCanExecuteChanged();
}

void TouchMicTemplate::queueDecode(Side which, const QByteArray& bytes)
{
    // The lambda holds its own copy of the bytes for decode() to compare, and `this` as the
    // context object makes Qt drop the call if the template is destroyed first.
    QMetaObject::invokeMethod(this, [this, which, bytes] { decode(which, bytes); }, Qt::QueuedConnection);
}

void TouchMicTemplate::decode(Side which, const QByteArray& bytes)
{
    Background& own = side(which);
    // Bytes written since this decode was queued have a decode of their own.
    if (own.Bytes != bytes)
        return;
    QImage image;
    // On failure only the message is sent: the bytes stay stored, and image and file name remain
    // what they were.
    if (!image.loadFromData(bytes)) {
        GUI::Messages::SendError(QStringLiteral("Error loading image"));
        return;
    }
    const bool horizontal = which == Side::Horizontal;
    writeImage(which, image);
    // The name derives from the ID, which may be drawn here: template 7 gets "7.png" and
    // "7_vertical.png".
    own.Filename = (horizontal ? QStringLiteral("%1.png") : QStringLiteral("%1_vertical.png")).arg(ID());
    TrackPropertyChanged(horizontal, horizontal ? HorizontalBackgroundImageProperty : VerticalBackgroundImageProperty);
    TrackPropertyChanged(false, BackgroundBrushProperty);
}

// Designer state.

void TouchMicTemplate::SetCurrentlyEditingObject(const GUI::ViewModelPtr& value)
{
    if (value == m_currentlyEditingObject)
        return;
    // Page objects and icons each have their own selected flag and are told apart by cast. A null
    // pointer fails both casts without effect, so there may be no previous or no new object.
    const auto select = [](const GUI::ViewModelPtr& object, bool selected) {
        if (auto* pageObject = dynamic_cast<TouchMicTemplateObject*>(object.get()))
            pageObject->SetIsSelected(selected);
        else if (auto* icon = dynamic_cast<ActionIcon*>(object.get()))
            icon->SetIsSelected(selected);
    };
    select(m_currentlyEditingObject, false);
    select(value, true);
    m_currentlyEditingObject = value;
    TrackPropertyChanged(false, CurrentlyEditingObjectProperty);
}

// Pages.

QList<std::shared_ptr<ITouchMicTemplatePage>> TouchMicTemplate::Pages()
{
    return QList<std::shared_ptr<ITouchMicTemplatePage>>(m_pages.begin(), m_pages.end());
}

qint32 TouchMicTemplate::NextObjectID()
{
    // Starting at 0 makes the first ID 1 in a template without objects. IDs are counted across all
    // pages: objects 2 and 9 give 10, and gaps are not filled.
    qint32 largest = 0;
    for (const auto& page : m_pages) {
        for (const auto& object : page->ObjectList())
            largest = std::max(largest, object->ID());
    }
    return largest + 1;
}

// Alternative templates.

QList<TouchMicTemplate::TemplatePtr> TouchMicTemplate::AlternateTemplates()
{
    QList<TemplatePtr> found;
    if (!m_parentSystem)
        return found;
    const auto& templates = m_parentSystem->TouchMicTemplates();
    // The result follows the order of the ID list; an ID that matches no template of the root is
    // left out here but stays in the list.
    for (const qint32 id : m_alternateTemplateIds) {
        const auto match = std::find_if(templates.begin(), templates.end(), [id](const TemplatePtr& t) { return t && t->ID() == id; });
        if (match != templates.end())
            found.append(*match);
    }
    return found;
}

// The objects' places come back last: writing the orientation back lays every page out afresh
// in the kind's grid, where the objects may not have been.
const QList<GUI::EditedPart>& TouchMicTemplate::EditedParts() const
{
    static const QList<GUI::EditedPart> parts{
        GUI::ChildListPart(&TouchMicTemplate::m_pages), GUI::ValueListPart(&TouchMicTemplate::m_alternateTemplateIds),
        {.Read = [](GUI::QivViewModelBase& object) -> std::any {
             // An object of another class yields an empty value, which Write recognises because
             // the pointer form of any_cast returns null on a mismatch instead of throwing.
             auto* touch = dynamic_cast<TouchMicTemplate*>(&object);
             if (!touch)
                 return {};
             TouchMicTemplatePage::KeptLayout layout;
             for (const auto& page : touch->m_pages)
                 if (page)
                     page->KeepLayout(layout);
             return layout;
         },
         .Write = [](GUI::QivViewModelBase& object, const std::any& value) {
             const auto* layout = std::any_cast<TouchMicTemplatePage::KeptLayout>(&value);
             if (layout && dynamic_cast<TouchMicTemplate*>(&object))
                 TouchMicTemplatePage::RestoreLayout(*layout);
         }},
    };
    return parts;
}

QList<QMetaProperty> TouchMicTemplate::MergedProperties() const
{
    auto properties = EditedProperties();
    // Left in, the ID would be merged like the other properties, and two templates could end up
    // with the same one.
    properties.removeIf([](const QMetaProperty& property) { return QLatin1String(property.name()) == IDProperty; });
    return properties;
}

// Copy.

std::shared_ptr<TouchMicTemplate> TouchMicTemplate::Clone()
{
    auto copy = std::make_shared<TouchMicTemplate>(m_parentSystem);
    copy->SetName(Name());
    // Set before the pages are cloned, because a later change would be passed on to them and lay
    // them out afresh.
    copy->SetIsHorizontal(m_isHorizontal);
    copy->SetHeaderBackgroundColor(HeaderBackgroundColor());
    copy->SetHeaderTextColor(HeaderTextColor());
    copy->SetBackgroundColor(BackgroundColor());
    // These bytes also fill the copy's still empty vertical side. The next call replaces or clears
    // them there, and if the two sides differ, the vertical decode queued here finds other bytes
    // and does nothing. The copy has its images only once the event loop has run.
    copy->SetHorizontalBackgroundImageBytes(m_horizontal.Bytes);
    copy->SetVerticalBackgroundImageBytes(m_vertical.Bytes);
    for (const auto& page : m_pages)
        copy->AddTemplatePage(page->Clone(copy.get()));
    GUI::Messages::SendStatus(QStringLiteral("Touch Mic Template cloned.  Any actions associated were also cloned."));
    return copy;
}

// Record.

void TouchMicTemplate::ParseModel(const Record& record) { recordBinding.Parse(*this, record); }

void TouchMicTemplate::ApplyToModel(Record& record) { recordBinding.Apply(*this, record); }

void TouchMicTemplate::parseColors(const Record& record)
{
    // The name row stands before the colours in recordBinding, so a message about a malformed
    // colour already carries the name from this record.
    const QString owner = QStringLiteral("Touch template \"%1\"").arg(DisplayString());
    if (const auto color = ColorText::Read(record.BackgroundColor, owner, BackgroundColorProperty.Latin1()))
        SetBackgroundColor(*color);
    if (const auto color = ColorText::Read(record.HeaderBackgroundColor, owner, HeaderBackgroundColorProperty.Latin1()))
        SetHeaderBackgroundColor(*color);
    if (const auto color = ColorText::Read(record.HeaderTextColor, owner, HeaderTextColorProperty.Latin1()))
        SetHeaderTextColor(*color);
}

void TouchMicTemplate::applyColors(Record& record)
{
    record.BackgroundColor = Tools::ColorSerializer::SerializeColor(BackgroundColor());
    record.HeaderBackgroundColor = Tools::ColorSerializer::SerializeColor(HeaderBackgroundColor());
    record.HeaderTextColor = Tools::ColorSerializer::SerializeColor(HeaderTextColor());
}

void TouchMicTemplate::parseFileNames(const Record& record)
{
    const auto read = [this](const std::optional<QString>& name, QString& target, const char* field) {
        if (!name || name->trimmed().isEmpty())
            return;
        if (IsPlainFileName(*name)) {
            target = *name;
            return;
        }
        // The data contexts would upload, download and store the image under this name.
        target = QString();
        GUI::Messages::SendError(QStringLiteral("Touch template \"%1\": the %2 \"%3\" is not a plain file name; it is not used, and "
                                                "the next image is stored under a name of its own")
                                     .arg(DisplayString(), QLatin1String(field), *name));
    };
    read(record.BackgroundImageFilename, m_horizontal.Filename, "BackgroundImageFilename");
    read(record.VerticalBackgroundImageFilename, m_vertical.Filename, "VerticalBackgroundImageFilename");
}

// Hash and file name are written only for a side that has a decoded image; bytes still waiting for
// their decode leave the record's fields as they were.
void TouchMicTemplate::applyImages(Record& record)
{
    const auto digest = [](const QByteArray& bytes) -> std::optional<QString> {
        Tools::Md5 md5;
        md5.SetValueAsByte(bytes);
        const QString text = md5.FingerPrint();
        return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    };
    if (!m_horizontal.Image.isNull()) {
        record.BackgroundImageHash = digest(m_horizontal.Bytes);
        record.BackgroundImageFilename = toText(m_horizontal.Filename);
    }
    if (!m_vertical.Image.isNull()) {
        record.VerticalBackgroundImageHash = digest(m_vertical.Bytes);
        record.VerticalBackgroundImageFilename = toText(m_vertical.Filename);
    }
}

void TouchMicTemplate::applySize(Record& record)
{
    // An apply-only row calls this, so the sizes in a record that is being read have no effect on
    // the template.
    record.Height = Height();
    record.Width = Width();
}

void TouchMicTemplate::applyOverridable(Record& record)
{
    // The flag is worked out from the root's logins at each write and is no setting of this
    // template: one login with a touch template ID is enough, and without a root it is false.
    bool assigned = false;
    if (m_parentSystem) {
        const auto& logins = m_parentSystem->MicPasswordList();
        assigned = std::any_of(logins.begin(), logins.end(), [](const auto& login) { return login && login->TouchMicTemplateID(); });
    }
    record.Overridable = assigned;
}

void TouchMicTemplate::parsePages(const Record& record)
{
    // A record without a page list leaves the present pages alone, whereas an empty list clears
    // them.
    if (!record.Pages)
        return;
    ClearPages();
    for (const auto& pageRecord : *record.Pages) {
        // A page of a kind this console does not know is kept as it was read.
        if (auto page = TouchMicTemplatePage::FromModel(this, pageRecord))
            AddTemplatePage(page);
    }
}

void TouchMicTemplate::applyPages(Record& record)
{
    GUI::WriteChildren(m_pages, record.Pages, false);
}

void TouchMicTemplate::parseAlternates(const Record& record)
{
    if (!record.AlternateMicTemplates)
        return;
    ClearAlternateTemplateIds();
    // Only the IDs are taken. The names beside them are ignored, since applyAlternates() writes
    // the templates' current display texts.
    for (const auto& entry : record.AlternateMicTemplates->entries())
        AddAlternateTemplateId(entry.first);
}

void TouchMicTemplate::applyAlternates(Record& record)
{
    // Only IDs that resolve to a template of the root are written, because a display text is
    // needed for each entry.
    const auto alternates = AlternateTemplates();
    if (alternates.isEmpty())
        return;
    Model::OrderedMap<qint32, QString> map;
    for (const auto& alternate : alternates) {
        auto* object = dynamic_cast<GUI::IQivViewModelBase*>(alternate.get());
        map.insert(alternate->ID(), object ? object->DisplayString() : QString());
    }
    record.AlternateMicTemplates = map;
}

} // namespace ConfigurationObjects::MicTemplates::Touch

#include "moc_TouchMicTemplate.cpp"
