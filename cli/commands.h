#pragma once
// The commands of examora-cli; each takes its arguments (without the
// command name) and returns the process exit code.

#include <QStringList>

namespace examora::cli {

int runDecode(QStringList args);
int runEncode(QStringList args);

} // namespace examora::cli
