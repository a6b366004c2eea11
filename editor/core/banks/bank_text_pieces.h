#pragma once
// Small text helpers shared by the bank readers and writers.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace examora::editor::banks {

// The lines of a plain text, each trimmed, without empty lines at either end.
QStringList trimmedLines(QStringView text);
// A category as both formats write it, without the platform's context prefix:
// "$course$/top/Algebra/Linear" is "Algebra/Linear", "$course$/top" none.
QString categoryPath(const QString& text);

} // namespace examora::editor::banks
