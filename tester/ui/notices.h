#pragma once
// A core Notice shown through the platform services.

#include "tester/core/notice.h"

#include "common/ui/platform_services.h"

namespace examora::tester {

// Shows the notice; a Yes/No notice returns Yes or No (or Cancel when it has
// that answer too), any other Ok.
MessageAnswer showNotice(const Notice& notice);

} // namespace examora::tester
