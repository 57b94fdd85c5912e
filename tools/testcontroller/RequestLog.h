#pragma once
// Every request the test controller is sent, written to a file as JSON Lines (one object a line,
// flushed after each), so that a test in another process reads what arrived while it runs:
//
//   {"seq":1,"method":"POST","path":"/Orn/Services/...svc/soap","query":"","soapService":"MorvDomain",
//    "soapOperation":"SaveUserLog","parameters":[{"name":"message","text":"Saved"}],
//    "body":"<s:Envelope ...","bodyEncoding":"text"}
//
// A parameter's "text" is its element's text as an XML reader reads it, null for nil; one with
// elements inside also carries them as "xml". "soapService" and "soapOperation" are null and
// "parameters" empty for a request that is no SOAP call. The body is "text" when it is UTF-8,
// else "base64".
#include "support/FakeController.h"

#include <QFile>
#include <QJsonObject>

namespace TestController {

class RequestLog {
public:
    /// Opens (and empties) the file; throws std::runtime_error when it cannot.
    explicit RequestLog(const QString& path);

    /// Writes one request as its line, numbered from 1.
    void Write(const TestSupport::FakeController::Request& request);

    static QJsonObject LineOf(int seq, const TestSupport::FakeController::Request& request);

private:
    QFile m_file;
    int m_seq = 0;
};

} // namespace TestController
