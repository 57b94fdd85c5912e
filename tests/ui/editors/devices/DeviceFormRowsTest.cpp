// The rows of the device form by device type: every type in both modes against the checked-in
// listing, the rules that read the device beyond its type, and the buttons around the form.

#include "core/types/DeviceEnumerations.h"
#include "ui/editors/devices/DeviceFormRows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMetaEnum>
#include <gtest/gtest.h>

namespace {

using Controls::Devices::DeviceFormRows;
using Input = DeviceFormRows::Input;
using Buttons = DeviceFormRows::Buttons;

// Prints two entries per enumerator, base first and then all, in the order of the enum. Adding,
// renaming or moving a device type therefore changes the text and calls for a new checked-in
// listing. Apart from type and mode the input keeps its defaults, so rules that need a model,
// logic inputs or members are left to RulesBeyondTheType.
QString listing()
{
    const QMetaEnum types = QMetaEnum::fromType<Types::DeviceTypes>();
    QString text;
    for (int i = 0; i < types.keyCount(); ++i) {
        for (const bool showAll : {false, true}) {
            Input input;
            input.Type = types.value(i);
            input.ShowAll = showAll;
            const DeviceFormRows::Result result = DeviceFormRows::Visible(input);
            // The button states are optional, but a value can be expected here because an input is
            // passed. Only the call without a device leaves them unset.
            const Buttons& b = *result.ButtonStates;
            // A button that is off adds an empty string, so a type with just Expand and
            // Reinitialize ends in "  buttons: Expand Reinitialize". AddDelete is read from
            // AddDevice alone.
            text += QStringLiteral("%1 (%2) %3: %4\n  buttons:%5%6%7%8%9\n")
                        .arg(QString::fromLatin1(types.key(i)))
                        .arg(types.value(i))
                        .arg(showAll ? QStringLiteral("all") : QStringLiteral("base"))
                        .arg(DeviceFormRows::Names(result.Rows).join(QStringLiteral(", ")))
                        .arg(b.OpenTRIBOSoftware ? QStringLiteral(" TRIBO") : QString())
                        .arg(b.AddDevice ? QStringLiteral(" AddDelete") : QString())
                        .arg(b.Expand ? QStringLiteral(" Expand") : QString())
                        .arg(b.OneToOne ? QStringLiteral(" 1To1") : QString())
                        .arg(b.Reinitialize ? QStringLiteral(" Reinitialize") : QString());
        }
    }
    return text;
}

// Catches any change in the rows or buttons of any type, wanted or not. After a wanted change the
// checked-in listing has to be replaced, and the file written on a mismatch has the same format
// for that purpose.
TEST(DeviceFormRows, EveryTypeInBothModesMatchesTheReviewedListing)
{
    // The leading colon makes this a Qt resource, which is read from the built program and not
    // from the source folder. An edited listing counts only after a rebuild.
    QFile golden(QStringLiteral(":/devices/DeviceFormRows.golden.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString expected = QString::fromUtf8(golden.readAll());
    const QString actual = listing();
    if (actual != expected) {
        // A sibling of the program's folder: a test in build/bin writes to build/test-output. The
        // path is cleaned so that mkpath gets one without the "..".
        const QString folder = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../test-output"));
        QDir().mkpath(folder);
        QFile out(folder + QStringLiteral("/DeviceFormRows.actual.txt"));
        // If the file cannot be opened, nothing more is said about it, since the comparison below
        // fails the test anyway.
        if (out.open(QIODevice::WriteOnly | QIODevice::Text))
            out.write(actual.toUtf8());
    }
    // Converted to std::string so that gtest can print the texts in readable form when they
    // differ.
    EXPECT_EQ(actual.toStdString(), expected.toStdString());
}

// Shown and Hidden are samples and not the full list: a row named in neither is not checked. The
// button states, in contrast, are compared as a whole.
struct EdgeCase {
    const char* Name;
    Input Device;
    QStringList Shown;
    QStringList Hidden;
    // Optional only to match the type of Result::ButtonStates. Each case in the table sets it.
    std::optional<Buttons> ButtonStates;
};

// The input keeps the type as a plain number, so a value without an enumerator, such as 999, can
// be passed as well.
Input typed(Types::DeviceTypes type)
{
    Input input;
    input.Type = static_cast<qint32>(type);
    return input;
}
// Sets the type first and then lets the caller change the rest, which lets each table entry name
// only what differs from the defaults.
template <class F>
Input typed(Types::DeviceTypes type, F change)
{
    Input input = typed(type);
    change(input);
    return input;
}

// Reinitialize is on in every expected state, and add and delete go together, so one argument sets
// both. buttons(true, false, true) is the CardAmpFrame: Expand and OneToOne, but no add or delete.
Buttons buttons(bool expand, bool addDelete = false, bool oneToOne = false)
{
    Buttons b;
    b.Reinitialize = true;
    b.Expand = expand;
    b.AddDevice = b.DeleteDevice = addDelete;
    b.OneToOne = oneToOne;
    return b;
}

// Covers what the listing cannot: rules that look at the model, the logic inputs, the members, the
// owner or the Dante flag. Most of them come as pairs in which one input differs, so the pair
// shows what that input changes.
TEST(DeviceFormRows, RulesBeyondTheType)
{
    using enum Types::DeviceTypes;
    // StpDevType is left out on purpose: an input without a type shows it, while Unknown hides it.
    const QStringList common{QStringLiteral("StpDevDesc"), QStringLiteral("StpLocation"), QStringLiteral("StpIpAddress")};
    // Among the first entries, a single logic input turns Expand from false to true for Unknown,
    // and 999 is treated like Unknown and not like an input without a type. The four StationM33
    // entries show that the capsule row goes by exact text: HFM and VFM open it, HDTG and "hfm" do
    // not.
    const std::vector<EdgeCase> cases{
        {"no type, no logic inputs", Input{}, QStringList{QStringLiteral("StpDevType")} + common, {}, buttons(false)},
        {"Unknown", typed(Unknown), common, {QStringLiteral("StpDevType")}, buttons(false)},
        {"Unknown with logic inputs", typed(Unknown, [](Input& i) { i.LogicInputCount = 1; }), common, {}, buttons(true)},
        {"type without a member is Unknown", typed(static_cast<Types::DeviceTypes>(999)), common, {QStringLiteral("StpDevType")},
         buttons(false)},
        {"ExtBrantisZone has no address", typed(ExtBrantisZone),
         {QStringLiteral("StpStartZone"), QStringLiteral("StpOutputChannel")}, {QStringLiteral("StpIpAddress")}, buttons(false)},
        {"AudioBridgeCobranet", typed(AudioBridgeCobranet),
         {QStringLiteral("StpLocalCobranetIp"), QStringLiteral("StpGlobalCobranetIp"), QStringLiteral("StpBackupLocalCobranetIp"),
          QStringLiteral("StpBackupGlobalCobranetIp")},
         {QStringLiteral("StpIpAddress")}, buttons(false)},
        {"StationM33 HFM", typed(StationM33, [](Input& i) { i.Model = QStringLiteral("HFM"); }), {QStringLiteral("StpTestMicCapsule")},
         {}, buttons(true)},
        {"StationM33 VFM", typed(StationM33, [](Input& i) { i.Model = QStringLiteral("VFM"); }), {QStringLiteral("StpTestMicCapsule")},
         {}, buttons(true)},
        {"StationM33 HDTG", typed(StationM33, [](Input& i) { i.Model = QStringLiteral("HDTG"); }), {},
         {QStringLiteral("StpTestMicCapsule")}, buttons(true)},
        {"StationM33 hfm", typed(StationM33, [](Input& i) { i.Model = QStringLiteral("hfm"); }), {},
         {QStringLiteral("StpTestMicCapsule")}, buttons(true)},
        {"Telephone without members", typed(TelephoneInterface), {QStringLiteral("GrdPromptExtensions")},
         {QStringLiteral("StkDevices"), QStringLiteral("GrdLocalExtensions")}, buttons(false)},
        {"Telephone with members and owner",
         typed(TelephoneInterface,
               [](Input& i) {
                   // Both conditions are met together here. The case above leaves both at their
                   // defaults and expects the same two rows to be hidden.
                   i.DeviceListEmpty = false;
                   i.OwnerDeviceIDSet = true;
               }),
         {QStringLiteral("StkDevices"), QStringLiteral("GrdLocalExtensions")}, {}, buttons(false)},
        {"BrantisRelayB with logic inputs", typed(BrantisRelayB, [](Input& i) { i.LogicInputCount = 2; }), {},
         {QStringLiteral("DfLogicInputLatchTimes")}, buttons(true)},
        {"BrantisRelayB with logic inputs, all",
         typed(BrantisRelayB,
               [](Input& i) {
                   // The same two logic inputs as in the case above, where the latch row stays
                   // hidden. Having inputs is not enough for this type: the row also needs the
                   // mode that shows all fields.
                   i.LogicInputCount = 2;
                   i.ShowAll = true;
               }),
         {QStringLiteral("DfLogicInputLatchTimes")}, {}, buttons(true)},
        {"Glimsy in a Dante system", typed(Glimsy, [](Input& i) { i.IsDante = true; }), {QStringLiteral("DfDanteModules")},
         {QStringLiteral("StpCodec")}, buttons(false)},
        {"Glimsy elsewhere", typed(Glimsy), {QStringLiteral("StpCodec")}, {QStringLiteral("DfDanteModules")}, buttons(false)},
        {"SignGroup", typed(SignGroup), {QStringLiteral("StkDevices")}, {}, buttons(true, true)},
        {"CardAmpFrame", typed(CardAmpFrame), {QStringLiteral("GrdAudioFeeds")}, {QStringLiteral("DfDanteModules")},
         buttons(true, false, true)},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const DeviceFormRows::Result result = DeviceFormRows::Visible(c.Device);
        const QStringList names = DeviceFormRows::Names(result.Rows);
        for (const QString& row : c.Shown)
            EXPECT_TRUE(names.contains(row)) << row.toStdString() << " in " << names.join(u',').toStdString();
        for (const QString& row : c.Hidden)
            EXPECT_FALSE(names.contains(row)) << row.toStdString();
        // Compares the optional as well as its content, so a result without button states fails
        // here too.
        EXPECT_EQ(result.ButtonStates, c.ButtonStates);
    }
    // The common rows only, nothing else, for a device of no type.
    EXPECT_EQ(DeviceFormRows::Names(DeviceFormRows::Visible(Input{}).Rows),
              (QStringList{QStringLiteral("StpDevType"), QStringLiteral("StpDevDesc"), QStringLiteral("StpLocation"),
                           QStringLiteral("StpIpAddress")}));
    // No device: nothing shows and the buttons keep their state.
    const DeviceFormRows::Result none = DeviceFormRows::Visible(std::nullopt);
    EXPECT_TRUE(DeviceFormRows::Names(none.Rows).isEmpty());
    EXPECT_FALSE(none.ButtonStates.has_value());
    // WEMBO shows the TRIBO software button.
    EXPECT_TRUE(DeviceFormRows::Visible(typed(WEMBO)).ButtonStates->OpenTRIBOSoftware);
}

} // namespace
