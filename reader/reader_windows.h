#pragma once
// The program's windows, created once in their order and wired together.

#include <memory>
#include <thread>
#include <vector>

#include "search/found_hits.h"

namespace lexaro {
class ProgramData;
}
namespace lexaro::commentary {
class TolkovForm;
}
namespace lexaro::readings {
class ReadingsForm;
}
namespace lexaro::platform {
class TerminationSignals;
}
namespace lexaro::ui {
class RememberedPlace;
}
namespace lexaro::go {
class GotoForm;
}
namespace lexaro::texts {
class TextShelf;
}
namespace lexaro::search {
class ConfirmFrm;
class FindForm;
class ListForm;
class WordSearchPanel;
}  // namespace lexaro::search

namespace lexaro::reader {

class MainForm;

class ReaderWindows {
public:
    // The windows over the program's data, which must outlive them: the embedded Bible's, or a
    // test's fixture's. Without data, over the embedded Bible's, made here.
    ReaderWindows();
    explicit ReaderWindows(const ProgramData& data);
    ~ReaderWindows();

    MainForm& mainForm() const { return *mainForm_; }
    // SIGTERM and SIGHUP close the main window the normal way (the program's own, not a test's).
    void closeOnTerminationSignals();
    go::GotoForm& gotoForm() const { return *gotoForm_; }
    search::FindForm& findForm() const { return *findForm_; }
    search::ListForm& listForm() const { return *listForm_; }
    search::ConfirmFrm& confirmForm() const { return *confirmForm_; }
    commentary::TolkovForm& tolkovForm() const { return *tolkovForm_; }
    readings::ReadingsForm& readingsForm() const { return *readingsForm_; }
    // The windows the reader asked to see at start, once the main window is up.
    void showStartWindows();

private:
    ReaderWindows(std::unique_ptr<const ProgramData> own, const ProgramData* given);

    // The core state the windows read, made before them and gone after them.
    std::unique_ptr<const ProgramData> ownData_;  // when none was given
    const ProgramData& data_;
    search::FoundHits foundHits_;
    std::unique_ptr<texts::TextShelf> textShelf_;  // the SWORD texts, opened on first use

    std::unique_ptr<MainForm> mainForm_;
    std::unique_ptr<platform::TerminationSignals> terminationSignals_;
    // Owned by the main window, above which they stay.
    search::FindForm* findForm_ = nullptr;
    search::ListForm* listForm_ = nullptr;
    go::GotoForm* gotoForm_ = nullptr;
    commentary::TolkovForm* tolkovForm_ = nullptr;
    search::ConfirmFrm* confirmForm_ = nullptr;
    search::WordSearchPanel* wordSearchPanel_ = nullptr;
    readings::ReadingsForm* readingsForm_ = nullptr;
    std::vector<ui::RememberedPlace*> places_;  // owned by their windows
    bool readerInViewer_ = false;               // the viewer, not the main window, was active last

    // Last, so that it is joined before anything it reads goes away.
    std::jthread searchPreparation_;
};

}  // namespace lexaro::reader
