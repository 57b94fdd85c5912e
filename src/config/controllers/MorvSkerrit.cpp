#include "config/controllers/MorvSkerrit.h"

#include "config/controllers/ControllerRules.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/devices/interfaces/IDevice.h"
#include "core/IMorv.h"
#include "core/annotations/AnnotationRegistry.h"

#include <algorithm>

namespace ConfigurationObjects::Controllers {

using namespace GUI::DataAnnotations;
using Types::DeviceTypes;

namespace {

const AnnotationRegistration<MorvSkerrit> annotations{AnnotationTable{{
    {MorvSkerrit::IsLocalSkerritProperty, {.Hidden = HiddenAttribute()}},
    {MorvSkerrit::IsCobranetProperty, {.Hidden = HiddenAttribute()}},
    {MorvSkerrit::IsDanteProperty, {.Hidden = HiddenAttribute()}},
    {MorvSkerrit::SoundCardIPProperty, {.Hidden = HiddenAttribute()}},
    {MorvSkerrit::SoundCardIP2Property, {.Hidden = HiddenAttribute()}},
    {MorvSkerrit::CobranetDeviceIPProperty, {.Display = DisplayAttribute::FromCatalogue("CobranetDeviceIP"), .FieldSize = MediumFieldAttribute(),
                          .VisibilityControlled = ControllerRules::ShownWhile(MorvSkerrit::IsCobranetProperty), .Rules = Rules(ControllerRules::AddressAllowingNone())}},
    {MorvSkerrit::DeviceListProperty, {.Display = DisplayAttribute::FromCatalogue("Devices"), .StandaloneField = StandaloneFieldAttribute(),
                    .VisibilityControlled = ControllerRules::ShownWhile(MorvSkerrit::IsDanteProperty)}},
    {MorvSkerrit::CurrentlySelectedDeviceProperty, {.Hidden = HiddenAttribute()}},
    {MorvSkerrit::PushTakesAndConfigProperty, {.Hidden = HiddenAttribute()}},
}}};

using Record = MorvSkerrit::Record;

// The CobraNet device address travels in `IP2` only in a CobraNet system; it is always read back.
GUI::BindingRow<Record> cobranetDeviceRow()
{
    GUI::BindingRow<Record> row = GUI::Bind(MorvSkerrit::CobranetDeviceIPProperty, &Record::IP2);
    row.Apply = [apply = row.Apply](QObject& object, Record& record, const QMetaProperty& property) {
        auto* standby = qobject_cast<MorvSkerrit*>(&object);
        if (standby && standby->IsCobranet())
            apply(object, record, property);
    };
    return row;
}

} // namespace

const GUI::RecordBinding<MorvSkerrit, Record> MorvSkerrit::recordBinding{
    Controller::BindingRows(Types::AnnouncementControllerType::MorvSkerrit,
                            {
                                cobranetDeviceRow(),
                                // The push flags travel to the controller; nothing reads them back.
                                GUI::ApplyStep("computed", &MorvSkerrit::applyComputed),
                            }),
    // Without a root the system is not CobraNet, so the address is not written.
    GUI::RoundTrip<Record>{.Variants = {}, .Exempt = {CobranetDeviceIPProperty}}};

MorvSkerrit::MorvSkerrit(IMorv* system) : Controller(system) {}

bool MorvSkerrit::IsLocalSkerrit()
{
    const auto local = ParentSystem() ? ParentSystem()->LocalSystem() : nullptr;
    if (!local)
        return false;
    const auto id = local->SkerritID();
    return id && *id == ID();
}

bool MorvSkerrit::IsCobranet() { return ParentSystem() && ParentSystem()->IsCobranet(); }

bool MorvSkerrit::IsDante() { return ParentSystem() && ParentSystem()->IsDante(); }

QList<MorvSkerrit::DevicePtr> MorvSkerrit::DeviceList()
{
    return IsLocalSkerrit() ? ControllerRules::DevicesOwnedBy(ParentSystem(), LocalSkerritOwnerId) : QList<DevicePtr>();
}

QList<MorvSkerrit::DevicePtr> MorvSkerrit::soundCards()
{
    return IsLocalSkerrit() ? ControllerRules::SoundCardsOwnedBy(ParentSystem(), LocalSkerritOwnerId) : QList<DevicePtr>();
}

std::optional<QString> MorvSkerrit::SoundCardIP()
{
    const auto cards = soundCards();
    return cards.isEmpty() ? std::nullopt : ControllerRules::AddressOf(*cards[0]);
}

std::optional<QString> MorvSkerrit::SoundCardIP2()
{
    const auto cards = soundCards();
    return cards.size() < 2 ? std::nullopt : ControllerRules::AddressOf(*cards[1]);
}

bool MorvSkerrit::PushTakesAndConfig()
{
    const auto local = ParentSystem() ? ParentSystem()->LocalSystem() : nullptr;
    return local && local->SkerritSystem().get() == static_cast<IController*>(this);
}

void MorvSkerrit::ParseModel(const Record& m) { recordBinding.Parse(*this, m); }

void MorvSkerrit::ApplyToModel(Record& m) { recordBinding.Apply(*this, m); }

void MorvSkerrit::applyComputed(Record& m)
{
    if (IsCobranet()) {
        m.SoundCardIP = m_CobranetDeviceIP;
    } else {
        m.SoundCardIP = SoundCardIP();
        m.SoundCardIP2 = SoundCardIP2();
    }
    const bool push = PushTakesAndConfig();
    m.PushConfig = push;
    m.PushTakes = push;
}

} // namespace ConfigurationObjects::Controllers

#include "moc_MorvSkerrit.cpp"
