#pragma once
// Writers of the bank formats that take questions back to a learning
// platform: GIFT (text, pictures only named) and Moodle XML (pictures
// embedded). Categories are written before the first question of each.

#include "editor/core/banks/bank_model.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace examora::editor::banks {

// A fraction in per cent as both formats write it: up to five decimals, a point.
QString percentText(double fraction);

QByteArray writeGift(const QList<BankQuestion>& questions);
QByteArray writeMoodleXml(const QList<BankQuestion>& questions);

} // namespace examora::editor::banks
