#pragma once
// What a device's type decides about its audio inputs and background music, as tables, and the
// rebuild of its feed list: the BGM channel feeds from FirstBGMInput on, the local BGM choices
// ("None...", "Local 1A", …) and the remaining analog inputs. A device without a type, or with a
// type number without a member, matches no row.
//
// Runs on the UI thread, like the device.

#include "config/devices/zones/IAudioSource.h"
#include "core/ObservableList.h"
#include "core/types/AudioEnumerations.h"
#include "core/types/DeviceEnumerations.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices {

class Device;

class DeviceAudioInputs {
public:
    DeviceAudioInputs() = delete;

    using FeedPtr = std::shared_ptr<Interfaces::IAudioSource>;
    using FeedList = GUI::ObservableList<FeedPtr>;

    /// One local BGM choice: its index (0 or below), feed type and name.
    struct LocalChoice {
        qint32 DeviceIndex;
        Types::AudioFeedTypes FeedType;
        QString Description;
        bool operator==(const LocalChoice&) const = default;
    };

    static const QString& NoneChoiceText();

    /// The count of analog inputs; GenericCobraNetAudioSource has eight per CobraNet transmitter.
    static std::optional<qint32> NumberOfAnalogIns(Device& device);
    /// `stored` brought within the type's bounds (and kept so); none for a type without channels.
    static std::optional<qint32> NumChannels(Device& device, std::optional<qint32>& stored);
    static bool CanBeBgmSource(Device& device);
    /// `stored` with the type's default kept; none for a type that cannot be a source.
    static std::optional<bool> IsBGMSource(Device& device, std::optional<bool>& stored);
    static std::optional<qint32> FirstBGMInput(Device& device, std::optional<qint32>& stored);
    static bool HasAlternateSource(Device& device);
    static bool ListensToBgm(std::optional<Types::DeviceTypes> type);
    /// Whether the type has a BGM device at all (a listener or a backup of one).
    static bool CarriesBgmDevice(std::optional<Types::DeviceTypes> type);
    /// Whether an IP speaker takes the local controller's sound card as BGM device while unset.
    static bool TakesSoundcardBgm(std::optional<Types::DeviceTypes> type);
    /// The names for the first-BGM-input picker; none for a type without frame inputs.
    static std::optional<QStringList> FrameInputs(std::optional<Types::DeviceTypes> type);
    /// The local choices of the type; none for a type without them. A BGM listener always has
    /// "None..." first.
    static std::optional<QList<LocalChoice>> LocalChoices(Device& device);
    /// The flags of the device's BGM channel feeds.
    static Types::AudioFeedTypes BgmChannelFeedType(Device& device);
    /// The flags a BGM device must send on for `device` to hear it.
    static Types::AudioFeedTypes RequiredBgmFlags(Device& device);

    /// Brings `feeds` into the shape the device's settings ask for, keeping the feed objects that
    /// still fit in their places; new feeds go to the end.
    static void Rebuild(Device& device, FeedList& feeds);
};

} // namespace ConfigurationObjects::Devices
