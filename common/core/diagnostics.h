#pragma once
// What the programs tell nobody in a window: a failure the user cannot act
// on (a document that no program opened, …) goes to standard error under the
// logging category "examora" (QT_LOGGING_RULES="examora.warning=false"
// silences it).

#include <QLoggingCategory>

namespace examora {

Q_DECLARE_LOGGING_CATEGORY(lcExamora)

} // namespace examora
