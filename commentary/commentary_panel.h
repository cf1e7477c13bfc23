#pragma once
// The dockable panel "Толкование": the commentary on the caret's book at the caret's verse. It
// follows the caret, and only the caret: while the reader scrolls it by hand it stays put until
// the caret reaches another verse.

#include <QDockWidget>
#include <string>

#include "text/bible_text.h"
#include "text/scripture.h"
#include "ui/text_font.h"

class QLabel;
class QStackedWidget;

namespace lexaro::commentary {

class CommentaryPage;
class SourceLine;
class CommentaryView;

class CommentaryPanel : public QDockWidget {
    Q_OBJECT
public:
    // text: the scripture's own, which a hovered reference's verses are read from.
    CommentaryPanel(const text::Scripture& scripture, const text::BibleText& text, QWidget* parent = nullptr);

    // Where the modules are: the program's own folder unless a test says otherwise.
    void setModuleDirectory(std::string directory) { moduleDirectory_ = std::move(directory); }
    CommentaryPage* page() const { return page_; }

public slots:
    // The caret's verse; the panel shows it when it is shown, or when it is next shown.
    void followVerse(int book, int chapter, int verse);
    // The Bible text's family and line spacing.
    void setTextFont(const lexaro::ui::TextFontChoice& choice);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showPending();

    const text::Scripture& scripture_;
    const text::BibleText& text_;
    std::string moduleDirectory_;
    QStackedWidget* pages_ = nullptr;
    QLabel* none_ = nullptr;
    SourceLine* source_ = nullptr;  // where the text shown comes from
    CommentaryView* view_ = nullptr;
    CommentaryPage* page_ = nullptr;
    int spacing_ = ui::kSingleSpacing;
    int shownText_ = -1;  // the text table's entry shown, -1 for none
    struct Verse {
        int book = 0;
        int chapter = 0;
        int verse = 0;
        bool operator==(const Verse&) const = default;
    };
    Verse wanted_;  // the caret's
    Verse shown_;   // what the view was last moved to
};

}  // namespace lexaro::commentary
