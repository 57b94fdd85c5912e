/*
 * Keeps the console's stored defaults, program paths, controller options and size limits in one
 * QSettings store that the object owns. Current() hands out the installed instance or, when there
 * is none, one opened on the user's configuration file, after settings from the earlier folder
 * have been carried over. Getters read the store on each call and fall back to a built-in value
 * when nothing usable is stored. Password setters refuse malformed input by throwing, while the
 * numeric setters store what they are given and leave the range check to the getters.
 */
#include "core/ConsoleSettings.h"

#include "core/helpers/UserOnlyFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Helpers {

namespace {

// These strings are the names inside the settings file: changing one orphans the values users
// already have stored under it.
const QString kLoginPasswordKey = QStringLiteral("Defaults/LoginPassword");
const QString kSnmpCommunityKey = QStringLiteral("Defaults/SnmpCommunity");
const QString kLcdPasswordKey = QStringLiteral("Defaults/LcdPassword");
// The front-panel password the controllers are shipped with.
const QString kShippedLcdPassword = QStringLiteral("6284");
// The community the controller's trap receivers are shipped with.
const QString kShippedSnmpCommunity = QStringLiteral("sulbra");

// Where the settings file lives under the user's configuration folder, and where a console that
// named no organisation had Qt put it.
const QString kOrganizationName = QStringLiteral("Morv");
const QString kApplicationName = QStringLiteral("morv-console");
const QString kUnnamedOrganization = QStringLiteral("Unknown Organization");

// Returns a reference to the one shared slot, so SetCurrent can replace what Current reads. The
// slot starts out null.
std::shared_ptr<ConsoleSettings>& installed()
{
    static std::shared_ptr<ConsoleSettings> settings;
    return settings;
}

} // namespace

ConsoleSettings::ConsoleSettings(std::unique_ptr<QSettings> store) : m_store(std::move(store))
{
    // Tests the member because the parameter has already been moved from. Every other method
    // dereferences the store without a check.
    if (!m_store)
        throw std::invalid_argument("ConsoleSettings needs a settings store");
}

ConsoleSettings::~ConsoleSettings() = default;

