#pragma once
// The "Чтения дня" window: the Apostle and the Gospel of a chosen day (and on Sundays the matins
// Gospel), each with its reference and its verses from the Bible. A reference opens its passage
// in the reader; the readings can be copied; the window can open itself at start.

#include <QDate>
#include <QWidget>
#include <vector>

#include "navigation/citation.h"
#include "text/scripture.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTextBrowser;
class QToolButton;
class QUrl;

namespace lexaro::print {
class PassagePrinter;
}

namespace lexaro::readings {

class ReadingsForm : public QWidget {
    Q_OBJECT
public:
    explicit ReadingsForm(const text::Scripture& scripture, QWidget* parent = nullptr);

    // Whether the reader asked for the window at start ("Показывать при запуске").
    static bool showsAtStart();

    QDate date() const;

public slots:
    // Shows the window as it was left, or brings it forward.
    void showDialog();
    // Shows the readings of date (within the years the readings cover).
    void setDate(const QDate& date);
    void previousDay();
    void nextDay();
    // The readings with their texts on the clipboard.
    void copyReadings();

signals:
    // A reference was clicked: the offset of its first verse's first letter in the text.
    void passageChosen(lexaro::text::Offset offset);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void showReadings();
    // The verses of the day's readings, Apostle, Gospel and matins Gospel in turn.
    std::vector<navigation::VerseRange> readingRanges() const;
    void openReference(const QUrl& link);

    const text::Scripture& scripture_;
    bool placed_ = false;  // the first place is taken at the first show only
    QToolButton* previousDay_ = nullptr;
    QDateEdit* date_ = nullptr;
    QToolButton* nextDay_ = nullptr;
    QPushButton* today_ = nullptr;
    QLabel* dayName_ = nullptr;
    QTextBrowser* readings_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* pdf_ = nullptr;
    print::PassagePrinter* printer_ = nullptr;
    QCheckBox* showAtStart_ = nullptr;
};

}  // namespace lexaro::readings
