#pragma once
// Fills in what every configuration needs and an operator may lack: the standard announcement
// classes, a local controller, the standard fault descriptions and SNMP trap endpoint, the
// telephone interface's actions and the telephone menus that use them. Nothing the operator
// configured is removed (the built-in menus' surplus keys excepted), and an object is added only
// when no equal one exists.
#include "config/Forward.h"
#include "core/Forward.h"

#include <QCoro/QCoroTask>

#include <QtGlobal>

#include <memory>

namespace ConfigurationObjects::Helpers {

class MorvDefaulter {
public:
    MorvDefaulter() = delete;

    /// Runs after every load: announcement classes, local controller, voices and languages,
    /// fault supervision, telephone actions, telephone templates, in that order.
    static QCoro::Task<void> ApplyBuiltInDefaultsAsync(IMorv* root);
    /// A system the controller holds no configuration for: the defaults of every load, the
    /// paging stations' default actions, the implied devices.
    static QCoro::Task<void> InitializeEmptySystemWithDefaultsAsync(IMorv* root);

    /// Adds the built-in announcement classes the root lacks (by ID); existing ones stay as they are.
    static void InitializeAnnouncementClasses(IMorv& root);
    /// Whether `id` is the ID of one of the built-in announcement classes.
    static bool IsBuiltInAnnouncementClass(qint32 id);
    /// Adds a local controller "New Morv Controller" when the root has none.
    static void InitializeLocalSystem(IMorv& root);

    /// Adds each built-in language whose code (exact comparison) the root lacks, then gives the
    /// first language the VOSKEL flag when none has it.
    static void ApplyDefaultLanguages(IMorv& root);
    /// Marks one female and one male voice of the local controller as American English, by name,
    /// unless a voice of that gender already speaks it. Nothing without a local controller.
    static void ApplyDefaultEnglishVoices(IMorv& root);
    /// The voices, then the languages.
    static void ApplyDefaultVoicesAndLanguages(IMorv& root);

    /// The built-in SNMP trap endpoint, then the built-in fault descriptions.
    static void AddDefaultFaultDescriptions(Faults::IFaultDescriptionManager& catalogue);
    /// Adds 127.0.0.1:162 with the installation's default community unless an endpoint at that
    /// address and port exists, whatever its community.
    static void AddSnmpEndpoints(Faults::IFaultDescriptionManager& catalogue);
    static void AddGenericFaultDescriptions(Faults::IFaultDescriptionManager& catalogue);
    static void AddSpecificFaultDescriptions(Faults::IFaultDescriptionManager& catalogue);
    static void AddDeviceTypeSpecificDescriptions(Faults::IFaultDescriptionManager& catalogue);
    static void AddDeviceSpecificFaultDescriptions(Faults::IFaultDescriptionManager& catalogue);

    /// Creates the telephone interface's missing actions and resets the type, text, destination and
    /// event prompt of those it has.
    static void EnsureDefaultTelActionList(IMorv& root);
    /// Adds the paging stations' default actions the root lacks.
    static void InitializeDefaultActionList(IMorv& root);
    /// Creates, adopts (asking the operator) or refreshes the built-in telephone menus and adds
    /// the password template. Errors are reported, never thrown.
    static QCoro::Task<void> EnsureDefaultTelephoneTemplatesAsync(IMorv* root);
    /// Whether the built-in defaults could ask the operator something about `root` (an older copy
    /// of a missing built-in menu may be adopted): when not, they run to their end at once, on any
    /// thread.
    static bool MayAskAtDefaults(IMorv& root);
    /// The built-in defaults run to their end here, on the calling thread, when they cannot ask
    /// (MayAskAtDefaults); false, with nothing done, when they could. A failure is thrown.
    static bool ApplyBuiltInDefaultsWithoutAsking(IMorv& root);

    /// Whether `candidate` is an older copy of the built-in template `builtInId`: it carries the
    /// older ID with the built-in keys and actions in order, or the built-in ID itself.
    static bool MightBeBuiltIn(Telephone::ITelephoneTemplate& candidate, qint32 builtInId);
    /// Points every SIP extension and login that names template `oldId` at `newId`.
    static void SwapTelephoneTemplateIDs(IMorv& root, quint16 oldId, quint16 newId);
};

} // namespace ConfigurationObjects::Helpers
