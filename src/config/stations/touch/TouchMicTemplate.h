#pragma once
// A template of the touch-screen paging station: a header bar, an ordered list of pages, the
// screen orientation (the 800 x 480 panel is used either way up), three colours, a background
// image per orientation, the station language and a list of alternative templates. Logins name a
// template by its ID; the root keeps the templates.
//
// A background colour and background images exclude each other: choosing a colour drops the
// images, an image makes the background transparent. One image serves both orientations until the
// other gets its own. The image files travel to the controller apart from the record (the data
// contexts upload the orientations whose altered flag is set); the record carries their file names
// and MD5 digests.
//
// Images are decoded later on the UI thread, in the order they were written; until then the
// previous image and file name hold.

#include "config/stations/ITouchMicTemplate.h"
#include "config/stations/touch/TouchMicTemplateLanguageEntry.h"
#include "config/stations/touch/TouchMicTemplatePage.h"
#include "core/Forward.h"
#include "core/ChildList.h"
#include "core/ChildListOfValues.h"
#include "core/IModelParser.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/RelayCommand.h"
#include "model/records/TouchMicTemplate.h"

#include <QBrush>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::MicTemplates::Touch {

class TouchMicTemplate : public GUI::QivViewModelBase,
                         public ITouchMicTemplate,
                         public Interfaces::IModelParser<Model::MicTemplates::TouchMicTemplate> {
    Q_OBJECT
    QIV_VALUE_LIST_CONST(qint32, AlternateTemplateId, AlternateTemplateIds, m_alternateTemplateIds, {.RestoresInOneChange = true})
    /// Removing a page leaves its actions alone: the caller runs the page's CleanupReferences first.
    QIV_CHILD_LIST_EDITS(ConfigurationObjects::MicTemplates::Touch::TouchMicTemplatePage, TemplatePage, Pages, m_pages,
                         {.RestoresInOneChange = true})
    Q_PROPERTY(QString LanguageCode READ LanguageCode WRITE SetLanguageCode)
    Q_PROPERTY(bool IsHorizontal READ IsHorizontal WRITE SetIsHorizontal)
    QIV_STORED(OWN, UNTRACKED, bool, IsSelected)
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(bool HorizontalImageAltered READ HorizontalImageAltered WRITE SetHorizontalImageAltered)
    Q_PROPERTY(bool VerticalImageAltered READ VerticalImageAltered WRITE SetVerticalImageAltered)
    Q_PROPERTY(QString HorizontalBackgroundImageFilename READ HorizontalBackgroundImageFilename WRITE SetHorizontalBackgroundImageFilename)
    Q_PROPERTY(QString VerticalBackgroundImageFilename READ VerticalBackgroundImageFilename WRITE SetVerticalBackgroundImageFilename)
    Q_PROPERTY(QByteArray HorizontalBackgroundImageBytes READ HorizontalBackgroundImageBytes WRITE SetHorizontalBackgroundImageBytes)
    Q_PROPERTY(QByteArray VerticalBackgroundImageBytes READ VerticalBackgroundImageBytes WRITE SetVerticalBackgroundImageBytes)
    Q_PROPERTY(qint32 ID READ ID WRITE SetID)
    QIV_COMPUTED_AS(OVERRIDE, qint32, Width, m_isHorizontal ? LongScreenDimension : ShortScreenDimension)
    QIV_COMPUTED_AS(OVERRIDE, qint32, Height, m_isHorizontal ? ShortScreenDimension : LongScreenDimension)
    QIV_COMPUTED_AS(OVERRIDE, qint32, ButtonMargins, DefaultButtonMargins)
    Q_PROPERTY(GUI::ViewModelPtr CurrentlyEditingObject READ CurrentlyEditingObject WRITE SetCurrentlyEditingObject)
    QIV_STORED(OWN, UNTRACKED, std::shared_ptr<ConfigurationObjects::MicTemplates::Touch::TouchMicTemplatePage>, CurrentlySelectedPage)
    Q_PROPERTY(QColor BackgroundColor READ BackgroundColor WRITE SetBackgroundColor)
    /// The current orientation's image, else the background colour.
    QIV_COMPUTED(NONCONST, QBrush, BackgroundBrush)
    Q_PROPERTY(QImage HorizontalBackgroundImage READ HorizontalBackgroundImage WRITE SetHorizontalBackgroundImage)
    Q_PROPERTY(QImage VerticalBackgroundImage READ VerticalBackgroundImage WRITE SetVerticalBackgroundImage)
    /// The name, or "Unnamed Template" while it is blank.
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)
    Q_PROPERTY(QColor HeaderBackgroundColor READ HeaderBackgroundColor WRITE SetHeaderBackgroundColor)
    QIV_COMPUTED_AS(NONCONST, QBrush, HeaderBackgroundBrush, QBrush(HeaderBackgroundColor()))
    Q_PROPERTY(QColor HeaderTextColor READ HeaderTextColor WRITE SetHeaderTextColor)
    QIV_COMPUTED_AS(NONCONST, QBrush, HeaderTextBrush, QBrush(HeaderTextColor()))

