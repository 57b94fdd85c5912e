/*
 * Turns model values into what widget properties take, and back, through a fixed table that pairs
 * each converter name with two functions. A ValueConverter looks up its row at construction;
 * Convert and ConvertBack then pass its Properties, the value, the target kind and the parameter
 * to that row's functions. The functions keep no state per converter; only a few brushes are built
 * once and shared. An invalid QVariant stands for no value and is the usual answer to input a
 * function cannot use, whereas a refused conversion back throws ConverterFailure.
 */
#include "ui/framework/converters/ValueConverter.h"

#include "config/devices/Device.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IZone.h"
#include "config/devices/interfaces/IZoneOwner.h"
#include "config/interfaces/IZoneGroup.h"
#include "config/schedules/interfaces/IDaySchedule.h"
#include "config/schedules/interfaces/IToneChange.h"
#include "core/IMorv.h"
#include "core/OptionalValues.h"
#include "core/annotations/PropertyValues.h"
#include "core/types/ActionEnumerations.h"
#include "core/types/AudioEnumerations.h"
#include "core/types/DeviceEnumerations.h"
#include "core/types/ScheduleEnumerations.h"
#include "services/contexts/ControllerState.h"
#include "strings/StringFormat.h"
#include "ui/framework/converters/CamelCaseConverter.h"
#include "ui/framework/converters/EnumToFriendlyNameConverter.h"
#include "ui/framework/converters/GlobalActionInputState.h"
#include "ui/framework/palette/ApplicationResources.h"
#include "ui/framework/palette/Colors.h"
#include "ui/framework/palette/NamedColors.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QLinearGradient>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace GUI::Converters {

