#pragma once
// One text of a button/LCD template's LCD text table: the station's number of the text and what
// the station shows for it. A template starts with the built-in table; a template read from its
// record carries the record's entries, which have no built-in text.

#include "config/stations/IMicM33TextTableEntry.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/MicM33TextTableEntry.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::MicTemplates::StationM33 {

class MicM33TextTableEntry : public GUI::QivViewModelBase,
                             public IMicM33TextTableEntry,
                             public Interfaces::IModelParser<Model::MicTemplates::MicM33TextTableEntry> {
    Q_OBJECT
    QIV_STORED(OVERRIDE, TRACKED, qint32, ID)
    QIV_COMPUTED_AS(OVERRIDE, std::optional<QString>, DefaultText, m_defaultText)
    /// The number and the built-in text: "5 - Select".
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)
    // A changed text is a change of the template: the station only learns it when it is sent.
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Text)

public:
    /// `parent` is a non-owning back-link: the template owns its entries. An entry made this way
    /// (for a record) has no built-in text.
    explicit MicM33TextTableEntry(IMicM33Template* parent = nullptr);
    /// A built-in entry: its text starts as the built-in text.
    MicM33TextTableEntry(IMicM33Template* parent, qint32 id, const std::optional<QString>& text);
    MicM33TextTableEntry(IMicM33Template* parent, qint32 id, std::optional<QString> defaultText,
                         std::optional<QString> text);

    IMicM33Template* ParentTemplate() override { return m_parentTemplate; }

    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Model::MicTemplates::MicM33TextTableEntry& m) override;
    void ApplyToModel(Model::MicTemplates::MicM33TextTableEntry& m) override;

    /// A copy in the same template.
    std::shared_ptr<MicM33TextTableEntry> Clone();
    /// A copy that belongs to `parent` (a copy of the whole template).
    std::shared_ptr<MicM33TextTableEntry> Clone(IMicM33Template* parent);

private:
    static const GUI::RecordBinding<MicM33TextTableEntry, Model::MicTemplates::MicM33TextTableEntry> recordBinding;

    IMicM33Template* m_parentTemplate;
    std::optional<QString> m_defaultText;
};

} // namespace ConfigurationObjects::MicTemplates::StationM33
