#pragma once
// One choice of a scroll box: the line the station lists and what choosing it does, an action of
// the system or an entry code, never both.

#include "config/stations/IMicM33ScrollItem.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "model/records/MicM33ScrollItem.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::MicTemplates::StationM33 {

class MicM33ScrollItem : public GUI::QivViewModelBase,
                         public IMicM33ScrollItem,
                         public Interfaces::IModelParser<Model::MicTemplates::MicM33ScrollItem> {
    Q_OBJECT
    /// The box's title, " - ", the item's text.
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)
    QIV_WRITABLE(std::optional<qint32>, ItemActionID)
    // Read-only to the copies and snapshots: the ID carries the reference, also one that matches
    // no action.
    QIV_COMPUTED(OVERRIDE, std::shared_ptr<ConfigurationObjects::MorvAction>, ItemAction)
    QIV_WRITABLE(std::optional<qint32>, EntryCode)
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Text, DisplayStringProperty)

public:
    /// `box` is a non-owning back-link: the box owns its items.
    explicit MicM33ScrollItem(IMicM33ScrollBox* box = nullptr);

    IMicM33ScrollBox* ParentScrollBox() override { return m_parentScrollBox; }
    std::optional<qint32> ItemActionID() override { return m_itemActionID; }
    void SetItemActionID(const std::optional<qint32>& value) override;
    void SetItemAction(const std::shared_ptr<MorvAction>& action) override;
    std::optional<qint32> EntryCode() override { return m_entryCode; }
    void SetEntryCode(const std::optional<qint32>& value) override;

    GUI::ViewModelList OwnedObjects() override { return {}; }

    /// Entry code first, then the action: a record holding both ends with the action only.
    void ParseModel(const Model::MicTemplates::MicM33ScrollItem& m) override;
    void ApplyToModel(Model::MicTemplates::MicM33ScrollItem& m) override;

    /// A copy in the same box.
    std::shared_ptr<MicM33ScrollItem> Clone();
    /// A copy that belongs to `box` (a copy of the whole box).
    std::shared_ptr<MicM33ScrollItem> Clone(IMicM33ScrollBox* box);

    /// Only the ID is checked: an item naming a removed action still passes.
    static GUI::DataAnnotations::ValidationResultPtr ValidateMicScrollItem(MicM33ScrollItem& item);

private:
    static const GUI::RecordBinding<MicM33ScrollItem, Model::MicTemplates::MicM33ScrollItem> recordBinding;

    IMicM33ScrollBox* m_parentScrollBox;
    std::optional<qint32> m_itemActionID;
    std::optional<qint32> m_entryCode;
};

} // namespace ConfigurationObjects::MicTemplates::StationM33
