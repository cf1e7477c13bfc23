#include "reader/reader_windows.h"

#include <QGuiApplication>
#include <QWindow>

#include "commentary/commentary_panel.h"
#include "commentary/module_loader.h"
#include "commentary/tolkov_form.h"
#include "goto/goto_form.h"
#include "platform/termination_signals.h"
#include "print/passage_printer.h"
#include "print/printed_passage.h"
#include "program/program_data.h"
#include "reader/main_form.h"
#include "reader/navigator.h"
#include "readings/readings_form.h"
#include "search/confirm_form.h"
#include "search/find_form.h"
#include "search/list_form.h"
#include "search/word_search_panel.h"
#include "texts/library_shelf.h"
#include "ui/log.h"
#include "ui/remembered_place.h"
#include "ui/text_font.h"
#include "ui/window_places.h"

namespace lexaro::reader {

ReaderWindows::ReaderWindows() : ReaderWindows(std::make_unique<const ProgramData>(), nullptr) {}

ReaderWindows::ReaderWindows(const ProgramData& data) : ReaderWindows(nullptr, &data) {}

ReaderWindows::ReaderWindows(std::unique_ptr<const ProgramData> own, const ProgramData* given)
    : ownData_(std::move(own)), data_(given ? *given : *ownData_), mainForm_(std::make_unique<MainForm>(data_)) {
    const text::Scripture& scripture = data_.scripture();
    // Created in this order, all hidden but the main window.
    findForm_ = new search::FindForm(data_.searchEngine(), scripture.books(), foundHits_, mainForm_.get());
    listForm_ = new search::ListForm(foundHits_, mainForm_.get());
    findForm_->attachList(listForm_);
    gotoForm_ = new go::GotoForm(data_.gotoTables(), mainForm_.get());
    tolkovForm_ = new commentary::TolkovForm(mainForm_.get());
    confirmForm_ = new search::ConfirmFrm(mainForm_.get());
    readingsForm_ = new readings::ReadingsForm(data_, mainForm_.get());

    MainForm* main = mainForm_.get();
    findForm_->mainWindowVisible = [main] { return main->isVisible(); };
    QObject::connect(main, &MainForm::findDialogRequested, findForm_, &search::FindForm::showDialog);
    QObject::connect(findForm_, &search::FindForm::dialogShown, main, [main] { main->setClickOffset(0); });
    QObject::connect(listForm_, &search::ListForm::hitChosen, main->navigator(), &Navigator::showFoundHit);
    QObject::connect(main, &MainForm::findWordRequested, findForm_, &search::FindForm::showWithText);
    main->setSecondaryWindows({listForm_, findForm_, gotoForm_, tolkovForm_, readingsForm_});
    tolkovForm_->attachScripture(scripture, data_.synodalText());
    main->attachCommentaryViewer(tolkovForm_);
    // The search goes to the text of the window the reader was in last, the main window or the
    // viewer; the find dialog, the list and the question in between change nothing.
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, main, [this, main](QWindow* window) {
        if (window && window == main->windowHandle()) readerInViewer_ = false;
        if (window && window == tolkovForm_->windowHandle()) readerInViewer_ = true;
    });
    QObject::connect(tolkovForm_, &commentary::TolkovForm::findRequested, main, [this] { readerInViewer_ = true; });
    findForm_->readerInCommentary = [this] { return readerInViewer_ && tolkovForm_->shown(); };
    main->attachCommentaryPanel(new commentary::CommentaryPanel(scripture, data_.synodalText(), main));
    textShelf_ = std::make_unique<texts::LibraryShelf>(data_.swordTexts());
    main->attachTextShelf(*textShelf_);
    // The viewer is searched from its own caret, never from a place in the Bible text.
    findForm_->findInCommentary = [this](const QString& text, bool fromTop, bool matchCase) {
        return tolkovForm_->FindPril(text, fromTop, matchCase);
    };
    findForm_->commentaryContains = [this](const QString& text, bool matchCase) {
        return tolkovForm_->containsText(text, matchCase);
    };
    // The find dialog belongs to the viewer while the viewer is shown, so that it stays above it;
    // queued, so that the window manager knows the viewer first. Their first places lie apart.
    QObject::connect(
        tolkovForm_, &commentary::TolkovForm::shownChanged, findForm_,
        [this, main](bool shown) { findForm_->keepAbove(shown ? static_cast<QWidget*>(tolkovForm_) : main); },
        Qt::QueuedConnection);
    tolkovForm_->firstPlaceKeepsClearOf = [this] { return ui::frameOf(findForm_); };
    findForm_->firstPlaceKeepsClearOf = [this] { return tolkovForm_->shown() ? ui::frameOf(tolkovForm_) : QRect(); };
    // The hit list sits at the bottom left of the text, above the bookmarks and the status bar,
    // and beside the find dialog rather than over it.
    listForm_->placeArea = [main] { return main->textArea(); };
    listForm_->keepClearOf = [this] { return findForm_->isVisible() ? ui::frameOf(findForm_) : QRect(); };
    confirmForm_->keepClearOf = [this] { return ui::frameOf(findForm_); };
    QObject::connect(findForm_, &search::FindForm::notFound, confirmForm_, &search::ConfirmFrm::ShowConf);
    QObject::connect(findForm_, &search::FindForm::reachedEnd, confirmForm_, &search::ConfirmFrm::askToGoOnFromTop);
    QObject::connect(confirmForm_, &search::ConfirmFrm::goOnFromTop, findForm_, &search::FindForm::goOnFromTop);
    QObject::connect(tolkovForm_, &commentary::TolkovForm::findRequested, findForm_, &search::FindForm::showDialog);
    QObject::connect(confirmForm_, &search::ConfirmFrm::findDialogDismissed, findForm_, &QWidget::hide);

