/*
 * Shows the church readings of one day as a page with verse links, and copies or prints the same
 * day. The date field is the only state: the buttons, the calendar and setDate change it, and its
 * signal leads to showReadings, which looks the day up and builds the page through the helpers
 * below, from service to reading to pericope. Copying and printing look the day up again from the
 * field. A clicked reference goes out as a text offset.
 */
#include "readings/readings_form.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <chrono>
#include <optional>

#include "lectionary/church_calendar.h"
#include "lectionary/reading_text.h"
#include "lectionary/readings.h"
#include "lectionary/readings_copy.h"
#include "print/passage_printer.h"
#include "program/program_data.h"
#include "ui/accessibility.h"
#include "ui/preferences.h"
#include "ui/qt_text.h"
#include "ui/window_keys.h"
#include "ui/window_places.h"

namespace lexaro::readings {
namespace {

const QString kShowAtStartKey = QStringLiteral("readings/showAtStart");
// Links are made with this scheme in pericopeHtml and accepted by it in openReference.
const QString kVerseScheme = QStringLiteral("verse");

// The window's first size, in lines and average letters of its text: a Gospel's verses read
// without scrolling sideways and a good part of a reading shows at once.
constexpr int kLettersWide = 90;
constexpr int kLinesHigh = 34;

std::chrono::year_month_day civilDay(const QDate& date) {
    return std::chrono::year_month_day(std::chrono::year(date.year()),
                                       std::chrono::month(static_cast<unsigned>(date.month())),
                                       std::chrono::day(static_cast<unsigned>(date.day())));
}

// Escapes a text before it enters the markup, so that a < or & in it shows as itself.
QString html(std::string_view cp1251Text) { return ui::toQString(cp1251Text).toHtmlEscaped(); }

// A pericope's reference as a link to its first verse, then its verses with their numbers
// ("7:1" where a new chapter starts within it), small and in the text's own colour so that they
// read in every theme.
QString pericopeHtml(const ProgramData& data, const lectionary::Pericope& pericope) {
    // The verses are gathered before the reference is written, as its link needs the offset of the
    // first one.
    QString verses;
    std::optional<text::Offset> first;
    int chapter = 0;
    for (const auto& range : pericope.ranges) {
        for (const auto& line : lectionary::versesOf(data.scripture(), data.synodalText(), range)) {
            if (!first) first = line.caret;
            // The first verse does not count as a chapter's start: 6:70, 6:71, 7:1, 7:2 are
            // numbered 70, 71, 7:1, 2.
            const bool chapterStarts = chapter != 0 && line.chapter != chapter;
            chapter = line.chapter;
            const QString number =
                chapterStarts ? QStringLiteral("%1:%2").arg(line.chapter).arg(line.verse) : QString::number(line.verse);
            // Both values go in through one arg call, so a %1 inside a verse is not taken for a
            // place to fill.
            verses += QStringLiteral(
                          "<p style=\"margin:0 0 0.2em 0\"><small>%1</small>"
                          "&nbsp;%2</p>")
                          .arg(number, html(line.body));
        }
    }
    // With no verse found there is nothing to link to, and the notation stands as plain text.
    const QString reference =
        first ? QStringLiteral("<a href=\"%1:%2\">%3</a>").arg(kVerseScheme).arg(*first).arg(html(pericope.notation))
              : html(pericope.notation);
    return QStringLiteral("<p style=\"margin:0.4em 0 0.3em 0\">%1</p>").arg(reference) + verses;
}

// A reading under its part and the reason it is read: "Апостол · рядовое", then its pericopes.
QString readingHtml(const ProgramData& data, const lectionary::ServiceReading& reading) {
    QString out = QStringLiteral("<p style=\"margin:0.6em 0 0.1em 0\"><b>%1</b> &middot; <i>%2</i></p>")
                      .arg(html(lectionary::partName(reading.part)), html(reading.reason));
    for (const auto& pericope : reading.reading->pericopes) out += pericopeHtml(data, pericope);
    return out;
}

// The day's readings grouped by service, each service under its name.
QString dayHtml(const ProgramData& data, const lectionary::DayReadings& day) {
    QString page;
    if (lectionary::readsNothing(day)) page = QStringLiteral("<p>%1</p>").arg(html(lectionary::kNoReadings.view()));
    // Empty at first, so the first reading gets a heading; after that one appears only where the
    // service changes. The readings must therefore come grouped, or a service would be named
    // twice.
    std::optional<lectionary::Service> service;
    for (const auto& reading : day.readings) {
        if (reading.service != service) {
            service = reading.service;
            page += QStringLiteral("<h3 style=\"margin:0.8em 0 0.2em 0\">%1</h3>")
                        .arg(html(lectionary::serviceName(reading.service)));
        }
        page += readingHtml(data, reading);
    }
    return page;
}

// The day as printed: its date and title at the head, its other names under it, then each reading
// under its service, part, reason and notation, with its verses.
print::PrintedDocument printedDay(const ProgramData& data, const lectionary::DayReadings& day) {
    print::PrintedDocument document;
    document.title = lectionary::dateText(day.date);
    if (const std::string title = lectionary::dayTitle(day); !title.empty()) document.title.append(". ").append(title);
    document.notes = lectionary::dayNotes(day);
    if (lectionary::readsNothing(day)) document.notes.emplace_back(lectionary::kNoReadings.view());
    for (const auto& reading : day.readings) {
        print::PrintedChapter section;
        section.heading =
            std::string(lectionary::serviceName(reading.service)) + ". " + lectionary::readingLine(reading);
        // Needs at least one pericope in the reading; its first one gives the book for the whole
        // section.
        section.book = reading.reading->pericopes.front().book;
        int chapter = 0;
        // Takes the reading as a whole, so chapter carries over between its pericopes, unlike
        // pericopeHtml, where it starts again with each.
        for (const auto& line : lectionary::versesOf(data.scripture(), data.synodalText(), *reading.reading)) {
            const bool chapterStarts = chapter != 0 && line.chapter != chapter;
            if (chapter == 0) section.chapter = line.chapter;
            chapter = line.chapter;
            // The last value is the new chapter or 0: for 6:71, 7:1, 7:2 it is 0, 7, 0, and
            // section.chapter is 6.
            section.verses.push_back({line.verse, line.body, chapterStarts ? line.chapter : 0});
        }
        document.sections.push_back(std::move(section));
    }
    return document;
}

}  // namespace

// Builds the controls, fills them with today's readings, then sizes the window by the font of the
// readings. The order matters: setDate writes into the widgets, and buildControls enlarges that
// font. data is kept by reference and must outlive the window.
ReadingsForm::ReadingsForm(const ProgramData& data, QWidget* parent)
    : QWidget(parent, Qt::Window), data_(data), scripture_(data.scripture()) {
    setObjectName(QStringLiteral("ReadingsForm"));
    setWindowTitle(QStringLiteral("Чтения дня"));
    ui::closeOnEscape(this);
    buildControls();
    setDate(QDate::currentDate());

    const QFontMetrics metrics(readings_->font());
    QSize wanted(metrics.averageCharWidth() * kLettersWide, metrics.lineSpacing() * kLinesHigh);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        // At most nine tenths of the free area: 1920 by 1040 allows 1728 by 936.
        wanted = wanted.boundedTo(room.size() * 9 / 10);
        resize(wanted);
        // Comes after resize, as rect() must already have the new size for the window to be
        // centred.
        move(room.center() - rect().center());
    } else {
        resize(wanted);
    }
}

