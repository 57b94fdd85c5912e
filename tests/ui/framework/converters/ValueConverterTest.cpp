// Every converter through one table: (converter, properties, value, target, parameter) → the
// value it gives, or the refusal it throws.
#include "config/devices/interfaces/IZoneOwner.h"
#include "core/types/ActionEnumerations.h"
#include "core/types/AudioEnumerations.h"
#include "core/types/DeviceEnumerations.h"
#include "core/types/ScheduleEnumerations.h"
#include "services/contexts/ControllerState.h"
#include "config/schedules/DayTemplate.h"
#include "config/schedules/interfaces/IDaySchedule.h"
#include "support/FakeDevice.h"
#include "support/FakeMorv.h"
#include "support/FakeZoneBase.h"
#include "support/FakeZoneGroup.h"
#include "ui/framework/converters/CamelCaseConverter.h"
#include "ui/framework/converters/GlobalActionInputState.h"
#include "ui/framework/converters/ValueConverter.h"
#include "ui/framework/palette/ApplicationResources.h"

#include <QFont>
#include <QLinearGradient>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <variant>

namespace {

using namespace GUI::Converters;
using Failure = ConverterFailure::Kind;
using Types::DeviceTypes;
using T = TargetKind;

// A device with zones, an owner and a reachability a test sets.
class ZonedDevice : public TestSupport::FakeDevice, public ConfigurationObjects::Devices::Interfaces::IZoneOwner {
public:
    // The type may be std::nullopt, which stands for a device whose type is not known, and the
    // table uses such devices for the online background and the monitor test rows. The zone
    // argument is only a count; no zone objects are made from it.
    ZonedDevice(std::optional<DeviceTypes> type, int zones) : FakeDevice(nullptr, type), m_zones(zones) {}
    QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IZone>> Zones() override
    {
        // Parentheses pick the size constructor, so a count of 12 gives twelve null pointers. That
        // is enough for code that counts zones, but a converter that dereferenced an entry would
        // crash here.
        return QList<std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IZone>>(m_zones);
    }
    // Null unless a test fills Owned, so a device counts as not owned by default.
    DevicePtr OwnerDevice() override { return Owned; }
    // Replaces the fake's own answer with a plain flag, so a row can ask for an online device
    // without setting up any connection.
    bool IsOnline() override { return Online; }

