// The look rules of the live monitor's tiles, as one table over offline, occupying row (with or
// without a record), selection and tooltip wording.

#include "LiveFeed/FeedMessages/LiveAnnouncementMessage.h"
#include "core/AnnouncementColors.h"
#include "services/contexts/DisplayAnnc.h"
#include "ui/monitor/tiles/MonitorTileLook.h"

#include <gtest/gtest.h>

namespace {

using ViewModels::Devices::MonitorTileLook;
using Form = MonitorTileLook::CommentForm;
using Status = LiveFeed::Messages::AnnouncementStatus;

enum class Row { None, WithoutRecord, Busy, Unknown200 };

std::shared_ptr<ViewModels::DisplayAnnc> rowOf(Row kind)
{
    if (kind == Row::None)
        return nullptr;
    auto row = std::make_shared<ViewModels::DisplayAnnc>(nullptr);
    row->SetAnncID(13);
    row->SetAnncType(QStringLiteral("Live"));
    row->SetStatus(QStringLiteral("Busy"));
    if (kind != Row::WithoutRecord) {
        LiveFeed::Messages::AnnouncementMessage m;
        m.AnnouncementID = 13;
        m.Status = kind == Row::Busy ? Status::Busy : static_cast<Status>(200);
        row->SetRealAnnc(std::make_shared<LiveFeed::FeedMessages::LiveAnnouncementMessage>(m));
    }
    return row;
}

TEST(MonitorTileLook, FirstRuleThatAppliesWins)
{
    const QRgb wheel13 = sets::AnnouncementColors::ColorWheel(13).rgba();
    const QRgb busy = 0xFFDD2235;
    struct Case {
        bool faulted;
        Row row;
        bool concerns;
        Form form;
        QRgb background;
        QRgb border;
        const char* comments;
    } cases[] = {
        {false, Row::None, false, Form::Device, MonitorTileLook::DarkGray, MonitorTileLook::Black, "Hall"},
        {false, Row::None, true, Form::Device, MonitorTileLook::DarkGray, MonitorTileLook::Green, "Hall"},
        {false, Row::Busy, false, Form::Device, busy, wheel13, "Announcement ID: 13 (Live) - Busy"},
        {false, Row::Busy, false, Form::Zone, busy, wheel13, "Announcement ID 13 (Live) - Busy"},
        {false, Row::Busy, true, Form::Zone, busy, MonitorTileLook::Green, "Announcement ID 13 (Live) - Busy"},
        // A row without a record still borders and names the tile.
        {false, Row::WithoutRecord, false, Form::Zone, MonitorTileLook::DarkGray, wheel13, "Announcement ID 13 (Live) - Busy"},
        // A status of no member is drawn like one without a colour and stays lit.
        {false, Row::Unknown200, false, Form::Device, MonitorTileLook::DarkGray, wheel13, "Announcement ID: 13 (Live) - Busy"},
        // Offline beats everything, selection included.
        {true, Row::Busy, true, Form::Zone, MonitorTileLook::Red, MonitorTileLook::Red, "Hall *OFFLINE*"},
        {true, Row::None, false, Form::Device, MonitorTileLook::Red, MonitorTileLook::Red, "Hall *OFFLINE*"},
    };
    for (const auto& c : cases) {
        const auto row = rowOf(c.row);
        const auto look = MonitorTileLook::Of(c.faulted, row.get(), c.concerns, QStringLiteral("Hall"), c.form);
        SCOPED_TRACE(c.comments);
        EXPECT_EQ(look.Background.rgba(), c.background);
        EXPECT_EQ(look.Border.rgba(), c.border);
        EXPECT_EQ(look.Comments, QString::fromLatin1(c.comments));
    }
}

} // namespace
