#pragma once
// The picker of an intercom/monitor page: every intercom station of the system, named by its
// access code; the station user picks one. The installer chooses nothing: the list follows the
// devices and is brought in step with them on every read.

#include "config/Forward.h"
#include "config/devices/interfaces/IZone.h"
#include "config/stations/IPicker.h"
#include "config/stations/touch/TouchMicTemplateObject.h"
#include "core/IModelParser.h"
#include "core/ObservableList.h"
#include "core/PropertyDeclaration.h"
#include "model/records/TouchMicTemplateZonePicker.h"

#include <optional>

namespace ConfigurationObjects::MicTemplates::Touch {

class AllZoneAccessCodePicker : public TouchMicTemplateObject,
                                public virtual IPicker<Devices::Interfaces::IZone>,
                                public Interfaces::IModelParser<Model::MicTemplates::TouchMicTemplateZonePicker> {
    Q_OBJECT
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, HeaderText)
    QIV_STORED(OVERRIDE, UNTRACKED, std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IZone>, CurrentlySelectedObject)
    QIV_COMPUTED_AS(OVERRIDE, bool, MultiSelect, false)

public:
    using Record = Model::MicTemplates::TouchMicTemplateZonePicker;

    explicit AllZoneAccessCodePicker(ITouchMicTemplatePage* page = nullptr);
    ~AllZoneAccessCodePicker() override;

    /// The access codes of the stations. Codes no station carries any more are removed; codes of
    /// stations not yet listed are inserted at their place in ascending order; the rest keep their
    /// places. A change marks the picker dirty without a change notice.
    const GUI::ReadOnlyObservableList<quint16>& ObjectIDs() override;
    /// The first zone of each station, in ascending order of the codes.
    QList<ItemPtr> Objects() override;
    QString ActionDescription() override;
    QString ToString() const;
    GUI::ViewModelList OwnedObjects() override { return {}; }

    void AddObjectId(quint16 code);
    void ClearObjectIds();

    using TouchMicTemplateObject::ParseModel;
    void ParseModel(const Record& record) override;
    /// Fails with "Wrong type" for the record of another kind.
    void ParseModel(const PageObjectRecord& record) override;
    void ApplyToModel(Record& record) override;
    PageObjectRecord GenerateModel() override { return Generate(*this); }
    std::shared_ptr<TouchMicTemplateObject> Clone(ITouchMicTemplatePage* page) override;

private:
    using DevicePtr = std::shared_ptr<Devices::Interfaces::IDevice>;
    struct Station {
        quint16 Code;
        DevicePtr Device;
        ItemPtr Zone;
    };

    static const GUI::RecordBinding<AllZoneAccessCodePicker, Record> recordBinding;
    void parseCodes(const Record& record);
    void applyCodes(Record& record);
    void applyKind(Record& record);
    /// The devices of the root with an access code other than 0, by ascending code (devices with
    /// equal codes in device-list order).
    QList<Station> stations();

    GUI::ObservableList<quint16> m_objectIds;
    GUI::ReadOnlyObservableList<quint16> m_objectIdView{m_objectIds};

public:
    QIV_PROPERTY_NAME(DestinationType)
    QIV_PROPERTY_NAME(ObjectIDs)
};

} // namespace ConfigurationObjects::MicTemplates::Touch
