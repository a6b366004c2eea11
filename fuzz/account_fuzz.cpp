// A user key file of any content must read as an account or as an error, never crash.

#include "common/core/accounts.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));
    const examora::AccountRead account = examora::decodeAccount(content, "00000001.KEY");
    if (account.ok && account.record.keyFileName != "00000001.KEY")
        __builtin_trap();
    return 0;
}
