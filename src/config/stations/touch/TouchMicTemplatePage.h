#pragma once
// One page of a touch-screen station template: the page owns its objects, numbers itself by its
// place in the template, lays its objects out for the template's orientation and copies itself to
// and from its record. Each of the eight kinds says which objects a new page of it holds and where
// they go.
//
// Only a new page builds the kind's default objects (New), and with them the actions their buttons
// create in the root. A page read from a record (FromModel) or made as a copy (Clone) starts empty
// and holds only what it reads or copies, so loading a template leaves the root's actions alone.

#include "config/stations/ITouchMicTemplate.h"
#include "config/stations/ITouchMicTemplatePage.h"
#include "config/stations/touch/OwnerLink.h"
#include "config/stations/touch/TouchMicTemplateObject.h"
#include "core/Forward.h"
#include "core/ChildList.h"
#include "core/IModelParser.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/TouchMicTemplatePage.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

namespace ConfigurationObjects::MicTemplates::Touch {

class TouchMicTemplatePage : public GUI::QivViewModelBase,
                             public virtual ITouchMicTemplatePage,
                             public Interfaces::IModelParser<Model::MicTemplates::TouchMicTemplatePage> {
    Q_OBJECT
    /// The objects in the designer's order; an object is listed once.
    QIV_CHILD_LIST_CONST(ConfigurationObjects::MicTemplates::Touch::TouchMicTemplateObject, Object, ObjectList, m_objects,
                         {.RestoresInOneChange = true})
    // Layout: raised, never dirty.
    Q_PROPERTY(bool IsHorizontal READ IsHorizontal WRITE SetIsHorizontal)
    Q_PROPERTY(qint32 PageNumber READ PageNumber WRITE SetPageNumber)
    /// "{template} - {type text} {number}".
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)
    /// The template's width; 0 without template.
    QIV_COMPUTED(NONCONST, qint32, Width)
    /// The template's height less the header; 0 without template.
    QIV_COMPUTED(NONCONST, qint32, Height)
    Q_PROPERTY(QString PageTypeName READ PageTypeName)
    Q_PROPERTY(QString FriendlyName READ FriendlyName)

public:
    using Record = Model::MicTemplates::TouchMicTemplatePage;
    using ObjectPtr = std::shared_ptr<TouchMicTemplateObject>;
    using PagePtr = std::shared_ptr<TouchMicTemplatePage>;

    /// The height of the template's header bar: the page area lies below it.
    static constexpr qint32 HeaderHeight = 56;

    ~TouchMicTemplatePage() override;

    /// A new page of the kind for `parent` (non-owning; the caller adds the page to it), holding the
    /// kind's default objects laid out for the template's orientation.
    template <class Kind>
    static std::shared_ptr<Kind> New(ITouchMicTemplate* parent)
    {
        auto page = std::make_shared<Kind>(parent);
        page->BuildDefaultObjects();
        return page;
    }
    /// The page of the kind the record's type text names exactly (case counts), filled from the
    /// record; for any other text an UnknownKindPage that writes the record back as it came.
    static PagePtr FromModel(ITouchMicTemplate* parent, const Record& record);
    /// The eight type texts, in the order of the kinds.
    static const QStringList& PageTypeNames();

    /// The template; none once it is gone.
    ITouchMicTemplate* Parent() override { return m_parent.get(); }
    void SetParent(ITouchMicTemplate* parent) { m_parent = OwnerLink<ITouchMicTemplate>(parent); }
    QList<std::shared_ptr<ITouchMicTemplateObject>> Objects() override;
    /// The template's next object ID; a page the template does not list yet also counts its own
    /// objects, so that IDs read before it is added stay unique.
    qint32 NextObjectID() override;

    bool IsHorizontal() const { return m_isHorizontal; }
    /// Re-arranges every object for the new orientation; raised, not dirty.
    void SetIsHorizontal(bool value);
    /// The 1-based place in the template's pages (0 when the template does not list the page);
    /// without template the stored number.
    qint32 PageNumber();
    /// Stores the number a page without template shows; no change notice.
    void SetPageNumber(qint32 value) { m_pageNumber = value; }
    /// The kind's type text, which the record stores.
    virtual QString PageTypeName() const = 0;
    /// The kind's name for lists and dialogs, from the catalogue.
    virtual QString FriendlyName() const = 0;
    GUI::ViewModelList OwnedObjects() override { return GUI::OwnedChildren(m_objects); }
    /// Removes from the root the actions of the page's buttons, icons and fixed buttons; run before
    /// the page or its template is deleted. The objects stay as they are.
    void CleanupReferences();

