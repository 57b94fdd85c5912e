#include "config/devices/CoController.h"

#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/DisplayAttribute.h"
#include "core/annotations/HiddenAttribute.h"
#include "core/annotations/IpAddressAttribute.h"
#include "core/annotations/RequiredAttribute.h"

#include "config/tools/ipv4/IPv4Address.h"

namespace ConfigurationObjects::Devices {

namespace {

using namespace GUI::DataAnnotations;

const QString kEmptyIP = QStringLiteral("0.0.0.0");

// "0.0.0.0" is no address here: a new co-controller fails until one is entered.
const AnnotationRegistration<CoController> annotations{AnnotationTable{{
    {CoController::IpAddressProperty, {.Display = DisplayAttribute::FromCatalogue("IPAddress"), .Rules = Rules(IpAddressAttribute(), RequiredAttribute())}},
    {CoController::DisplayStringProperty, {.Hidden = HiddenAttribute()}},
}}};

} // namespace

void CoController::SetIpAddress(const std::optional<QString>& value)
{
    if (value == m_ipAddress)
        return;
    if (!value || value->trimmed().isEmpty()) {
        // No address: shown and stored as "0.0.0.0" below.
        m_ipAddress.reset();
    } else {
        // The model layer has no network library: addresses are the IPv4 ones the controller
        // takes, and the co-controller rule accepts no other form anyway.
        if (const auto parsed = Tools::IPv4Address::TryParse(QStringView(*value).trimmed()))
            m_ipAddress = parsed->ToString();
    }
    if (!m_ipAddress || m_ipAddress->isEmpty())
        m_ipAddress = kEmptyIP;
    TrackPropertyChanged(true, CoController::IpAddressProperty);
    TrackPropertyChanged(false, CoController::DisplayStringProperty);
}

QString CoController::DisplayString() { return m_ipAddress.value_or(kEmptyIP); }

void CoController::BeginEdit()
{
    GUI::QivViewModelBase::BeginEdit();
    if (!m_snapshot)
        m_snapshot = m_ipAddress;
}

void CoController::CancelEdit()
{
    GUI::QivViewModelBase::CancelEdit();
    if (m_snapshot)
        SetIpAddress(*m_snapshot);
}

void CoController::EndEdit()
{
    GUI::QivViewModelBase::EndEdit();
    m_snapshot.reset();
}

} // namespace ConfigurationObjects::Devices

#include "moc_CoController.cpp"