// The application's own store is opened on the first call that finds nothing installed, and then
// kept for the rest of the run. While an instance is installed, the user's file is not opened from
// here.
ConsoleSettings& ConsoleSettings::Current()
{
    if (auto& settings = installed())
        return *settings;
    static ConsoleSettings application(OpenApplicationStore(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
    return application;
}

// The order matters: the folder comes first, then the carry-over, which runs only while the new
// file does not exist, and then the empty file. Creating the empty file earlier would make the
// carry-over skip itself. When the folder can't be made, all of this is skipped and the store is
// still returned for the same path.
std::unique_ptr<QSettings> ConsoleSettings::OpenApplicationStore(const QString& configFolder)
{
    using namespace Helpers::UserOnlyFiles;
    const QString fileName = kApplicationName + QStringLiteral(".conf");
    const QString folder = QDir(configFolder).filePath(kOrganizationName);
    const QString path = QDir(folder).filePath(fileName);
    const QString earlier = QDir(QDir(configFolder).filePath(kUnnamedOrganization)).filePath(fileName);
    if (MakeFolder(folder)) {
        QFile::setPermissions(folder, FolderPermissions);
        if (!QFileInfo::exists(path)) {
            QFile old(earlier);
            // The earlier file is removed only once its settings are safe in the new one.
            const bool moved = old.exists() && old.open(QIODevice::ReadOnly) && Write(path, old.readAll()).isEmpty();
            old.close();
            if (moved) {
                old.remove();
                // rmdir removes only an empty folder, so one that still holds other files stays.
                QDir(configFolder).rmdir(kUnnamedOrganization);
            }
        }
        // One that stays behind (the new file was there already) no longer shows its passwords.
        if (QFileInfo::exists(earlier))
            QFile::setPermissions(earlier, FilePermissions);
        // QSettings replaces its file keeping the file's bits: an empty user-only file to begin
        // with keeps every later one user-only as well.
        if (!QFileInfo::exists(path))
            Write(path, {});
        QFile::setPermissions(path, FilePermissions);
    }
    // The explicit path and INI format keep the settings in this file on every platform, instead
    // of the native store such as the Windows registry.
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

// Passing null uninstalls, and Current() goes back to the application's store. References taken
// from Current() earlier last only as long as something still owns the replaced object.
void ConsoleSettings::SetCurrent(std::shared_ptr<ConsoleSettings> settings)
{
    installed() = std::move(settings);
}

// Accepts ASCII digits only, at exactly four characters: "0042" passes, while "42" and digits of
// other scripts fail.
bool ConsoleSettings::IsFourDigitPassword(const QString& text)
{
    if (text.size() != 4)
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Not const, because a missing or malformed stored value is replaced by a newly drawn one.
QString ConsoleSettings::DefaultLoginPassword()
{
    const QString stored = m_store->value(kLoginPasswordKey).toString();
    if (IsFourDigitPassword(stored))
        return stored;
    // The draw is 0 to 9999, padded with zeros to four places, so 42 becomes "0042". Unpadded, it
    // would fail the check on the next read and be drawn again.
    const QString drawn = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(10000), 4, 10, QLatin1Char('0'));
    m_store->setValue(kLoginPasswordKey, drawn);
    return drawn;
}

void ConsoleSettings::SetDefaultLoginPassword(const QString& password)
{
    if (!IsFourDigitPassword(password))
        throw std::invalid_argument("The default login password must be four decimal digits");
    m_store->setValue(kLoginPasswordKey, password);
}

// The fallback covers only a missing key; a stored empty community is returned as it is.
QString ConsoleSettings::DefaultSnmpCommunity() const
{
    return m_store->value(kSnmpCommunityKey, kShippedSnmpCommunity).toString();
}

void ConsoleSettings::SetDefaultSnmpCommunity(const QString& community)
{
    m_store->setValue(kSnmpCommunityKey, community);
}

// Unlike the login password, the fallback here is not written to the store.
QString ConsoleSettings::DefaultLcdPassword() const
{
    const QString stored = m_store->value(kLcdPasswordKey).toString();
    return IsFourDigitPassword(stored) ? stored : kShippedLcdPassword;
}

void ConsoleSettings::SetDefaultLcdPassword(const QString& password)
{
    if (!IsFourDigitPassword(password))
        throw std::invalid_argument("The default front-panel password must be four decimal digits");
    m_store->setValue(kLcdPasswordKey, password);
}

// Visual signs.

QString ConsoleSettings::DefaultVisScreenMessageUrl() const { return m_store->value(QStringLiteral("Defaults/VisScreenMessageUrl")).toString(); }

void ConsoleSettings::SetDefaultVisScreenMessageUrl(const QString& url) { m_store->setValue(QStringLiteral("Defaults/VisScreenMessageUrl"), url); }

QString ConsoleSettings::SpeakerSoftwareProgram() const { return m_store->value(QStringLiteral("Programs/SpeakerSoftware")).toString(); }

void ConsoleSettings::SetSpeakerSoftwareProgram(const QString& program) { m_store->setValue(QStringLiteral("Programs/SpeakerSoftware"), program); }

// The controller's services.

QString ConsoleSettings::DataServiceUserName() const { return m_store->value(QStringLiteral("Controller/DataServiceUserName"), QStringLiteral("qiv")).toString(); }

void ConsoleSettings::SetDataServiceUserName(const QString& userName) { m_store->setValue(QStringLiteral("Controller/DataServiceUserName"), userName); }

QString ConsoleSettings::DataServicePassword() const { return m_store->value(QStringLiteral("Controller/DataServicePassword"), QStringLiteral("korbal")).toString(); }

void ConsoleSettings::SetDataServicePassword(const QString& password) { m_store->setValue(QStringLiteral("Controller/DataServicePassword"), password); }

bool ConsoleSettings::ControllerUsesHttps() const { return m_store->value(QStringLiteral("Controller/UsesHttps"), false).toBool(); }

void ConsoleSettings::SetControllerUsesHttps(bool secure) { m_store->setValue(QStringLiteral("Controller/UsesHttps"), secure); }

// A missing, non-numeric, zero or negative value gives 100000 ms (100 seconds).
int ConsoleSettings::ControllerTransferTimeoutMs() const
{
    bool ok = false;
    const int stored = m_store->value(QStringLiteral("Controller/TransferTimeoutMs")).toInt(&ok);
    return ok && stored > 0 ? stored : 100000;
}

void ConsoleSettings::SetControllerTransferTimeoutMs(int milliseconds) { m_store->setValue(QStringLiteral("Controller/TransferTimeoutMs"), milliseconds); }

// Without a usable stored value, the deadline follows the transfer timeout at four times its
// length: 400000 ms for the default timeout.
int ConsoleSettings::ControllerRequestDeadlineMs() const
{
    bool ok = false;
    const int stored = m_store->value(QStringLiteral("Controller/RequestDeadlineMs")).toInt(&ok);
    if (ok && stored > 0)
        return stored;
    // Multiplied in 64 bits, since a timeout of 600000000 ms gives 2400000000, above the int
    // maximum; the next line caps it at that maximum.
    const qint64 fourTimes = qint64(ControllerTransferTimeoutMs()) * 4;
    return int(std::min<qint64>(fourTimes, std::numeric_limits<int>::max()));
}

// Storing zero or less brings back the deadline derived from the transfer timeout.
void ConsoleSettings::SetControllerRequestDeadlineMs(int milliseconds) { m_store->setValue(QStringLiteral("Controller/RequestDeadlineMs"), milliseconds); }

// Falls back to 256 MiB (268435456 bytes).
qint64 ConsoleSettings::MaxControllerReplyBytes() const
{
    bool ok = false;
    const qint64 stored = m_store->value(QStringLiteral("Controller/MaxReplyBytes")).toLongLong(&ok);
    return ok && stored > 0 ? stored : qint64(256) * 1024 * 1024;
}

void ConsoleSettings::SetMaxControllerReplyBytes(qint64 bytes) { m_store->setValue(QStringLiteral("Controller/MaxReplyBytes"), bytes); }

qint64 ConsoleSettings::MaxArchiveEntries() const
{
    bool ok = false;
    const qint64 stored = m_store->value(QStringLiteral("Archives/MaxEntries")).toLongLong(&ok);
    return ok && stored > 0 ? stored : 20'000;
}

void ConsoleSettings::SetMaxArchiveEntries(qint64 entries) { m_store->setValue(QStringLiteral("Archives/MaxEntries"), entries); }

// Falls back to 4 GiB (4294967296 bytes), which does not fit in 32 bits, so the first factor must
// stay a qint64.
qint64 ConsoleSettings::MaxArchiveUnpackedBytes() const
{
    bool ok = false;
    const qint64 stored = m_store->value(QStringLiteral("Archives/MaxUnpackedBytes")).toLongLong(&ok);
    return ok && stored > 0 ? stored : qint64(4) * 1024 * 1024 * 1024;
}

void ConsoleSettings::SetMaxArchiveUnpackedBytes(qint64 bytes) { m_store->setValue(QStringLiteral("Archives/MaxUnpackedBytes"), bytes); }

// Falls back to 512 MiB, independently of the unpacked-size limit.
qint64 ConsoleSettings::MaxTakeBytes() const
{
    bool ok = false;
    const qint64 stored = m_store->value(QStringLiteral("Archives/MaxTakeBytes")).toLongLong(&ok);
    return ok && stored > 0 ? stored : qint64(512) * 1024 * 1024;
}

void ConsoleSettings::SetMaxTakeBytes(qint64 bytes) { m_store->setValue(QStringLiteral("Archives/MaxTakeBytes"), bytes); }

} // namespace Helpers
