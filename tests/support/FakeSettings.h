#pragma once
// Console settings of a test's own, installed as the current ones while the object lives: a
// fresh store in a temporary folder, with a short transfer time-out so that a held answer fails
// quickly.
#include "core/ConsoleSettings.h"

#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace TestSupport {

class FakeSettings {
public:
    explicit FakeSettings(int transferTimeoutMs = 400)
        : m_settings(std::make_shared<Helpers::ConsoleSettings>(
              std::make_unique<QSettings>(m_folder.filePath(QStringLiteral("console.ini")), QSettings::IniFormat)))
    {
        m_settings->SetControllerTransferTimeoutMs(transferTimeoutMs);
        Helpers::ConsoleSettings::SetCurrent(m_settings);
    }
    ~FakeSettings() { Helpers::ConsoleSettings::SetCurrent(nullptr); }
    FakeSettings(const FakeSettings&) = delete;
    FakeSettings& operator=(const FakeSettings&) = delete;

    Helpers::ConsoleSettings& operator*() const { return *m_settings; }
    Helpers::ConsoleSettings* operator->() const { return m_settings.get(); }

private:
    QTemporaryDir m_folder;
    std::shared_ptr<Helpers::ConsoleSettings> m_settings;
};

} // namespace TestSupport
