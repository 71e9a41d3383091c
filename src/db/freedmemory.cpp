#include "db/freedmemory.h"

// Any C library header says whether it is the GNU one; without one before it,
// the test below never held and nothing was handed back.
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace quillet {

void GiveBackFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void TuneAllocator()
{
#ifdef __GLIBC__
    constexpr int ThresholdBytes = 128 * 1024;
    mallopt(M_TRIM_THRESHOLD, ThresholdBytes);
    mallopt(M_MMAP_THRESHOLD, ThresholdBytes);
#endif
}

} // namespace quillet
