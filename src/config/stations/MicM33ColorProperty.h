#pragma once
// One line declares a palette colour of a button/LCD template, button or scroll box:
//
//     MICM33_COLOR_PROPERTY(BackgroundColor, 0, "BackgroundBrush")
//
// yields the Q_PROPERTY (type std::optional<MicM33ColorRecord>: none means "not set"), a getter
// that answers the palette entry given as default, stored without a change notice, while none is
// set, a setter through QivViewModelBase::SetProperty (the names after the default are raised as
// dependents) and the member `m_BackgroundColor`. Getter and setter override the interface's
// (non-const, as the interfaces declare them). Leaves the class at `public:`.

#include "config/stations/MicM33Colors.h"

#include <QString>

#include <initializer_list>
#include <optional>

#define MICM33_COLOR_PROPERTY(Name, DefaultNumber, ...)                                                          \
    Q_PROPERTY(std::optional<ConfigurationObjects::MicTemplates::StationM33::MicM33ColorRecord> Name READ Name  \
                   WRITE Set##Name)                                                                              \
public:                                                                                                          \
    ConfigurationObjects::MicTemplates::StationM33::MicM33ColorRecord Name() override                           \
    {                                                                                                            \
        return ConfigurationObjects::MicTemplates::StationM33::MicM33Colors::ColorOrDefault(m_##Name,             \
                                                                                             DefaultNumber);     \
    }                                                                                                            \
    void Set##Name(const std::optional<ConfigurationObjects::MicTemplates::StationM33::MicM33ColorRecord>& value) \
        override                                                                                                 \
    {                                                                                                            \
        SetProperty(m_##Name, value, QStringLiteral(#Name), std::initializer_list<QString>{__VA_ARGS__});        \
    }                                                                                                            \
                                                                                                                 \
private:                                                                                                         \
    std::optional<ConfigurationObjects::MicTemplates::StationM33::MicM33ColorRecord> m_##Name{};                 \
                                                                                                                 \
public:
