#pragma once
// The shared body of the question bank fuzz targets: a file of any content
// read by one reader and, when it reads, planned into variants. Neither may
// crash, hang or take time beyond linear in the input.

#include "editor/core/banks/bank_import.h"
#include "editor/core/banks/bank_readers.h"

#include <cstddef>
#include <cstdint>

inline int fuzzBankReader(examora::editor::banks::BankFormat format, const uint8_t* data,
                          size_t size)
{
    using namespace examora::editor::banks;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const BankReadResult bank = readBank(format, bytes);
    if (bank.ok) {
        ImportOptions options;
        options.nearest = size % 2 == 0;
        options.replaceUnencodable = size % 3 == 0;
        planImport(bank, options, {});
    }
    return 0;
}
