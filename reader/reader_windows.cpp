#include "reader/reader_windows.h"

#include "goto/goto_form.h"
#include "reader/main_form.h"

namespace lexaro::reader {

ReaderWindows::ReaderWindows()
    : gotoTables_(text::Scripture::bible()), mainForm_(std::make_unique<MainForm>()) {
    gotoForm_ = new go::GotoForm(gotoTables_, mainForm_.get());

    QObject::connect(mainForm_.get(), &MainForm::gotoDialogRequested, gotoForm_, &go::GotoForm::showDialog);
    QObject::connect(gotoForm_, &go::GotoForm::goToChapterVerse, mainForm_.get(), &MainForm::GoToChapterVerse);
}

ReaderWindows::~ReaderWindows() = default;

}  // namespace lexaro::reader
