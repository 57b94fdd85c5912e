#pragma once
// Installation settings of the console that the configuration objects consult: the credentials
// that new objects start with. They live in a QSettings store, never in the code that uses them,
// and are never logged.

#include <QString>

#include <memory>

class QSettings;

namespace Helpers {

class ConsoleSettings {
public:
    /// Settings over `store`; tests pass a store of their own (an ini file in a temporary folder).
    explicit ConsoleSettings(std::unique_ptr<QSettings> store);
    ~ConsoleSettings();
    ConsoleSettings(const ConsoleSettings&) = delete;
    ConsoleSettings& operator=(const ConsoleSettings&) = delete;

    /// The settings the console runs with: those installed with SetCurrent, else the
    /// application's own store (OpenApplicationStore in the user's configuration folder).
    static ConsoleSettings& Current();
    /// The application's own store in `configFolder`: "Morv/morv-console.conf", user-only in a
    /// user-only folder, as it holds passwords. A store that an older console kept under Qt's
    /// "Unknown Organization" is moved there first when there is none yet, so no setting is lost
    /// and no copy is left readable by others.
    static std::unique_ptr<QSettings> OpenApplicationStore(const QString& configFolder);
    /// Replaces the settings Current answers with; none goes back to the application's store.
    static void SetCurrent(std::shared_ptr<ConsoleSettings> settings);

    /// The password a new paging-station login starts with: four decimal digits. No value ships
    /// with the console: while the store holds no usable one, a random one is drawn once and kept.
    QString DefaultLoginPassword();
    /// Throws std::invalid_argument unless `password` is four decimal digits.
    void SetDefaultLoginPassword(const QString& password);

    /// The community of the built-in SNMP trap endpoint and of new endpoints.
    QString DefaultSnmpCommunity() const;
    void SetDefaultSnmpCommunity(const QString& community);

    /// The front-panel password of a local controller that has none: four decimal digits, the
    /// controller's shipped one while the store holds no usable other.
    QString DefaultLcdPassword() const;
    /// Throws std::invalid_argument unless `password` is four decimal digits.
    void SetDefaultLcdPassword(const QString& password);

    /// Whether `text` is exactly four decimal digits.
    static bool IsFourDigitPassword(const QString& text);

    // Visual signs.
    /// The page a new sign message shows; empty (the default) shows the controller's blank page.
    QString DefaultVisScreenMessageUrl() const;
    void SetDefaultVisScreenMessageUrl(const QString& url);

    // The controller's services.
    /// The Basic credentials of the data service's POSTs ("qiv" / "korbal" unless set).
    QString DataServiceUserName() const;
    void SetDataServiceUserName(const QString& userName);
    QString DataServicePassword() const;
    void SetDataServicePassword(const QString& password);
    /// Whether the data service and the SOAP services are reached over HTTPS (the controller
    /// speaks plain HTTP unless it was set up otherwise).
    bool ControllerUsesHttps() const;
    void SetControllerUsesHttps(bool secure);
    /// How long a request to the controller may go without progress, in milliseconds (100000).
    int ControllerTransferTimeoutMs() const;
    void SetControllerTransferTimeoutMs(int milliseconds);
    /// How long one request to the controller may take as a whole, however steadily its answer
    /// trickles in, in milliseconds (four times the transfer time-out unless set).
    int ControllerRequestDeadlineMs() const;
    void SetControllerRequestDeadlineMs(int milliseconds);
    /// The largest answer taken from the controller, in bytes (256 MiB).
    qint64 MaxControllerReplyBytes() const;
    void SetMaxControllerReplyBytes(qint64 bytes);

    // Imported system archives: an archive beyond either limit is refused before it fills the disk.
    /// The most entries (files and folders) an imported archive may hold (20,000).
    qint64 MaxArchiveEntries() const;
    void SetMaxArchiveEntries(qint64 entries);
    /// The most bytes an imported archive may unpack to (4 GiB).
    qint64 MaxArchiveUnpackedBytes() const;
    void SetMaxArchiveUnpackedBytes(qint64 bytes);
    /// The most bytes one take or image of a take package may unpack to (512 MiB): a real
    /// recording stays well below, a package that claims more is refused before it fills memory.
    qint64 MaxTakeBytes() const;
    void SetMaxTakeBytes(qint64 bytes);

    // Companion programs.
    /// The speaker configuration program the device editor starts for speakers (empty, the
    /// default: none is installed).
    QString SpeakerSoftwareProgram() const;
    void SetSpeakerSoftwareProgram(const QString& program);

private:
    std::unique_ptr<QSettings> m_store;
};

} // namespace Helpers
