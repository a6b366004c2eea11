// Any bytes as a request line to examora-broker: reading it must never crash,
// hang or accept a request with a field out of its bounds.

#include "broker/core/broker_request.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using examora::broker::BrokerRequest;
    const QByteArray line(reinterpret_cast<const char*>(data), qsizetype(size));
    const examora::Result<BrokerRequest> parse = examora::broker::parseBrokerRequest(line);
    if (parse) {
        const BrokerRequest& request = *parse;
        if (request.position < 0 || request.position > examora::broker::kMaxPosition ||
            request.row < 0 || request.rows.size() > examora::broker::kMaxRowsPerAnswer ||
            request.password.size() > examora::broker::kMaxPasswordLength ||
            request.test.size() > examora::broker::kMaxPathLength)
            std::abort();
        for (int row : request.rows) {
            if (row < 0 || request.rows.count(row) != 1)
                std::abort();
        }
    } else if (parse.reason().isEmpty()) {
        std::abort();
    }
    return 0;
}
