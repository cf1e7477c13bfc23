#pragma once
// What a commentary view shows of a text: its references as links, a hover over one showing the
// verses, a click asking for them in the main view, and the text opened at the verse being read.

#include <QObject>
#include <QString>
#include <string>
#include <vector>

#include "commentary/commentary_sections.h"
#include "text/bible_text.h"
#include "text/scripture.h"

class QTextBrowser;
class QUrl;

namespace lexaro::commentary {

class CommentaryPage : public QObject {
    Q_OBJECT
public:
    // text: the scripture's own, which a hovered reference's verses are read from.
    CommentaryPage(const text::Scripture& scripture, const text::BibleText& text, QTextBrowser* view);

    // Shows a module's UTF-8 text (HTML or plain); book: the book it comments on, 0 for a supplement.
    void show(const std::string& text, bool html, int book);
    // Shows the section on the verse at the top of the view with the caret on its heading; false,
    // and the view as it was, where the text has no section there.
    bool showVerse(int chapter, int verse);
    int book() const { return book_; }

signals:
    // A reference was clicked: its verses' place in the scripture.
    void placeChosen(int caret, int selectionEnd);

private:
    void hover(const QUrl& link);
    void choose(const QUrl& link);

    const text::Scripture& scripture_;
    const text::BibleText& text_;
    QTextBrowser* view_;
    int book_ = 0;
    std::vector<Section> sections_;
};

}  // namespace lexaro::commentary
