// Reading the command line of a console process into its activation, and back.

#include "app/entry/Activation.h"

#include <gtest/gtest.h>

namespace {

using Shell::Activation;
using Kind = Shell::Activation::Kind;

// Each row is parsed once against the folder, then turned back into arguments and parsed again
// from another folder. The second result must be equal, so file paths have to be absolute by then.
TEST(Activation, ReadsTheCommandLineTheDesktopHandsOver)
{
    struct Row {
        QStringList arguments;
        Activation expected;
    };
    // Relative names are resolved against this folder: "../site.jol" becomes "/home/op/site.jol".
    const QString folder = QStringLiteral("/home/op/backups");
    // Expected values are the kind, the URI text and the files. Options and foreign schemes are
    // skipped, and when nothing else is left the result is a launch. A URI takes precedence over
    // files, even if a file comes first.
    const Row rows[] = {
        {{}, {Kind::Launch, {}, {}}},
        {{QStringLiteral("--verbose"), QStringLiteral("-x")}, {Kind::Launch, {}, {}}},
        {{QStringLiteral("https://example.org/")}, {Kind::Launch, {}, {}}},
        {{QStringLiteral("wqr:10.0.0.5")}, {Kind::Uri, QStringLiteral("10.0.0.5"), {}}},
        {{QStringLiteral("WQR:10.0.0.5")}, {Kind::Uri, QStringLiteral("10.0.0.5"), {}}},
        {{QStringLiteral("wqr://3F2504E0-4F89-11D3-9A0C-0305E82C3301/")}, {Kind::Uri, QStringLiteral("3F2504E0-4F89-11D3-9A0C-0305E82C3301"), {}}},
        {{QStringLiteral("wqr:%7B3f2504e0-4f89-11d3-9a0c-0305e82c3301%7D")}, {Kind::Uri, QStringLiteral("{3f2504e0-4f89-11d3-9a0c-0305e82c3301}"), {}}},
        {{QStringLiteral("wqr:fd00::5")}, {Kind::Uri, QStringLiteral("fd00::5"), {}}},
        // The first URI wins; what comes with it is ignored.
        {{QStringLiteral("a.jol"), QStringLiteral("wqr:10.0.0.5"), QStringLiteral("wqr:10.0.0.6")}, {Kind::Uri, QStringLiteral("10.0.0.5"), {}}},
        {{QStringLiteral("site.jol")}, {Kind::File, {}, {QStringLiteral("/home/op/backups/site.jol")}}},
        {{QStringLiteral("../site.jol"), QStringLiteral("/tmp/b.jol")}, {Kind::File, {}, {QStringLiteral("/home/op/site.jol"), QStringLiteral("/tmp/b.jol")}}},
        {{QStringLiteral("file:///tmp/with%20space.jol")}, {Kind::File, {}, {QStringLiteral("/tmp/with space.jol")}}},
        {{QStringLiteral("--x"), QStringLiteral("mailto:a@b"), QStringLiteral("c.jol")}, {Kind::File, {}, {QStringLiteral("/home/op/backups/c.jol")}}},
    };
    for (const Row& row : rows) {
        const Activation read = Activation::Parse(row.arguments, folder);
        EXPECT_EQ(read, row.expected) << row.arguments.join(u' ').toStdString();
        // What a second process forwards reads back as the same activation wherever it is read.
        EXPECT_EQ(Activation::Parse(read.ToArguments(), QStringLiteral("/elsewhere")), read) << row.arguments.join(u' ').toStdString();
    }
}

TEST(Activation, ForwardsUriTextThatLooksEncodedUnchanged)
{
    // Decoding happens exactly once: "%25" becomes "%", which gives "a%41 b". A second pass would
    // turn "%41" into "A", so forwarding has to encode the percent sign again.
    const Activation read = Activation::Parse({QStringLiteral("wqr:a%2541 b")}, QStringLiteral("/"));
    EXPECT_EQ(read.UriText, QStringLiteral("a%41 b"));
    EXPECT_EQ(Activation::Parse(read.ToArguments(), QStringLiteral("/")).UriText, QStringLiteral("a%41 b"));
    // Colons stay as they are, both in an IPv6 address and before a port.
    EXPECT_EQ(Activation::UriOf(QStringLiteral("fd00::5")), QStringLiteral("wqr:fd00::5"));
    EXPECT_EQ(Activation::UriOf(QStringLiteral("10.0.0.5:8080")), QStringLiteral("wqr:10.0.0.5:8080"));
}

} // namespace
