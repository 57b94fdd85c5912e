#pragma once
// One frame of every kind, with every attribute its wrapper writes, in the order it writes them:
// reading one and writing it back must give the same text. The fuzz seeds are grown from them.

#include <QString>
#include <array>

namespace LiveFeedTest {

struct SampleFrame {
    const char* Kind;
    QString Frame;
};

inline QString framed(const char* body)
{
    return QChar(2) + QString::fromUtf8(body) + QChar(3);
}

inline const std::array<SampleFrame, 11>& sampleFrames()
{
    static const std::array<SampleFrame, 11> frames = {{
        {"Announcement", framed("A[#12;S2;T1;Z1,2;z3;I4;AAV;K7,8;P1;L2;B3;E5;c6;G9;VFire in hall &sbl!B&sbr!;"
                                "Y2=2026-12-28T21:04:01|5=2026-12-28T21:05:00.25;U3;CJohn;X200;OFront desk]")},
        {"Ambient", framed("B[D5;Z2;S60;A55;P40;F3;C70;L8;I10.0.0.5;ECalibration stopped]")},
        {"EventActivity", framed("E[I7;SActive;DFire alarm &sc! floor 2]")},
        {"Fault", framed("F[#12;DAmp overheated;T3;I1001;V55;F2026-12-28T21:04:01;L2026-12-28T21:05:02.5;STrue;UFalse;O-4]")},
        {"Heartbeat", framed("H[x1]")},
        {"Skerrit", framed("L[#2;MTrue;VFalse;STrue]")},
        {"MonTest", framed("M[Z3;Q7;T1.25;S-1500.5;D44;NLine A]")},
        {"Internal", framed("N[Qhello]")},
        {"Meter", framed("R[D10.0.0.7;Z1;PIn 1;V-30]")},
        {"ScheduledTone", framed("T[I5;P2;A1;T2026-12-28T08:30:00]")},
        {"Device", framed("V[I10.0.0.9,10.0.1.9;M00:11:22:33:44:55;DLobby amp;LBasement;OTrue;N3;F1;G2;A4;TStationM33;"
                          "CM-100;V2.1;SDante-1,Dante-2]")},
    }};
    return frames;
}

} // namespace LiveFeedTest
