#pragma once

// Whether the program may take as much address space as it likes: a thread
// that allocates then gets a heap of its own, which reserves 64 MB of it.
bool AddressSpaceUnlimited();

// Under a limit on the address space, has every thread allocate from the
// program's one heap: a heap of a thread's own would reserve 64 MB of the
// space and keep it, and the limit that let that reservation through would
// then fail the program's next large allocations (the window's pixels, say).
// To be called before any thread is made.
void ShareOneHeapUnderALimit();
