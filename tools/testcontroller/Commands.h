#pragma once
// The commands the test controller takes on its standard input, one a line, each answered with
// one line: "ok", or "error <why>".
//
//   publish <hub> <method> <JSON array>   invokes <method> on every open connection of the hub
//                                         ("announcement" or "announcementhub")
//   fail <key> <status> [always]          answers an HTTP status without a body
//   fault <key> [always]                  answers a SOAP fault
//   hold <key> [always]                   holds the answer back, the connection open
//   drop <key> [always]                   drops the connection without an answer
//   delay <key> <ms> [always]             answers after <ms>
//   holddrop <key> <ms> [always]          holds the answer back and drops the connection after <ms>
//   release                               drops every connection whose answer is held back
//   clear                                 forgets every failure not yet used
//   stop                                  ends the program
//
// <key> is a SOAP operation ("SaveUserLog") or a request path ("/data/", "/data/versions"); a
// failure comes once unless "always" is given.
#include <QString>

namespace TestSupport {
class FakeController;
}

namespace TestController {

class Commands {
public:
    explicit Commands(TestSupport::FakeController& controller) : m_controller(controller) {}

    struct Outcome {
        /// "ok" or "error <why>".
        QString Answer;
        bool Stop = false;
    };
    Outcome Run(const QString& line);

private:
    TestSupport::FakeController& m_controller;
};

} // namespace TestController
