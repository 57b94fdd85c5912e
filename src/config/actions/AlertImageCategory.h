#pragma once
// A visual-alert slot: signs and screens map one alert image to each. Slots 1 to 8 always exist.

#include "config/interfaces/IAlertImageCategory.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/IMorv.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/AlertImageCategory.h"

#include <optional>

namespace ConfigurationObjects {

class AlertImageCategory : public GUI::QivViewModelBase,
                           public Interfaces::IAlertImageCategory,
                           public Interfaces::IModelParser<Model::AlertImageCategory> {
    Q_OBJECT
    QIV_COMPUTED_AS(OVERRIDE, ConfigurationObjects::IMorv*, ParentSystem, m_parentSystem)
    /// Allocates the next free category ID on the first read while unset.
    QIV_SHOWN(OVERRIDE, TRACKED, qint32, ID, DisplayStringProperty, CanHaveAlertImagesProperty)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Name, DisplayStringProperty)
    QIV_COMPUTED_AS(OVERRIDE, bool, CanHaveAlertImages, ID() <= 8)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    /// The reserved category the root never keeps in its list.
    static constexpr qint32 OmbraAlertCategoryId = 999;

    /// `system` is a non-owning back-link: the root owns its categories.
    explicit AlertImageCategory(IMorv* system);

    void SetParentSystem(IMorv* system) { m_parentSystem = system; }

    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Model::AlertImageCategory& m) override;
    void ApplyToModel(Model::AlertImageCategory& m) override;

private:
    static const GUI::RecordBinding<AlertImageCategory, Model::AlertImageCategory> recordBinding;

    IMorv* m_parentSystem;
};

} // namespace ConfigurationObjects
