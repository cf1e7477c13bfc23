#pragma once
// "Сравнить стих": one of the reader's verses in every text at once, each with its name and its
// own reference, in a window whose text can be selected and copied.

#include <QDialog>
#include <QString>
#include <vector>

#include "text/address.h"
#include "text/book_table.h"

class QTextBrowser;

namespace lexaro::texts {

class TextShelf;

struct ComparedVerse {
    QString name;       // "CSlElizabeth"
    QString reference;  // the text's own: "Пс.51:3"; empty where the text lacks the verse
    QString text;
    QString language;
    bool rightToLeft = false;
};

// The verse in every text of the shelf, in the shelf's order.
std::vector<ComparedVerse> compareVerse(TextShelf& shelf, const text::BookTable& books,
                                        const text::VerseAddress& address);
// What the copy gives: a line per text, "[Пс.51:3, WLC] …", or "WLC: нет в этом тексте".
QString comparedText(const std::vector<ComparedVerse>& verses);

class CompareVerseDialog : public QDialog {
    Q_OBJECT
public:
    // title names the reader's verse ("Ин.3:16").
    CompareVerseDialog(const QString& title, std::vector<ComparedVerse> verses, const QFont& readerFont,
                       QWidget* parent = nullptr);
    const std::vector<ComparedVerse>& verses() const { return verses_; }

public slots:
    void copyAll();

private:
    std::vector<ComparedVerse> verses_;
    QTextBrowser* view_ = nullptr;
};

}  // namespace lexaro::texts
