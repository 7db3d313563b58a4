/*
 * Caps malloc at one arena when the soft address-space limit is finite or cannot be read.
 */
#include "AddressSpace.h"

#include <malloc.h>
#include <sys/resource.h>

bool AddressSpaceUnlimited()
{
    rlimit limit{};
    return getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur == RLIM_INFINITY;
}

void ShareOneHeapUnderALimit()
{
#ifdef M_ARENA_MAX
    if (!AddressSpaceUnlimited())
        mallopt(M_ARENA_MAX, 1);
#endif
}
