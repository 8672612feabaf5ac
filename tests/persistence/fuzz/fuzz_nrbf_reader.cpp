// libFuzzer target for the save-file reader: any input must be refused cleanly or decode to a
// graph that our writer re-encodes into a stream decoding to the very same graph.

#include "persistence/nrbf_reader.h"
#include "persistence/nrbf_writer.h"
#include "persistence/record_dispatch.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace persistence;
    const auto decoded = nrbf::decode(std::span(data, size));
    if (!decoded.graph) return 0;
    const auto again = nrbf::decode(nrbf::encode(*decoded.graph));
    if (!again.graph || *again.graph != *decoded.graph) std::abort();
    std::string error;
    if (auto record = reencodeAsRecord(*decoded.graph, decoded.graph->library, error)) {
        if (!nrbf::decode(nrbf::encode(*record)).graph) std::abort();
    }
    return 0;
}
