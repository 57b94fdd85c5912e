#pragma once
// The numbers a save hands out. Writing a device reads its mic and frame numbers, and reading one
// the device has not got yet numbers it: each such read searched every device of the site for the
// numbers in use, so a save of a large site searched the site once per device and input, and once
// a range was full it searched again at every read of every save. A save renumbers nothing and
// adds or removes no device, so while it writes, the numbers in use are gathered once, at the
// first read that numbers, and grow by each number handed out; the answers are the searches' own.

#include "config/root/MorvNumbering.h"

#include <QSet>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace ConfigurationObjects {

class IMorv;

class SaveIndex {
public:
    /// Keeps `slot` holding a fresh index for one scope; the root reads its numbers through it.
    class Scope {
    public:
        explicit Scope(std::unique_ptr<SaveIndex>& slot) : m_slot(slot) { m_slot = std::make_unique<SaveIndex>(); }
        ~Scope() { m_slot.reset(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::unique_ptr<SaveIndex>& m_slot;
    };

    /// As MorvNumbering's functions of the same names.
    std::optional<qint32> NextMicNumber(IMorv& root);
    std::optional<qint32> NextVirtualMicNumber(IMorv& root);
    std::optional<qint32> NextFrameNumber(IMorv& root, qint32 id, bool bridgeFrames);
    /// Gathers the numbers in use again at the next read: one may have come free, or a number it
    /// counted as taken went to a device the root does not list.
    void Forget() { *this = SaveIndex(); }

private:
    std::optional<qint32> nextMic(IMorv& root, qint32 first, qint32 last, qint32& from);

    std::optional<QSet<qint32>> m_micNumbers;
    // Below these no mic number is free: the set only grows while the index lives.
    qint32 m_realFrom = 0;
    qint32 m_virtualFrom = 0;
    /// Each frame number in use per kind, with the devices that hold it.
    std::optional<MorvNumbering::FrameHolders> m_frames;
};

} // namespace ConfigurationObjects
