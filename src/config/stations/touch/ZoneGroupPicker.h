#pragma once
// The picker of a zone-group picker page: the zone groups the installer chose, in the installer's
// order; the station user may pick several, and the page's buttons announce to the picked ones.
// The groups are named by their 16-bit IDs and resolved against the root on every read.

#include "config/interfaces/IZoneGroup.h"
#include "config/stations/IPicker.h"
#include "config/stations/touch/TouchMicTemplateObject.h"
#include "core/ChildListOfValues.h"
#include "core/IModelParser.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "model/records/TouchMicTemplateZonePicker.h"

#include <optional>

namespace ConfigurationObjects::MicTemplates::Touch {

class ZoneGroupPicker : public TouchMicTemplateObject,
                        public virtual IPicker<Interfaces::IZoneGroup>,
                        public Interfaces::IModelParser<Model::MicTemplates::TouchMicTemplateZonePicker> {
    Q_OBJECT
    /// Appends an ID unless it is listed.
    QIV_VALUE_LIST_EDITS(quint16, ObjectId, ObjectIds, m_objectIds)
    QIV_COMPUTED_AS(OVERRIDE, bool, MultiSelect, true)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, HeaderText)
    QIV_STORED(OVERRIDE, UNTRACKED, std::shared_ptr<ConfigurationObjects::Interfaces::IZoneGroup>, CurrentlySelectedObject)

public:
    using Record = Model::MicTemplates::TouchMicTemplateZonePicker;

    explicit ZoneGroupPicker(ITouchMicTemplatePage* page = nullptr);
    ~ZoneGroupPicker() override;

    const GUI::ReadOnlyObservableList<quint16>& ObjectIDs() override { return m_objectIds.view(); }
    QList<ItemPtr> Objects() override;
    QString ActionDescription() override;
    QString ToString() const;
    GUI::ViewModelList OwnedObjects() override { return {}; }

    /// Inserts the ID at `index` unless it is listed or the index lies beyond the end (the end
    /// itself appends).
    void InsertObjectId(qsizetype index, quint16 id);

    using TouchMicTemplateObject::ParseModel;
    /// A recorded ID outside 16 bits is reported and left out; duplicates are kept.
    void ParseModel(const Record& record) override;
    /// Fails with "Wrong model type" for the record of another kind.
    void ParseModel(const PageObjectRecord& record) override;
    void ApplyToModel(Record& record) override;
    PageObjectRecord GenerateModel() override { return Generate(*this); }
    std::shared_ptr<TouchMicTemplateObject> Clone(ITouchMicTemplatePage* page) override;

    void BeginEdit() override;
    void CancelEdit() override;
    void EndEdit() override;
    void MergeFrom(GUI::QivViewModelBase& other) override;

private:
    static const GUI::RecordBinding<ZoneGroupPicker, Record> recordBinding;
    void parseIds(const Record& record);
    void applyIds(Record& record);
    void applyKind(Record& record);

    /// The IDs at BeginEdit; the base keeps the properties.
    std::optional<QList<quint16>> m_idsAtEdit;

public:
    QIV_PROPERTY_NAME(DestinationType)
    QIV_PROPERTY_NAME(ObjectIDs)
    QIV_PROPERTY_NAME(Objects)
};

} // namespace ConfigurationObjects::MicTemplates::Touch
