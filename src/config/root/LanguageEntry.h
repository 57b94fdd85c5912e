#pragma once
// One announcement language of the system: its culture code, the name shown for it, the
// controller's number for it and whether it plays on the VOSKEL bus of the transit amplifier
// frames. The values are plain: changing one raises nothing and does not make the entry dirty.

#include "config/interfaces/ILanguageEntry.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/LanguageEntry.h"

#include <optional>

namespace ConfigurationObjects {

class LanguageEntry : public GUI::QivViewModelBase,
                      public Interfaces::ILanguageEntry,
                      public Interfaces::IModelParser<Model::LanguageEntry> {
    Q_OBJECT
    QIV_COMPUTED_AS(OVERRIDE, qint32, QIVCode, m_qivCode)
    QIV_COMPUTED_AS(OVERRIDE, std::optional<QString>, LangCode, m_langCode)
    QIV_COMPUTED_AS(OVERRIDE, std::optional<QString>, LangDescription, m_langDescription)
    QIV_STORED(OVERRIDE, QUIET, bool, VOSKELEnabled, )
    /// "American English - 0".
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    /// An entry without values, for the record reader.
    LanguageEntry() = default;
    LanguageEntry(const std::optional<QString>& code, const std::optional<QString>& description, qint32 qivCode, bool voskelEnabled);

    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Model::LanguageEntry& m) override;
    void ApplyToModel(Model::LanguageEntry& m) override;

private:
    std::optional<QString> m_langCode;
    std::optional<QString> m_langDescription;
    qint32 m_qivCode = 0;
};

} // namespace ConfigurationObjects