public:
    using Record = Model::MicTemplates::TouchMicTemplate;
    using PagePtr = TouchMicTemplatePage::PagePtr;
    using TemplatePtr = std::shared_ptr<ITouchMicTemplate>;

    static constexpr qint32 LongScreenDimension = 800;
    static constexpr qint32 ShortScreenDimension = 480;
    static constexpr qint32 HeaderHeight = TouchMicTemplatePage::HeaderHeight;
    static constexpr qint32 DefaultButtonMargins = 16;

    /// White, black and white.
    static const QColor DefaultBackgroundColor;
    static const QColor DefaultHeaderBackgroundColor;
    static const QColor DefaultHeaderTextColor;

    /// A horizontal template of `system` (non-owning: the root owns its templates) without name,
    /// pages, images or ID yet.
    explicit TouchMicTemplate(IMorv* system);
    ~TouchMicTemplate() override;

    /// The template the root adds while it has none: "Empty Mic Template".
    static std::shared_ptr<TouchMicTemplate> CreateEmpty(IMorv* system);
    /// Whether a background image file name from a record may be used as one: a plain file name,
    /// not empty, without folders ("/", "\", ".."), drive or control characters. The data
    /// contexts use it as the upload, download and local file name.
    static bool IsPlainFileName(const QString& name);

    IMorv* ParentSystem() override { return m_parentSystem; }
    /// The first read of an unset ID stores 0 while it asks the root for the next touch template
    /// ID (no change notice).
    qint32 ID() override;
    void SetID(qint32 value);

    /// The stored code; a blank one becomes "en" on read (no change notice).
    QString LanguageCode();
    void SetLanguageCode(const QString& value);
    /// The entry of LanguageCode; none for a code the stations do not offer.
    std::optional<TouchMicTemplateLanguageEntry> Language();
    /// None stores a null code (read as "en").
    void SetLanguage(const std::optional<TouchMicTemplateLanguageEntry>& value);
    static const QList<TouchMicTemplateLanguageEntry>& LanguageEntries() { return TouchMicTemplateLanguageEntry::Entries(); }

    bool IsHorizontal() override { return m_isHorizontal; }
    /// Turns every page, whose objects are laid out again; the template becomes dirty, since the
    /// record carries the orientation.
    void SetIsHorizontal(bool value);
    /// The stored name, or " " while it is blank.
    QString Name();
    /// Every write checks the name: a blank one gets the error "Must provide Name".
    void SetName(const QString& value);

    // Colours. Reading a stored colour with alpha 0 other than the transparent colour stores it
    // opaque for later reads, and returns it as found.
    QColor BackgroundColor() override;
    /// A colour other than transparent drops both images.
    void SetBackgroundColor(const QColor& value);
    /// The stored colour; while none is stored, the default is stored and returned.
    QColor HeaderBackgroundColor();
    void SetHeaderBackgroundColor(const QColor& value);
    QColor HeaderTextColor();
    void SetHeaderTextColor(const QColor& value);
    /// Restores the default colours and removes both images (bytes and file names stay); runs
    /// while a colour differs from its default or an image is shown.
    GUI::RelayCommand& ResetBackgroundCommand() { return m_resetBackgroundCommand; }

    // Background images: the PNG bytes, decoded later into the image.
    QByteArray HorizontalBackgroundImageBytes() const { return m_horizontal.Bytes; }
    /// Bytes also fill empty vertical bytes, and are decoded later; empty bytes remove the image,
    /// its file name and its altered flag.
    void SetHorizontalBackgroundImageBytes(const QByteArray& value);
    QByteArray VerticalBackgroundImageBytes() const { return m_vertical.Bytes; }
    void SetVerticalBackgroundImageBytes(const QByteArray& value);
    QImage HorizontalBackgroundImage() const { return m_horizontal.Image; }
    /// An image makes the background transparent.
    void SetHorizontalBackgroundImage(const QImage& value);
    QImage VerticalBackgroundImage() const { return m_vertical.Image; }
    /// Also marks the vertical image altered when it is not the horizontal one.
    void SetVerticalBackgroundImage(const QImage& value);
    QString HorizontalBackgroundImageFilename() override { return m_horizontal.Filename; }
    void SetHorizontalBackgroundImageFilename(const QString& value) { m_horizontal.Filename = value; }
    QString VerticalBackgroundImageFilename() override { return m_vertical.Filename; }
    void SetVerticalBackgroundImageFilename(const QString& value) { m_vertical.Filename = value; }
    /// Whether the image must be uploaded at the next save.
    bool HorizontalImageAltered() const { return m_horizontal.Altered; }
    void SetHorizontalImageAltered(bool value) { m_horizontal.Altered = value; }
    bool VerticalImageAltered() const { return m_vertical.Altered; }
    void SetVerticalImageAltered(bool value) { m_vertical.Altered = value; }
    /// After a successful upload.
    void HorizontalImageSaved() { m_horizontal.Altered = false; }
    void VerticalImageSaved() { m_vertical.Altered = false; }
    /// After the user picked an image, so that the next save uploads it.
    void ResetHorizontalImageAltered() { m_horizontal.Altered = true; }
    void ResetVerticalImageAltered() { m_vertical.Altered = true; }

    // Designer state: raised, never dirty.
    /// The page object or icon being edited; the previous one is deselected, the new one selected.
    GUI::ViewModelPtr CurrentlyEditingObject() const { return m_currentlyEditingObject; }
    void SetCurrentlyEditingObject(const GUI::ViewModelPtr& value);

    // Pages.
    QList<std::shared_ptr<ITouchMicTemplatePage>> Pages() override;
    /// The pages as a live list, for the designer.
    const GUI::ReadOnlyObservableList<PagePtr>& PageList() const { return m_pages.view(); }
    /// Nothing for an index beyond the end (the end itself appends); a negative index is a
    /// programming error.
    void InsertTemplatePage(qsizetype index, const PagePtr& page) { m_pages.Insert(index, page); }
    /// One more than the largest object ID on any page; 1 without objects.
    qint32 NextObjectID() override;

    // Alternative templates.
    /// The root's templates the IDs name, in the IDs' order; IDs naming none are left out.
    QList<TemplatePtr> AlternateTemplates();

    GUI::ViewModelList OwnedObjects() override { return GUI::OwnedChildren(m_pages); }

    /// A copy for the same root with copies of the pages, their objects and the objects' actions;
    /// a new ID, the default language, no alternatives. Tells the operator the actions were copied.
    std::shared_ptr<TouchMicTemplate> Clone();

    /// Colour texts that do not parse keep the colour and are reported; a background file name that
    /// is not a plain file name is reported and not used.
    void ParseModel(const Record& record) override;
    void ApplyToModel(Record& record) override;

    /// The page list and the alternative IDs at BeginEdit come back on CancelEdit.
    const QList<GUI::EditedPart>& EditedParts() const override;
    /// The ID makes the template itself.
    QList<QMetaProperty> MergedProperties() const override;

