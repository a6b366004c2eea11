// DecodeNumberList on any bytes and any key must never fail or read past the end,
// and decoding what was encoded must give the text back.

#include "common/core/number_list_codec.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int key = (data[0] << 8 | data[1]);
    const QByteArrayView input(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    const QByteArray decoded = examora::DecodeNumberList(input, key);
    if (decoded.size() > input.size())
        __builtin_trap();
    const int validKey = 1 + key % 500;
    if (examora::DecodeNumberList(examora::EncodeNumberList(input, validKey), validKey) != input)
        __builtin_trap();
    return 0;
}
