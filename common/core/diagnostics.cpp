#include "diagnostics.h"

namespace examora {

Q_LOGGING_CATEGORY(lcExamora, "examora")

} // namespace examora
