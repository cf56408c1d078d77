// One libFuzzer target per entry of fuzz_entries.h; TIKO_FUZZ_ENTRY names it.
#include "fuzz_entries.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

const tiko::fuzz::Entry& entry()
{
    for (const tiko::fuzz::Entry& e : tiko::fuzz::kEntries)
        if (std::strcmp(e.name, TIKO_FUZZ_ENTRY) == 0)
            return e;
    __builtin_trap(); // a target built for an entry that does not exist
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    tiko::fuzz::silenceLog();
    return 0;
}

// An escaping exception ends the run as a crash, with the input saved.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    entry().run(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
