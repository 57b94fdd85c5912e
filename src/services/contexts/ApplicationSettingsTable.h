#pragma once
// Where the controller's application settings go when an online context reads them: one row per
// member, applied in the order below. A member the answer lacks (a text without a value) leaves
// its destination as it was, except TechSupport and Readme, which an empty text clears.
//
//   WebAppRelativeRoot            AlertImage's web-application root (one for the process)
//   IsGuiRestricted               the context's IsGuiRestricted
//   MaxExtensionCount             the root's SIP configuration's extension limit
//   TechSupport                   the context's TechSupport (empty: none)
//   SoundcardMode                 the root's SoundcardType: before any record is parsed, since the
//                                 Dante modules and the remote transports depend on it
//   RequireSystemNumberUniqueness the root's own
//   EntryCodeRanges               the root's entry-code ranges (a malformed text throws, naming it)
//   Use16GroupBundles             the root's numbering scheme: sm16Group or sm32Group
//   (none)                        the sign-in role check runs from now on
//   Permissions                   the context's Auth().Permissions
//   Readme                        the context's ReadmeText (empty: none)
//   SystemType                    the context's CurrentMode (SystemModeOf)
//   IsM347                        the context's IsM347
//
// ImageRootRelative, MessagesDirectory and NumberingScheme are not used.
#include "services/contexts/ControllerState.h"
#include "services/soap/contracts/ApplicationSettings.h"

#include <QString>

#include <optional>
#include <span>

namespace ConfigurationObjects {
class Morv;
}

namespace Repositories {

class ConnectedMorvContext;

class ApplicationSettingsTable {
public:
    ApplicationSettingsTable() = delete;

    struct Row {
        /// The settings member ("" for the row that reads none).
        const char* Member;
        void (*Apply)(ConnectedMorvContext& context, const DomainServices::ApplicationSettings& settings);
    };
    static std::span<const Row> Rows();
    /// Every row, in order.
    static void Apply(ConnectedMorvContext& context, const DomainServices::ApplicationSettings& settings);
    /// The rows that go to the root (MaxExtensionCount, SoundcardMode, RequireSystemNumberUniqueness,
    /// EntryCodeRanges, Use16GroupBundles), in order, to `root`: a root built afresh for the
    /// configuration takes what the settings gave the one it replaces.
    static void ApplyToRoot(ConfigurationObjects::Morv& root, const DomainServices::ApplicationSettings& settings);
    /// The mode a SystemType text names, compared in lower case ("tel", "transit", "morv",
    /// "morvskerrit"); none for any other text and for none.
    static std::optional<MorvSystemMode> SystemModeOf(const std::optional<QString>& systemType);
};

} // namespace Repositories
