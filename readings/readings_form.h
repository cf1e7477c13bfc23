#pragma once
// The "Чтения дня" window: the readings of a chosen day with its feasts, grouped by service, each
// with the reason it is read, its reference and its verses from the Bible. A great feast names the
// day. A reference opens its passage in the reader; the readings can be copied, printed and saved
// as PDF; the window can open itself at start.

#include <QDate>
#include <QWidget>
#include <vector>

#include "navigation/citation.h"
#include "text/scripture.h"

namespace lexaro {
class ProgramData;
}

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
    explicit ReadingsForm(const ProgramData& data, QWidget* parent = nullptr);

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
    void openReference(const QUrl& link);

    const ProgramData& data_;
    const text::Scripture& scripture_;
    bool placed_ = false;  // the first place is taken at the first show only
    QToolButton* previousDay_ = nullptr;
    QDateEdit* date_ = nullptr;
    QToolButton* nextDay_ = nullptr;
    QPushButton* today_ = nullptr;
    QLabel* dayName_ = nullptr;   // the great feast, else the day's name
    QLabel* dayNotes_ = nullptr;  // the day's name under a feast, and its other feasts
    QTextBrowser* readings_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* pdf_ = nullptr;
    print::PassagePrinter* printer_ = nullptr;
    QCheckBox* showAtStart_ = nullptr;
};

}  // namespace lexaro::readings
