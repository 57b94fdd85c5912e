/*
 * Gives the fixture classes their annotations and defines the methods of Controller that need
 * BusEntry to be complete. The tables are constants at namespace scope, so building them during
 * static initialisation registers each class before a test asks for it. Display names are mostly
 * keys, carried together with the address of testStrings, whose lookup function is text; names
 * given without a resource type stand for themselves. Rules that need more than constructor
 * arguments are made by small functions above the tables. Properties are named by strings
 * throughout, so renaming one in the header means changing it here as well.
 */
#include "AnnotatedFixtures.h"

#include "core/annotations/AllValidAttribute.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/CustomValidationAttribute.h"
#include "core/annotations/HostNameAttribute.h"
#include "core/annotations/IpAddressAttribute.h"
#include "core/annotations/NotEmptyAttribute.h"
#include "core/annotations/RangeAttribute.h"
#include "core/annotations/RegularExpressionAttribute.h"
#include "core/annotations/RequiredAttribute.h"
#include "core/annotations/UniqueInOwnerAttribute.h"
#include "core/annotations/ValidateObjectAttribute.h"

#include "support/TextTable.h"

#include <QHash>

namespace TestFixtures {

using namespace GUI::DataAnnotations;

namespace {

// The table is a local static, built on the first call, so a lookup works however early in static
// initialisation it comes. Some keys used below are deliberately uncommon cases: "Registration"
// gives only blanks, and "NoSuchKey" and "IgnoreUniquenessCheck" have no entry.
std::optional<QString> text(const QString& key)
{
    static const QHash<QString, QString> texts{
        {"Description", "Description"},
        {"SystemNumber", "System Number"},
        {"IPAddress", "IP Address"},
        {"EnableDhcpServer", "Enable DHCP Server"},
        {"DhcpLowRange", "DHCP Low Range:"},
        {"Gateway", "Gateway"},
        {"AudioTransport", "Audio Transport"},
        {"LCDPassword", "LCD Password"},
        {"ttLCDPassword", "The password of the front panel"},
        {"BusEntries", "Bus Entries"},
        {"LocalBusPriority", "Local Bus Priority"},
        {"ProxyHost", "Proxy Host"},
        {"AuthUser", "User"},
        {"Registrar", "Registrar"},
        {"Realm", "Realm"},
        {"Authentication", "Authentication"},
        {"Registration", "   "},
        {"BusNumber", "Bus Number"},
        {"Port", "Port"},
        {"LocalController", "Local Controller"},
        {"BusEntryList", "Bus Entries"},
    };
    return TestSupport::lookupText(texts, key);
}

// Both arguments are keys for testStrings, not finished text; the description stays empty unless a
// key for it is given, as for LCDPassword.
DisplayAttribute display(const QString& key, const QString& description = {})
{
    // Only the address of testStrings is taken here, so its definition may stand below the tables
    // that use it.
    return DisplayAttribute{.Name = key, .Description = description, .ResourceType = &testStrings};
}

GroupDisplayAttribute group(const QString& key)
{
    return GroupDisplayAttribute{.Name = key, .ResourceType = &testStrings};
}

// The owner is reached through the property ParentSystem and the list to search is named
// Controllers. IgnoreMemberPath names the controller's own bool property, which tests can set.
UniqueInOwnerAttribute systemNumberUnique()
{
    UniqueInOwnerAttribute rule(QStringLiteral("ParentSystem"), {QStringLiteral("Controllers")});
    rule.IgnoreMemberPath = QStringLiteral("IgnoreUniquenessCheck");
    return rule;
}

// One rule covers two lists, so an address has to be unique across both of them.
UniqueInOwnerAttribute addressUnique()
{
    UniqueInOwnerAttribute rule(QStringLiteral("ParentSystem"), {QStringLiteral("IPv4Devices"), QStringLiteral("AllIpAddresses")});
    rule.UseMemberNameInLookup = false;
    return rule;
}

// A bus entry finds its controller through the property Owner and its siblings through BusEntries.
// The two display names are keys as well: "LocalController" gives "Local Controller" and
// "BusEntryList" gives "Bus Entries".
UniqueInOwnerAttribute busNumberUnique()
{
    UniqueInOwnerAttribute rule(QStringLiteral("Owner"), {QStringLiteral("BusEntries")});
    rule.ResourceType = &testStrings;
    rule.OwnerDisplayName = QStringLiteral("LocalController");
    rule.CollectionDisplayName = QStringLiteral("BusEntryList");
    return rule;
}

// Gateway starts empty in the fixture, so its rule has to accept that; IP and DhcpLowRange use the
// attribute with its default settings.
IpAddressAttribute gatewayAddress()
{
    IpAddressAttribute rule;
    rule.AllowEmptyIp = true;
    return rule;
}

// The pattern matches the whole text and allows it to be empty: "example" and "" pass, "a@b" does
// not.
RegularExpressionAttribute noAtSign()
{
    RegularExpressionAttribute rule(QStringLiteral("^[^@]*$"));
    rule.ErrorMessage = QStringLiteral("The '@' symbol is prohibited");
    return rule;
}

// A class rule for the whole controller. The description chooses the outcome, so a test can switch
// an error on by setting one string: "Broken" gives an error that names no member, "Bridgeless"
// one that names two, and other descriptions give a null result, which means valid.
ValidationResultPtr validateController(const QVariant& value, const ValidationContext&)
{
    // The cast gives null for a null object or one of another class, and the tests of controller
    // below then let it pass as valid.
    auto* controller = qobject_cast<Controller*>(value.value<QObject*>());
    if (controller && controller->Description == QLatin1String("Broken"))
        return std::make_shared<ValidationResult>(QStringLiteral("The controller is broken"));
    // Class rules may name members that are plain getters rather than properties.
    if (controller && controller->Description == QLatin1String("Bridgeless"))
        return std::make_shared<ValidationResult>(QStringLiteral("Must choose a bridge device"),
                                                  QStringList{QStringLiteral("BridgeDevice"), QStringLiteral("IP")});
    return nullptr;
}

// Objects in one file are initialised from top to bottom, so the list type of
// AvailableAudioTransportTypes is registered before the controller's table is built.
const bool transportListRegistered = [] {
    AnnotationRegistration<Controller>::RegisterListType<Types::AudioTransportType>();
    return true;
}();

// The first part maps property names to their annotations, the second holds the rules for the
// whole object. ProxyHost and AuthUser name their group by key, while Realm gives it without a
// resource type; the key "Authentication" translates to that same word, so both ways lead to one
// text. Registrar's group has a key whose text is blank. DhcpLowRange depends on EnableDhcpServer,
// and the two bus properties on HasBusRouter, which has no entry itself.
const AnnotationRegistration<Controller> controllerAnnotations{AnnotationTable{
    {
        {"Description", {.Display = display("Description"), .FieldSize = MediumFieldAttribute(), .Rules = Rules(RequiredAttribute())}},
        {"SystemNumber", {.Display = display("SystemNumber"), .FieldSize = SmallFieldAttribute(),
                          .Rules = Rules(RangeAttribute(1, 32), systemNumberUnique())}},
        {"IgnoreUniquenessCheck", {.Display = display("IgnoreUniquenessCheck"), .Hidden = HiddenAttribute()}},
        {"IP", {.Display = display("IPAddress"), .FieldSize = MediumFieldAttribute(), .Rules = Rules(IpAddressAttribute(), addressUnique())}},
        {"AllIpAddresses", {.Hidden = HiddenAttribute()}},
        {"EnableDhcpServer", {.Display = display("EnableDhcpServer")}},
        {"DhcpLowRange", {.Display = display("DhcpLowRange"), .Resettable = ResettableAttribute(),
                          .FieldSize = SmallFieldAttribute(),
                          .VisibilityControlled = VisibilityControlledAttribute{"EnableDhcpServer"},
                          .Rules = Rules(IpAddressAttribute())}},
        {"Gateway", {.Display = display("Gateway"), .AdvancedProperty = AdvancedPropertyAttribute(), .Rules = Rules(gatewayAddress())}},
        {"AudioTransport", {.Display = display("AudioTransport"),
                            .ItemLookupField = ItemLookupFieldAttribute{.ItemsSourceMemberPath = "AvailableAudioTransportTypes"}}},
        {"AvailableAudioTransportTypes", {.Hidden = HiddenAttribute()}},
        {"LCDPassword", {.Display = display("LCDPassword", "ttLCDPassword"),
                         .DataType = DataTypeAttribute{DataType::Password}, .Resettable = ResettableAttribute()}},
        {"BusEntries", {.Display = display("BusEntries"), .StandaloneField = StandaloneFieldAttribute(),
                        .VisibilityControlled = VisibilityControlledAttribute{"HasBusRouter"}, .Rules = Rules(AllValidAttribute())}},
        {"LocalBusPriority", {.Display = display("LocalBusPriority"), .AdvancedProperty = AdvancedPropertyAttribute(),
                              .VisibilityControlled = VisibilityControlledAttribute{"HasBusRouter"}}},
        {"ProxyHost", {.Display = display("ProxyHost"), .GroupDisplay = group("Authentication")}},
        {"Registrar", {.Display = display("Registrar"), .GroupDisplay = group("Registration")}},
        {"AuthUser", {.Display = display("AuthUser"), .GroupDisplay = group("Authentication")}},
        {"Realm", {.Display = display("Realm"), .GroupDisplay = GroupDisplayAttribute{.Name = "Authentication"}}},
        {"Untranslated", {.Display = display("NoSuchKey")}},
    },
    Rules(CustomValidationAttribute(&validateController))}};

// Numbers from 1 to 32 are in range, so the default of 1 passes. Two entries left at the default
// under one controller break the second rule, not the first.
const AnnotationRegistration<BusEntry> busEntryAnnotations{AnnotationTable{
    {"BusNumber", {.Display = display("BusNumber"), .Rules = Rules(RangeAttribute(1, 32), busNumberUnique())}},
}};

// "Host" has no resource type and is shown as it stands, whereas "Port" is looked up. The range
// takes in both ends: 1 and 65535 pass, 0 and 65536 fail.
const AnnotationRegistration<Location> locationAnnotations{AnnotationTable{
    {"HostName", {.Display = DisplayAttribute{.Name = "Host"}, .Rules = Rules(HostNameAttribute())}},
    {"Port", {.Display = display("Port"), .Rules = Rules(RangeAttribute(1, 65535))}},
}};

// ValidateObjectAttribute is placed on the nested location, which has rules of its own in the
// table above.
const AnnotationRegistration<Trunk> trunkAnnotations{AnnotationTable{
    {"OutboundProxy", {.Display = DisplayAttribute{.Name = "Outbound Proxy"}, .Rules = Rules(ValidateObjectAttribute())}},
    {"Messages", {.Display = DisplayAttribute{.Name = "Messages"}, .Rules = Rules(NotEmptyAttribute())}},
    {"UserDomain", {.Display = DisplayAttribute{.Name = "User Domain"}, .Rules = Rules(noAtSign())}},
}};

DisplayAttribute plain(const QString& name)
{
    return DisplayAttribute{.Name = name};
}

// The source is the name of another property on the same class, given as plain text; nothing here
// checks that it exists or holds a list.
ItemLookupFieldAttribute lookup(const QString& source, bool valueBinding = false)
{
    return ItemLookupFieldAttribute{.ItemsSourceMemberPath = source, .UseValueBinding = valueBinding};
}

// The lookups cover the good and the failing cases: Choices is a string list, "Missing" is no
// property of the class, and Tail exists but is a single string. Tail is also kept out of the
// generated fields.
const AnnotationRegistration<EditorSample> editorAnnotations{AnnotationTable{
    {"Level", {.Display = plain("Level")}},
    {"Limit", {.Display = plain("Limit")}},
    {"Big", {.Display = plain("Big")}},
    {"Kind", {.Display = plain("Kind")}},
    {"Summary", {.Display = plain("Summary")}},
    {"Chosen", {.Display = plain("Chosen"), .ItemLookupField = lookup("Choices")}},
    {"RequiredChoice", {.Display = plain("Required choice"), .ItemLookupField = lookup("Choices", true),
                        .Rules = Rules(RequiredAttribute())}},
    {"Broken", {.Display = plain("Broken"), .ItemLookupField = lookup("Missing")}},
    {"NotAList", {.Display = plain("Not a list"), .ItemLookupField = lookup("Tail")}},
    {"ValueBound", {.Display = plain("Value bound"), .ItemLookupField = lookup("Choices", true)}},
    {"Tail", {.Display = DisplayAttribute{.Name = "Tail", .AutoGenerateField = false}}},
}};

} // namespace

// A const at namespace scope would normally be private to its file; the extern declaration in the
// header is what lets other files use this one.
const Types::ResourceType testStrings(u"TestStrings", &text);

// The controller is held by a shared pointer from the start, which AddBusEntry relies on.
std::shared_ptr<Controller> Controller::Create(QString description)
{
    auto controller = std::shared_ptr<Controller>(new Controller());
    controller->Description = std::move(description);
    return controller;
}

// Numbers are not compared with those already there: calling this twice with 3 gives two entries
// numbered 3, which is how the uniqueness rule gets something to find.
std::shared_ptr<BusEntry> Controller::AddBusEntry(int busNumber)
{
    auto entry = std::make_shared<BusEntry>();
    entry->BusNumber = busNumber;
    // shared_from_this throws std::bad_weak_ptr if no shared pointer owns the controller, so one
    // built on the stack cannot take entries. It returns the base type, and the static cast is
    // sound because this object is a Controller.
    entry->Owner = std::static_pointer_cast<Controller>(shared_from_this());
    BusEntries.append(entry);
    return entry;
}

GUI::ViewModelList Controller::OwnedObjects()
{
    GUI::ViewModelList owned;
    // A list of BusEntry pointers does not convert to a list of base pointers, so each one is
    // appended in turn. The order is kept and the objects are shared, not copied.
    for (const auto& entry : BusEntries)
        owned.append(entry);
    return owned;
}

} // namespace TestFixtures