// Creates the widgets row by row and connects them last, so that values set on the way, such as
// the date range and the check box, neither draw a page nor write a preference.
void ReadingsForm::buildControls() {
    auto* layout = new QVBoxLayout(this);

    auto* dateRow = new QHBoxLayout;
    previousDay_ = new QToolButton(this);
    previousDay_->setObjectName(QStringLiteral("PreviousDay"));
    previousDay_->setArrowType(Qt::LeftArrow);
    previousDay_->setToolTip(QStringLiteral("Предыдущий день"));
    ui::nameForReaders(previousDay_, previousDay_->toolTip());
    date_ = new QDateEdit(this);
    date_->setObjectName(QStringLiteral("Date"));
    date_->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    date_->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    date_->setCalendarPopup(true);
    ui::nameForReaders(date_, QStringLiteral("Дата"), QStringLiteral("День, чтения которого показаны"));
    // Bounds typing, the calendar and the arrow buttons alike.
    date_->setDateRange(QDate(lectionary::kFirstYear, 1, 1), QDate(lectionary::kLastYear, 12, 31));
    nextDay_ = new QToolButton(this);
    nextDay_->setObjectName(QStringLiteral("NextDay"));
    nextDay_->setArrowType(Qt::RightArrow);
    nextDay_->setToolTip(QStringLiteral("Следующий день"));
    ui::nameForReaders(nextDay_, nextDay_->toolTip());
    today_ = new QPushButton(QStringLiteral("Сегодня"), this);
    today_->setObjectName(QStringLiteral("Today"));
    dateRow->addWidget(previousDay_);
    dateRow->addWidget(date_);
    dateRow->addWidget(nextDay_);
    dateRow->addSpacing(fontMetrics().averageCharWidth() * 2);
    dateRow->addWidget(today_);
    dateRow->addStretch(1);
    layout->addLayout(dateRow);

    dayName_ = new QLabel(this);
    dayName_->setObjectName(QStringLiteral("DayName"));
    dayName_->setWordWrap(true);
    dayName_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont nameFont = dayName_->font();
    nameFont.setBold(true);
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.2);
    dayName_->setFont(nameFont);
    dayName_->setAccessibleName(QStringLiteral("День"));
    layout->addWidget(dayName_);

    dayNotes_ = new QLabel(this);
    dayNotes_->setObjectName(QStringLiteral("DayNotes"));
    dayNotes_->setAccessibleName(QStringLiteral("Праздники и память дня"));
    dayNotes_->setWordWrap(true);
    dayNotes_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(dayNotes_);

    readings_ = new QTextBrowser(this);
    readings_->setObjectName(QStringLiteral("Readings"));
    readings_->setOpenLinks(false);  // a reference opens in the reader, not here
    readings_->setAccessibleName(QStringLiteral("Чтения"));
    QFont textFont = readings_->font();
    textFont.setPointSizeF(textFont.pointSizeF() * 1.15);
    readings_->setFont(textFont);
    layout->addWidget(readings_, 1);

    auto* bottomRow = new QHBoxLayout;
    copy_ = new QPushButton(QStringLiteral("Копировать"), this);
    copy_->setObjectName(QStringLiteral("Copy"));
    copy_->setToolTip(QStringLiteral("Копировать чтения с их текстом в буфер"));
    showAtStart_ = new QCheckBox(QStringLiteral("Показывать при запуске"), this);
    showAtStart_->setObjectName(QStringLiteral("ShowAtStart"));
    showAtStart_->setChecked(showsAtStart());
    // Printing and PDF take the day as the window shows it: its names, then its readings in order.
    print::PassagePrinter::Sources sources;
    // Reads the date field at each call, so the printer need not be told when the day changes. A
    // day that is not found gives an empty document.
    sources.document = [this] {
        const auto day = lectionary::readingsOf(data_.readings(), data_.feasts(), civilDay(date_->date()));
        return day ? printedDay(data_, *day) : print::PrintedDocument{};
    };
    // Black whatever the window's theme; the font is the one the readings are shown in.
    sources.style = [this] { return print::PageStyle{readings_->font(), Qt::black}; };
    printer_ = new print::PassagePrinter(data_.synodalText(), scripture_.books(), this, std::move(sources));
    print_ = new QPushButton(QStringLiteral("Печать…"), this);
    print_->setObjectName(QStringLiteral("Print"));
    pdf_ = new QPushButton(QStringLiteral("Сохранить в PDF…"), this);
    pdf_->setObjectName(QStringLiteral("SavePdf"));
    bottomRow->addWidget(copy_);
    bottomRow->addWidget(print_);
    bottomRow->addWidget(pdf_);
    bottomRow->addStretch(1);
    bottomRow->addWidget(showAtStart_);
    layout->addLayout(bottomRow);

    connect(previousDay_, &QToolButton::clicked, this, &ReadingsForm::previousDay);
    connect(nextDay_, &QToolButton::clicked, this, &ReadingsForm::nextDay);
    connect(today_, &QPushButton::clicked, this, [this] { setDate(QDate::currentDate()); });
    // The path from a new date to the page: the arrows, the calendar and typing only change the
    // field.
    connect(date_, &QDateEdit::dateChanged, this, &ReadingsForm::showReadings);
    connect(readings_, &QTextBrowser::anchorClicked, this, &ReadingsForm::openReference);
    connect(copy_, &QPushButton::clicked, this, &ReadingsForm::copyReadings);
    // The window must hold the actions for their shortcuts to work in it; the buttons below reach
    // the printer directly.
    addActions({printer_->printAction(), printer_->pdfAction()});  // Ctrl+P here too
    print_->setToolTip(printer_->printAction()->shortcut().toString(QKeySequence::NativeText));
    connect(print_, &QPushButton::clicked, printer_, &print::PassagePrinter::print);
    connect(pdf_, &QPushButton::clicked, printer_, &print::PassagePrinter::saveAsPdf);
    connect(showAtStart_, &QCheckBox::toggled, this, [](bool on) { ui::preferences().setValue(kShowAtStartKey, on); });
}

