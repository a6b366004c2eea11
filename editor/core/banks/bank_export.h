#pragma once
// A test's question variants as a question bank: every variant one question
// with its answers, fractions = score ÷ the variant's best score (multiple
// choice: ÷ the sum of its positive scores, which becomes the question's
// mark), reactions as feedback, the picture from the test's folder, and
// each row of the question map a category.

#include "editor/core/banks/bank_model.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace examora::editor::banks {

struct BankExport
{
    QList<BankQuestion> questions;
    QList<BankNote> notes; // variants left out and what a format cannot take; by text line
};

// `testsFolder`: where the test's pictures lie (a prefix ending in "/").
BankExport exportTestQuestions(const QStringList& text, const QString& testsFolder);

struct BankFile
{
    QByteArray bytes;
    int questions = 0;
    QList<BankNote> notes;
};

// The whole export in a format (GIFT or Moodle XML).
BankFile exportBank(BankFormat format, const QStringList& text, const QString& testsFolder);

} // namespace examora::editor::banks
