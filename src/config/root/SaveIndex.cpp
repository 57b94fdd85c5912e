/*
 * Hands out mic and frame numbers from sets gathered at the first request of each sort. Real and
 * virtual mic numbers share one set, while each range has its own mark of where to search on.
 */
#include "config/root/SaveIndex.h"

#include "config/root/MorvNumbering.h"
#include "core/IMorv.h"

#include <algorithm>

namespace ConfigurationObjects {

std::optional<qint32> SaveIndex::nextMic(IMorv& root, qint32 first, qint32 last, qint32& from)
{
    if (!m_micNumbers)
        m_micNumbers = MorvNumbering::MicNumbersInUse(root);
    // With 5 and 6 in use and the mark at 5, the answer is 7 and the mark becomes 8.
    for (qint32 number = std::max(first, from); number <= last; ++number) {
        if (!m_micNumbers->contains(number)) {
            // The asking device stores the number it is given.
            m_micNumbers->insert(number);
            from = number + 1;
            return number;
        }
    }
    // Leaves a full range's mark past its end, so later requests skip the loop.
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
    if (!m_frames)
        m_frames = MorvNumbering::FramesInUse(root);
    // Slot 1 holds the bridge frames, slot 0 the others.
    auto& holders = (*m_frames)[bridgeFrames ? 1 : 0];
    const auto number = MorvNumbering::LowestFreeFrame(holders, id, MorvNumbering::LastFrameNumber(root));
    if (number)
        holders[*number].append(id);
    return number;
}

} // namespace ConfigurationObjects
