#pragma once
// The program's windows, created once in their order and wired together.

#include <memory>

#include "goto/goto_tables.h"

namespace lexaro::go {
class GotoForm;
}

namespace lexaro::reader {

class MainForm;

class ReaderWindows {
public:
    ReaderWindows();
    ~ReaderWindows();

    MainForm& mainForm() const { return *mainForm_; }
    go::GotoForm& gotoForm() const { return *gotoForm_; }

private:
    go::GotoTables gotoTables_;  // before the windows that read it, after them when they go
    std::unique_ptr<MainForm> mainForm_;
    go::GotoForm* gotoForm_ = nullptr;  // owned by the main window, above which it stays
};

}  // namespace lexaro::reader
