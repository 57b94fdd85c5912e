#pragma once
// Everything a page of a touch-screen template shows: a rectangle at a pixel position on the page
// area below the header. This base keeps the object's ID, place, size and designer selection and
// the part of the record every kind shares; FromModel turns an object record into its kind.
//
// The page owns its objects and each object names the page it lies on. A copy names the page that
// will hold it (Clone takes that page), so that its index, the ID it draws and the system it looks
// things up in are those of its own page.

#include "config/Forward.h"
#include "config/stations/ITouchMicTemplateObject.h"
#include "config/stations/touch/OwnerLink.h"
#include "core/Forward.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/TouchMicTemplatePageObject.h"

#include <QMargins>
#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::MicTemplates::Touch {

class TouchMicTemplateObject : public GUI::QivViewModelBase, public virtual ITouchMicTemplateObject {
    Q_OBJECT
    /// Height / 3.5, kept within 32 and 72.
    QIV_COMPUTED(OWN, double, FontSize)
    Q_PROPERTY(qint32 ID READ ID WRITE SetID)
    /// The 1-based place in the page's objects; 0 when the page does not list the object.
    QIV_COMPUTED(NONCONST, quint16, Index)
    // Layout is content: the record carries it, so moving or resizing an object makes it dirty.
    QIV_PROPERTY(qint32, Width)
    QIV_PROPERTY(qint32, Height, FontSizeProperty)
    /// The margin that places the object on the designer canvas.
    QIV_COMPUTED_AS(OWN, QMargins, Offset, QMargins(m_Left, m_Top, 0, 0))
    QIV_PROPERTY(qint32, Top, OffsetProperty)
    QIV_PROPERTY(qint32, Left, OffsetProperty)
    QIV_STORED(OWN, UNTRACKED, bool, IsSelected)
    Q_PROPERTY(QString ActionDescription READ ActionDescription)

public:
    using PageObjectRecord = Model::MicTemplates::TouchMicTemplatePageObject;

    static constexpr double MinimumFontSize = 32;
    static constexpr double MaximumFontSize = 72;

    ~TouchMicTemplateObject() override;

    /// The object of the record's kind on `page`, filled from the record. A zone-picker record
    /// becomes an access-code picker when its destination type is AccessCode and a zone-group
    /// picker otherwise.
    static std::shared_ptr<TouchMicTemplateObject> FromModel(ITouchMicTemplatePage* page, const PageObjectRecord& record);

    /// The page the object lies on; non-owning, none once that page is gone.
    ITouchMicTemplatePage* Page() const { return m_page.get(); }
    /// The root of the page's template, or none.
    IMorv* ParentSystem() const;

    /// Unique within the template. An object made without an ID draws the template's next one on
    /// the first read (reading 0 meanwhile); one read from a record keeps the recorded ID, 0 too.
    qint32 ID();
    /// Stores the ID: no change notice, not dirty.
    void SetID(qint32 value) { m_id = value; }
    /// What the object does, in one text for lists and the station preview.
    virtual QString ActionDescription() = 0;

    /// A new object of the same kind and content for `page`, the page that will hold it; it draws
    /// an ID of its own there.
    virtual std::shared_ptr<TouchMicTemplateObject> Clone(ITouchMicTemplatePage* page) = 0;
    /// A new record of the object's kind, filled by its ApplyToModel.
    virtual PageObjectRecord GenerateModel() = 0;
    /// Reads a record of any kind: a record of the object's own kind in full; a record of another
    /// kind is ignored unless the kind says otherwise.
    virtual void ParseModel(const PageObjectRecord& record) = 0;

protected:
    explicit TouchMicTemplateObject(ITouchMicTemplatePage* page);

    /// A new record of the kind's class, filled by its ApplyToModel.
    template <class Kind>
    static PageObjectRecord Generate(Kind& object)
    {
        typename Kind::Record record;
        object.ApplyToModel(record);
        return record;
    }

    /// Reads `record` into `object` when it is an `Own` record; false for another kind's record.
    template <class Own, class Kind>
    static bool ParseOwn(Kind& object, const PageObjectRecord& record)
    {
        const auto* own = std::get_if<Own>(&record);
        if (own)
            object.ParseModel(*own);
        return own != nullptr;
    }

    /// Height, Left, Top and Width of this object into a copy.
    void CopyLayoutTo(TouchMicTemplateObject& copy);

private:
    OwnerLink<ITouchMicTemplatePage> m_page;
    std::optional<qint32> m_id;

public:
    QIV_PROPERTY_NAME(ID)
};

} // namespace ConfigurationObjects::MicTemplates::Touch
