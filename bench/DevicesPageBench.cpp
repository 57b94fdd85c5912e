// The devices page over the large site (5,000 devices) on the offscreen platform.
//
// - DevicesPageFilterKeystroke: types a two-word filter into the page's filter box key by key and
//   times each keystroke's refresh with the repaint of the grid; reports the median and the worst
//   keystroke (the target: none over 50 ms), and apart the first keystroke the page ever takes,
//   which reads every device's texts (the peer's are read before it is timed).
// - PeerFilterKeystroke: the same keystrokes through Qt's own models: a QSortFilterProxyModel with
//   the same rule over a QStandardItemModel holding the same texts, in a QTableView of the same
//   size. The report ends with the ratios of the two (worst and median keystroke).
// - DevicesPageSelectionChange: moves the grid's selection one row down and repaints; the root's
//   selection follows.
// - DevicesPageAddHundred: adds 100 devices at once, as Add does for a count of 100.
// - DevicesExtraInfoRead / DevicesApplyToModel: reading every device's summary against writing the
//   whole root to its record, side by side.
#include "BenchApplication.h"
#include "LargeSite.h"
#include "SampleCounters.h"
#include "config/devices/Device.h"
#include "config/root/Morv.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "ui/framework/grid/QivDataGrid.h"
#include "ui/pages/configuration/Devices.h"

#include "MinimumRatioReporter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using ConfigurationObjects::Devices::Device;

struct Site {
    std::shared_ptr<ConfigurationObjects::Morv> root;
    std::shared_ptr<Repositories::InMemoryMorvContext> context;
    std::unique_ptr<Views::Configuration::Devices> page;
    QString filter;
};

Site& site()
{
    static Site& made = *new Site([] {
        ::Bench::prepareWidgetApplication();
        Site s;
        s.root = ::Bench::largeSiteRoot();
        s.context = std::make_shared<Repositories::InMemoryMorvContext>(s.root);
        s.page = std::make_unique<Views::Configuration::Devices>();
        s.page->ApplyContext(s.context);
        ::Bench::showAt(*s.page, 1400, 900);
        // Two words the way an operator types them: the first two of a listed device's name, so
        // that the last keystroke still leaves rows to show.
        for (const auto& listed : s.root->DeviceList())
            if (auto device = std::dynamic_pointer_cast<Device>(listed); device && !device->OwnerDeviceID()) {
                const QStringList words = QLocale().toLower(device->DisplayString()).split(u' ', Qt::SkipEmptyParts);
                if (words.size() >= 2) {
                    s.filter = words[0] + u' ' + words[1];
                    break;
                }
            }
        return s;
    }());
    return made;
}

void DevicesPageFilterKeystroke(benchmark::State& state)
{
    Site& s = site();
    QLineEdit& box = *s.page->FilterBox();
    auto& grid = *s.page->GrdDevices();
    // The page reads each device's texts at its first filter and keeps them, where the peer's model
    // is filled with its texts before its timing: that first keystroke is timed once, apart.
    static const double first = [&] {
        box.clear();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        box.setText(s.filter.left(1));
        grid.viewport()->repaint();
        return timer.nsecsElapsed() / 1e6;
    }();
    std::vector<double> keystrokes;
    for (auto _ : state) {
        box.clear();
        QApplication::processEvents();
        for (qsizetype n = 1; n <= s.filter.size(); ++n) {
            QElapsedTimer timer;
            timer.start();
            box.setText(s.filter.left(n));
            grid.viewport()->repaint();
            keystrokes.push_back(timer.nsecsElapsed() / 1e6);
        }
    }
    state.counters["rows_shown"] = grid.Model().rowCount();
    state.counters["keys"] = double(s.filter.size());
    state.counters["first_ever_ms"] = first;
    ::Bench::reportMedianAndMax(state, std::move(keystrokes));
    box.clear();
    QApplication::processEvents();
}
BENCHMARK(DevicesPageFilterKeystroke)->Unit(benchmark::kMillisecond)->Iterations(5);

/// The devices page's rule over the texts of a row: the first of ExtraInfo, type, description and
/// location whose lower-cased text holds the first word must hold every word; failing all of them,
/// the IP address as it stands must hold the first word.
class PeerFilter : public QSortFilterProxyModel {
public:
    void setText(const QString& text)
    {
        const QString filter = QLocale().toLower(text).trimmed();
        m_words = filter.isEmpty() ? QStringList() : filter.split(QLatin1Char(' '), Qt::KeepEmptyParts);
        invalidateRowsFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        if (m_words.isEmpty())
            return true;
        const auto text = [&](int column) { return sourceModel()->index(row, column, parent).data().toString(); };
        const QLocale locale;
        // Columns: type, description, location, IP, information (as the page shows them).
        for (const int column : {4, 0, 1, 2}) {
            const QString field = locale.toLower(text(column));
            if (column == 2 && field.isEmpty())
                continue;
            if (!field.contains(m_words.front()))
                continue;
            return std::all_of(m_words.begin() + 1, m_words.end(), [&](const QString& word) { return field.contains(word); });
        }
        return text(3).contains(m_words.front());
    }

private:
    QStringList m_words;
};

