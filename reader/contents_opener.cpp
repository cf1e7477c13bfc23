/*
 * Turns the current node of the contents tree into an action: its label and index become a choice,
 * which opens a map, a text, the readings or a book. Maps and texts are dealt with first and end
 * there, without a history entry. One module folder serves the maps, the tree's tooltips and the
 * attached viewer.
 */
#include "reader/contents_opener.h"

#include "commentary/commentary_page.h"
#include "commentary/module_loader.h"
#include "commentary/module_table.h"
#include "commentary/text_origin.h"
#include "commentary/tolkov_form.h"
#include "reader/contents_tree.h"
#include "reader/navigator.h"
#include "reader/text_view.h"
#include "text/reference.h"
#include "ui/log.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"

namespace lexaro::reader {

namespace {

constexpr int kLabelLength = 255;  // tree labels are compared up to this length

}  // namespace

ContentsOpener::ContentsOpener(const text::Scripture& scripture, ContentsTree* tree, TextView* view,
                               Navigator* navigator)
    : scripture_(scripture),
      tree_(tree),
      view_(view),
      navigator_(navigator),
      moduleDirectory_(commentary::programDirectory()) {
    // The tree keeps a callback holding this object's address, so the opener must stay alive and
    // in place for as long as the tree can ask for a tooltip.
    tree_->describe = [this](const QString& title) { return originOf(title); };
}

// The tree asks once per node, so an empty answer, even from a failed read, leaves the bare title
// as that node's tooltip from then on.
QString ContentsOpener::originOf(const QString& title) const {
    const int text = commentary::textOfLabel(ui::toCp1251(title).substr(0, kLabelLength));
    if (text == 0) return {};
    // Text numbers start at 1, with 0 for a label that opens no text: text 1 is entry 0 of the
    // table.
    const auto& entry = commentary::texts()[static_cast<std::size_t>(text - 1)];
    const commentary::ModuleText read = commentary::readModuleText(moduleDirectory_, entry.module, entry.exportName);
    if (read.status != commentary::ModuleText::Status::Read || !read.html) return {};
    return QString::fromStdString(commentary::originLine(commentary::textOrigin(read.text)));
}

void ContentsOpener::TDblClick() {
    QTreeWidgetItem* item = tree_->currentItem();
    const int index = item ? tree_->indexOf(item) : -1;
    const std::string label = item ? ui::toCp1251(item->text(0)).substr(0, kLabelLength) : std::string();
    const navigation::ContentsChoice choice = navigation::chooseContents(label, index, scripture_.books());
    // A failure while a node is opened leaves the window as it is; the log says why.
    try {
        // The order matters: openModule runs only for a real choice, and its true result means the
        // click has been dealt with, even if the module failed to load.
        if (choice.action == navigation::ContentsAction::Nothing || openModule(choice)) return;
        if (choice.action == navigation::ContentsAction::Readings) {
            if (showReadings) showReadings();
            return;
        }
        if (choice.action == navigation::ContentsAction::OpenBook)
            navigator_->ReadMat(scripture_.books().start(choice.index));
        // Comes after ReadMat, so that a book just opened is recorded at its new place and not at
        // the one left behind.
        navigator_->pushCaret();
    } catch (const std::exception& error) {
        qCWarning(ui::logModules) << "Opening a contents node failed:" << error.what();
    } catch (...) {
        qCWarning(ui::logModules) << "Opening a contents node failed with an unknown exception";
    }
}

void ContentsOpener::setModuleDirectory(std::string directory) {
    moduleDirectory_ = std::move(directory);
    if (viewer_) viewer_->setModuleDirectory(moduleDirectory_);
}

void ContentsOpener::attachViewer(commentary::TolkovForm* viewer) {
    viewer_ = viewer;
    // The folder is handed over here and in setModuleDirectory, so the two may be called in either
    // order.
    if (viewer_) viewer_->setModuleDirectory(moduleDirectory_);
}

// Needs an attached viewer; book 0 shows no verse. The numbers arrive as text, and atoi gives 0
// for an empty or non-numeric one, which the last check drops: "3" and "16" show 3:16, "3" and ""
// show nothing.
void ContentsOpener::showCaretVerse(int book) {
    const text::CaretReference caret = text::referenceAt(scripture_, view_->selectionStartOffset());
    if (!viewer_->page() || book == 0 || caret.book != book || caret.onHeading) return;
    const int chapter = std::atoi(caret.chapter.c_str());
    const int verse = std::atoi(caret.verse.c_str());
    if (chapter > 0 && verse > 0) viewer_->page()->showVerse(chapter, verse);
}

bool ContentsOpener::openModule(const navigation::ContentsChoice& choice) {
    QWidget* window = view_->window();
    switch (choice.action) {
        case navigation::ContentsAction::ShowMap: {  // the modules show maps and texts; the view stays
            std::string moduleFile;
            if (!commentary::showMap(moduleDirectory_, commentary::maps()[choice.index - 1].name, window, moduleFile))
                ui::showMessage(window, QStringLiteral("Невозможно загрузить ") + QString::fromStdString(moduleFile));
            return true;
        }
        case navigation::ContentsAction::OpenText:
            if (viewer_) {
                const auto& entry = commentary::texts()[choice.index - 1];
                viewer_->openText(ui::toQString(entry.label), entry.module, entry.exportName,
                                  view_->palette().color(QPalette::Base));
                showCaretVerse(entry.book);
            }
            // True even with no viewer attached: a text choice must not fall through to the
            // caller's history entry.
            return true;
        default: return false;
    }
}

}  // namespace lexaro::reader
