/*
 * Carries the settings as a plain record that SoapValueXml reads and writes through Fields. The
 * optional members and Permissions can be absent, which the wire shows as nil; the others fall
 * back to false or zero when their element is missing.
 */
#pragma once
// The controller's application settings, read once at load.
#include "core/types/SystemEnumerations.h"
#include "model/records/Record.h"
#include "services/soap/SoapNamespaces.h"
#include "services/soap/contracts/UserPermissions.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace DomainServices {

struct ApplicationSettings {
    static constexpr const char* DataContractName = "ApplicationSettings";
    static constexpr const char* DataContractNamespace = Namespaces::Entities;

    std::optional<QString> EntryCodeRanges;
    std::optional<QString> ImageRootRelative;
    bool IsGuiRestricted = false;
    bool IsM347 = false;
    // Unset is different from 0: an unset count is written as nil, a 0 as a number.
    std::optional<qint32> MaxExtensionCount;
    std::optional<QString> MessagesDirectory;
    // Read as an unsigned number with an upper bound of 255.
    quint8 NumberingScheme = 0;
    ::Model::Nested<UserPermissions> Permissions;
    std::optional<QString> Readme;
    bool RequireSystemNumberUniqueness = false;
    // A nil here is a read error, because the enumeration is not optional.
    Types::SoundcardTypes SoundcardMode{};
    std::optional<QString> SystemType;
    std::optional<QString> TechSupport;
    bool Use16GroupBundles = false;
    std::optional<QString> WebAppRelativeRoot;

    // The strings are the element names and must match the wire exactly. The order of the calls
    // does not affect the wire, as the names get sorted, but a member without a call is neither
    // written nor read.
    template <class V> void Fields(V& v)
    {
        v("EntryCodeRanges", EntryCodeRanges);
        v("ImageRootRelative", ImageRootRelative);
        v("IsGuiRestricted", IsGuiRestricted);
        v("IsM347", IsM347);
        v("MaxExtensionCount", MaxExtensionCount);
        v("MessagesDirectory", MessagesDirectory);
        v("NumberingScheme", NumberingScheme);
        v("Permissions", Permissions);
        v("Readme", Readme);
        v("RequireSystemNumberUniqueness", RequireSystemNumberUniqueness);
        v("SoundcardMode", SoundcardMode);
        v("SystemType", SystemType);
        v("TechSupport", TechSupport);
        v("Use16GroupBundles", Use16GroupBundles);
        v("WebAppRelativeRoot", WebAppRelativeRoot);
    }
    friend bool operator==(const ApplicationSettings& a, const ApplicationSettings& b) { return ::Model::FieldsEqual(a, b); }
};

} // namespace DomainServices