    if (const search::WordSearch* wordSearch = data_.wordSearch()) {
        wordSearchPanel_ = new search::WordSearchPanel(*wordSearch, scripture.books(), main);
        main->attachWordSearchPanel(wordSearchPanel_);
    }
    // The search results to print are the hit list's while the find dialog or the list is open,
    // else the verses the word-search panel lists.
    main->passagePrinter().setSearchResults([this, &scripture]() -> std::vector<navigation::VerseRange> {
        if (findForm_->isVisible() || listForm_->isVisible())
            return print::versesOfHits(scripture, foundHits_.result.hits, foundHits_.foundLen);
        if (!wordSearchPanel_) return {};
        return print::versesOfHits(scripture, wordSearchPanel_->shownVerseStarts(), 1);
    });

    QObject::connect(mainForm_.get(), &MainForm::gotoDialogRequested, gotoForm_, &go::GotoForm::showAt);
    QObject::connect(gotoForm_, &go::GotoForm::goToChapterVerse, main->navigator(), &Navigator::GoToChapterVerse);

    // Each window comes back where the reader left it; the hit list takes its place beside the find
    // dialog at every show, and follows the text's family.
    const std::pair<QWidget*, const char*> remembered[] = {{gotoForm_, "layout/gotoWindow"},
                                                           {findForm_, "layout/findWindow"},
                                                           {tolkovForm_, "layout/commentaryWindow"},
                                                           {readingsForm_, "layout/readingsWindow"}};
    for (const auto& [window, key] : remembered)
        places_.push_back(new ui::RememberedPlace(window, QString::fromLatin1(key)));
    QObject::connect(main, &MainForm::windowClosed, main, [this] {
        for (ui::RememberedPlace* place : places_) place->store();
    });
    ui::followFamily(listForm_, main->textFont());
    QObject::connect(main, &MainForm::textFontChosen, listForm_,
                     [this](const ui::TextFontChoice& choice) { ui::followFamily(listForm_, choice); });

    QObject::connect(main, &MainForm::readingsRequested, readingsForm_, &readings::ReadingsForm::showDialog);
    // A reference of the readings opens in the reader as one place of its history.
    QObject::connect(readingsForm_, &readings::ReadingsForm::passageChosen, main, [main](text::Offset offset) {
        main->activateWindow();
        main->navigator()->goToPlace(offset, offset);
    });

    // The search index is built beside the starting window, so that the first search is as quick
    // as the others. A failure here is left for the first search to meet again.
    searchPreparation_ = std::jthread([this] {
        try {
            data_.searchEngine().prepare();
        } catch (const std::exception& error) {
            qCWarning(ui::logSearch) << "Preparing the search index failed:" << error.what();
        } catch (...) {
            qCWarning(ui::logSearch) << "Preparing the search index failed with an unknown exception";
        }
    });
}

ReaderWindows::~ReaderWindows() = default;

void ReaderWindows::showStartWindows() {
    if (wordSearchPanel_) wordSearchPanel_->reopen();
    if (readings::ReadingsForm::showsAtStart()) readingsForm_->showDialog();
}

void ReaderWindows::closeOnTerminationSignals() {
    terminationSignals_ = std::make_unique<platform::TerminationSignals>();
    QObject::connect(terminationSignals_.get(), &platform::TerminationSignals::received, mainForm_.get(),
                     &MainForm::closeOnSignal);
}

}  // namespace lexaro::reader