bool ReadingsForm::showsAtStart() { return ui::preferences().value(kShowAtStartKey, false).toBool(); }

QDate ReadingsForm::date() const { return date_->date(); }

void ReadingsForm::showDialog() {
    show();
    raise();
    activateWindow();
    // Ready for a date typed as people write it, day first: "19012027" is 19.01.2027.
    date_->setFocus(Qt::ActiveWindowFocusReason);
    date_->setSelectedSection(QDateTimeEdit::DaySection);
}

// dateChanged comes only for a different date, so an equal one is drawn by a direct call;
// otherwise a window opened on the field's initial date would stay empty.
void ReadingsForm::setDate(const QDate& date) {
    if (date_->date() == date)
        showReadings();  // the first day shown, or the same day asked again
    else
        date_->setDate(date);  // out of range it stays at the nearest end
}

// At the first day of the range the field keeps its date, no signal comes and the page stays;
// nextDay does the same at the last.
void ReadingsForm::previousDay() { date_->setDate(date_->date().addDays(-1)); }

void ReadingsForm::nextDay() { date_->setDate(date_->date().addDays(1)); }

void ReadingsForm::showReadings() {
    const auto day = lectionary::readingsOf(data_.readings(), data_.feasts(), civilDay(date_->date()));
    // Cleared before the check, so a day that is not found leaves no readings of the former one.
    readings_->clear();
    if (!day) {
        dayName_->clear();
        dayNotes_->clear();
        return;
    }
    dayName_->setText(ui::toQString(lectionary::dayTitle(*day)));
    QStringList notes;
    for (const auto& note : lectionary::dayNotes(*day)) notes << ui::toQString(note);
    dayNotes_->setText(notes.join(QLatin1Char('\n')));
    // Hidden when empty, so that it leaves no gap; a later day with notes shows it again.
    dayNotes_->setVisible(!notes.isEmpty());
    readings_->setHtml(dayHtml(data_, *day));
}

// Reads back a link of pericopeHtml: verse:1234 has the path 1234 and goes out as offset 1234.
// Another scheme, or a path that is no number, is ignored.
void ReadingsForm::openReference(const QUrl& link) {
    if (link.scheme() != kVerseScheme) return;
    bool isNumber = false;
    const text::Offset offset = link.path().toInt(&isNumber);
    if (isNumber) emit passageChosen(offset);
}

// When the day is not found the clipboard keeps what it had.
void ReadingsForm::copyReadings() {
    if (const auto day = lectionary::readingsOf(data_.readings(), data_.feasts(), civilDay(date_->date())))
        QGuiApplication::clipboard()->setText(
            ui::toQString(lectionary::readingsCopy(scripture_, data_.synodalText(), *day)));
}

// Places the window at its first show only, so one the reader has moved is not moved back when it
// is shown again.
void ReadingsForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (placed_) return;
    placed_ = true;
    ui::placeClearOf(this, QRect(), true);  // whole on the screen, however large its text
}

}  // namespace lexaro::readings
