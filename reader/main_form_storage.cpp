// The main window's bookmarks and settings: the strip, and the two files read at start-up and
// written at close.

#include <QCloseEvent>
#include <QListWidget>

#include "reader/bookmark_strip.h"
#include "ui/colour_value.h"
#include "reader/contents_tree.h"
#include "reader/font_size_box.h"
#include "reader/main_form.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"
#include "reader/text_view.h"
#include "storage/file_io.h"

namespace lexaro::reader {
namespace {

// Carries the reader's settings and bookmarks between two files and the widgets. The settings
// record is kept whole after loading, and saving starts from a copy of it, so fields the window
// does not manage survive. Bookmarks live both in a list and as tabs on the strip, and each
// addition or removal must change both, because a tab's position is what finds its bookmark: tab 0
// belongs to slot 1. Two flags, for an unreadable file and for a changed list, decide at closing
// whether the bookmarks file is written.
constexpr int kLargestFontSize = 72;  // a stored size above this (or 0) cannot be a reader's choice

// Works on a copy of the palette, so the widget's other colour roles stay as they are.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette colours = widget->palette();
    colours.setColor(role, colour);
    widget->setPalette(colours);
}

}  // namespace

void MainForm::loadSettings() {
    const auto read = storage::readFileStart(storage::kSettingsFileName, storage::kSettingsSize);
    if (read.status != storage::ReadStatus::Read) return;  // missing or unreadable: the design values stay
    const auto record = storage::parseSettings(read.bytes);
    if (!record) return;  // a short file (a failed write of old) would set black colours and size 0
    settings_ = *record;

    // The stored value is kept beside the resolved colour, so saving without a new choice writes
    // back the same value.
    backgroundValue_ = settings_.background;
    const QColor background = ui::colourOf(settings_.background, palette());
    for (QWidget* control : {static_cast<QWidget*>(r_), static_cast<QWidget*>(T_), static_cast<QWidget*>(Prl_)})
        setColour(control, QPalette::Base, background);
    applyFontSize(settings_.fontSize);
    const QColor textColour = ui::colourOf(settings_.textColour, palette());
    setColour(Prl_, QPalette::Text, textColour);
    setColour(T_, QPalette::Text, textColour);
    // This is a toggle, so it opens the panel only if the panel is still closed at this point. It
    // ends with ShowPosition itself, which is why only the other branch calls it.
    if (settings_.parallelPanel == 1) ParalButClick();
    else ShowPosition();
    setColour(r_, QPalette::Text, textColour);
    FontSizeChange();
}

// Accepts 1 to 72. A size of 0 or 200 leaves the box as it is.
void MainForm::applyFontSize(int size) {
    if (size < 1 || size > kLargestFontSize) return;
    const QString text = QString::number(size);
    if (FontSize_->findText(text) < 0) FontSize_->addItem(text);  // shown even off the list
    // Looked up again because the entry may only just have been added: a stored 13 missing from
    // the list is appended and then selected.
    FontSize_->setCurrentIndex(FontSize_->findText(text));
}

void MainForm::loadBookmarks() {
    const auto read = storage::readWholeFile(storage::kBookmarksFileName, storage::kLargestBookmarksFile);
    // Only an unreadable file sets the flag. A missing one does not, so a new file can be written
    // at closing.
    if (read.status == storage::ReadStatus::Unreadable) bookmarksUnreadable_ = true;
    if (read.status != storage::ReadStatus::Read) return;
    auto records = storage::parseBookmarks(read.bytes);
    for (auto& record : records)
        if (record.label.empty()) record.label = storage::labelForOffset(scripture_, record.offset);
    bookmarks_.load(std::move(records));
    for (int slot = 1; slot <= bookmarks_.count(); ++slot) Zakl_->appendTab(ui::toQString(bookmarks_.slot(slot).label));
    // No tab selected after loading.
}

void MainForm::ZakladkaClick() {
    Zakl_->show();
    // Without a chapter the verse is dropped too, so the label made next cannot name a verse on
    // its own.
    if (reference_.panel(text::ReferenceState::ChapterPanel).empty()) reference_.clearVerse();
    const std::string label = storage::bookmarkLabel(reference_);
    if (!bookmarks_.add({ClickOffset_, label})) return;  // all 150 slots are taken
    bookmarksChanged_ = true;
    // The new bookmark is in the last slot, whose number equals the count. Its label is read back
    // from there, so the tab shows what the list holds.
    Zakl_->appendTab(ui::toQString(bookmarks_.slot(bookmarks_.count()).label));
    Zakl_->selectTab(Zakl_->count() - 1);
}

void MainForm::goToBookmark() {
    const int tab = Zakl_->selectedTab();
    if (tab < 0 || tab >= bookmarks_.count()) return;
    r_->setFocus();
    // The offset comes from a file and may lie outside the text. With a text of 1000, a stored
    // 5000 becomes 999, and the range scrolled to is 999 to 1000.
    const text::Offset offset = std::clamp<text::Offset>(bookmarks_.slot(tab + 1).offset, 0, scripture_.size() - 1);
    ScrollToOffset(offset, offset + 1);
    ShowPosition();
}

void MainForm::HideZaklClick() { Zakl_->setVisible(!Zakl_->isVisible()); }

void MainForm::DelZaklClick() {
    const int tab = Zakl_->selectedTab();
    // The strip reports a negative tab when none is selected, which is the state right after
    // loading.
    if (tab < 0) {
        ui::showMessage(this, QStringLiteral("Необходимо прежде выбрать закладку"));
        return;
    }
    bookmarks_.remove(tab);
    bookmarksChanged_ = true;
    Zakl_->removeBookmarkTab(tab);
}

void MainForm::saveBookmarks() {
    // Once a bookmark has been added or deleted the file is replaced after all, by the list in
    // memory.
    if (bookmarksUnreadable_ && !bookmarksChanged_) return;  // leave a file we could not read as it is
    if (!storage::replaceFile(storage::kBookmarksFileName, storage::serializeBookmarks(bookmarks_.records())))
        ui::showMessage(this, QStringLiteral("Не удается записать информацию о закладках"));
}

void MainForm::saveSettings() {
    bool isNumber = false;
    const int size = FontSize_->currentText().toInt(&isNumber);
    // Text in the size box that is not a number stops the whole write, so the settings file keeps
    // its former contents.
    if (!isNumber) {
        ui::showMessage(this, QStringLiteral("Не удается записать информацию о настройках"));
        return;
    }
    storage::SettingsRecord record = settings_;  // the gap bytes and the text colour as they are
    record.background = backgroundValue_;
    record.fontSize = static_cast<std::uint8_t>(size);
    // loadSettings opens the panel for the value 1 alone.
    record.parallelPanel = ParalBut_->isChecked() ? 1 : 0;
    record.caret = r_->selectionStartOffset();
    if (!storage::replaceFile(storage::kSettingsFileName, storage::serializeSettings(record)))
        ui::showMessage(this, QStringLiteral("Не удается записать информацию о настройках"));
}

}  // namespace lexaro::reader
