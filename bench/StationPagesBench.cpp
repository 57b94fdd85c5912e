// The paging-station templates page and the visual alerts page on a site with many templates and
// alert images: what one change of the selected template costs the page (its lists, its button
// grid and the designer are rebuilt once for the change), and what a category switch of the alert
// page costs (the image grid is rebuilt).

#include "BenchApplication.h"

#include "config/actions/AlertImage.h"
#include "config/actions/AlertImageCategory.h"
#include "config/root/Morv.h"
#include "config/stations/MicM33Button.h"
#include "config/stations/MicM33Template.h"
#include "config/stations/MicTemplatesConfiguration.h"
#include "config/stations/touch/ButtonPage16.h"
#include "config/stations/touch/TouchMicTemplate.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "ui/pages/configuration/MicTemplates.h"
#include "ui/pages/configuration/VisualAlerts.h"

#include <QListWidget>

namespace {

using ConfigurationObjects::MicTemplates::StationM33::MicM33Button;
using ConfigurationObjects::MicTemplates::StationM33::MicM33Template;
namespace Touch = ConfigurationObjects::MicTemplates::Touch;

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Templates of each kind; the selected ones hold 32 buttons and 8 pages.
void BM_TemplatesPageRefresh(benchmark::State& state)
{
    Bench::prepareWidgetApplication();
    const auto count = int(state.range(0));
    auto root = std::make_shared<ConfigurationObjects::Morv>();
    std::shared_ptr<MicM33Template> m33;
    std::shared_ptr<Touch::TouchMicTemplate> touch;
    for (int i = 0; i < count; ++i) {
        auto t = std::make_shared<MicM33Template>(root.get());
        t->SetDescription(QStringLiteral("Template %1").arg(i));
        root->AddMicM33Template(t);
        auto s = std::make_shared<Touch::TouchMicTemplate>(root.get());
        s->SetName(QStringLiteral("Touch %1").arg(i));
        root->AddTouchMicTemplate(s);
        if (i == count / 2) {
            m33 = t;
            touch = s;
        }
    }
    for (int b = 0; b < 32; ++b) {
        auto button = std::make_shared<MicM33Button>(m33.get());
        button->SetCaption1(QStringLiteral("Button %1").arg(b));
        m33->AddButton(button);
    }
    for (int p = 0; p < 8; ++p)
        touch->AddTemplatePage(Touch::TouchMicTemplatePage::New<Touch::ButtonPage16>(touch.get()));
    touch->SetCurrentlySelectedPage(touch->PageList().at(0));
    auto context = std::make_shared<Repositories::InMemoryMorvContext>(root);
    Views::Configuration::MicTemplates page;
    page.resize(1500, 820);
    page.ApplyContext(context);
    page.ViewModel()->SetCurrentlySelectedM33Template(m33);
    page.ViewModel()->SetCurrentlySelectedM61Template(touch);
    page.show();
    settle();
    int round = 0;
    for (auto _ : state) {
        m33->SetDescription(QStringLiteral("Renamed %1").arg(++round));
        settle();
    }
    state.counters["templates"] = count;
}
BENCHMARK(BM_TemplatesPageRefresh)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// Alert images spread over the eight categories; the timed step switches the category.
void BM_VisualAlertsCategorySwitch(benchmark::State& state)
{
    Bench::prepareWidgetApplication();
    const auto count = int(state.range(0));
    auto root = std::make_shared<ConfigurationObjects::Morv>();
    QList<std::shared_ptr<ConfigurationObjects::AlertImageCategory>> categories;
    for (int c = 0; c < 2; ++c) {
        auto category = std::make_shared<ConfigurationObjects::AlertImageCategory>(root.get());
        category->SetName(QStringLiteral("Category %1").arg(c));
        root->AddAlertImageCategory(category);
        categories.append(category);
    }
    for (int i = 0; i < count; ++i) {
        auto image = std::make_shared<ConfigurationObjects::AlertImage>(root.get());
        image->SetDescription(QStringLiteral("Image %1").arg(i));
        image->SetCategoryID(categories[i % 2]->ID());
        image->SetFileName(QStringLiteral("image%1.png").arg(i));
        root->AddAlertImage(image);
    }
    auto context = std::make_shared<Repositories::InMemoryMorvContext>(root);
    Views::Configuration::VisualAlerts page;
    page.resize(1000, 600);
    page.ApplyContext(context);
    page.show();
    settle();
    int row = 0;
    for (auto _ : state) {
        page.LbAlertImageCategories()->setCurrentRow(row++ % 2);
        settle();
    }
    state.counters["images"] = count;
}
BENCHMARK(BM_VisualAlertsCategorySwitch)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
