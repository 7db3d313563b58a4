#pragma once

// Under a limit on the address space (the soft one, which is what the
// kernel holds the program to), has every thread allocate from the
// program's one heap, and every thread made later, Qt's own among them, take
// a stack of 1 MB: a heap of a thread's own would reserve 64 MB of the space
// and keep it, and the limit that let that reservation through would then
// fail the program's next large allocations (the window's pixels, say); the
// system's default stack of 8 MB a thread is most of what a bare Qt window
// needs beyond its libraries. To be called before any thread is made.
void FitAnAddressSpaceLimit();
