#pragma once
// Whether a module file can be handed to the dynamic loader without the program crashing: the
// loader maps the segments the program headers name, and touching a mapped page past the end of
// the file kills the program (SIGBUS), as a module cut short by an interrupted copy would.

#include <string>

namespace lexaro::commentary {

// A regular file (opened without blocking, so a FIFO never stalls it) that begins with an ELF
// header of this platform's class, whose program header table and every segment it names lie
// inside the file.
bool elfFitsInFile(const std::string& path);

}  // namespace lexaro::commentary
