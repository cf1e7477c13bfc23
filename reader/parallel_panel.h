#pragma once
// The parallel-passages panel "Prl": under the contents tree, the passages parallel to the
// caret's verse and, last, the way back to it. It follows the reader's place while it is on.

#include <QListWidget>

class QAction;
#include <optional>
#include <string>
#include <vector>

#include "parallel/parallel_lookup.h"
#include "text/scripture.h"
#include "ui/choosing_list.h"

namespace lexaro {
class ProgramData;
}
namespace lexaro::reader {

struct PlaceChange;

// Where a listed passage is, and what the status bar's note says while it is shown.
struct PassageVisit {
    text::Offset chapter = 0;  // the chapter's marker, then the verse: the view moves to both in turn
    text::Offset verse = 0;
    parallel::VerseEntry entry;
    std::string note;  // cp1251; empty for the way back
};

class ParallelPanel : public ui::ChoosingList<QListWidget> {
    Q_OBJECT
public:
    // Over the program's data, which must outlive the panel; its passages are indexed at the first lookup.
    explicit ParallelPanel(const ProgramData& data, QWidget* parent = nullptr);

    bool isOn() const { return on_; }
    // Shows or hides the panel; the background follows the text view's.
    void setOn(bool on, const QColor& background);
    const std::vector<parallel::VerseEntry>& ParallelEntries() const { return ParallelEntries_; }
    // The passage of a list item (the first for none), when it exists in the text.
    std::optional<PassageVisit> visit(int index) const;
    // Shows or hides the first words of each passage under its reference (remembered).
    QAction* firstWordsAction() const { return firstWords_; }

public slots:
    // Lists the passages of the caret's verse when the reference was shown to its end.
    void followPlace(const lexaro::reader::PlaceChange& change);

signals:
    // An item was clicked or stepped to with the keys.
    void PrlClick(int row);

private:
    void ParallelLookup(const std::string& bookText, const std::string& chapterText, const std::string& verseText);
    // The items' texts and sizes for the entries listed, with or without the first words.
    void showItems();

    QAction* firstWords_ = nullptr;
    std::vector<std::string> itemTexts_;  // cp1251, as the lookup gave them

    const ProgramData& data_;
    const text::Scripture& scripture_;
    bool on_ = false;
    std::vector<parallel::VerseEntry> ParallelEntries_;
};

}  // namespace lexaro::reader
