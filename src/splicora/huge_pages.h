// The process's memory and the allocator: transparent huge pages turned off while a cutter may open
// encoders, freed memory given back to the system, and the allocator's thresholds fixed when the
// program starts, so that its threads' pools give back what they no longer use.
#pragma once

namespace splicora {

// libx264 asks the kernel for transparent huge pages for its pictures. Where the kernel must
// assemble and clear each 2 MiB page at first touch (virtual machines in particular) that takes
// several times as long as ordinary pages, and a new encoder touches tens of MiB before its first
// packet; the pages gain it almost nothing on a few hundred pictures. While any instance of this
// guard lives, the process takes no huge pages (Linux); the setting it found is restored after
// the last one. Memory already in huge pages stays as it is.
class NoHugePages {
public:
    NoHugePages();
    ~NoHugePages();
    NoHugePages(const NoHugePages&) = delete;
    NoHugePages& operator=(const NoHugePages&) = delete;
};

// Gives the free pages of the allocator's pools back to the system (memory freed on many threads
// stays in as many pools otherwise). Does nothing in a build whose allocator is the address
// sanitizer's, which keeps no such pools (glibc's trim would walk pools that allocator never set up).
void release_freed_memory();

}  // namespace splicora
