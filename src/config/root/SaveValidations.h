#pragma once
// The checks across the whole configuration that run before a save: network-audio transmitters,
// telephone and SIP settings, paging-station logins, addresses against the controller's subnet,
// actions, devices, the internal sound cards' addresses and the button/LCD station templates.
//
// Each check is a plain function over the root that returns what it found, with the operator's
// text built whole: the save asks or reports, the checks change nothing. The rows give the order
// the save runs them in. A line break in a text is "\n".
//
// UI thread only (the objects' annotation validation reads them as they are).

#include "config/tools/ipv4/IPv4Address.h"
#include "core/TurnBudget.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>

namespace ConfigurationObjects {

class Morv;

class SaveValidations {
public:
    SaveValidations() = delete;

    /// One thing a check found.
    struct Finding {
        enum class Effect {
            /// Sent as an error; the save goes on.
            Report,
            /// Sent as an error; the save stops.
            Block,
            /// Asked as a yes/no question; "No" stops the save.
            Ask,
        };
        Effect Kind = Effect::Report;
        QString Text;

        friend bool operator==(const Finding&, const Finding&) = default;
    };
    using Findings = QList<Finding>;
    using Check = Findings (*)(Morv& root);

    using CheckInTurns = QCoro::Task<Findings> (*)(std::shared_ptr<Morv> root, GUI::TurnBudget& budget);

    struct Row {
        const char* Name;
        Check Run;
        /// The same check, handing the event loop back whenever the budget is spent (a check of
        /// every action or device of a large site takes a second); none where Run is quick.
        CheckInTurns RunInTurns = nullptr;
    };

    /// A device's addresses could not be read: the operator is told `Report`, then the save ends
    /// with the failure's own message.
    class DeviceReadError : public std::runtime_error {
    public:
        DeviceReadError(QString report, const std::string& what) : std::runtime_error(what), m_report(std::move(report)) {}
        const QString& Report() const { return m_report; }

    private:
        QString m_report;
    };

    /// The checks before the role check, in the order the save runs them (not in the stand-by
    /// modes).
    static std::span<const Row> BeforeRoleCheck();
    /// The checks after the role check.
    static std::span<const Row> AfterRoleCheck();

    /// Network-audio transmitters that endpoint groups and remote controllers need (reports).
    static Findings ValidateRtpSetup(Morv& root);
    /// Telephone templates, SIP extensions, and with a telephone interface the SIP settings and the
    /// trunk: the first invalid object.
    static Findings ValidateTelData(Morv& root);
    static Findings ValidateMicPasswords(Morv& root);
    /// The local controller's ranges and gateway, and every examined device address, against the
    /// controller's subnet. An address that is no IPv4 address blocks at once; a local
    /// controller value that is none throws (Logging::LocatedException naming it).
    static Findings ValidateIpRange(Morv& root);
    static Findings ValidateActions(Morv& root);
    static QCoro::Task<Findings> ValidateActionsInTurnsAsync(std::shared_ptr<Morv> root, GUI::TurnBudget& budget);
    static Findings ValidateDevices(Morv& root);
    static QCoro::Task<Findings> ValidateDevicesInTurnsAsync(std::shared_ptr<Morv> root, GUI::TurnBudget& budget);
    /// The local controller's sound cards that still have the address "0.0.0.0" (reports).
    static Findings ValidateSoundcardAddresses(Morv& root);
    /// The first faulty button of a button/LCD station template.
    static Findings ValidateStationTemplates(Morv& root);

    /// Whether the network parts of `a` and `b` under `mask` agree (the first four bytes of each).
    static bool RangesMatch(std::span<const quint8> a, std::span<const quint8> b, std::span<const quint8> mask);

    /// The address proposed to the internal sound card when the controller moved to `controller`
    /// with `mask`: the first address after the controller's own, wrapping round inside the
    /// subnet, that is neither the network nor the broadcast address and that no device and no
    /// other controller uses. None when the subnet has no such address. Throws
    /// Logging::LocatedException for a mask whose ones are not contiguous.
    static std::optional<Tools::IPv4Address> FreeSoundcardAddress(Morv& root, const Tools::IPv4Address& controller,
                                                                  const Tools::IPv4Address& mask);
};

} // namespace ConfigurationObjects
