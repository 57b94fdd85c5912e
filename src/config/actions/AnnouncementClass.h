#pragma once
// A named set of announcement attributes (priority, timing, how the announcement competes for
// zones, flasher colour) that the controller applies to every announcement started with it.

#include "config/interfaces/IAnnouncementClass.h"
#include "core/Forward.h"
#include "core/IMorv.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "model/records/AnnouncementClass.h"

#include <QColor>

#include <memory>
#include <optional>

namespace ConfigurationObjects {

class AnnouncementClass : public GUI::QivViewModelBase,
                          public Interfaces::IAnnouncementClass,
                          public Interfaces::IModelParser<Model::AnnouncementClass> {
    Q_OBJECT
    QIV_COMPUTED_AS(OVERRIDE, ConfigurationObjects::IMorv*, ParentSystem, m_parentSystem)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)
    /// Allocates the lowest free class number on the first read while unset.
    QIV_SHOWN(OVERRIDE, TRACKED, qint32, ID, DisplayStringProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Description, DisplayStringProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, Priority)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, ReadyTime)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, WarnTime)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, MaxTime)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<bool>, PartialAct)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<bool>, PreemptAll)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<bool>, RecoverZones)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<bool>, PartialCont)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<bool>, PreemptKill)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<bool>, EmergencyFlag, StrobeColorProperty, HasStrobeProperty)
    QIV_WRITABLE(QColor, StrobeColor)
    QIV_WRITABLE(bool, HasStrobe)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, GainAdj)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<bool>, RequirePTT)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<bool>, Duck)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, MuteFlag)

public:
    /// `system` is a non-owning back-link: the root owns its classes.
    explicit AnnouncementClass(IMorv* system);

    GUI::ViewModelList OwnedObjects() override { return {}; }

    /// An emergency class without a colour of its own flashes white (the stored colour while the
    /// base reads stored values).
    QColor StrobeColor() override;
    /// Any colour but transparent is kept fully opaque.
    void SetStrobeColor(const QColor& value) override;
    bool HasStrobe() override;
    void SetHasStrobe(bool value) override;

    /// Throws when the record's colour text is malformed; the fields before it keep their values.
    void ParseModel(const Model::AnnouncementClass& m) override;
    void ApplyToModel(Model::AnnouncementClass& m) override;

    static GUI::DataAnnotations::ValidationResultPtr ValidateAnnouncementClass(AnnouncementClass& cls);

private:
    static const GUI::RecordBinding<AnnouncementClass, Model::AnnouncementClass> recordBinding;

    QString priorityText() const;

    IMorv* m_parentSystem;
    /// The ID while the root is asked for one; outside 1 to 254, so no scan counts it.
    static constexpr qint32 kNumberingPlaceholder = -1;
    QColor m_strobeColor;
};

} // namespace ConfigurationObjects
