// The whole object load under mutation: the seeds of fuzz/corpus/object_load (the fixture site in
// both forms and the records that once crashed the objects), each mutated by a fixed-seed mutator,
// are read, loaded into a root with its defaults and implied devices, checked and written back.
// A reader may refuse a mutated text; whatever it gives, the objects load without a crash or a
// sanitizer finding, and what they write reads back and loads again.
//
// As a libFuzzer target it would compile the model and configuration layers a third time, with
// coverage instrumentation; it is instead a deterministic driver run with the tests: the same inputs on every run, a finding reproducible
// from its seed name and step. MORV_OBJECT_LOAD_RUNS sets the mutations per seed (default 24);
// MORV_OBJECT_LOAD_SECONDS, given by scripts/test's fuzz phase, goes on mutating every seed in
// turn, step after step, until that many seconds have passed, and prints how many loads ran.
#include "config/devices/Device.h"
#include "config/root/Morv.h"
#include "core/Messages.h"
#include "model/json/Json.h"
#include "model/json/JsonError.h"
#include "model/xml/common/ArgumentError.h"
#include "model/xml/common/XmlReadError.h"
#include "model/xml/common/XmlWriteError.h"
#include "model/xml/root/MorvXmlSerializer.h"
#include "support/ObjectLoad.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <iostream>
#include <random>

namespace {

/// Mutations that reach the objects rather than the readers' errors: numbers swapped for the
/// edges of their ranges (IDs, owners, starts), spans removed or repeated, bytes changed.
class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : m_random(seed) {}

    QByteArray mutate(QByteArray text)
    {
        const int steps = 1 + int(pick(3));
        for (int i = 0; i < steps && !text.isEmpty(); ++i) {
            switch (pick(4)) {
            case 0: replaceNumber(text); break;
            case 1: text.remove(qsizetype(pick(text.size())), qsizetype(1 + pick(16))); break;
            case 2: {
                const qsizetype from = qsizetype(pick(text.size()));
                const QByteArray span = text.mid(from, qsizetype(1 + pick(64)));
                text.insert(qsizetype(pick(text.size())), span);
                break;
            }
            default: text[qsizetype(pick(text.size()))] = char(pick(256)); break;
            }
        }
        return text;
    }

private:
    std::uint64_t pick(std::uint64_t bound) { return bound == 0 ? 0 : std::uniform_int_distribution<std::uint64_t>(0, bound - 1)(m_random); }

    void replaceNumber(QByteArray& text)
    {
        static const char* const edges[] = {"0", "-1", "1", "2", "-2", "8", "127", "65535", "2147483647", "-2147483648", "12345"};
        qsizetype at = qsizetype(pick(text.size()));
        while (at < text.size() && !std::isdigit(static_cast<unsigned char>(text[at])))
            ++at;
        if (at == text.size())
            return;
        qsizetype end = at;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
            ++end;
        text.replace(at, end - at, edges[pick(std::size(edges))]);
    }

    std::mt19937 m_random;
};

std::optional<Model::Morv> read(const QString& name, const QByteArray& text)
{
    try {
        if (name.endsWith(QLatin1String(".json")))
            return Model::Json::Read<Model::Morv>(text);
        Model::Serialization::MorvXmlSerializer reader;
        reader.LoadXmlText(text);
        return reader.model();
    } catch (const Model::Json::JsonError&) {
    } catch (const Model::Serialization::XmlReadError&) {
    } catch (const Model::Serialization::ArgumentError&) {
    }
    return std::nullopt;
}

/// Load, check and write back; then the same with what was written.
void loadCheckAndWrite(const Model::Morv& record)
{
    auto root = TestSupport::LoadObjects(record);
    for (const auto& listed : root->DeviceList()) {
        if (auto full = std::dynamic_pointer_cast<ConfigurationObjects::Devices::Device>(listed)) {
            full->ValidateDevice();
            full->DisplayString();
            full->ExtraInfo();
        }
    }
    root->ValidateOutgoing();
    const Model::Morv written = TestSupport::WriteObjects(*root);
    TestSupport::WriteObjects(*TestSupport::LoadObjects(written));
}

TEST(ObjectLoadFuzzTest, MutatedSeedsLoadCheckAndWrite)
{
    auto host = std::make_shared<TestSupport::ScriptedDialogHost>();
    GUI::Messages::SetDialogHost(host);
    QObject window;
    GUI::Messages::RegisterErrorHandler(&window, [](const QString&) {});
    const QDir folder(TestPaths::InSources(u"fuzz/corpus/object_load"));
    const QStringList seeds = folder.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(seeds.isEmpty()) << folder.path().toStdString();
    const int runs = qEnvironmentVariableIsSet("MORV_OBJECT_LOAD_RUNS") ? qEnvironmentVariableIntValue("MORV_OBJECT_LOAD_RUNS") : 24;
    const qint64 seconds = qEnvironmentVariableIntValue("MORV_OBJECT_LOAD_SECONDS");
    struct Seed {
        QString name;
        QByteArray text;
        Mutator mutator;
    };
    std::vector<Seed> held;
    for (const QString& name : seeds) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        held.push_back({name, file.readAll(), Mutator(std::uint32_t(qHash(name)))});
    }
    int loaded = 0;
    int tried = 0;
    const auto runStep = [&](Seed& seed, int step) {
        SCOPED_TRACE(QStringLiteral("%1, mutation %2").arg(seed.name).arg(step).toStdString());
        const QByteArray text = step == 0 ? seed.text : seed.mutator.mutate(seed.text);
        ++tried;
        const auto record = read(seed.name, text);
        if (!record)
            return;
        try {
            loadCheckAndWrite(*record);
        } catch (const Model::Serialization::XmlWriteError&) {
            // A value the document cannot carry: the checks refuse it before a save.
        }
        ++loaded;
    };
    QElapsedTimer clock;
    clock.start();
    for (auto& seed : held) {
        for (int step = 0; step <= runs; ++step)
            runStep(seed, step);
    }
    EXPECT_GT(loaded, int(seeds.size()));
    for (int step = runs + 1; clock.elapsed() < seconds * 1000 && !HasFailure(); ++step) {
        for (auto& seed : held)
            runStep(seed, step);
    }
    if (seconds > 0)
        std::cout << "object load: " << held.size() << " seeds, " << tried << " inputs in " << clock.elapsed() / 1000 << "s, "
                  << loaded << " loaded\n";
    GUI::Messages::SetDialogHost(nullptr);
}

} // namespace