private:
    struct Background {
        QByteArray Bytes;
        QImage Image;
        QString Filename;
        bool Altered = false;
    };
    enum class Side { Horizontal, Vertical };

    static const GUI::RecordBinding<TouchMicTemplate, Record> recordBinding;
    void parseColors(const Record& record);
    void applyColors(Record& record);
    void parseFileNames(const Record& record);
    void applyImages(Record& record);
    void applySize(Record& record);
    void applyOverridable(Record& record);
    void parsePages(const Record& record);
    void applyPages(Record& record);
    void parseAlternates(const Record& record);
    void applyAlternates(Record& record);

    Background& side(Side which) { return which == Side::Horizontal ? m_horizontal : m_vertical; }
    void writeBytes(Side which, const QByteArray& value);
    void writeImage(Side which, const QImage& value);
    void queueDecode(Side which, const QByteArray& bytes);
    void decode(Side which, const QByteArray& bytes);
    void writeHeaderColor(std::optional<QColor>& stored, const QColor& value, const QString& name, const QString& brush);
    void resetBackground();
    bool canResetBackground();

    IMorv* m_parentSystem;
    std::optional<QColor> m_backgroundColor;
    GUI::ViewModelPtr m_currentlyEditingObject;
    std::optional<QColor> m_headerBackgroundColor;
    std::optional<QColor> m_headerTextColor;
    Background m_horizontal;
    Background m_vertical;
    std::optional<qint32> m_id;
    bool m_isHorizontal = true;
    QString m_languageCode;
    QString m_name;
    GUI::RelayCommand m_resetBackgroundCommand;

public:
    QIV_PROPERTY_NAME(AlternateTemplates)
    QIV_PROPERTY_NAME(BackgroundColor)
    QIV_PROPERTY_NAME(CurrentlyEditingObject)
    QIV_PROPERTY_NAME(HeaderBackgroundColor)
    QIV_PROPERTY_NAME(HeaderTextColor)
    QIV_PROPERTY_NAME(HorizontalBackgroundImage)
    QIV_PROPERTY_NAME(HorizontalBackgroundImageBytes)
    QIV_PROPERTY_NAME(HorizontalBackgroundImageFilename)
    QIV_PROPERTY_NAME(HorizontalImageAltered)
    QIV_PROPERTY_NAME(ID)
    QIV_PROPERTY_NAME(IsHorizontal)
    QIV_PROPERTY_NAME(Language)
    QIV_PROPERTY_NAME(LanguageCode)
    QIV_PROPERTY_NAME(Name)
    QIV_PROPERTY_NAME(Pages)
    QIV_PROPERTY_NAME(VerticalBackgroundImage)
    QIV_PROPERTY_NAME(VerticalBackgroundImageBytes)
    QIV_PROPERTY_NAME(VerticalBackgroundImageFilename)
    QIV_PROPERTY_NAME(VerticalImageAltered)
};

} // namespace ConfigurationObjects::MicTemplates::Touch

// Compiled once, in config/ChildListInstances.cpp.
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::MicTemplates::Touch::TouchMicTemplatePage)
