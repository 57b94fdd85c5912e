#pragma once
// One announcement language of the system: its culture code, the name shown for it, the
// controller's number for it and whether it plays on the VOSKEL bus of the transit amplifier
// frames. The values are plain: changing one raises nothing and does not make the entry dirty.

#include "config/interfaces/ILanguageEntry.h"
#include "core/IModelParser.h"
#include "core/QivViewModelBase.h"
#include "model/records/LanguageEntry.h"

#include <optional>

namespace ConfigurationObjects {

class LanguageEntry : public GUI::QivViewModelBase,
                      public Interfaces::ILanguageEntry,
                      public Interfaces::IModelParser<Model::LanguageEntry> {
    Q_OBJECT
    Q_PROPERTY(qint32 QIVCode READ QIVCode)
    Q_PROPERTY(std::optional<QString> LangCode READ LangCode)
    Q_PROPERTY(std::optional<QString> LangDescription READ LangDescription)
    Q_PROPERTY(bool VOSKELEnabled READ VOSKELEnabled WRITE SetVOSKELEnabled)
    Q_PROPERTY(QString DisplayString READ DisplayString)

public:
    /// An entry without values, for the record reader.
    LanguageEntry() = default;
    LanguageEntry(const std::optional<QString>& code, const std::optional<QString>& description, qint32 qivCode, bool voskelEnabled);

    qint32 QIVCode() override { return m_qivCode; }
    std::optional<QString> LangCode() override { return m_langCode; }
    std::optional<QString> LangDescription() override { return m_langDescription; }
    bool VOSKELEnabled() override { return m_voskelEnabled; }
    void SetVOSKELEnabled(bool value) override { m_voskelEnabled = value; }

    GUI::ViewModelList OwnedObjects() override { return {}; }
    /// "American English - 0".
    QString DisplayString() override;

    void ParseModel(const Model::LanguageEntry& m) override;
    void ApplyToModel(Model::LanguageEntry& m) override;

private:
    std::optional<QString> m_langCode;
    std::optional<QString> m_langDescription;
    qint32 m_qivCode = 0;
    bool m_voskelEnabled = false;
};

} // namespace ConfigurationObjects
