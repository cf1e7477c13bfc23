#pragma once
// The program's data over the embedded Bible, made once per test process as the program makes it
// once at start.

#include "program/program_data.h"

namespace lexaro::testing {

inline const ProgramData& bibleData() {
    static const ProgramData data;
    return data;
}

}  // namespace lexaro::testing