    DevicePtr Owned;
    bool Online = false;

private:
    int m_zones;
};

// The parameter type matters: fromValue records the static type, so each device is stored as
// QObject* whatever its class. A converter that gets it has to find the device or owner interface
// by a cast, and the table exercises that path.
QVariant objectValue(QObject* object)
{
    return QVariant::fromValue(object);
}

// The defaults describe a bare device: no zones, no owner, offline. A row that needs only the last
// flag must spell out the ones before it, as in device(NetAmpA, 0, false, true) for an online
// device.
QVariant device(std::optional<DeviceTypes> type, int zones = 0, bool owned = false, bool online = false)
{
    // Kept for the process: the table holds plain pointers to them.
    static std::vector<std::shared_ptr<ZonedDevice>> devices;
    auto made = std::make_shared<ZonedDevice>(type, zones);
    // The owner is itself a device with no zones and no owner. The outer device holds it by shared
    // pointer, so it lives as long as the outer one.
    if (owned)
        made->Owned = std::make_shared<ZonedDevice>(DeviceTypes::BroadcastGroup, 0);
    made->Online = online;
    // Without this the only shared pointer would die at the return and the variant would hold a
    // dangling pointer. Growth of the vector moves the shared pointers, not the devices, so
    // addresses handed out earlier stay valid.
    devices.push_back(made);
    return objectValue(made.get());
}

// Wraps the enumeration under its own metatype. A row that expects Visible therefore does not
// accept a plain true or the number behind the enumerator.
QVariant vis(Visibility v)
{
    return QVariant::fromValue(v);
}
// These two stand above the table in the same translation unit, so they are initialised before any
// row copies them.
const QVariant Visible = vis(Visibility::Visible);
const QVariant Collapsed = vis(Visibility::Collapsed);

// The number is read as 0xAARRGGBB and fromRgba keeps the alpha byte: 0xEEFF0000 is red with alpha
// 238. The QColor constructor that takes a QRgb would drop the alpha and make it opaque, and the
// translucent expectations would no longer match.
QVariant solid(QRgb argb)
{
    return QVariant::fromValue(QBrush(QColor::fromRgba(argb)));
}

// The name must exist among the application's brushes, since the result is dereferenced without a
// check. The brush is copied when the table is built, so a row expects the brush held at that
// moment; a test that replaces a resource has to put the old one back.
QVariant resource(const char* name)
{
    return QVariant::fromValue(*GUI::ApplicationResources::Brush(QString::fromLatin1(name)));
}

// An aggregate filled by position, so the order of the fields is part of every row. A new field
// belongs at the end with a default value, or the existing rows stop compiling or change their
// meaning.
struct Case {
    // The name handed to ValueConverter. It is normally the short class name; the two converters
    // that share a short name are written with their namespace.
    const char* Converter;
    // True runs ConvertBack, false runs Convert.
    bool Back;
    QVariant Value;
    TargetKind Target;
    QVariant Parameter;
    // Holds a value or a refusal. An invalid QVariant is still a value: it means the converter
    // returned normally with no result, which differs from throwing a ConverterFailure.
    std::variant<QVariant, Failure> Expected;
    // Changes the converter's properties before the call. It comes last and defaults to empty, so
    // rows that run with the default properties leave it out.
    std::function<void(ConverterProperties&)> Set = {};
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case;
// without it a failing row would be printed as raw bytes. A value with no text form, such as a
// device pointer or a brush, prints as nothing after "of".
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.Converter << (c.Back ? " back" : "") << " of " << c.Value.toString().toStdString();
}

// Built once, on the first call, and then shared by the parameterised test and the coverage test.
// A new converter needs at least one row here, and the usual set is a normal value, a null, a
// value of the wrong type, an unsuitable target and the way back.
const std::vector<Case>& cases()
{
    // The lambda runs at once and gives the vector, so the helpers below stay local to the table
    // and the table itself can be const.
    static const std::vector<Case> table = [] {
        // An invalid QVariant with three uses in the rows: a null input, a missing parameter, and
        // the expectation that no value comes back.
        const QVariant none;
        const auto invert = [](ConverterProperties& p) { p.Invert = true; };
        // The three texts show that the picked value is parsed for the target. "visible" becomes
        // Visibility::Visible in spite of its small letter, and "12.5" becomes a GridLength of
        // 12.5 but no value for a Number target. With target Any the text comes back as it is.
        const auto yesNo = [](ConverterProperties& p) {
            p.TrueValue = QStringLiteral("visible");
            p.FalseValue = QStringLiteral("Collapsed");
            p.NullValue = QStringLiteral("12.5");
        };
        // Four different colours, so a converter that picks the wrong property fails its row. For
        // instance, the number 1 given to ToneEventBorderConverter has to give gray, the
        // NormalBrush.
        const auto brushes = [](ConverterProperties& p) {
            p.TrueBrush = QBrush(Qt::red);
            p.FalseBrush = QBrush(Qt::blue);
            p.NormalBrush = QBrush(Qt::gray);
            p.ChangedBrush = QBrush(Qt::green);
        };
        // Here null has a text of its own, "-", while a value that is neither a truth value nor
        // null, such as the number 1, gives no value at all.
        const auto strings = [](ConverterProperties& p) {
            p.TrueString = QStringLiteral("on");
            p.FalseString = QStringLiteral("off");
            p.NullString = QStringLiteral("-");
        };
        // In the rows the flag must change nothing: red stays solid red and null stays no value.
        // The gradient it gives for transparent has a test of its own further down.
        const auto stripe = [](ConverterProperties& p) { p.TransparentStripe = true; };
        // Converting back needs the enumeration type to turn a name into a member. With it
        // "Monthly" gives ScheduleMode::Monthly, but "monthly" gives nothing because this
        // direction respects case; without it even the exact name gives nothing. The forward
        // EnumMatch converters ignore case, so "YEARLY" matches Yearly.
        const auto enumTarget = [](ConverterProperties& p) { p.TargetType = QMetaType::fromType<Types::ScheduleMode>(); };
        // The comparison object is the number 5 while the row passes the text "5", so equality has
        // to hold across types. Null does not equal 5, but it does equal a comparison object that
        // was never set, which the row with its own lambda checks.
        const auto equality = [](ConverterProperties& p) {
            p.ComparisonObject = 5;
            p.TrueValue = QStringLiteral("same");
            p.FalseValue = QStringLiteral("other");
        };
        const auto key = [](ConverterProperties& p) { p.Key = QStringLiteral("a"); };
        // The key is looked up only in a map: this one holds "a" and gives Visible, while the
        // plain text "a" is no map and gives Collapsed.
        const QVariantMap dictionary{{QStringLiteral("a"), 1}};
        using CS = Repositories::ControllerState;
        using GS = ViewModels::Configuration::GlobalActionInputState;
        using SM = Types::ScheduleMode;
        // These three helpers keep the enumeration type in the variant. The converters depend on
        // it: DayOfWeekVisibilityConverter answers ScheduleMode::Relative, but gives no value for
        // the plain number 1.
        const auto cs = [](CS s) { return QVariant::fromValue(s); };
        const auto gs = [](GS s) { return QVariant::fromValue(s); };
        const auto sm = [](SM s) { return QVariant::fromValue(s); };
        const QString fg = QStringLiteral("foreground");
        // Boundary rows carry the numeric rules. 2147483648 is one more than a qint32 holds and
        // gives no value, 4000000000 still fits a quint32, and 256 is one too many for a byte.
        // Floats show six significant digits, so 1234.567f becomes "1234.57", and a double is not
        // accepted in place of a float. In the selection shapes a NetAmpA gives 8 rows for 12
        // zones but 3 rows for 3 zones.
        return std::vector<Case>{
            // Display names: the annotation wins over a catalogue text of the member's name.
            {"EnumToFriendlyNameConverter", false, QVariant::fromValue(DeviceTypes::SignGroup), T::Text, none, QVariant(QStringLiteral("Display Zone Controller"))},
            {"EnumToFriendlyNameConverter", false, QVariant::fromValue(DeviceTypes::ZoneMixerA), T::Text, none, QVariant(QStringLiteral("ZoneMixerA"))},
            {"EnumToFriendlyNameConverter", false, QVariant::fromValue(static_cast<DeviceTypes>(2)), T::Text, none, QVariant(QStringLiteral("2"))},
            {"EnumToFriendlyNameConverter", false, QVariant::fromValue(std::optional<DeviceTypes>()), T::Text, none, none},
            {"EnumToFriendlyNameConverter", true, QStringLiteral("x"), T::Any, none, Failure::InvalidOperation},
            // Visibility of truth values.
            {"BoolToVisibilityConverter", false, true, T::Visibility, none, Visible},
            {"BoolToVisibilityConverter", false, true, T::Visibility, none, Collapsed, invert},
            {"BoolToVisibilityConverter", false, 3, T::Visibility, none, Collapsed},
            {"BoolToVisibilityConverter", false, 3, T::Visibility, none, Visible, invert},
            {"BoolToVisibilityConverter", false, true, T::Text, none, Collapsed},
            {"BoolToVisibilityConverter", true, Visible, T::Boolean, none, Failure::OneWay},
            {"BooleanInverter", false, false, T::Boolean, none, QVariant(true)},
            {"BooleanInverter", false, QStringLiteral("true"), T::Boolean, none, none},
            {"BooleanInverter", true, true, T::Boolean, none, QVariant(false)},
            {"NotOperatorValueConverter", false, QVariant::fromValue(std::optional<bool>(true)), T::Boolean, none, QVariant(false)},
            {"NotOperatorValueConverter", false, 1, T::Boolean, none, none},
            // The boolean converter parses its picked value for the target.
            {"BooleanConverter", false, true, T::Visibility, none, Visible, yesNo},
            {"BooleanConverter", false, false, T::Visibility, none, Collapsed, yesNo},
            {"BooleanConverter", false, none, T::GridLength, none, QVariant::fromValue(GridLength{12.5}), yesNo},
            {"BooleanConverter", false, none, T::Number, none, none, yesNo},
            {"BooleanConverter", false, true, T::Any, none, QVariant(QStringLiteral("visible")), yesNo},
            {"BooleanConverter", false, 7, T::Any, none, none, yesNo},
            {"BooleanConverter", false, true, T::GridLength, none, none, [](ConverterProperties& p) { p.TrueValue = -1; }},
            {"BooleanConverter", true, true, T::Any, none, Failure::InvalidOperation},
            {"EqualityConverter", false, QStringLiteral("5"), T::Any, none, QVariant(QStringLiteral("same")), equality},
            {"EqualityConverter", false, none, T::Any, none, QVariant(QStringLiteral("other")), equality},
            {"EqualityConverter", false, none, T::Any, none, QVariant(QStringLiteral("same")),
             [](ConverterProperties& p) { p.TrueValue = QStringLiteral("same"); }},
            {"EnumMatchToVisibilityConverter", false, sm(SM::Weekly), T::Visibility, QStringLiteral("weekly"), Visible},
            {"EnumMatchToVisibilityConverter", false, sm(SM::Daily), T::Visibility, QStringLiteral("weekly"), Collapsed},
            {"EnumMatchToVisibilityConverter", false, sm(SM::Daily), T::Visibility, none, QVariant(false)},
            {"EnumMatchToBooleanConverter", false, sm(SM::Yearly), T::Boolean, QStringLiteral("YEARLY"), QVariant(true)},
            {"EnumMatchToBooleanConverter", false, none, T::Boolean, QStringLiteral("Yearly"), QVariant(false)},
            {"NullToVisibilityConverter", false, QStringLiteral("  "), T::Visibility, none, Collapsed},
            {"NullToVisibilityConverter", false, 0, T::Visibility, none, Visible},
            {"NullToVisibilityConverter", false, none, T::Visibility, none, Collapsed},
            {"NullToVisibilityConverter", true, Visible, T::Any, none, none},
            {"GUI::Converters::NullToEnabledConverter", false, 0, T::Boolean, none, QVariant(true)},
            {"Converters::NullToEnabledConverter", false, none, T::Boolean, none, QVariant(false)},
            {"Converters::NullToEnabledConverter", false, 0, T::Text, none, none},
            {"SelectedItemEnabledConverter", false, none, T::Boolean, none, QVariant(false)},
            {"SelectedItemEnabledConverter", true, true, T::Any, none, Failure::OneWay},
            {"KeyExistenceVisibilityConverter", false, dictionary, T::Visibility, none, Visible, key},
            {"KeyExistenceVisibilityConverter", false, QStringLiteral("a"), T::Visibility, none, Collapsed, key},
            // Texts.
            {"CamelCaseConverter", false, QStringLiteral("IPAddress"), T::Text, none, QVariant(QStringLiteral("I P Address"))},
            {"CamelCaseConverter", false, QStringLiteral("PagingStation"), T::Text, none, QVariant(QStringLiteral("Paging Station"))},
            {"CamelCaseConverter", false, none, T::Text, none, QVariant(QString())},
            {"StringFormatValueConverter", false, 7, T::Text, QStringLiteral("Zone {0}"), QVariant(QStringLiteral("Zone 7"))},
            {"StringFormatValueConverter", false, 7, T::Text, QStringLiteral(" "), QVariant(QStringLiteral("7"))},
            {"StringFormatValueConverter", false, none, T::Text, QStringLiteral("{0}"), none},
            {"StringFormatValueConverter", true, QStringLiteral("7"), T::Any, none, Failure::NotSupported},
            {"StringToUpperConverter", false, QStringLiteral("abc"), T::Text, none, QVariant(QStringLiteral("ABC"))},
            {"StringToUpperConverter", false, none, T::Text, none, none},
            // Numbers: unchanged forward, parsed back; no number is no value.
            {"NullIntConverter", false, 4, T::Text, none, QVariant(4)},
            {"NullIntConverter", true, QStringLiteral("-5"), T::Number, none, QVariant(qint32(-5))},
            {"NullIntConverter", true, QString(), T::Number, none, none},
            {"NullIntConverter", true, QStringLiteral("12ab"), T::Number, none, none},
            {"NullIntConverter", true, QStringLiteral("2147483648"), T::Number, none, none},
            {"NullUintConverter", true, QStringLiteral("-5"), T::Number, none, none},
            {"NullUintConverter", true, QStringLiteral("4000000000"), T::Number, none, QVariant(quint32(4000000000u))},
            {"NullByteConverter", true, QStringLiteral("256"), T::Number, none, none},
            {"NullByteConverter", true, QStringLiteral("255"), T::Number, none, QVariant::fromValue(quint8(255))},
            {"NullUshortConverter", true, QStringLiteral("65535"), T::Number, none, QVariant::fromValue(quint16(65535))},
            {"NullDoubleConverter", false, none, T::Text, none, QVariant(0.0)},
            {"NullDoubleConverter", true, QStringLiteral("1.25"), T::Number, none, QVariant(1.25)},
            {"NullDoubleConverter", true, QStringLiteral("x"), T::Number, none, none},
            {"IntToStringConverter", false, -5, T::Text, none, QVariant(QStringLiteral("-5"))},
            {"IntToStringConverter", false, 5.0, T::Text, none, none},
            {"IntToStringConverter", true, QStringLiteral("-5"), T::Number, none, QVariant(-5)},
            {"FloatToStringConverter", false, 2.5f, T::Text, none, QVariant(QStringLiteral("2.5"))},
            {"FloatToStringConverter", false, 3.0f, T::Text, none, QVariant(QStringLiteral("3"))},
            {"FloatToStringConverter", false, 1234.567f, T::Text, none, QVariant(QStringLiteral("1234.57"))},
            {"FloatToStringConverter", false, 2.5, T::Text, none, none},
            {"FloatToStringConverter", true, QStringLiteral("2.5"), T::Number, none, QVariant(2.5f)},
            {"FaultDescriptionNullToStarConverter", false, none, T::Text, none, QVariant(QStringLiteral("*"))},
            {"FaultDescriptionNullToStarConverter", false, 9, T::Text, none, QVariant(QStringLiteral("9"))},
            {"FaultDescriptionNullToStarConverter", false, 9, T::Number, none, none},
            {"FaultDescriptionNullToStarConverter", true, QStringLiteral("*"), T::Number, none, none},
            {"FaultDescriptionNullToStarConverter", true, QStringLiteral("12"), T::Number, none, QVariant(12)},
            {"FaultDescriptionNullToStarConverter", true, QStringLiteral("twelve"), T::Number, none, none},
            // Comparisons with the parameter.
            {"IsDisplayVisibilityConverter", false, false, T::Visibility, none, Collapsed},
            {"IsDisplayVisibilityConverter", false, 1, T::Visibility, none, none},
            {"IsDisplayVisibilityConverter", true, Visible, T::Boolean, none, QVariant(true)},
            {"ValueToVisibilityConverter", false, none, T::Visibility, none, Visible},
            {"ValueToVisibilityConverter", false, 3, T::Visibility, QStringLiteral("3"), Visible},
            {"ParameterIsEqualToValueConverter", false, sm(SM::Monthly), T::Boolean, QStringLiteral("Monthly"), QVariant(true)},
            {"ParameterIsEqualToValueConverter", false, none, T::Boolean, none, QVariant(false)},
            {"ParameterIsEqualToValueConverter", true, true, T::Any, QStringLiteral("Monthly"), sm(SM::Monthly), enumTarget},
            {"ParameterIsEqualToValueConverter", true, true, T::Any, QStringLiteral("monthly"), none, enumTarget},
            {"ParameterIsEqualToValueConverter", true, false, T::Any, QStringLiteral("Monthly"), none, enumTarget},
            {"ParameterIsEqualToValueConverter", true, true, T::Any, QStringLiteral("Monthly"), none},
            // Brushes.
            {"BoolToBrushConverter", false, true, T::Brush, none, QVariant::fromValue(QBrush(Qt::red)), brushes},
            {"BoolToBrushConverter", false, none, T::Brush, none, none, brushes},
            {"BoolToBrushConverter", true, true, T::Any, none, Failure::OneWay},
            {"BoolToStringConverter", false, none, T::Text, none, QVariant(QStringLiteral("-")), strings},
            {"BoolToStringConverter", false, QVariant::fromValue(std::optional<bool>(false)), T::Text, none, QVariant(QStringLiteral("off")), strings},
            {"BoolToStringConverter", false, 1, T::Text, none, none, strings},
            {"BoolToStringConverter", true, QStringLiteral("on"), T::Any, none, Failure::NotImplemented},
            {"ToneEventBorderConverter", false, 1, T::Brush, none, QVariant::fromValue(QBrush(Qt::gray)), brushes},
            {"BrushConverter", false, QColor::fromRgba(0x00FFFFFF), T::Brush, none, solid(0x00FFFFFF)},
            {"BrushConverter", false, QColor(Qt::red), T::Brush, none, solid(0xFFFF0000), stripe},
            {"BrushConverter", false, none, T::Brush, none, none, stripe},
            {"BrushConverter", true, solid(0xFFFF0000), T::Any, none, Failure::InvalidOperation},
            // Modes.
            {"AmbientModeEnabledConverter", false, QVariant::fromValue(Types::AmbientMode::Slaved), T::Boolean, none, QVariant(false)},
            {"AmbientModeEnabledConverter", false, QVariant::fromValue(Types::AmbientMode::Fixed), T::Boolean, none, QVariant(true)},
            {"AmbientModeEnabledConverter", false, 2, T::Boolean, none, none},
            {"DayNumberVisibilityConverter", false, sm(SM::Monthly), T::Visibility, none, Visible},
            {"DayNumberVisibilityConverter", false, sm(SM::Weekly), T::Visibility, none, Collapsed},
            {"DayOfWeekVisibilityConverter", false, sm(SM::Relative), T::Visibility, none, Visible},
            {"DayOfWeekVisibilityConverter", false, 1, T::Visibility, none, none},
            {"WeekNumberVisibilityConverter", false, sm(SM::Weekly), T::Visibility, none, Collapsed},
            {"WeekNumberVisibilityConverter", true, Visible, T::Any, none, none},
            {"ScheduleDetailsVisibilityConverter", false, sm(SM::Yearly), T::Visibility, none, Collapsed},
            {"ScheduleDetailsVisibilityConverter", false, sm(SM::Relative), T::Visibility, none, Visible},
            {"StopDateVisibilityConverter", false, sm(SM::Yearly), T::Visibility, none, Collapsed},
            {"StopDateVisibilityConverter", false, sm(SM::Daily), T::Visibility, none, Visible},
            {"StopDateVisibilityConverter", true, Visible, T::Any, none, Failure::InvalidOperation},
            {"DayScheduleConverter", false, QVariantList{}, T::Any, QDateTime::currentDateTime(), none},
            {"ZoneToIsInZoneGroupConverter", false, 3, T::Boolean, none, none},
            {"GlobalActionInputActionConverter", false, QVariant::fromValue(Types::ActionTypes::ActivateGlobalActionZones), T::Text, none, QVariant(QStringLiteral("Act"))},
            {"GlobalActionInputActionConverter", false, QVariant::fromValue(Types::ActionTypes::DeactivateGlobalActionZones), T::Text, none, QVariant(QStringLiteral("Deact"))},
            {"GlobalActionInputActionConverter", false, QVariant::fromValue(Types::ActionTypes(0)), T::Text, none, QVariant(QStringLiteral("Inv"))},
            {"GlobalActionInputActionConverter", false, QVariant::fromValue(Types::ActionTypes(0)), T::Brush, none, none},
            {"GlobalActionInputColorConverter", false, gs(GS::Unavailable), T::Brush, none, solid(0xFFBBBBBB)},
            {"GlobalActionInputColorConverter", false, gs(GS::Unavailable), T::Brush, fg, solid(0xFF444444)},
            {"GlobalActionInputColorConverter", false, gs(GS::OwnedByOtherAction), T::Brush, QStringLiteral("background"), solid(0xFFAB2323)},
            {"GlobalActionInputColorConverter", false, gs(GS::Owned), T::Brush, none, solid(0xFF23AB23)},
            {"GlobalActionInputColorConverter", false, gs(GS::Owned), T::Brush, fg, solid(0xFFFFFFFF)},
            {"GlobalActionInputColorConverter", false, gs(GS::Empty), T::Brush, none, solid(0xFFFFFFFF)},
            {"GlobalActionInputColorConverter", false, gs(GS::Empty), T::Brush, fg, solid(0xFF000000)},
            {"GlobalActionInputColorConverter", false, gs(GS::Empty), T::Brush, QStringLiteral("border"), none},
            {"ControllerStateConverter", false, cs(CS::Online), T::Visibility, QStringLiteral("vis_online"), Visible},
            {"ControllerStateConverter", false, cs(CS::NonCommunicative), T::Visibility, QStringLiteral("vis_offline"), Visible},
            {"ControllerStateConverter", false, cs(CS::Offline), T::Brush, fg, solid(0xFF000000)},
            {"ControllerStateConverter", false, cs(CS::NonCommunicative), T::Brush, fg, solid(0xFFD82407)},
            {"ControllerStateConverter", false, cs(CS::Online), T::Any, QStringLiteral("font_style"), none},
            {"ControllerStateConverter", false, false, T::Brush, fg, solid(0xFF707070)},
            {"ControllerStateConverter", false, false, T::Any, QStringLiteral("font_style"), QVariant::fromValue(QFont::StyleItalic)},
            {"ControllerStateConverter", false, true, T::Any, QStringLiteral("font_style"), QVariant::fromValue(QFont::StyleNormal)},
            {"ControllerStateConverter", false, 0, T::Any, QStringLiteral("vis_online"), none},
            // Devices.
            {"IsOnlineBackgroundConverter", false, true, T::Brush, none, resource("OnlineBackgroundColor")},
            {"IsOnlineBackgroundConverter", false, false, T::Visibility, none, Collapsed},
            {"IsOnlineBackgroundConverter", false, device(DeviceTypes::NetAmpA, 0, false, true), T::Brush, none, resource("OnlineBackgroundColor")},
            {"IsOnlineBackgroundConverter", false, device(DeviceTypes::NetAmpA), T::Brush, none, resource("OfflineBackgroundColor")},
            {"IsOnlineBackgroundConverter", false, device(std::nullopt), T::Brush, none, resource("IPMismatchBackgroundColor")},
            {"IsOnlineBackgroundConverter", false, device(std::nullopt), T::Visibility, none, Visible},
            {"IsOnlineBackgroundConverter", false, 5, T::Brush, none, Collapsed},
            {"DeviceToSelectionShapeConverter", false, device(DeviceTypes::NetAmpA, 12), T::Number, QStringLiteral("rows"), QVariant(8)},
            {"DeviceToSelectionShapeConverter", false, device(DeviceTypes::NetAmpA, 12), T::Number, QStringLiteral("columns"), QVariant(0)},
            {"DeviceToSelectionShapeConverter", false, device(DeviceTypes::BroadcastGroup, 12), T::Number, QStringLiteral("rows"), QVariant(0)},
            {"DeviceToSelectionShapeConverter", false, device(DeviceTypes::BroadcastGroup, 12), T::Number, QStringLiteral("columns"), QVariant(5)},
            {"DeviceToSelectionShapeConverter", false, device(DeviceTypes::BroadcastGroup, 12), T::Visibility, QStringLiteral("visibility"), Visible},
            {"DeviceToSelectionShapeConverter", false, device(DeviceTypes::CardAmpFrameB, 12), T::Number, QStringLiteral("rows"), QVariant(6)},
            {"DeviceToSelectionShapeConverter", false, device(DeviceTypes::NetAmpA, 3), T::Number, QStringLiteral("rows"), QVariant(3)},
            {"DeviceToSelectionShapeConverter", false, device(DeviceTypes::NetAmpA, 3), T::Number, QStringLiteral("size"), none},
            {"AudioTransportIsReadonlyConverter", false, device(DeviceTypes::USB_1, 0, true), T::Boolean, QStringLiteral("enabled"), QVariant(true)},
            {"AudioTransportIsReadonlyConverter", false, device(DeviceTypes::USB_1), T::Boolean, QStringLiteral("readonly"), QVariant(false)},
            {"AudioTransportIsReadonlyConverter", false, device(DeviceTypes::USB_1, 0, true), T::Visibility, QStringLiteral("visibility"), QVariant(true)},
            {"AudioTransportIsReadonlyConverter", false, device(DeviceTypes::GenericDanteDevice), T::Boolean, QStringLiteral("readonly"), QVariant(false)},
            {"AudioTransportIsReadonlyConverter", false, device(DeviceTypes::GenericDanteDevice), T::Boolean, QStringLiteral("other"), none},
            {"AudioTransportIsReadonlyConverter", false, device(DeviceTypes::Glimsy), T::Visibility, QStringLiteral("visibility"), Visible},
            {"AudioTransportIsReadonlyConverter", false, device(DeviceTypes::NetAmpADante), T::Boolean, QStringLiteral("readonly"), QVariant(true)},
            {"AudioTransportIsReadonlyConverter", false, device(DeviceTypes::NetAmpADante), T::Boolean, QStringLiteral("enabled"), QVariant(false)},
            {"AudioTransportIsReadonlyConverter", false, device(DeviceTypes::NetAmpA), T::Boolean, QStringLiteral("enabled"), QVariant(true)},
            {"AudioTransportIsReadonlyConverter", false, QStringLiteral("x"), T::Visibility, QStringLiteral("visibility"), Collapsed},
            {"AudioTransportIsReadonlyConverter", true, true, T::Any, none, Failure::OneWay},
            // Monitor tests.
            {"FaultedBackgroundConverter", false, true, T::Brush, none, solid(0xEEFF0000)},
            {"FaultedBackgroundConverter", false, false, T::Brush, none, none},
            {"FaultedBackgroundConverter", false, QVariant::fromValue(std::optional<bool>()), T::Brush, none, solid(0xEEDDBB00)},
            {"FaultedBackgroundConverter", false, QStringLiteral("x"), T::Brush, none, solid(0xEEDDBB00)},
            {"FaultedBackgroundConverter", false, true, T::Visibility, none, none},
            {"FaultedBackgroundConverter", true, true, T::Any, none, Failure::OneWay},
            {"MonitorTestRunFrequencyVisibilityConverter", false, device(DeviceTypes::PelkoAmpB), T::Visibility, none, Visible},
            {"MonitorTestRunFrequencyVisibilityConverter", false, device(DeviceTypes::DuskoCobranet), T::Visibility, none, Visible},
            {"MonitorTestRunFrequencyVisibilityConverter", false, device(DeviceTypes::BrantisRouterA), T::Visibility, none, Collapsed},
            {"MonitorTestRunFrequencyVisibilityConverter", false, 5, T::Visibility, none, Collapsed},
            {"MonitorTestRunFrequencyVisibilityConverter", false, device(DeviceTypes::PelkoAmpB), T::Brush, none, none},
            {"MonitorTestRunFrequencyVisibilityConverter", true, Visible, T::Any, none, none},
            {"MonitorTestRunLevelVisibilityConverter", false, device(DeviceTypes::CardAmpFrame), T::Visibility, none, Visible},
            {"MonitorTestRunLevelVisibilityConverter", false, device(DeviceTypes::PelkoAmpB), T::Visibility, none, Visible},
            {"MonitorTestRunLevelVisibilityConverter", false, device(DeviceTypes::BrantisAmpFrame), T::Visibility, none, Visible},
            {"MonitorTestRunLevelVisibilityConverter", false, device(DeviceTypes::BrantisRouterD), T::Visibility, none, Visible},
            {"MonitorTestRunLevelVisibilityConverter", false, device(DeviceTypes::NetAmpA), T::Visibility, none, Collapsed},
            {"MonitorTestRunLevelVisibilityConverter", false, device(std::nullopt), T::Visibility, none, Collapsed},
            {"MonitorTestRunLevelVisibilityConverter", false, QStringLiteral("x"), T::Visibility, none, Collapsed},
            {"MonitorTestRunLevelVisibilityConverter", true, Visible, T::Any, none, none},
            {"EnabledForegroundConverter", false, true, T::Brush, none, solid(0xFF000000)},
            {"EnabledForegroundConverter", false, false, T::Brush, none, solid(0xAACCCCCC)},
            {"EnabledForegroundConverter", false, none, T::Brush, none, solid(0x00000000)},
            {"EnabledForegroundConverter", true, true, T::Any, none, Failure::OneWay},
            {"SelectedBorderConverter", false, true, T::Brush, none, solid(0xFFFF0000)},
            {"SelectedBorderConverter", false, false, T::Brush, none, none},
            {"SelectedBorderConverter", false, none, T::Brush, none, none},
        };
    }();
    // Some rows above expect a type that differs from the target: IsOnlineBackgroundConverter
    // gives Collapsed for the number 5 even when a brush is wanted, and
    // EnumMatchToVisibilityConverter without a parameter gives the boolean false. The test
    // compares metatypes, so making such results uniform in a converter breaks these rows.
    return table;
}

// Needs no setup of its own; it only fixes Case as the parameter type.
class ConverterTable : public testing::TestWithParam<Case> {};

TEST_P(ConverterTable, GivesItsValueOrRefuses)
{
    const Case& c = GetParam();
    // A name that is not found makes the constructor throw std::invalid_argument, so a misspelt
    // row fails instead of being passed over.
    ValueConverter converter(c.Converter);
    // Calling an empty std::function throws std::bad_function_call, and rows without special
    // properties have an empty one.
    if (c.Set)
        c.Set(converter.Properties);
    // Wrapped in a lambda so the same call can run inside the try block for a refusal and outside
    // it for a value. In the second case an unexpected exception leaves the test body and
    // GoogleTest reports it as a failure.
    const auto run = [&] {
        return c.Back ? converter.ConvertBack(c.Value, c.Target, c.Parameter)
                      : converter.Convert(c.Value, c.Target, c.Parameter);
    };
    // get_if gives null when the row holds a value, so this branch runs only for rows that expect
    // a refusal.
    if (const auto* failure = std::get_if<Failure>(&c.Expected)) {
        try {
            run();
            // Reached only when the call returned normally. It records a failure without throwing,
            // so the handler below does not swallow it.
            ADD_FAILURE() << "no refusal";
        } catch (const ConverterFailure& e) {
            // Only the kind is compared here; the message texts are checked in a separate test.
            EXPECT_EQ(e.kind(), *failure);
        }
        // Needed because the std::get below would throw std::bad_variant_access for a row that
        // holds a Failure.
        return;
    }
    const QVariant expected = std::get<QVariant>(c.Expected);
    const QVariant actual = run();
    // QVariant compares numbers by value across types, so a qint32 5 would equal a quint32 5 and
    // the wrong result type would slip through. The metatype also separates no value from an empty
    // text: for null, CamelCaseConverter must give an empty QString and StringToUpperConverter an
    // invalid variant.
    EXPECT_EQ(actual.metaType(), expected.metaType()) << actual.metaType().name();
    // Custom types such as GridLength are compared through their own operator==. Both checks are
    // non-fatal, so a failing row reports its type and its value together.
    EXPECT_EQ(actual, expected) << actual.toString().toStdString();
}

// Every row becomes a test of its own, numbered by its position in the table. Inserting a row in
// the middle shifts the numbers of the later ones, which matters to filters that name a test by
// number.
INSTANTIATE_TEST_SUITE_P(EveryConverter, ConverterTable, testing::ValuesIn(cases()));

TEST(ValueConverters, TheTableHoldsFiftyConvertersAndEachAnswersEveryRow)
{
    // Adding or removing a converter means changing this number too; the loop below then asks for
    // a row for each new one.
    EXPECT_EQ(ValueConverter::Table().size(), 50u);
    // A converter the table does not cover would show up here as a row without a case.
    for (const auto& row : ValueConverter::Table()) {
        const std::string_view name = row.Name;
        // Rows are matched by address, not by name, so every spelling that Find accepts counts for
        // the same converter. This relies on Find returning pointers into the very container that
        // Table gives.
        const bool covered = std::ranges::any_of(cases(), [&](const Case& c) {
            return ValueConverter::Find(c.Converter) == &row;
        });
        // Non-fatal, so one run lists all converters that lack a case.
        EXPECT_TRUE(covered) << name;
    }
    // An ambiguous short name gives null instead of the first match, which is why the table spells
    // these two with their namespaces.
    EXPECT_EQ(ValueConverter::Find("NullToEnabledConverter"), nullptr); // two converters have that name
    // Find reports an unknown name with null, but the constructor throws, so a ValueConverter is
    // never left without a converter behind it.
    EXPECT_THROW(ValueConverter("NoSuchConverter"), std::invalid_argument);
}

// Complements the table, which compares only the kind of a refusal: here the exact texts are fixed
// for one InvalidOperation and one OneWay converter.
TEST(ValueConverters, EnumDisplayNamesRefuseConvertingBackWithTheirText)
{
    try {
        ValueConverter("EnumToFriendlyNameConverter").ConvertBack(QStringLiteral("x"));
        // FAIL returns from the test at once, so if the first converter does not refuse, the
        // second one is not tried.
        FAIL();
    } catch (const ConverterFailure& e) {
        // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(e.what(), "Cant convert back");
    }
    try {
        ValueConverter("BoolToVisibilityConverter").ConvertBack(QStringLiteral("x"));
        FAIL();
    } catch (const ConverterFailure& e) {
        EXPECT_STREQ(e.what(), "One-Way Converter");
    }
}

TEST(ValueConverters, TransparentWithTheStripeIsTheSharedDiagonalGradient)
{
    ValueConverter converter("BrushConverter");
    converter.Properties.TransparentStripe = true;
    // If the converter returned something other than a brush, value would give a default brush
    // with style NoBrush, and the style check below would catch it.
    const QBrush first = converter.Convert(QColor::fromRgba(0x00FFFFFF), T::Brush).value<QBrush>();
    const QBrush second = converter.Convert(QColor::fromRgba(0x00FFFFFF), T::Brush).value<QBrush>();
    // Fatal on purpose of what follows: gradient() is null for a brush without a gradient, and the
    // cast pointer is dereferenced a few lines on.
    ASSERT_EQ(first.style(), Qt::LinearGradientPattern);
    EXPECT_EQ(first, second);
    // The pointer refers to data inside first, so it is valid only while that brush lives. The
    // cast is correct because the style was just found to be a linear gradient.
    const auto* gradient = static_cast<const QLinearGradient*>(first.gradient());
    EXPECT_EQ(gradient->start(), QPointF(0, 0));
    EXPECT_EQ(gradient->finalStop(), QPointF(3, 3));
    // The gradient runs only from (0, 0) to (3, 3), about 4.24 units along the diagonal. Repeating
    // is what turns this short run into stripes over a whole area; with the default pad spread
    // there would be a single band.
    EXPECT_EQ(gradient->spread(), QGradient::RepeatSpread);
    // Blue fades to a lighter blue up to 0.526 and is fully transparent from 0.544 on. The gap of
    // 0.018 is less than a tenth of a unit over the 4.24 unit run, so the stripe has an almost
    // hard edge. The transparent stops are white with alpha 0.
    const QGradientStops expected{{0, QColor::fromRgba(0xFF006BB6)},
                                  {0.526, QColor::fromRgba(0xFF7CA5D0)},
                                  {0.544, QColor::fromRgba(0x00FFFFFF)},
                                  {1, QColor::fromRgba(0x00FFFFFF)}};
    EXPECT_EQ(gradient->stops(), expected);
    // Qt's own transparent is black: it is not the platform's transparent and gets no stripe.
    EXPECT_EQ(converter.Convert(QColor(Qt::transparent), T::Brush).value<QBrush>().style(), Qt::SolidPattern);
}

TEST(ValueConverters, OnlineBackgroundsAreLookedUpAtEachCall)
{
    // The brushes are shared by the whole process, so the present one is kept for restoring at the
    // end.
    const auto before = GUI::ApplicationResources::Brush(QStringLiteral("OnlineBackgroundColor"));
    GUI::ApplicationResources::SetBrush(QStringLiteral("OnlineBackgroundColor"), QBrush(Qt::cyan));
    // Non-fatal, so the old brush is put back even when this comparison fails. An ASSERT would
    // return first and leave cyan behind for later tests.
    EXPECT_EQ(ValueConverter("IsOnlineBackgroundConverter").Convert(true, T::Brush).value<QBrush>(), QBrush(Qt::cyan));
    GUI::ApplicationResources::SetBrush(QStringLiteral("OnlineBackgroundColor"), *before);
}

// A zone owned by a device of a root.
class OwnedZone : public TestSupport::FakeZoneBase {
public:
    // The owner is not owned by the zone and has to outlive it. Null is allowed and makes a zone
    // that belongs to no device.
    OwnedZone(qint32 number, ConfigurationObjects::Devices::Interfaces::IZoneOwner* owner) : FakeZoneBase(number), m_owner(owner) {}
    ConfigurationObjects::Devices::Interfaces::IZoneOwner* Owner() override { return m_owner; }

private:
    ConfigurationObjects::Devices::Interfaces::IZoneOwner* m_owner;
};

TEST(ValueConverters, AZoneIsInTheSelectedZoneGroupOfItsRoot)
{
    // Declared first and so destroyed last: the device below keeps a plain pointer to this root.
    auto root = TestSupport::FakeMorv::Create();
    ZonedDevice device(DeviceTypes::NetAmpA, 2);
    // Gives the converter a way from the zone through its owner to the root, where the selected
    // group is held. The zones below are not in the device's own Zones list; only the link from
    // zone to owner is set up.
    device.SetParentSystem(root.get());
    OwnedZone inGroup(7, &device);
    OwnedZone outside(8, &device);
    // Has the same number as the zone in the group, so its missing owner is the only thing that
    // can change the answer.
    OwnedZone orphan(7, nullptr);
    const ValueConverter converter("ZoneToIsInZoneGroupConverter");
    // The parameter turns the OwnedZone pointer into an interface pointer before it is stored, so
    // the variant holds an IZone*. Calling fromValue on the address directly would record
    // OwnedZone* instead.
    const auto zone = [](ConfigurationObjects::Devices::Interfaces::IZone* z) { return QVariant::fromValue(z); };
    // Has to run before a group is selected. No selection gives no value, which is not the same as
    // false for a zone outside the group.
    EXPECT_FALSE(converter.Convert(zone(&inGroup), T::Boolean).isValid()); // no group selected
    auto group = std::make_shared<TestSupport::FakeZoneGroup>(1);
    // The group learns the number 7, not the zone object, so inGroup belongs to it only through
    // its number.
    group->AddZone(7);
    root->SetCurrentlySelectedZoneGroup(group);
    EXPECT_EQ(converter.Convert(zone(&inGroup), T::Boolean), QVariant(true));
    EXPECT_EQ(converter.Convert(zone(&outside), T::Boolean), QVariant(false));
    // The group is still selected at this point, so the missing result comes from the missing
    // owner alone.
    EXPECT_FALSE(converter.Convert(zone(&orphan), T::Boolean).isValid());
}

// One day's plan with its day templates.
class Day : public QObject, public ConfigurationObjects::ToneSchedules::Interfaces::IDaySchedule {
public:
    explicit Day(QDate date) : m_date(date)
    {
        // Each day makes its own template object, so the lists of two days never compare equal and
        // the test can tell which day was found.
        m_templates.Append(std::make_shared<ConfigurationObjects::ToneSchedules::DayTemplate>(this));
    }
    ConfigurationObjects::IMorv* ParentSystem() override { return nullptr; }
    QDate Date() override { return m_date; }
    // Returns a reference to a member, so it must not be used after the Day is gone.
    const GUI::ReadOnlyObservableList<std::shared_ptr<ConfigurationObjects::ToneSchedules::DayTemplate>>& DayTemplates() override
    {
        return m_templateView;
    }
    const GUI::ReadOnlyObservableList<std::shared_ptr<ConfigurationObjects::ToneSchedules::Tone>>& Tones() override
    {
        return m_toneView;
    }

