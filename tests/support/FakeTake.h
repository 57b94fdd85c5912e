/*
 * Serves a take from values fixed at construction, except for the file name, which a test may set
 * at any time.
 */
#pragma once
// A recorded message, chime or prompt for tests.

#include "config/interfaces/IMorvTake.h"
#include "core/QivViewModelBase.h"

namespace TestSupport {

class FakeTake : public GUI::QivViewModelBase, public ConfigurationObjects::Interfaces::IMorvTake {
    Q_OBJECT

public:
    // Only the ID is required; without more arguments this is an ordinary take with an empty
    // description and no visual text.
    explicit FakeTake(qint32 id, QString description = {}, std::optional<QString> visualText = std::nullopt,
                      Types::TakeTypes type = Types::TakeTypes::Take)
        : m_id(id), m_description(std::move(description)), m_visualText(std::move(visualText)), m_type(type)
    {
    }

    qint32 ID() override { return m_id; }
    Types::TakeTypes TakeType() override { return m_type; }
    std::optional<double> VolumeAdjustment() override { return std::nullopt; }
    ConfigurationObjects::IMorv* ParentSystem() override { return nullptr; }
    std::optional<QString> VisualText() override { return m_visualText; }
    // Always holds a value: a missing description comes back as empty text, not as unset.
    std::optional<QString> Description() override { return m_description; }
    Model::TimeSpan Duration() override { return {}; }
    std::optional<QString> FileName() override { return File; }

    // Public and unset at first; FileName() returns it as it is.
    std::optional<QString> File;

    // Take 7 without a description is displayed as "7".
    QString DisplayString() override { return m_description.isEmpty() ? QString::number(m_id) : m_description; }
    GUI::ViewModelList OwnedObjects() override { return {}; }

private:
    qint32 m_id;
    QString m_description;
    std::optional<QString> m_visualText;
    Types::TakeTypes m_type;
};

} // namespace TestSupport
