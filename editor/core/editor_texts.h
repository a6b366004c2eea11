#pragma once
// The editor's own texts: titles, captions and messages.

#include "common/core/exit_question.h"

#include <QString>

namespace examora::editor {

inline const ExitQuestion kExitQuestion = exitQuestion(QStringLiteral("Examora"));

} // namespace examora::editor