    // Must stay above m_templateView: members are initialised in the order of their declaration,
    // and the view is built from this list. It is public so that the test can compare the
    // converter's result with it.
    GUI::ObservableList<std::shared_ptr<ConfigurationObjects::ToneSchedules::DayTemplate>> m_templates;

private:
    QDate m_date;
    // Built while the list is still empty, before the constructor body appends the template. The
    // test therefore relies on the view following later changes of the list.
    GUI::ReadOnlyObservableList<std::shared_ptr<ConfigurationObjects::ToneSchedules::DayTemplate>> m_templateView{m_templates};
    // Stays empty; it is here so that Tones has something to return a reference to.
    GUI::ObservableList<std::shared_ptr<ConfigurationObjects::ToneSchedules::Tone>> m_tones;
    GUI::ReadOnlyObservableList<std::shared_ptr<ConfigurationObjects::ToneSchedules::Tone>> m_toneView{m_tones};
};

TEST(ValueConverters, TheDayScheduleOfTheParametersCalendarDayGivesItsTemplates)
{
    Day monday(QDate(2026, 3, 2));
    Day tuesday(QDate(2026, 3, 3));
    // The explicit template argument stores QObject* for each day, so the converter has to reach
    // the IDaySchedule interface by a cast.
    const QVariantList days{QVariant::fromValue<QObject*>(&monday), QVariant::fromValue<QObject*>(&tuesday)};
    const ValueConverter converter("DayScheduleConverter");
    // One minute before midnight still belongs to 3 March, so only the date part may decide.
    // Comparing full date-times would miss this day.
    const QVariant found = converter.Convert(days, T::Any, QDateTime(QDate(2026, 3, 3), QTime(23, 59)));
    using Templates = QList<std::shared_ptr<ConfigurationObjects::ToneSchedules::DayTemplate>>;
    // Fatal, because value on a variant of another type could give an empty list and the next
    // comparison would then mislead.
    ASSERT_EQ(found.metaType(), QMetaType::fromType<Templates>());
    // Shared pointers are equal when they point to the same object, so this proves that Tuesday's
    // own template came back and not Monday's.
    EXPECT_EQ(found.value<Templates>(), tuesday.m_templates.items());
    // Midnight on 4 March is only one minute after the time used above, but it is a new calendar
    // day without a plan, so there is no value.
    EXPECT_FALSE(converter.Convert(days, T::Any, QDateTime(QDate(2026, 3, 4), QTime(0, 0))).isValid());
    // QVariant can convert a QDate to a QDateTime, so the converter has to look at the stored
    // type; a conversion alone would accept this parameter and find Tuesday.
    EXPECT_FALSE(converter.Convert(days, T::Any, QDate(2026, 3, 3)).isValid()); // not a date and time
}

TEST(ValueConverters, CamelCaseSplitsEveryCapital)
{
    // A space goes before each capital, with no special treatment for runs of capitals, so "IP" is
    // split as well. No space is left in front of the first letter.
    EXPECT_EQ(CamelCaseConverter::SplitCamelCase(QStringLiteral("IPAddress")), QStringLiteral("I P Address"));
    // Shows that a leading space already present in the input is removed too, even when there is
    // no capital to split at.
    EXPECT_EQ(CamelCaseConverter::SplitCamelCase(QStringLiteral(" lower")), QStringLiteral("lower"));
}

} // namespace