namespace {

using Props = ConverterProperties;
using PV = GUI::DataAnnotations::PropertyValues;
using Types::DeviceTypes;

// ---- Reading values ----------------------------------------------------------------------------

QVariant plain(const QVariant& value)
{
    // The type tests below compare exact meta types, so a value has to be unwrapped before its
    // type is looked at.
    return GUI::OptionalValues::Unwrapped(value);
}

bool isAbsent(const QVariant& value)
{
    return PV::isNone(plain(value));
}

std::optional<bool> asBool(const QVariant& value)
{
    const QVariant v = plain(value);
    // Only a real bool counts. QVariant::toBool would also convert the number 1 or the text
    // "true"; here both give none.
    if (v.metaType() == QMetaType::fromType<bool>())
        return v.toBool();
    return std::nullopt;
}

// The type must be exactly E: a plain integer with the same number, or a value of another
// enumeration, gives none.
template <class E>
std::optional<E> asEnum(const QVariant& value)
{
    const QVariant v = plain(value);
    if (v.metaType() == QMetaType::fromType<E>())
        return v.value<E>();
    return std::nullopt;
}

bool isText(const QVariant& value)
{
    // Does not unwrap, so callers pass a value that has already been through plain().
    return value.metaType() == QMetaType::fromType<QString>();
}

// The text a value gives by its own text conversion, as the bindings show it: a truth value is
// "True" or "False", an enumeration its member's name (its number when no member has it), an
// object its display string. None for no value.
std::optional<QString> textOf(const QVariant& value)
{
    const QVariant v = plain(value);
    if (PV::isNone(v))
        return std::nullopt;
    if (const auto b = asBool(v))
        return *b ? QStringLiteral("True") : QStringLiteral("False");
    if (const auto meta = EnumToFriendlyNameConverter::MetaEnumOf(v.metaType())) {
        const qint32 number = EnumToFriendlyNameConverter::ValueOf(v);
        // valueToKey returns null for a number that no member has.
        if (const char* key = meta->valueToKey(number))
            return QString::fromLatin1(key);
        return QString::number(number);
    }
    return PV::textOf(v);
}

bool sameText(const QVariant& a, const QVariant& b)
{
    // Values of different types can match: an enumeration member Weekly equals the string
    // "Weekly". Case counts. Two absent values are equal, but an absent value differs from an
    // empty string.
    return textOf(a) == textOf(b);
}

bool sameTextIgnoringCase(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The object a value refers to, seen as T: a std::shared_ptr<T> or T* as the model hands them
// around, or any holder of a configuration object that PropertyValues knows.
template <class T>
T* asInterface(const QVariant& value)
{
    const QVariant v = plain(value);
    // The pointer is not owned by the caller of this function. The temporary shared_ptr ends with
    // the statement, so the object lives on through the holder inside the value passed in, which
    // must outlast the use of the pointer.
    if (v.metaType() == QMetaType::fromType<std::shared_ptr<T>>())
        return v.value<std::shared_ptr<T>>().get();
    if (v.metaType() == QMetaType::fromType<T*>())
        return v.value<T*>();
    // The cast also reaches an object held under another of its interfaces, and gives null when
    // the object is not a T.
    return dynamic_cast<T*>(PV::asObject(v));
}

QVariant visibility(Visibility v)
{
    return QVariant::fromValue(v);
}

// Visibility is a scoped enumeration and does not convert to bool, so the two overloads cannot be
// mixed up.
QVariant visibility(bool visible)
{
    return visibility(visible ? Visibility::Visible : Visibility::Collapsed);
}

QVariant brush(const QColor& colour)
{
    return QVariant::fromValue(QBrush(colour));
}

QVariant optionalBrush(const std::optional<QBrush>& b)
{
    // An unset property gives an invalid QVariant, which differs from a QVariant holding a default
    // QBrush.
    return b ? QVariant::fromValue(*b) : QVariant();
}

QVariant optionalText(const std::optional<QString>& t)
{
    return t ? QVariant(*t) : QVariant();
}

// A whole number of type N written in `text` (surrounding white space allowed); none otherwise.
template <class N>
std::optional<N> parseWhole(const QString& text)
{
    bool ok = false;
    const QString trimmed = text.trimmed();
    // Parses in the widest type and checks the range before narrowing. For quint8, "255" passes
    // and "300" gives none; a bare cast would have wrapped it to 44. The digits are read by
    // C-locale rules, so "1,000" gives none too.
    if constexpr (std::is_signed_v<N>) {
        const qlonglong n = trimmed.toLongLong(&ok);
        if (ok && n >= std::numeric_limits<N>::min() && n <= std::numeric_limits<N>::max())
            return static_cast<N>(n);
    } else {
        // A minus sign is refused before the unsigned parse, which makes "-0" no number either.
        if (trimmed.startsWith(u'-'))
            return std::nullopt;
        const qulonglong n = trimmed.toULongLong(&ok);
        if (ok && n <= std::numeric_limits<N>::max())
            return static_cast<N>(n);
    }
    return std::nullopt;
}

// ---- Refusals --------------------------------------------------------------------------------------

QVariant nothing(const Props&, const QVariant&, TargetKind, const QVariant&)
{
    // Unlike the refusals below, this lets a conversion back pass quietly with no value.
    return {};
}
// The refusals share the converters' signature so that a table row can name one as its conversion
// back. They throw when called, not when the converter is made.
[[noreturn]] QVariant invalidOperation(const Props&, const QVariant&, TargetKind, const QVariant&)
{
    throw ConverterFailure::invalidOperation();
}
[[noreturn]] QVariant oneWay(const Props&, const QVariant&, TargetKind, const QVariant&)
{
    throw ConverterFailure::oneWay();
}
[[noreturn]] QVariant notSupported(const Props&, const QVariant&, TargetKind, const QVariant&)
{
    throw ConverterFailure::notSupported();
}
[[noreturn]] QVariant notImplemented(const Props&, const QVariant&, TargetKind, const QVariant&)
{
    throw ConverterFailure::notImplemented();
}
[[noreturn]] QVariant cantConvertBack(const Props&, const QVariant&, TargetKind, const QVariant&)
{
    throw ConverterFailure::invalidOperation("Cant convert back");
}
QVariant unchanged(const Props&, const QVariant& value, TargetKind, const QVariant&)
{
    // The value passes as it came, without being unwrapped.
    return value;
}

// ---- Truth values ------------------------------------------------------------------------------

QVariant boolToVisibility(const Props& p, const QVariant& value, TargetKind target, const QVariant&)
{
    const auto b = asBool(value);
    // With Invert unset, true gives Visible; with it set, true gives Collapsed and false gives
    // Visible.
    if (b && target == TargetKind::Visibility)
        return visibility(*b != p.Invert);
    // Anything that is not a truth value, and any other target, is treated as false: false !=
    // Invert is Invert itself.
    return visibility(p.Invert);
}

QVariant negation(const Props&, const QVariant& value, TargetKind, const QVariant&)
{
    // Negation undoes itself, so the table uses this function for both directions. An absent value
    // stays absent instead of turning into true.
    if (const auto b = asBool(value))
        return !*b;
    return {};
}

QVariant booleanConverter(const Props& p, const QVariant& value, TargetKind target, const QVariant&)
{
    QVariant picked;
    // An absent value has its own property, so it must be told apart before the truth-value test;
    // a present value of another type gives no value.
    if (isAbsent(value)) {
        picked = p.NullValue;
    } else if (const auto b = asBool(value)) {
        picked = *b ? p.TrueValue : p.FalseValue;
    } else {
        return {};
    }
    // The picked property is compared by its text, so the string "visible" and the enumeration
    // value Visibility::Visible work alike.
    const QString text = textOf(picked).value_or(QString());
    switch (target) {
    case TargetKind::Visibility:
        if (sameTextIgnoringCase(text, QStringLiteral("Visible")))
            return visibility(Visibility::Visible);
        if (sameTextIgnoringCase(text, QStringLiteral("Collapsed")))
            return visibility(Visibility::Collapsed);
        return {};
    case TargetKind::Number:
        // A picked "12" gives 12, while "12.5" or a number beyond 32 bits gives no value.
        if (const auto n = parseWhole<qint32>(text))
            return *n;
        return {};
    case TargetKind::GridLength: {
        bool ok = false;
        // The property is read by C-locale rules, so "12.5" means the same under every user
        // language. A negative, infinite or not-a-number length is refused.
        const double pixels = QLocale::c().toDouble(text.trimmed(), &ok);
        if (!ok || !std::isfinite(pixels) || pixels < 0)
            return {};
        return QVariant::fromValue(GridLength{pixels});
    }
    default:
        // Other targets take the property untouched, which is how brushes get through;
        // fixedBooleanBrush depends on this.
        return picked;
    }
}

QVariant present(const Props&, const QVariant& value, TargetKind target, const QVariant&)
{
    if (target != TargetKind::Boolean)
        return {};
    return !isAbsent(value);
}

QVariant boolToBrush(const Props& p, const QVariant& value, TargetKind, const QVariant&)
{
    if (const auto b = asBool(value))
        return optionalBrush(*b ? p.TrueBrush : p.FalseBrush);
    return {};
}

QVariant boolToString(const Props& p, const QVariant& value, TargetKind, const QVariant&)
{
    // Tested first because an absent value has a text of its own; a present value that is no truth
    // value gives none.
    if (isAbsent(value))
        return optionalText(p.NullString);
    if (const auto b = asBool(value))
        return optionalText(*b ? p.TrueString : p.FalseString);
    return {};
}

QVariant isDisplayVisibility(const Props&, const QVariant& value, TargetKind target, const QVariant&)
{
    const auto b = asBool(value);
    // Gives no value where boolToVisibility would still answer with a visibility.
    if (!b || target != TargetKind::Visibility)
        return {};
    return visibility(*b);
}

QVariant alwaysTrue(const Props&, const QVariant&, TargetKind, const QVariant&)
{
    return true;
}

// ---- Comparisons -------------------------------------------------------------------------------

QVariant equality(const Props& p, const QVariant& value, TargetKind, const QVariant&)
{
    // An absent value equals an unset ComparisonObject, so that pair gives TrueValue.
    return sameText(value, p.ComparisonObject) ? p.TrueValue : p.FalseValue;
}

QVariant enumMatchToVisibility(const Props& p, const QVariant& value, TargetKind, const QVariant& parameter)
{
    if (isAbsent(parameter))
        return false;
    // An absent value is compared as empty text. The parameter can be dereferenced because textOf
    // gives none only for what isAbsent reports, and that case has returned above.
    const bool match = sameTextIgnoringCase(textOf(value).value_or(QString()), *textOf(parameter));
    return visibility(match ? p.MatchValue : p.NoMatchValue);
}

QVariant enumMatchToBoolean(const Props&, const QVariant& value, TargetKind, const QVariant& parameter)
{
    if (isAbsent(value) || isAbsent(parameter))
        return false;
    return sameTextIgnoringCase(*textOf(value), *textOf(parameter));
}

QVariant valueToVisibility(const Props&, const QVariant& value, TargetKind, const QVariant& parameter)
{
    // Here case counts, and an absent value matches an absent parameter and gives Visible.
    return visibility(sameText(parameter, value));
}

QVariant parameterIsEqualToValue(const Props&, const QVariant& value, TargetKind, const QVariant& parameter)
{
    // Tested first because sameText would call two absent values equal, and this converter must
    // answer false for them.
    if (isAbsent(value) || isAbsent(parameter))
        return false;
    return sameText(value, parameter);
}

QVariant parameterIsEqualToValueBack(const Props& p, const QVariant& value, TargetKind, const QVariant& parameter)
{
    const auto b = asBool(value);
    const auto meta = EnumToFriendlyNameConverter::MetaEnumOf(p.TargetType);
    const auto name = textOf(parameter);
    // Only true leads to a value. False tells that the parameter is no longer the choice, but not
    // which member replaced it, so it gives no value.
    if (!b || !*b || !meta || !name)
        return {};
    bool found = false;
    // The parameter may be the member's name or the member itself, since textOf turns both into
    // the name. The found flag is needed because the number returned on failure could also be a
    // real member.
    const qint32 member = meta->keyToValue(name->toLatin1().constData(), &found);
    if (!found)
        return {};
    // The variant copies as many bytes as TargetType has from a 32-bit number, so this counts on a
    // 32-bit enumeration.
    return QVariant(p.TargetType, &member);
}

QVariant keyExistence(const Props& p, const QVariant& value, TargetKind target, const QVariant&)
{
    if (target != TargetKind::Visibility)
        return {};
    const QVariant v = plain(value);
    const QString key = textOf(p.Key).value_or(QString());
    bool contains = false;
    // An unset Key matches nothing, even though its text is read as "" and a map may hold an empty
    // key. A value that is neither a map nor a hash contains no key and gives Collapsed.
    if (v.metaType() == QMetaType::fromType<QVariantMap>())
        contains = !isAbsent(p.Key) && v.toMap().contains(key);
    else if (v.metaType() == QMetaType::fromType<QVariantHash>())
        contains = !isAbsent(p.Key) && v.toHash().contains(key);
    return visibility(contains);
}

QVariant nullToVisibility(const Props&, const QVariant& value, TargetKind target, const QVariant&)
{
    if (target != TargetKind::Visibility)
        return {};
    const QVariant v = plain(value);
    if (PV::isNone(v))
        return visibility(Visibility::Collapsed);
    // Blank text counts as nothing: "  " gives Collapsed. A present value of another type is
    // shown, even 0 or false.
    if (isText(v))
        return visibility(!v.toString().trimmed().isEmpty());
    return visibility(Visibility::Visible);
}

// ---- Texts and numbers ---------------------------------------------------------------------------

QVariant friendlyName(const Props&, const QVariant& value, TargetKind, const QVariant&)
{
    return EnumToFriendlyNameConverter::Convert(value);
}

QVariant camelCase(const Props&, const QVariant& value, TargetKind, const QVariant&)
{
    // An absent value gives an empty text here, not an absent one.
    return CamelCaseConverter::SplitCamelCase(textOf(value).value_or(QString()));
}

QVariant stringFormat(const Props&, const QVariant& value, TargetKind, const QVariant& parameter)
{
    const auto text = textOf(value);
    if (!text)
        return {};
    const QVariant format = plain(parameter);
    // Without a usable format the plain text is the result, so a missing parameter does not blank
    // the field.
    if (!isText(format) || format.toString().trimmed().isEmpty())
        return *text;
    // The format receives the value's text, not the value itself.
    return Types::StringFormat::Format(format.toString(), *text);
}

template <class N>
QVariant parsedBack(const Props&, const QVariant& value, TargetKind, const QVariant&)
{
    const auto text = textOf(value);
    // Empty input clears the value rather than becoming 0.
    if (!text || text->isEmpty())
        return {};
    // fromValue keeps the exact type N, so the byte row gives back a quint8 and not an int. In
    // that row "255" converts and "256" gives no value.
    if (const auto n = parseWhole<N>(*text))
        return QVariant::fromValue(*n);
    return {};
}

QVariant nullDouble(const Props&, const QVariant& value, TargetKind, const QVariant&)
{
    // Only an absent value is replaced, by 0.0; a present one passes unchanged whatever its type.
    // The way back is not the mirror of this, since there empty text becomes no value.
    return isAbsent(value) ? QVariant(0.0) : value;
}

QVariant nullDoubleBack(const Props&, const QVariant& value, TargetKind, const QVariant&)
{
    const auto text = textOf(value);
    if (!text || text->isEmpty())
        return {};
    bool ok = false;
    // Reads by the default locale, unlike the C-locale lengths in booleanConverter: under German
    // settings "1,5" is 1.5.
    const double n = QLocale().toDouble(text->trimmed(), &ok);
    return ok ? QVariant(n) : QVariant();
}

QVariant intToString(const Props&, const QVariant& value, TargetKind, const QVariant&)
{
    const QVariant v = plain(value);
    // Only a qint32 is shown; an integer of another width gives no value.
    if (v.metaType() != QMetaType::fromType<qint32>())
        return {};
    return QString::number(v.toInt());
}

QVariant intToStringBack(const Props&, const QVariant& value, TargetKind, const QVariant&)
{
    const QVariant v = plain(value);
    if (!isText(v))
        return {};
    if (const auto n = parseWhole<qint32>(v.toString()))
        return *n;
    return {};
}

QVariant floatToString(const Props&, const QVariant& value, TargetKind, const QVariant&)
{
    const QVariant v = plain(value);
    if (v.metaType() != QMetaType::fromType<float>())
        return {};
    // "0.##": at most two decimals, none when whole, no group separators.
    QLocale locale;
    // Group separators would otherwise appear from the thousands on, as in "1,234.5".
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(static_cast<double>(v.toFloat()), 'f', 2);
    const QString point = locale.decimalPoint();
    if (text.contains(point)) {
        // "2.50" loses one zero and becomes "2.5"; "3.00" loses two and then the point, leaving
        // "3". The loop stops at the point, so "100.00" keeps the zeros of its whole part.
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    // A small negative number rounds to a signed zero: -0.001 is written "-0.00" and stripped to
    // "-0".
    if (text == QStringLiteral("-0"))
        text = QStringLiteral("0");
    return text;
}

QVariant floatToStringBack(const Props&, const QVariant& value, TargetKind, const QVariant&)
{
    const QVariant v = plain(value);
    if (!isText(v))
        return {};
    bool ok = false;
    // Uses the same default locale as floatToString, so a shown decimal separator is understood
    // again.
    const float n = QLocale().toFloat(v.toString().trimmed(), &ok);
    return ok ? QVariant(n) : QVariant();
}

QVariant toUpper(const Props&, const QVariant& value, TargetKind, const QVariant&)
{
    const auto text = textOf(value);
    if (!text)
        return {};
    // The locale's own upper-casing follows the user's language, which matters for letters such as
    // the Turkish dotted i.
    return QLocale().toUpper(*text);
}

QVariant faultDescriptionStar(const Props&, const QVariant& value, TargetKind target, const QVariant&)
{
    if (target != TargetKind::Text)
        return {};
    const QVariant v = plain(value);
    if (v.metaType() == QMetaType::fromType<qint32>())
        return QString::number(v.toInt());
    // Any value other than a qint32, an absent one included, is shown as a star.
    return QStringLiteral("*");
}

QVariant faultDescriptionStarBack(const Props&, const QVariant& value, TargetKind, const QVariant&)
{
    const QVariant v = plain(value);
    if (!isText(v))
        return {};
    const QString text = v.toString().trimmed();
    // Both an emptied field and the star mean no value, so an absent number survives being shown
    // and read back.
    if (text.isEmpty() || text == QStringLiteral("*"))
        return {};
    if (const auto n = parseWhole<qint32>(text))
        return *n;
    return {};
}

// ---- Brushes -------------------------------------------------------------------------------------

// Diagonal stripes of period 3: bright, light, then clear.
const QBrush& stripedBrush()
{
    // Built on first use and shared from then on; the palette colours are read only at that
    // moment.
    static const QBrush stripes = [] {
        QLinearGradient gradient(QPointF(0, 0), QPointF(3, 3));
        gradient.setSpread(QGradient::RepeatSpread);
        // Logical coordinates keep the stripes the same width whatever the size of the painted
        // area; the repeat spread carries them across it.
        gradient.setCoordinateMode(QGradient::LogicalMode);
        gradient.setColorAt(0, Colors::PrimaryBrightColor());
        gradient.setColorAt(0.526, Colors::PrimaryLightColor());
        // This stop lies just 0.018 after the light one, so the stripe ends in a nearly hard edge,
        // while bright blends into light over the first half.
        gradient.setColorAt(0.544, NamedColors::Transparent());
        gradient.setColorAt(1, NamedColors::Transparent());
        return QBrush(gradient);
    }();
    return stripes;
}

QVariant brushOfColour(const Props& p, const QVariant& value, TargetKind, const QVariant&)
{
    const QVariant v = plain(value);
    if (v.metaType() != QMetaType::fromType<QColor>())
        return {};
    const QColor colour = v.value<QColor>();
    // All four channels must match TransparentArgb; any other colour, translucent or not, is
    // painted as it is.
    if (p.TransparentStripe && colour.rgba() == NamedColors::TransparentArgb)
        return QVariant::fromValue(stripedBrush());
    return brush(colour);
}

QVariant toneEventBorder(const Props& p, const QVariant& value, TargetKind, const QVariant&)
{
    using ConfigurationObjects::ToneSchedules::Interfaces::IToneChange;
    // What matters is only whether the value is an IToneChange; an absent value or another object
    // takes the normal brush.
    return optionalBrush(asInterface<IToneChange>(value) ? p.ChangedBrush : p.NormalBrush);
}

// ---- Modes -------------------------------------------------------------------------------------

QVariant ambientModeEnabled(const Props&, const QVariant& value, TargetKind, const QVariant&)
{
    // False is kept for the Slaved mode; a value that is no AmbientMode gives no value.
    if (const auto mode = asEnum<Types::AmbientMode>(value))
        return *mode != Types::AmbientMode::Slaved;
    return {};
}

// The schedule-mode visibility converters differ only in the modes that show their field.
template <Types::ScheduleMode... Shown>
QVariant scheduleModeVisibility(const Props&, const QVariant& value, TargetKind, const QVariant&)
{
    // The fold compares the mode with each listed one: for the row listing Weekly and Relative,
    // Weekly gives Visible and Monthly gives Collapsed. A value of another type gives no value.
    if (const auto mode = asEnum<Types::ScheduleMode>(value))
        return visibility(((*mode == Shown) || ...));
    return {};
}

using SM = Types::ScheduleMode;

QVariant daySchedule(const Props&, const QVariant& value, TargetKind, const QVariant& parameter)
{
    using ConfigurationObjects::ToneSchedules::Interfaces::IDaySchedule;
    const QVariant when = plain(parameter);
    if (when.metaType() != QMetaType::fromType<QDateTime>())
        return {};
    const auto schedules = PV::asSequence(plain(value));
    if (!schedules)
        return {};
    // The time of day is dropped, so 14:30 and 00:00 of one day find the same schedule.
    const QDate day = when.toDateTime().date();
    for (const QVariant& element : *schedules) {
        // Elements that are no day schedule are skipped. The first schedule of the date wins, and
        // a later one with the same date is not reached.
        if (auto* schedule = asInterface<IDaySchedule>(element); schedule && schedule->Date() == day)
            return QVariant::fromValue(schedule->DayTemplates().items());
    }
    return {};
}

QVariant zoneInSelectedGroup(const Props&, const QVariant& value, TargetKind, const QVariant&)
{
    using namespace ConfigurationObjects::Devices::Interfaces;
    // Walks from the zone to its owning device, to that device's system and to the selected group.
    // A missing link ends with no value, so false always means that a group is selected and the
    // zone is outside it.
    auto* zone = asInterface<IZone>(value);
    if (!zone)
        return {};
    auto* owner = dynamic_cast<IDevice*>(zone->Owner());
    if (!owner)
        return {};
    auto* root = owner->ParentSystem();
    if (!root)
        return {};
    const auto group = root->CurrentlySelectedZoneGroup();
    if (!group)
        return {};
    // Membership goes by zone number, not by object identity.
    return group->ZoneNumbers().contains(zone->ZoneNumber());
}

QVariant globalActionInputAction(const Props&, const QVariant& value, TargetKind target, const QVariant&)
{
    const auto type = asEnum<Types::ActionTypes>(value);
    if (!type || target != TargetKind::Text)
        return {};
    switch (*type) {
    case Types::ActionTypes::ActivateGlobalActionZones:
        return QStringLiteral("Act");
    case Types::ActionTypes::DeactivateGlobalActionZones:
        return QStringLiteral("Deact");
    // Every action type other than the two above is shown as "Inv".
    default:
        return QStringLiteral("Inv");
    }
}

// The four colours of the logic-input slots, made once and shared.
const QBrush& slotBrush(QRgb argb)
{
    static const std::array<std::pair<QRgb, QBrush>, 4> shared{{
        {0xFF23AB23, QBrush(QColor::fromRgba(0xFF23AB23))},
        {0xFFAB2323, QBrush(QColor::fromRgba(0xFFAB2323))},
        {0xFFBBBBBB, QBrush(QColor::fromRgba(0xFFBBBBBB))},
        {0xFF444444, QBrush(QColor::fromRgba(0xFF444444))},
    }};
    // The result of the search is used without a test, so argb must be one of the four colours
    // listed; a new slot colour needs an entry first. The reference stays valid because the array
    // is static.
    return std::ranges::find(shared, argb, &std::pair<QRgb, QBrush>::first)->second;
}

QVariant globalActionInputColor(const Props&, const QVariant& value, TargetKind, const QVariant& parameter)
{
    using ViewModels::Configuration::GlobalActionInputState;
    const auto state = asEnum<GlobalActionInputState>(value);
    if (!state)
        return {};
    const auto which = textOf(parameter);
    // A missing parameter means the background. Past the next test a parameter that is neither
    // word has given no value, so a false background means the foreground.
    const bool background = !which || *which == QStringLiteral("background");
    if (!background && *which != QStringLiteral("foreground"))
        return {};
    switch (*state) {
    case GlobalActionInputState::Unavailable:
        return QVariant::fromValue(slotBrush(background ? 0xFFBBBBBB : 0xFF444444));
    case GlobalActionInputState::OwnedByOtherAction:
        return background ? QVariant::fromValue(slotBrush(0xFFAB2323)) : brush(NamedColors::White());
    case GlobalActionInputState::Owned:
        return background ? QVariant::fromValue(slotBrush(0xFF23AB23)) : brush(NamedColors::White());
    case GlobalActionInputState::Empty:
        return brush(background ? NamedColors::White() : NamedColors::Black());
    }
    // Reached only by a number that is none of the four states.
    return {};
}

QVariant controllerState(const Props&, const QVariant& value, TargetKind, const QVariant& parameter)
{
    using Repositories::ControllerState;
    // The type of the value selects a set of answers and the parameter selects one of them; a word
    // unknown to that set gives no value.
    const QString which = textOf(parameter).value_or(QString());
    if (const auto state = asEnum<ControllerState>(value)) {
        if (which == QStringLiteral("vis_online"))
            return visibility(*state == ControllerState::Online);
        // Every state but Online counts as offline, so for a given state exactly one of the two
        // visibilities is Visible.
        if (which == QStringLiteral("vis_offline"))
            return visibility(*state != ControllerState::Online);
        if (which == QStringLiteral("foreground"))
            return brush(*state == ControllerState::NonCommunicative ? QColor::fromRgba(0xFFD82407)
                                                                     : NamedColors::Black());
        return {};
    }
    // A plain truth value answers other words than a state does: true gives black upright text,
    // false grey italic text, and "vis_online" gives no value.
    if (const auto b = asBool(value)) {
        if (which == QStringLiteral("foreground"))
            return brush(*b ? NamedColors::Black() : QColor::fromRgba(0xFF707070));
        if (which == QStringLiteral("font_style"))
            return QVariant::fromValue(*b ? QFont::StyleNormal : QFont::StyleItalic);
        return {};
    }
    return {};
}

QVariant onlineBackground(const Props&, const QVariant& value, TargetKind target, const QVariant&)
{
    using ConfigurationObjects::Devices::Interfaces::IDevice;
    const auto named = [](const char* name) {
        // A name that the application resources do not hold gives no value instead of a default
        // brush.
        const auto found = ApplicationResources::Brush(QString::fromLatin1(name));
        return found ? QVariant::fromValue(*found) : QVariant();
    };
    std::optional<bool> online = asBool(value);
    bool mismatch = false;
    if (!online) {
        if (auto* device = asInterface<IDevice>(value)) {
            // A device without a type counts as a mismatch, and its online state is then not asked
            // for.
            if (device->Type())
                online = device->IsOnline();
            else
                mismatch = true;
        }
    }
    if (target == TargetKind::Brush) {
        // Mismatch is tested before the online state because it leaves that state unset.
        if (mismatch)
            return named("IPMismatchBackgroundColor");
        if (online)
            return named(*online ? "OnlineBackgroundColor" : "OfflineBackgroundColor");
        return visibility(Visibility::Collapsed);
    }
    // Other targets get a visibility that depends on the mismatch alone; online and offline
    // devices both give Collapsed.
    return visibility(mismatch ? Visibility::Visible : Visibility::Collapsed);
}

bool isOneOf(std::optional<DeviceTypes> type, std::initializer_list<DeviceTypes> types)
{
    // An absent type belongs to no list.
    return type && std::ranges::find(types, *type) != types.end();
}

QVariant selectionShape(const Props&, const QVariant& value, TargetKind, const QVariant& parameter)
{
    using namespace ConfigurationObjects::Devices::Interfaces;
    auto* device = asInterface<IDevice>(value);
    // The device and zone-owner interfaces are two views of one object, and the value may hold
    // either. Each lookup that fails is retried from the other side; casting a null pointer just
    // gives null, so no test is needed in between.
    auto* owner = dynamic_cast<IZoneOwner*>(device);
    if (!owner)
        owner = asInterface<IZoneOwner>(value);
    if (!device)
        device = dynamic_cast<IDevice*>(owner);
    if (!device || !owner)
        return {};
    const QString which = textOf(parameter).value_or(QString());
    const auto type = device->Type();
    const bool group = isOneOf(type, {DeviceTypes::SignGroup, DeviceTypes::BroadcastGroup, DeviceTypes::CobraNetGroup,
                                      DeviceTypes::IPEndpointGroup});
    const bool cardFrame = isOneOf(type, {DeviceTypes::CardAmpFrame, DeviceTypes::CardAmpFrameB});
    // The cast gives std::min two arguments of one type.
    const qint32 zones = static_cast<qint32>(owner->Zones().size());
    // A group with 7 zones gives 0 rows and 5 columns; another device with 12 zones gives 8 rows
    // and 0 columns. A card frame has 6 rows however many zones it holds.
    if (which == QStringLiteral("rows"))
        return group ? 0 : cardFrame ? 6 : std::min(zones, 8);
    if (which == QStringLiteral("columns"))
        return group ? std::min(zones, 5) : 0;
    if (which == QStringLiteral("visibility"))
        return visibility(group);
    return {};
}

QVariant audioTransportFields(const Props&, const QVariant& value, TargetKind, const QVariant& parameter)
{
    using ConfigurationObjects::Devices::Interfaces::IDevice;
    auto* device = asInterface<IDevice>(value);
    const auto type = device ? device->Type() : std::nullopt;
    // A type is present only when there is a device, so a match here also allows the pointer to be
    // used.
    if (isOneOf(type, {DeviceTypes::PCI_1, DeviceTypes::USB_1}))
        return device->OwnerDevice() != nullptr;
    const QString which = textOf(parameter).value_or(QString());
    // Turns one decision into the answer for the property named by the parameter; "enabled" is
    // always the opposite of "readonly", and an unknown word gives no value.
    const auto fields = [&which](bool readOnly, Visibility shown) -> QVariant {
        if (which == QStringLiteral("readonly"))
            return readOnly;
        if (which == QStringLiteral("enabled"))
            return !readOnly;
        if (which == QStringLiteral("visibility"))
            return visibility(shown);
        return {};
    };
    const bool named = which == QStringLiteral("readonly") || which == QStringLiteral("enabled") ||
                       which == QStringLiteral("visibility");
    if (named && isOneOf(type, {DeviceTypes::AudioBridgeCobranetDante, DeviceTypes::GenericDanteDevice,
                                DeviceTypes::AudioBridgeDante, DeviceTypes::StationM26}))
        return fields(false, Visibility::Collapsed);
    // Only these two types have their fields shown.
    if (named && isOneOf(type, {DeviceTypes::Glimsy, DeviceTypes::WEMBO}))
        return fields(false, Visibility::Visible);
    // Comes after the types named above, so one of them that is also in DanteDeviceTypes() stays
    // editable.
    if (type && ConfigurationObjects::Devices::Device::DanteDeviceTypes().contains(*type))
        return fields(true, Visibility::Collapsed);
    // Also the answer when there is no device: editable but collapsed.
    return fields(false, Visibility::Collapsed);
}

// ---- Monitor-test converters -----------------------------------------------------------------------

// The devices whose runs show a tone frequency, and those whose runs show a test level, beside the
// Pelko amplifiers (and, for the level, the Brantis power-amplifier units).
constexpr DeviceTypes frequencyRunTypes[] = {DeviceTypes::DuskoDante, DeviceTypes::DuskoCobranet};
// Extending a list changes the matching table row alone. The arrays need static storage because
// they are passed as template arguments by reference.
constexpr DeviceTypes levelRunTypes[] = {DeviceTypes::BrantisRouterA, DeviceTypes::BrantisRouterB, DeviceTypes::BrantisRouterC,
                                         DeviceTypes::BrantisRouterD, DeviceTypes::CardAmpFrame,   DeviceTypes::DuskoDante,
                                         DeviceTypes::CardAmpFrameB,  DeviceTypes::DuskoCobranet};

// Each list makes a separate function, which a table row can point to. Inside, Types means the
// list and hides the namespace of that name.
template <const auto& Types, bool WithPowerAmpUnits>
QVariant runFieldVisibility(const Props&, const QVariant& value, TargetKind target, const QVariant&)
{
    using ConfigurationObjects::Devices::Interfaces::IDevice;
    if (target != TargetKind::Visibility)
        return {};
    IDevice* device = asInterface<IDevice>(value);
    // No device gives Collapsed, whereas a target other than a visibility gives no value at all.
    if (!device)
        return visibility(false);
    const auto type = device->Type();
    const bool listed = type && std::find(std::begin(Types), std::end(Types), *type) != std::end(Types);
    // Pelko amplifiers pass for both rows; the power-amplifier units pass by this flag for the
    // level row only. A device without a type can still pass through either test.
    return visibility(device->IsPelkoAmp() || (WithPowerAmpUnits && device->IsBrantisPowerAmpUnit()) || listed);
}

QVariant faultedBackground(const Props&, const QVariant& value, TargetKind target, const QVariant&)
{
    if (target != TargetKind::Brush)
        return {};
    // There are three outcomes: true gives a translucent red, false gives no brush, and whatever
    // is no truth value falls through to the colour below.
    if (const auto faulted = asBool(value))
        return *faulted ? brush(QColor::fromRgba(0xEEFF0000)) : QVariant();
    // No verdict yet.
    return brush(QColor::fromRgba(0xEEDDBB00));
}

// A BooleanConverter whose three values are fixed by the derived converter.
template <QRgb True, QRgb False, QRgb Null, bool FalseIsBrush, bool NullIsBrush>
QVariant fixedBooleanBrush(const Props&, const QVariant& value, TargetKind target, const QVariant& parameter)
{
    // The converter's own properties are left unread, so setting TrueValue on such a converter
    // changes nothing.
    Props fixed;
    fixed.TrueValue = QVariant::fromValue(QBrush(QColor::fromRgba(True)));
    // With the flag false the colour argument is ignored and there is no value. That differs from
    // a brush of alpha 0, which the enabled-foreground row gives for an absent value.
    fixed.FalseValue = FalseIsBrush ? QVariant::fromValue(QBrush(QColor::fromRgba(False))) : QVariant();
    fixed.NullValue = NullIsBrush ? QVariant::fromValue(QBrush(QColor::fromRgba(Null))) : QVariant();
    return booleanConverter(fixed, value, target, parameter);
}

// ---- The table -----------------------------------------------------------------------------------

constexpr ValueConverter::Row table[] = {
    {"GUI::Converters::EnumToFriendlyNameConverter", friendlyName, cantConvertBack},
    {"GUI::Converters::BoolToVisibilityConverter", boolToVisibility, oneWay},
    {"GUI::Converters::BooleanInverter", negation, negation},
    {"GUI::Converters::BooleanConverter", booleanConverter, invalidOperation},
    {"GUI::Converters::EqualityConverter", equality, invalidOperation},
    {"GUI::Converters::EnumMatchToVisibilityConverter", enumMatchToVisibility, invalidOperation},
    {"GUI::Converters::EnumMatchToBooleanConverter", enumMatchToBoolean, invalidOperation},
    {"GUI::Converters::NullToVisibilityConverter", nullToVisibility, nothing},
    {"GUI::Converters::NullToEnabledConverter", present, nothing},
    {"Converters::NullToEnabledConverter", present, nothing},
    {"Controls::SelectedItemEnabledConverter", present, oneWay},
    {"GUI::Converters::KeyExistenceVisibilityConverter", keyExistence, invalidOperation},
    {"GUI::Converters::CamelCaseConverter", camelCase, invalidOperation},
    {"GUI::Converters::StringFormatValueConverter", stringFormat, notSupported},
    {"GUI::Converters::NullIntConverter", unchanged, parsedBack<qint32>},
    {"GUI::Converters::NullUintConverter", unchanged, parsedBack<quint32>},
    {"GUI::Converters::NullByteConverter", unchanged, parsedBack<quint8>},
    {"Converters::NullUshortConverter", unchanged, parsedBack<quint16>},
    {"GUI::Converters::NullDoubleConverter", nullDouble, nullDoubleBack},
    {"Converters::IntToStringConverter", intToString, intToStringBack},
    {"Converters::FloatToStringConverter", floatToString, floatToStringBack},
    {"Converters::StringToUpperConverter", toUpper, invalidOperation},
    {"Converters::NotOperatorValueConverter", negation, negation},
    {"Converters::IsDisplayVisibilityConverter", isDisplayVisibility, alwaysTrue},
    {"Converters::ValueToVisibilityConverter", valueToVisibility, invalidOperation},
    {"Converters::ParameterIsEqualToValueConverter", parameterIsEqualToValue, parameterIsEqualToValueBack},
    {"Converters::BoolToBrushConverter", boolToBrush, oneWay},
    {"Converters::BoolToStringConverter", boolToString, notImplemented},
    {"Converters::ToneEventBorderConverter", toneEventBorder, invalidOperation},
    {"Converters::BrushConverter", brushOfColour, invalidOperation},
    {"Converters::AmbientModeEnabledConverter", ambientModeEnabled, invalidOperation},
    {"Converters::DayNumberVisibilityConverter", scheduleModeVisibility<SM::Monthly>, invalidOperation},
    {"Converters::DayOfWeekVisibilityConverter", scheduleModeVisibility<SM::Weekly, SM::Relative>, invalidOperation},
    {"Converters::WeekNumberVisibilityConverter", scheduleModeVisibility<SM::Relative>, nothing},
    {"Converters::ScheduleDetailsVisibilityConverter",
     scheduleModeVisibility<SM::Weekly, SM::Monthly, SM::Relative>, invalidOperation},
    {"Converters::StopDateVisibilityConverter",
     scheduleModeVisibility<SM::Daily, SM::Weekly, SM::Monthly, SM::Relative>, invalidOperation},
    {"Converters::DayScheduleConverter", daySchedule, invalidOperation},
    {"Converters::ZoneToIsInZoneGroupConverter", zoneInSelectedGroup, nothing},
    {"Converters::GlobalActionInputActionConverter", globalActionInputAction, invalidOperation},
    {"Converters::GlobalActionInputColorConverter", globalActionInputColor, invalidOperation},
    {"Converters::ControllerStateConverter", controllerState, invalidOperation},
    {"Converters::IsOnlineBackgroundConverter", onlineBackground, oneWay},
    {"Converters::DeviceToSelectionShapeConverter", selectionShape, invalidOperation},
    {"Converters::AudioTransportIsReadonlyConverter", audioTransportFields, oneWay},
    {"Controls::FaultDescriptionNullToStarConverter", faultDescriptionStar, faultDescriptionStarBack},
    {"Controls::Devices::MonTest::Converters::FaultedBackgroundConverter", faultedBackground, oneWay},
    {"Controls::Devices::MonTest::Converters::MonitorTestRunFrequencyVisibilityConverter",
     runFieldVisibility<frequencyRunTypes, false>, nothing},
    {"Controls::Devices::MonTest::Converters::MonitorTestRunLevelVisibilityConverter", runFieldVisibility<levelRunTypes, true>,
     nothing},
    {"Controls::Devices::MonTest::Converters::EnabledForegroundConverter",
     fixedBooleanBrush<0xFF000000, 0xAACCCCCC, 0x00000000, true, true>, oneWay},
    {"Controls::Devices::MonTest::Converters::SelectedBorderConverter", fixedBooleanBrush<0xFFFF0000, 0, 0, false, false>,
     oneWay},
};

std::string_view className(std::string_view qualified)
{
    // "Converters::BrushConverter" gives "BrushConverter"; a name without a colon is returned
    // whole. The view points into the argument's characters and must not outlive them.
    const auto colon = qualified.rfind(':');
    return colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
}

} // namespace

std::span<const ValueConverter::Row> ValueConverter::Table()
{
    // The span refers to a static array and stays valid for the whole run.
    return table;
}

const ValueConverter::Row* ValueConverter::Find(std::string_view name)
{
    const Row* byClass = nullptr;
    int classMatches = 0;
    for (const Row& row : table) {
        // A full name settles the search at once.
        if (row.Name == name)
            return &row;
        // The scan goes on after a class-name match to learn whether there is a second one.
        if (className(row.Name) == name) {
            byClass = &row;
            ++classMatches;
        }
    }
    // A class name counts only when it is unique. "BooleanInverter" finds its row, but
    // "NullToEnabledConverter" occurs in two namespaces and finds none, so it has to be given in
    // full.
    return classMatches == 1 ? byClass : nullptr;
}

ValueConverter::ValueConverter(std::string_view name) : m_row(Find(name))
{
    // Unknown and ambiguous names both end here. A constructed converter therefore has a row, and
    // the two conversions use m_row without testing it.
    if (!m_row)
        throw std::invalid_argument("no value converter is named '" + std::string(name) + "'");
}

QVariant ValueConverter::Convert(const QVariant& value, TargetKind target, const QVariant& parameter) const
{
    // Properties is read at each call, so a change to it takes effect with the next conversion.
    return m_row->Convert(Properties, value, target, parameter);
}

QVariant ValueConverter::ConvertBack(const QVariant& value, TargetKind target, const QVariant& parameter) const
{
    // Depending on the row this converts, gives no value or throws ConverterFailure, so a caller
    // that does not know the row must be ready for the exception.
    return m_row->ConvertBack(Properties, value, target, parameter);
}

} // namespace GUI::Converters
