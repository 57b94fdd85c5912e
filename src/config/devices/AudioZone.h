#pragma once
// An amplified or line-level output zone: its named levels, output delay, night-time and
// emergency level offsets and background-music channel, all ruled by the type of its device.

#include "config/devices/Level.h"
#include "config/devices/LevelKeys.h"
#include "config/devices/Zone.h"
#include "config/devices/interfaces/IAudioZone.h"
#include "core/Forward.h"
// Equalisers (eq): the zone owns its output, line-out and sound-masking EQs.
#include "config/devices/eq/interfaces/ILineoutEQOwner.h"
#include "config/devices/eq/interfaces/ISoundMaskEQOwner.h"
#include "config/devices/interfaces/IAudioZoneOwner.h"
// Ambient-noise control (ambient): the zone owns its control.
#include "config/devices/ambient/interfaces/IBrantisAmbientOwner.h"
#include "config/devices/ambient/interfaces/IBrantisOneAmbientOwner.h"
#include "core/PropertyDeclaration.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices {

namespace EQ {
class EQObject;
class SoundMaskEQObject;
} // namespace EQ

namespace Ambient {
class AmbientBase;
}

class AudioZone : public Zone,
                  public virtual Interfaces::IAudioZone,
                  public virtual EQ::Interfaces::ISoundMaskEQOwner,
                  public virtual EQ::Interfaces::ILineoutEQOwner,
                  public virtual Ambient::Interfaces::IBrantisAmbientOwner,
                  public virtual Ambient::Interfaces::IBrantisOneAmbientOwner {
    Q_OBJECT
    QIV_WRITABLE(std::optional<qint32>, BGMChannelIndex)
    QIV_WRITABLE(std::optional<qint32>, DelayMS)
    QIV_WRITABLE(std::optional<qint32>, EmergencyOffset)
    QIV_WRITABLE(std::optional<qint32>, NightTimeOffset)
    QIV_COMPUTED_AS(OVERRIDE, std::optional<bool>, BGMEnable, IsEnabled())
    QIV_COMPUTED(OVERRIDE, QStringList, MonitorPointTypes)
    // Background music: set through SetBGMChannel; the index is what an edit keeps.
    // ---- Background music ----
    QIV_COMPUTED(OVERRIDE, std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IAudioSource>, BGMChannel)

public:
    static constexpr const char* LevelBGM = "BGMLevel";
    static constexpr const char* LevelPaging = "PagingLevel";
    static constexpr const char* LevelOverall = "OverallLevel";
    static constexpr const char* LevelTone = "ToneLevel";
    static constexpr const char* LevelHandset = "HandsetLevel";
    static constexpr const char* LevelEmergency = "EmergencyLevel";
    static constexpr const char* LevelLineout = "LineoutLevel";
    static constexpr const char* LevelDuck = "DuckLevel";
    static constexpr const char* LevelVideo = "VideoLevel";
    /// No zone creates this level; a dictionary given to the zone may hold it.
    static constexpr const char* LevelMic = LevelKeys::LevelMic;

    /// `owner` is non-owning: the device holds its zones.
    AudioZone(Interfaces::IZoneOwner* owner, qint32 id, std::optional<QString> description);
    /// A zone outside any device (follows the rules of an owner without a type).
    explicit AudioZone(ConfigurationObjects::IMorv* system);
    ~AudioZone() override;

    Interfaces::IAudioZoneOwner* AudioOwner() override;

    /// None for a zone out of use; 0 while the device has no BGM device (the stored index stays).
    std::optional<qint32> BGMChannelIndex() override;
    void SetBGMChannelIndex(const std::optional<qint32>& value) override;
    /// None without an overall level; an unset offset reads (and stores) 0.
    std::optional<qint32> NightTimeOffset() override;
    /// Kept within -100 … 100.
    void SetNightTimeOffset(const std::optional<qint32>& value) override;
    /// None unless the zone has an overall level and no emergency level; unset reads (and stores) 6.
    std::optional<qint32> EmergencyOffset() override;
    void SetEmergencyOffset(const std::optional<qint32>& value) override;
    /// Clamped into the device's delay range on read (and stored so); none for devices without a delay.
    std::optional<qint32> DelayMS() override;
    /// Stores what it is given (none as 0); the next read clamps.
    void SetDelayMS(const std::optional<qint32>& value) override;

    /// Brought up to date with the owner's type on every read. In a group device, a zone with the
    /// same ID met first among the group's zones lends its dictionary.
    const Interfaces::LevelDictionary& LevelsDictionary() override;
    void SetLevelsDictionary(const Interfaces::LevelDictionary& value);
    QList<Interfaces::LevelPtr> Levels() override;
    Interfaces::LevelPtr GetLevel(const QString& key);
    std::shared_ptr<Level> CreateLevel(const QString& key);
    static QString GetLevelName(const QString& key);

    Interfaces::LevelPtr BgmLevel() override { return GetLevel(QString::fromLatin1(LevelBGM)); }
    Interfaces::LevelPtr PagingLevel() override { return GetLevel(QString::fromLatin1(LevelPaging)); }
    Interfaces::LevelPtr VideoLevel() override { return GetLevel(QString::fromLatin1(LevelVideo)); }
    Interfaces::LevelPtr OverallLevel() override { return GetLevel(QString::fromLatin1(LevelOverall)); }
    Interfaces::LevelPtr ToneLevel() override { return GetLevel(QString::fromLatin1(LevelTone)); }
    Interfaces::LevelPtr HandsetLevel() override { return GetLevel(QString::fromLatin1(LevelHandset)); }
    Interfaces::LevelPtr EmergencyLevel() override { return GetLevel(QString::fromLatin1(LevelEmergency)); }
    Interfaces::LevelPtr LineoutLevel() override { return GetLevel(QString::fromLatin1(LevelLineout)); }
    Interfaces::LevelPtr DuckLevel() override { return GetLevel(QString::fromLatin1(LevelDuck)); }
    Interfaces::LevelPtr MicLevel() override { return GetLevel(QString::fromLatin1(LevelMic)); }

    bool HasOverallLevel();
    bool HasEmergencyLevel();
    // Whether the owner's type gives the zone the level (the editor shows only those).
    bool HasBgmLevel() { return hasLevelKey(LevelBGM); }
    bool HasPagingLevel() { return hasLevelKey(LevelPaging); }
    bool HasDuckLevel() { return hasLevelKey(LevelDuck); }
    bool HasVideoLevel() { return hasLevelKey(LevelVideo); }
    bool HasEmergencyOffset() { return HasOverallLevel() && !HasEmergencyLevel(); }

    std::optional<qint32> MonitorBundle() override;
    /// None picks index 0; a BGM channel its BgmIndex, a local choice its DeviceIndex.
    void SetBGMChannel(const std::shared_ptr<Interfaces::IAudioSource>& value) override;
    std::function<bool(const GUI::ViewModelPtr&)> PotentialBgmFeedsFilter() override;

    // ---- Equalisers (eq) ----
    qint32 ID() override { return Zone::ID(); }
    /// The output EQ, made on the first read by a zone of a device that has one; none elsewhere
    /// (a made EQ is kept).
    std::shared_ptr<EQ::Interfaces::IEQObject> EQ() override;
    /// The line-out EQ (tagged "LineOut") of a zone whose device has a line output.
    std::shared_ptr<EQ::Interfaces::IEQObject> LineOutEQ() override;
    /// The sound-masking EQ of a zone whose device generates masking noise; it starts at −40 dB.
    std::shared_ptr<EQ::Interfaces::ISoundMaskEQObject> SoundMaskingEQ() override;
    bool HasSoundMasking();
    qint32 EQBandCount() override;
    std::optional<Types::EQType> FirstEQBandType() override;
    QList<Types::EQType> GetPotentialEqTypes(qint32 bandId) override;
    qint32 SoundMaskingBandsPerChannel() override;
    QList<Types::EQType> GetPotentialSoundMaskEqTypes(qint32 bandId) override;

    // ---- Ambient-noise control (ambient) ----
    /// The control of the device's kind, made on the first read by a zone whose device has one and
    /// kept from then on; null while the device has none.
    std::shared_ptr<Ambient::Interfaces::IAmbient> Ambient() override;
    std::shared_ptr<Ambient::Interfaces::IBrantisAmbient> BrantisAmbient() override;
    std::shared_ptr<Ambient::Interfaces::IBrantisOneAmbient> BrantisOneAmbient() override;
    bool HasAmbient();

    GUI::ViewModelList OwnedObjects() override;
    const QList<GUI::EditedPart>& EditedParts() const override;

    void ParseModel(const Model::Zone& record) override;
    void ApplyToModel(Model::Zone& record) override;
    std::shared_ptr<Zone> Clone() override;

    /// One level's value as an edit snapshot keeps it.
    struct LevelState {
        QString Key;
        qint32 Value;
        qint32 Boost;
        bool Enabled;
        bool operator==(const LevelState&) const = default;
    };

private:
    static const GUI::RecordBinding<AudioZone, Model::Zone> recordBinding;
    GUI::CachedCast<Interfaces::IAudioZoneOwner> m_audioOwner;
    void parseLevels(const Model::Zone& record);
    void applyLevels(Model::Zone& record);
    void applyBgmEnable(Model::Zone& record);
    QList<LevelState> levelStates();
    void restoreLevelStates(const QList<LevelState>& states);
    /// The zone of the group device that lends its levels; null when the zone keeps its own.
    AudioZone* lender();
    static const QStringList& managedLevelKeys();
    void fitLevels();
    bool hasLevelKey(const char* key);
    std::optional<qint32> clampedOffset(std::optional<qint32>& field, bool applies, qint32 unset);
    // Equalisers (eq): the line-out EQ stays out of the record.
    void parseEqs(const Model::Zone& record);
    void applyEqs(Model::Zone& record);
    std::shared_ptr<EQ::EQObject> m_eq;
    std::shared_ptr<EQ::EQObject> m_lineoutEq;
    std::shared_ptr<EQ::SoundMaskEQObject> m_soundMaskingEq;
    // Ambient-noise control (ambient): kept once made, whatever the device's type becomes.
    void parseAmbient(const Model::Zone& record);
    void applyAmbient(Model::Zone& record);
    std::shared_ptr<Ambient::AmbientBase> ambientControl();
    std::shared_ptr<Ambient::AmbientBase> m_ambient;

    Interfaces::LevelDictionary m_levels;
    std::optional<qint32> m_bgmChannelIndex;
    qint32 m_delayMS = 0;
    std::optional<qint32> m_emergencyOffset;
    std::optional<qint32> m_nightTimeOffset;

public:
    QIV_PROPERTY_NAME(Levels)
    QIV_PROPERTY_NAME(LevelsDictionary)
};

} // namespace ConfigurationObjects::Devices
