#pragma once
// `attempt` in a protected installation: the same attempt as the direct one,
// taken through examora-broker, which alone reads the folders.

#include <QList>
#include <QString>

#include <optional>

namespace examora::cli {

// The protected installation this user must reach through the broker; nothing
// when he reads the installation directly.
std::optional<QString> protectedInstallation();

// `answers`: the answer rows (1-based) for each question in turn;
// `answersText` as given, for messages.
int runAttemptThroughBroker(const QString& installation, const QString& password,
                            const QString& testPath, const QList<QList<int>>& answers,
                            const QString& answersText);

} // namespace examora::cli
