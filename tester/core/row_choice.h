#pragma once
// What choosing a catalogue row leads to, in this order: an interrupted
// attempt written too recently is only reported; the user's interrupted
// attempt is offered (Да goes on with it, Нет closes it and goes on to a new
// attempt, Отмена does nothing; one whose time ran out goes on only to
// close); a row without attempts left is refused; otherwise the test starts.

#include "tester/core/catalogue.h"
#include "tester/core/notice.h"
#include "tester/core/tester_backend.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace examora::tester {

// Shows a notice and gives the answer: true for Да, false for Нет, nothing
// for Отмена, Escape or a box without a choice.
using NoticeAnswer = std::function<std::optional<bool>(const Notice&)>;

struct RowChoice
{
    enum class Step
    {
        Nothing,
        Resume,
        Start
    };
    Step step = Step::Nothing;
    QString resultFilePath; // Resume: the interrupted attempt's file
};

RowChoice chooseRowStep(TesterBackend& backend, const CatalogueRow& row, const QDateTime& now,
                        const NoticeAnswer& show);

} // namespace examora::tester
