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
    QIV_DERIVED_OVERRIDE_AS(ConfigurationObjects::IMorv*, ParentSystem, m_parentSystem)
    QIV_DERIVED_OVERRIDE(QString, DisplayString)
    /// Allocates the lowest free class number on the first read while unset.
    QIV_PROPERTY_SHOWN_OVERRIDE(qint32, ID, "DisplayString")
    QIV_PROPERTY_OVERRIDE(std::optional<QString>, Description, "DisplayString")
    QIV_PROPERTY_OVERRIDE(std::optional<qint32>, Priority)
    QIV_PROPERTY_OVERRIDE(std::optional<qint32>, ReadyTime)
    QIV_PROPERTY_OVERRIDE(std::optional<qint32>, WarnTime)
    QIV_PROPERTY_OVERRIDE(std::optional<qint32>, MaxTime)
    QIV_PROPERTY_OVERRIDE(std::optional<bool>, PartialAct)
    QIV_PROPERTY_OVERRIDE(std::optional<bool>, PreemptAll)
    QIV_PROPERTY_OVERRIDE(std::optional<bool>, RecoverZones)
    QIV_PROPERTY_OVERRIDE(std::optional<bool>, PartialCont)
    QIV_PROPERTY_OVERRIDE(std::optional<bool>, PreemptKill)
    QIV_PROPERTY_OVERRIDE(std::optional<bool>, EmergencyFlag, "StrobeColor", "HasStrobe")
    Q_PROPERTY(QColor StrobeColor READ StrobeColor WRITE SetStrobeColor)
    Q_PROPERTY(bool HasStrobe READ HasStrobe WRITE SetHasStrobe)
    QIV_PROPERTY_OVERRIDE(std::optional<qint32>, GainAdj)
    QIV_PROPERTY_OVERRIDE(std::optional<bool>, RequirePTT)
    QIV_PROPERTY_OVERRIDE(std::optional<bool>, Duck)
    QIV_PROPERTY_OVERRIDE(std::optional<qint32>, MuteFlag)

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
