#include "config/root/SaveIndex.h"

#include "config/devices/Device.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/root/MorvNumbering.h"
#include "core/IMorv.h"

#include <algorithm>

namespace ConfigurationObjects {

std::optional<qint32> SaveIndex::nextMic(IMorv& root, qint32 first, qint32 last, qint32& from)
{
    if (!m_micNumbers)
        m_micNumbers = MorvNumbering::MicNumbersInUse(root);
    for (qint32 number = std::max(first, from); number <= last; ++number) {
        if (!m_micNumbers->contains(number)) {
            // The asking device stores the number it is given.
            m_micNumbers->insert(number);
            from = number + 1;
            return number;
        }
    }
    from = std::max(from, last + 1);
    return std::nullopt;
}

std::optional<qint32> SaveIndex::NextMicNumber(IMorv& root)
{
    return nextMic(root, MorvNumbering::FirstRealMicNumber, MorvNumbering::LastRealMicNumber(root), m_realFrom);
}

std::optional<qint32> SaveIndex::NextVirtualMicNumber(IMorv& root)
{
    return nextMic(root, MorvNumbering::FirstVirtualMicNumber, MorvNumbering::LastVirtualMicNumber, m_virtualFrom);
}

std::optional<qint32> SaveIndex::NextFrameNumber(IMorv& root, qint32 id, bool bridgeFrames)
{
    if (!m_frames) {
        m_frames.emplace();
        for (const auto& device : root.DeviceList()) {
            const qint32 holder = device->ID();
            const bool bridge = device->IsBrantisBridgeDevice();
            if (const auto frame = MorvNumbering::StoredFrameNumber(*device); frame && *frame > 0)
                (*m_frames)[bridge ? 1 : 0][*frame].append(holder);
        }
    }
    auto& frames = (*m_frames)[bridgeFrames ? 1 : 0];
    const qint32 last = MorvNumbering::LastFrameNumber(root);
    for (qint32 number = 1; number <= last; ++number) {
        const auto held = frames.constFind(number);
        const bool free = held == frames.cend()
                          || std::all_of(held->begin(), held->end(), [id](qint32 holder) { return holder == id; });
        if (free) {
            frames[number].append(id);
            return number;
        }
    }
    return std::nullopt;
}

} // namespace ConfigurationObjects
