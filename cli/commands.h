#pragma once
// The commands of examora-cli; each takes its arguments (without the
// command name) and returns the process exit code.

#include <QStringList>

namespace examora::cli {

int runDecode(QStringList args);
int runEncode(QStringList args);
int runCatalogue(QStringList args);
int runNewTest(QStringList args);
int runCheckTest(QStringList args);
int runResults(QStringList args);
int runAttempt(QStringList args);
int runInit(QStringList args);
int runProtect(QStringList args);
int runItemAnalysis(QStringList args);
int runImportAccounts(QStringList args);
int runAccommodate(QStringList args);
int runImport(QStringList args);
int runExport(QStringList args);

} // namespace examora::cli
