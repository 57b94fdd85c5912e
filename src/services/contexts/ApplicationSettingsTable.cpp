#include "services/contexts/ApplicationSettingsTable.h"

#include "config/actions/AlertImage.h"
#include "config/root/Morv.h"
#include "config/root/MorvNumbering.h"
#include "config/telephone/ISipConfiguration.h"
#include "services/contexts/ConnectedMorvContext.h"

namespace Repositories {

namespace {

using DomainServices::ApplicationSettings;
using Context = ConnectedMorvContext;

/// An empty text is kept as none.
QString orNone(const std::optional<QString>& text) { return text && !text->isEmpty() ? *text : QString(); }

// The rows that go to the root, each of its own (ApplyToRoot runs them in the table's order).
void applyExtensionLimit(ConfigurationObjects::Morv& root, const ApplicationSettings& s)
{
    if (const auto sip = root.SipConfiguration())
        sip->SetExtensionLimit(s.MaxExtensionCount);
}

void applySoundcard(ConfigurationObjects::Morv& root, const ApplicationSettings& s) { root.SetSoundcardType(s.SoundcardMode); }

void applyUniqueness(ConfigurationObjects::Morv& root, const ApplicationSettings& s)
{
    root.SetRequireSystemNumberUniqueness(s.RequireSystemNumberUniqueness);
}

void applyEntryCodeRanges(ConfigurationObjects::Morv& root, const ApplicationSettings& s)
{
    if (!s.EntryCodeRanges)
        return;
    QList<ConfigurationObjects::EntryCodeRangeEntry> ranges = root.EntryCodeRanges();
    ConfigurationObjects::MorvNumbering::BuildEntryCodeRanges(*s.EntryCodeRanges, ranges);
    root.SetEntryCodeRanges(ranges);
}

void applyNumbering(ConfigurationObjects::Morv& root, const ApplicationSettings& s)
{
    root.SetNumberingScheme(s.Use16GroupBundles ? Types::CalderixNumberingScheme::sm16Group : Types::CalderixNumberingScheme::sm32Group);
}

constexpr void (*rootRows[])(ConfigurationObjects::Morv&, const ApplicationSettings&) = {
    applyExtensionLimit, applySoundcard, applyUniqueness, applyEntryCodeRanges, applyNumbering};

constexpr ApplicationSettingsTable::Row rows[] = {
    {"WebAppRelativeRoot",
     [](Context&, const ApplicationSettings& s) {
         if (s.WebAppRelativeRoot)
             ConfigurationObjects::AlertImage::SetWebAppRelativeRoot(*s.WebAppRelativeRoot);
     }},
    {"IsGuiRestricted", [](Context& c, const ApplicationSettings& s) { c.SetIsGuiRestricted(s.IsGuiRestricted); }},
    {"MaxExtensionCount", [](Context& c, const ApplicationSettings& s) { applyExtensionLimit(*c.ConfigSystem(), s); }},
    {"TechSupport", [](Context& c, const ApplicationSettings& s) { c.SetTechSupport(orNone(s.TechSupport)); }},
    {"SoundcardMode", [](Context& c, const ApplicationSettings& s) { applySoundcard(*c.ConfigSystem(), s); }},
    {"RequireSystemNumberUniqueness", [](Context& c, const ApplicationSettings& s) { applyUniqueness(*c.ConfigSystem(), s); }},
    {"EntryCodeRanges", [](Context& c, const ApplicationSettings& s) { applyEntryCodeRanges(*c.ConfigSystem(), s); }},
    {"Use16GroupBundles", [](Context& c, const ApplicationSettings& s) { applyNumbering(*c.ConfigSystem(), s); }},
    {"", [](Context& c, const ApplicationSettings&) { c.SetGotRoleMap(true); }},
    {"Permissions",
     [](Context& c, const ApplicationSettings& s) {
         c.Auth().Permissions = s.Permissions ? std::optional<DomainServices::UserPermissions>(*s.Permissions) : std::nullopt;
     }},
    {"Readme", [](Context& c, const ApplicationSettings& s) { c.SetReadmeText(orNone(s.Readme)); }},
    {"SystemType",
     [](Context& c, const ApplicationSettings& s) {
         if (const auto mode = ApplicationSettingsTable::SystemModeOf(s.SystemType))
             c.SetCurrentMode(*mode);
     }},
    {"IsM347", [](Context& c, const ApplicationSettings& s) { c.SetIsM347(s.IsM347); }},
};

} // namespace

std::span<const ApplicationSettingsTable::Row> ApplicationSettingsTable::Rows() { return rows; }

void ApplicationSettingsTable::Apply(ConnectedMorvContext& context, const ApplicationSettings& settings)
{
    for (const Row& row : rows)
        row.Apply(context, settings);
}

void ApplicationSettingsTable::ApplyToRoot(ConfigurationObjects::Morv& root, const ApplicationSettings& settings)
{
    for (const auto apply : rootRows)
        apply(root, settings);
}

std::optional<MorvSystemMode> ApplicationSettingsTable::SystemModeOf(const std::optional<QString>& systemType)
{
    const QString text = systemType.value_or(QString()).toLower();
    if (text == QLatin1String("tel"))
        return MorvSystemMode::smM236Tel;
    if (text == QLatin1String("transit"))
        return MorvSystemMode::smTransit;
    if (text == QLatin1String("morv"))
        return MorvSystemMode::smMORV;
    if (text == QLatin1String("morvskerrit"))
        return MorvSystemMode::smSkerritMonitoring;
    return std::nullopt;
}

} // namespace Repositories