struct Peer {
    QStandardItemModel items;
    PeerFilter filter;
    QTableView view;
};

Peer& peer()
{
    static Peer& made = []() -> Peer& {
        Site& s = site();
        auto* p = new Peer;
        p->items.setColumnCount(5);
        p->items.setHorizontalHeaderLabels({QStringLiteral("Type"), QStringLiteral("Description"), QStringLiteral("Location"),
                                            QStringLiteral("IP Address"), QStringLiteral("Information")});
        for (const auto& listed : s.root->DeviceList()) {
            auto device = std::dynamic_pointer_cast<Device>(listed);
            if (!device || device->OwnerDeviceID())
                continue;
            QList<QStandardItem*> row;
            for (const QString& text : {device->DeviceTypeName(), device->DisplayString(), device->Location().value_or(QString()),
                                        device->IP(), device->ExtraInfo()})
                row.append(new QStandardItem(text));
            p->items.appendRow(row);
        }
        p->filter.setSourceModel(&p->items);
        p->view.setModel(&p->filter);
        p->view.setSelectionBehavior(QAbstractItemView::SelectRows);
        p->view.horizontalHeader()->setStretchLastSection(true);
        ::Bench::showAt(p->view, 1400, 900);
        return *p;
    }();
    return made;
}

void PeerFilterKeystroke(benchmark::State& state)
{
    const QString filter = site().filter;
    Peer& p = peer();
    std::vector<double> keystrokes;
    for (auto _ : state) {
        p.filter.setText(QString());
        QApplication::processEvents();
        for (qsizetype n = 1; n <= filter.size(); ++n) {
            QElapsedTimer timer;
            timer.start();
            p.filter.setText(filter.left(n));
            p.view.viewport()->repaint();
            keystrokes.push_back(timer.nsecsElapsed() / 1e6);
        }
    }
    state.counters["rows_shown"] = p.filter.rowCount();
    state.counters["keys"] = double(filter.size());
    ::Bench::reportMedianAndMax(state, std::move(keystrokes));
    p.filter.setText(QString());
    QApplication::processEvents();
}
BENCHMARK(PeerFilterKeystroke)->Unit(benchmark::kMillisecond)->Iterations(5);

void DevicesPageSelectionChange(benchmark::State& state)
{
    Site& s = site();
    auto& grid = *s.page->GrdDevices();
    const int rows = grid.Model().rowCount();
    int row = 0;
    std::vector<double> changes;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        grid.SetSelectedItem(grid.Model().ItemAt(row));
        grid.viewport()->repaint();
        changes.push_back(timer.nsecsElapsed() / 1e6);
        row = (row + 1) % std::max(rows, 1);
    }
    state.counters["rows"] = rows;
    ::Bench::reportMedianAndMax(state, std::move(changes));
}
BENCHMARK(DevicesPageSelectionChange)->Unit(benchmark::kMillisecond)->Iterations(200);

void DevicesPageAddHundred(benchmark::State& state)
{
    Site& s = site();
    for (auto _ : state) {
        QList<std::shared_ptr<Device>> added;
        {
            ConfigurationObjects::Morv::DeviceListBatch batch(*s.root);
            for (int i = 0; i < 100; ++i) {
                auto device = std::make_shared<Device>(s.root.get(), Types::DeviceTypes::Display);
                s.root->AddDevice(device);
                added.append(device);
            }
        }
        s.page->GrdDevices()->viewport()->repaint();
        state.PauseTiming();
        for (const auto& device : added)
            s.root->RemoveDevice(device);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(DevicesPageAddHundred)->Unit(benchmark::kMillisecond)->Iterations(3);

void DevicesExtraInfoRead(benchmark::State& state)
{
    Site& s = site();
    QList<std::shared_ptr<Device>> devices;
    for (const auto& listed : s.root->DeviceList())
        if (auto device = std::dynamic_pointer_cast<Device>(listed))
            devices.append(device);
    for (auto _ : state) {
        qsizetype length = 0;
        for (const auto& device : devices) {
            // A change between reads, as the page sees while the operator edits.
            device->TrackPropertyChanged(false, QStringLiteral("ExtraInfo"));
            length += device->ExtraInfo().size();
        }
        benchmark::DoNotOptimize(length);
    }
    state.counters["devices"] = double(devices.size());
}
BENCHMARK(DevicesExtraInfoRead)->Unit(benchmark::kMillisecond)->Iterations(3);

void DevicesApplyToModel(benchmark::State& state)
{
    Site& s = site();
    for (auto _ : state) {
        Model::Morv record;
        s.root->ApplyToModel(record);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(DevicesApplyToModel)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // Each iteration types the whole filter: the ratio of the two totals, the worst and median
    // keystroke of each beside it in the counters.
    return Bench::MinimumRatioReporter::run(argc, argv, {{"DevicesPageFilterKeystroke", "PeerFilterKeystroke"}});
}
