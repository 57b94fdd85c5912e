#pragma once
// One fault the controller reports as active, as the fault views show it. Not a configuration
// object: no dirty flag, no edit snapshot, no record; it is never saved. It finds the configured
// device that raised it in its root on every read, so devices added or removed later are seen.
//
// Lives on the UI thread like the root that holds it.

#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects {

class IMorv;
namespace Devices::Interfaces {
class IDevice;
}

class DisplayFault : public QObject {
    Q_OBJECT

public:
    using DevicePtr = std::shared_ptr<Devices::Interfaces::IDevice>;

    /// Fault type 2: a paging station's control line failed; the fault number is its mic number.
    static constexpr quint16 StationLineFault = 2;
    /// Fault type 35: a Dante module is offline; the fault number is the device's ID.
    static constexpr quint16 DanteModuleOffline = 35;

    /// `root` is non-owning and may be none.
    DisplayFault(IMorv* root, quint32 faultID, quint16 faultType, quint16 faultNumber);

    IMorv* ParentSystem() const { return m_parentSystem; }
    quint32 FaultID() const { return m_faultID; }
    /// A later report of the same fault may come under a new ID; a clear names the latest.
    void SetFaultID(quint32 value) { m_faultID = value; }
    quint16 FaultType() const { return m_faultType; }
    quint16 FaultNumber() const { return m_faultNumber; }

    std::optional<QString> Description() const { return m_description; }
    void SetDescription(const std::optional<QString>& value) { m_description = value; }
    /// The ID of the device that raised the fault; 0 for none.
    quint32 DeviceID() const { return m_deviceID; }
    void SetDeviceID(quint32 value) { m_deviceID = value; }
    std::optional<qint16> Optional() const { return m_optional; }
    void SetOptional(const std::optional<qint16>& value) { m_optional = value; }

    bool Suppressed() const { return m_suppressed; }
    /// Announced only when the value changes.
    void SetSuppressed(bool value);
    QDateTime FirstOccurrence() const { return m_firstOccurrence; }
    /// Announced on every set: the views show a repeated occurrence.
    void SetFirstOccurrence(const QDateTime& value);
    QDateTime LastOccurrence() const { return m_lastOccurrence; }
    void SetLastOccurrence(const QDateTime& value);

    /// The configured device the fault concerns, looked up on every read; none without a root.
    DevicePtr FaultDevice() const;
    /// Sets DeviceID to the device's ID (0 for none, and for a device whose ID is negative).
    void SetFaultDevice(const DevicePtr& device);
    /// The device's display text; empty for a device that is not configured; otherwise the local
    /// controller's, or "Local System".
    QString DeviceString() const;

    /// Whether a device ID as the controller reports it (unsigned) names the device ID `id`.
    static bool SameDevice(quint32 reported, qint64 id) { return id >= 0 && qint64(reported) == id; }

signals:
    void PropertyChanged(const QString& propertyName);

private:
    void OnPropertyChanged(const QString& name) { emit PropertyChanged(name); }

    IMorv* m_parentSystem;
    quint32 m_faultID;
    quint16 m_faultType;
    quint16 m_faultNumber;
    std::optional<QString> m_description;
    quint32 m_deviceID = 0;
    std::optional<qint16> m_optional;
    bool m_suppressed = false;
    QDateTime m_firstOccurrence;
    QDateTime m_lastOccurrence;
};

} // namespace ConfigurationObjects
