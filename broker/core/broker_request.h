#pragma once
// One request line read strictly: a JSON object of at most kMaxLineBytes with
// a known "request" name, only the fields that request has, each of its exact
// type and within its bounds. Anything else is malformed, with the reason.

#include "common/core/result.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace examora::broker {

// Bounds of request fields.
constexpr int kMaxPasswordLength = 256;
constexpr int kMaxPathLength = 4096;
constexpr int kMaxPosition = 100000;
constexpr int kMaxRowsPerAnswer = 256;

struct BrokerRequest
{
    enum class Kind
    {
        Hello,
        Login,
        Catalogue,
        FindOpen,
        Start,
        Resume,
        Decline,
        Show,
        Mark,
        Answer,
        Time,
        BreakOff,
        Results,
        Bye,
    };
    Kind kind = Kind::Hello;
    int version = 0;          // hello
    QString password;         // login
    bool fromKeyDisk = false; // login: the key disk's password
    QString test;             // find-open, start, resume, decline: the test file's path
    int position = 0;         // show, answer: 0-based
    int row = 0;              // mark: 0-based
    QList<int> rows;          // answer: 0-based, distinct
};

// The request of a line, or why the line is no request.
Result<BrokerRequest> parseBrokerRequest(const QByteArray& line);

} // namespace examora::broker