    /// A copy of the page for `parent`, the template that will hold it: the objects' copies (with
    /// copies of their actions) in the same places, the same number, no default objects.
    virtual PagePtr Clone(ITouchMicTemplate* parent) = 0;

    /// Replaces the objects with those of the record, in their recorded places.
    void ParseModel(const Record& record) override;
    /// Fails with "Error applying mic template", the failure attached.
    void ApplyToModel(Record& record) override;

    /// The object list at BeginEdit comes back on CancelEdit, then the objects' places: writing
    /// the orientation back lays the page out afresh in the kind's grid, where they may not have been.
    const QList<GUI::EditedPart>& EditedParts() const override;

    /// Where each object lies, by object: what an edit keeps of a layout.
    using KeptLayout = QList<std::pair<std::weak_ptr<TouchMicTemplateObject>, QRect>>;
    /// Appends the places of the page's objects.
    void KeepLayout(KeptLayout& layout) const;
    /// Puts each object that is still there back in its kept place where it lies elsewhere.
    static void RestoreLayout(const KeptLayout& layout);

protected:
    explicit TouchMicTemplatePage(ITouchMicTemplate* parent);

    /// The objects a new page of the kind holds.
    virtual QList<ObjectPtr> BuildObjects() = 0;
    virtual void ArrangeObjectsForHorizontal(const QList<ObjectPtr>& objects) = 0;
    virtual void ArrangeObjectsForVertical(const QList<ObjectPtr>& objects) = 0;
    /// Reads the objects of the record's lists; the intercom page adds its own rule for buttons.
    virtual void ReadObjects(const Record& record);

    /// A page of `Kind` for `parent` holding copies of this page's objects.
    template <class Kind>
    PagePtr CloneAs(ITouchMicTemplate* parent)
    {
        auto copy = std::make_shared<Kind>(parent);
        copyInto(*copy);
        return copy;
    }

    // The template's measures, 0 without template.
    qint32 margin();
    qint32 screenWidth();
    qint32 screenHeight();

    /// The first object of kind T, or none.
    template <class T>
    static std::shared_ptr<T> firstOf(const QList<ObjectPtr>& objects)
    {
        for (const auto& object : objects) {
            if (auto typed = std::dynamic_pointer_cast<T>(object))
                return typed;
        }
        return nullptr;
    }
    /// Every object of kind T, in order.
    template <class T>
    static QList<std::shared_ptr<T>> allOf(const QList<ObjectPtr>& objects)
    {
        QList<std::shared_ptr<T>> found;
        for (const auto& object : objects) {
            if (auto typed = std::dynamic_pointer_cast<T>(object))
                found.append(typed);
        }
        return found;
    }
    static void place(TouchMicTemplateObject& object, qint32 left, qint32 top, qint32 width, qint32 height);
    static void place(TouchMicTemplateObject& object, const QRect& area)
    {
        place(object, area.left(), area.top(), area.width(), area.height());
    }

private:
    static const GUI::RecordBinding<TouchMicTemplatePage, Record> recordBinding;
    void BuildDefaultObjects();
    void arrange();
    void copyInto(TouchMicTemplatePage& copy);
    QList<ObjectPtr> objects() const { return m_objects.items(); }
    void parseObjects(const Record& record);
    void applyKind(Record& record);
    void applyImageNames(Record& record);
    void applySize(Record& record);
    void applyObjectIds(Record& record);
    void applyObjects(Record& record);

    bool m_isHorizontal = true;
    qint32 m_pageNumber = 0;
    OwnerLink<ITouchMicTemplate> m_parent;

public:
    QIV_PROPERTY_NAME(IsHorizontal)
    QIV_PROPERTY_NAME(PageNumber)
    QIV_PROPERTY_NAME(PageTypeName)
};

} // namespace ConfigurationObjects::MicTemplates::Touch

// Compiled once, in config/ChildListInstances.cpp.
QIV_CHILD_LIST_EXTERN(ConfigurationObjects::MicTemplates::Touch::TouchMicTemplateObject)
