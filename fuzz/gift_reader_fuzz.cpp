// A GIFT question bank of any content: read and planned into variants.

#include "bank_reader_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return fuzzBankReader(examora::editor::banks::BankFormat::Gift, data, size);
}
