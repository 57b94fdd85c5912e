#pragma once
// One audio input channel of a device: its description and feed type, its input level within the
// device's limits, the phantom-power switch, the mic number (kept on the device), the BGM input of
// a DuskoDante frame and the five-band input EQ of the Dusko processors.
//
// The input lives on the UI thread in its device's AudioFeeds; the device is held non-owning.

#include "config/devices/Level.h"
#include "config/devices/eq/interfaces/ISoundMaskEQOwner.h"
#include "config/devices/zones/IAudioSource.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/types/DeviceEnumerations.h"
#include "model/records/AudioFeed.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices {

namespace EQ {
class EQObject;
}

class AudioSource : public GUI::QivViewModelBase,
                    public virtual Interfaces::IAudioSource,
                    public virtual EQ::Interfaces::ISoundMaskEQOwner,
                    public ConfigurationObjects::Interfaces::IModelParser<Model::AudioFeed> {
    Q_OBJECT
    QIV_STORED(OVERRIDE, TRACKED, QString, Description, DisplayStringProperty, LocalDisplayStringProperty)
    QIV_STORED(CONST_GET_OVERRIDE, TRACKED, qint32, DeviceIndex)
    QIV_SHOWN(OVERRIDE, TRACKED, Types::AudioFeedTypes, FeedType, IsExternalBgmProperty)
    QIV_WRITABLE(std::optional<bool>, EnablePhantomPower)
    /// DuskoDante only: the stored index, else DeviceIndex + 3 (the analog input of the same number).
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<qint32>, BGMInputIndex, BGMInputNameProperty)
    QIV_WRITABLE(std::optional<qint32>, MicNumber)
    /// A DuskoCobranet channel whose zone output the monitor test supervises carries no input.
    QIV_COMPUTED(OVERRIDE, bool, IsEnabled)
    QIV_COMPUTED(OVERRIDE, bool, IsExternalBgm)
    QIV_COMPUTED(OVERRIDE, QString, LocalDisplayString)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)
    QIV_COMPUTED(NONCONST, std::optional<qint32>, MinInputLevel)
    QIV_COMPUTED(NONCONST, std::optional<qint32>, MaxInputLevel)
    QIV_COMPUTED(NONCONST, std::optional<qint32>, DefaultInputLevel)
    /// DuskoDante only: the names of the BGM inputs, in value order.
    QIV_COMPUTED(NONCONST, QStringList, FrameBGMInputs)
    QIV_COMPUTED(NONCONST, QString, BGMInputName)
    QIV_COMPUTED(OVERRIDE, std::optional<qint32>, BgmIndex)
    QIV_COMPUTED(OWN, qint32, SortableIndex)
    QIV_COMPUTED(CONST_OVERRIDE, qint32, SortableDeviceIndex)

