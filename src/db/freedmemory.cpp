#include "reportview/freedmemory.h"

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

} // namespace quillet
