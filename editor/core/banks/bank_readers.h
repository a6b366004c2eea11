#pragma once
// Readers of the three question bank formats. Each reads the whole file in
// one pass and gives the questions a test can hold; other question types are
// left out with a note naming their line. A file that does not follow its
// grammar gives the line and the reason, and no questions.

#include "editor/core/banks/bank_model.h"

#include "common/core/file_io.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace examora::editor::banks {

// GIFT: blank lines between questions, "//" comment lines, ::title::,
// [html]/[plain]/[markdown]/[moodle], {answers} with = ~ %weight% #feedback
// ####general feedback, {T}/{F}, $CATEGORY:, escapes \~ \= \# \{ \} \: \\ \n.
BankReadResult readGift(QStringView text);
// Aiken: a question line, options "A) ..." or "A. ...", then "ANSWER: X".
BankReadResult readAiken(QStringView text);
// Moodle XML: <quiz> of <question type="...">; categories, multichoice,
// truefalse, HTML texts and embedded base64 pictures.
BankReadResult readMoodleXml(const QByteArray& bytes);

// How a bank file is read: bounded as the largest kind of file the suite
// reads, a picture, since a Moodle XML bank carries its pictures inside.
constexpr FileKind kBankFileKind = FileKind::Picture;

// The text of a bank file: UTF-8 (with or without a byte order mark), or
// Windows-1251 when the bytes are no valid UTF-8.
QString decodeBankText(const QByteArray& bytes);

BankReadResult readBank(BankFormat format, const QByteArray& bytes);
// The format of a file chosen in the editor: Moodle XML by its ".xml" or its
// "<quiz", Aiken when it has an "ANSWER:" line and no "{", else GIFT.
BankFormat guessBankFormat(const QString& fileName, const QByteArray& bytes);
// The format a bank is exported in: Moodle XML for ".xml", else GIFT.
BankFormat exportFormatFor(const QString& fileName);

} // namespace examora::editor::banks