public:
    /// The BGM inputs of a DuskoDante frame.
    enum class DuskoDanteInputs : qint32 {
        ZoneOutput1 = 0,
        ZoneOutput2 = 1,
        ZoneOutput3 = 2,
        ZoneOutput4 = 3,
        AnalogInput1 = 4,
        AnalogInput2 = 5,
        AnalogInput3 = 6,
        AnalogInput4 = 7,
    };
    Q_ENUM(DuskoDanteInputs)

    /// The input-level limits of a device type.
    struct InputLevelLimits {
        std::optional<qint32> Minimum;
        std::optional<qint32> Maximum;
        std::optional<qint32> Default;
        bool operator==(const InputLevelLimits&) const = default;
    };
    /// The limits of the inputs of `type`; all none for a type without input levels.
    static InputLevelLimits LevelLimits(std::optional<Types::DeviceTypes> type);
    /// The boosts an input level offers.
    static const QList<qint32>& InputLevelBoosts();
    static constexpr const char* InputLevelName = "Input Level";
    static constexpr const char* InputLevelKey = InputLevelProperty.Latin1();
    /// At this input level or above, the AudioIoRelay cannot feed phantom power.
    static constexpr qint32 PhantomPowerLevelLimit = -3;
    static const QString& PhantomPowerSuppressedText();

    /// Input `deviceIndex` of `device` (non-owning); the feed type goes through its setter, so a new
    /// input is dirty.
    AudioSource(Interfaces::IAudioSourceDevice* device, qint32 deviceIndex, Types::AudioFeedTypes feedType);
    /// Index 0, no feed type: what a record is parsed into.
    explicit AudioSource(Interfaces::IAudioSourceDevice* device);
    /// An input outside any device: every device rule answers its neutral value.
    explicit AudioSource(ConfigurationObjects::IMorv* system);
    ~AudioSource() override;

    Interfaces::IAudioSourceDevice* SourceDevice() const override { return m_device; }
    qint32 ID() override { return m_DeviceIndex; }

    // ---- Input level ----
    /// Made on the first read on a device with input levels and pulled into the limits on every read.
    Interfaces::LevelPtr InputLevel() override;
    void SetInputLevel(const Interfaces::LevelPtr& value) override;
    QList<Interfaces::LevelPtr> Levels() override;
    const Interfaces::LevelDictionary& LevelsDictionary() override;
    void SetLevelsDictionary(const Interfaces::LevelDictionary& value) { m_levelsDictionary = value; }
    std::shared_ptr<Level> CreateLevel(const QString& name);

    // ---- Phantom power ----
    /// The stored switch on a device with phantom power (unset stores false); none elsewhere. The
    /// switch reads as stored also while a high level suppresses it: that pair is a validation error.
    std::optional<bool> EnablePhantomPower() override;
    void SetEnablePhantomPower(const std::optional<bool>& value) override;
    /// On an AudioIoRelay: the switch is on while the level is at the limit or above.
    bool IsPhantomPowerSuppressed();
    /// A level change raises EnablePhantomPower here: the status text goes out once on entering
    /// the suppressed state.
    void TrackPropertyChanged(bool makeDirty, const QString& propertyName) override;

    // ---- Mic number (kept on the device) ----
    /// The input's position among the device's mic numbers.
    qint32 GetDeviceMicNumberIndex();
    std::optional<qint32> MicNumber() override;
    void SetMicNumber(const std::optional<qint32>& value) override;

    // ---- BGM inputs ----
    QList<DuskoDanteInputs> DuskoDanteBGMInputTypes() const;
    static QString DuskoDanteInputName(DuskoDanteInputs input);

    // ---- Equalisers ----
    /// The input EQ of a DuskoDante or DuskoCobranet input, made on the first read.
    std::shared_ptr<EQ::Interfaces::IEQObject> EQ() override;
    void SetEQ(const std::shared_ptr<EQ::Interfaces::IEQObject>& value);
    qint32 EQBandCount() override;
    std::optional<Types::EQType> FirstEQBandType() override { return std::nullopt; }
    Interfaces::IDevice* AudioOwner() override;
    /// Band 1 is the high-pass band, band 5 the low-pass band, bands 2 to 4 are peaking bands.
    QList<Types::EQType> GetPotentialEqTypes(qint32 bandId) override;
    /// Inputs have no sound masking.
    std::shared_ptr<EQ::Interfaces::ISoundMaskEQObject> SoundMaskingEQ() override { return nullptr; }
    void SetSoundMaskingEQ(const std::shared_ptr<EQ::Interfaces::ISoundMaskEQObject>& value);
    qint32 SoundMaskingBandsPerChannel() override;
    QList<Types::EQType> GetPotentialSoundMaskEqTypes(qint32 bandId) override;

    // ---- Children, records, copies ----
    GUI::ViewModelList OwnedObjects() override;
    const QList<GUI::EditedPart>& EditedParts() const override;
    /// A mic number is held once per device: an edit of this input's may take it from another
    /// input, so a cancel gives every input of the device its number back.
    void BeginEdit() override;
    void CancelEdit() override;
    void EndEdit() override;
    void ParseModel(const Model::AudioFeed& record) override;
    void ApplyToModel(Model::AudioFeed& record) override;
    std::shared_ptr<Interfaces::IAudioSource> Clone(Interfaces::IAudioSourceDevice* device) override;
    /// Copies the description and the feed type of `source`.
    void MergeInto(Interfaces::IAudioSource& source);

    /// Values equal: level, mic number, display text, phantom switch, index, feed type, enabled,
    /// external BGM and BGM index. (The base's identity test stays for callers that hold the base.)
    using GUI::QivViewModelBase::Equals;
    bool Equals(AudioSource& other);
    /// Agrees with Equals: h = h × 397 xor the next field's hash, in 32 bits.
    qint32 GetHashCode();

    /// The level's and the EQ's values as an edit snapshot keeps them.
    struct LevelState {
        qint32 Value = 0;
        qint32 Boost = 0;
        bool Enabled = true;
        bool operator==(const LevelState&) const = default;
    };

private:
    static const GUI::RecordBinding<AudioSource, Model::AudioFeed> recordBinding;
    std::optional<Types::DeviceTypes> deviceType() const;
    bool isDusko() const;
    void parseBgmInputIndex(const Model::AudioFeed& record);
    void applyBgmInputIndex(Model::AudioFeed& record);
    void parseLevelAndEq(const Model::AudioFeed& record);
    void applyLevelAndEq(Model::AudioFeed& record);
    std::optional<LevelState> levelState();
    void restoreLevelState(const std::optional<LevelState>& state);
    std::optional<Model::EQ> eqState();
    void restoreEqState(const std::optional<Model::EQ>& state);
    /// Whether the mic number of this input lives on the device at all.
    bool micNumberApplies();
    /// The status text goes out when the input enters the suppressed state.
    void noteSuppression();

    Interfaces::IAudioSourceDevice* m_device = nullptr;
    /// The device's mic numbers, input 1 first, when the edit began; none outside an edit.
    std::optional<std::array<std::optional<qint32>, 32>> m_micNumbersAtBeginEdit;
    std::optional<bool> m_enablePhantomPower;
    std::optional<QStringList> m_frameBGMInputs;
    std::shared_ptr<EQ::Interfaces::IEQObject> m_eq;
    Interfaces::LevelPtr m_inputLevel;
    Interfaces::LevelDictionary m_levelsDictionary;
    std::shared_ptr<EQ::Interfaces::ISoundMaskEQObject> m_soundMaskingEQ;
    bool m_suppressed = false;
    // Set while a record or a copy fills the input: entering the suppressed state then says nothing.
    bool m_quiet = false;

public:
    QIV_PROPERTY_NAME(EQ)
    QIV_PROPERTY_NAME(SoundMaskingEQ)
};

} // namespace ConfigurationObjects::Devices
