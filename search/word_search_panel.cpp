/*
 * Runs a word search from a dock panel and shows the answer as a list, a bar chart and a caption.
 * The query field, the two form buttons and the scope chooser all lead to searchNow(), which
 * parses the text, prepares and runs the search on the GUI thread, then refreshes the three views
 * together and emits resultsShown(). Typing reaches it through queueSearch(), with searchQueued_
 * keeping at most one search wanted at a time. The dock's place goes the other way: restorePlace()
 * reads the preferences, appear() applies the stored size once, and storePlace() writes back.
 */
#include "search/word_search_panel.h"

#include <QAction>
#include <QButtonGroup>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

#include "search/book_bar_chart.h"
#include "search/found_verses_caption.h"
#include "search/found_verses_model.h"
#include "search/marked_text_delegate.h"
#include "search/scope_chooser.h"
#include "ui/accessibility.h"
#include "ui/log.h"
#include "ui/preferences.h"
#include "ui/qt_text.h"
#include "ui/remembered_place.h"

namespace lexaro::search {

// Both search and books are held by reference, so they must outlive the panel.
WordSearchPanel::WordSearchPanel(const WordSearch& search, const text::BookTable& books, QWidget* parent)
    : QDockWidget(QStringLiteral("Поиск по словам"), parent), search_(search), books_(books) {
    setObjectName(QStringLiteral("WordSearchPanel"));
    // The top area is left out; restorePlace() checks the stored area against this set.
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    setWidget(buildContents());
}

QWidget* WordSearchPanel::buildContents() {
    auto* contents = new QWidget(this);
    auto* layout = new QVBoxLayout(contents);
    layout->setContentsMargins(4, 4, 4, 4);

    query_ = new QLineEdit(contents);
    query_->setObjectName(QStringLiteral("query"));
    query_->setClearButtonEnabled(true);
    query_->setPlaceholderText(QStringLiteral("слова, \"фраза\", -слово, слово*, слово | слово"));
    query_->installEventFilter(this);
    ui::nameForReaders(query_, QStringLiteral("Слова для поиска"), query_->placeholderText());
    layout->addWidget(query_);
    connect(query_, &QLineEdit::textChanged, this, &WordSearchPanel::queueSearch);

    auto* options = new QHBoxLayout;
    allForms_ = new QRadioButton(QStringLiteral("Все формы слова"), contents);
    allForms_->setObjectName(QStringLiteral("allForms"));
    allForms_->setChecked(true);
    exactForm_ = new QRadioButton(QStringLiteral("Точная форма"), contents);
    exactForm_->setObjectName(QStringLiteral("exactForm"));
    auto* matching = new QButtonGroup(contents);
    matching->addButton(allForms_);
    matching->addButton(exactForm_);
    // buttonClicked comes from the reader's clicks and not from setChecked(), so code that checks
    // a button has to start the search itself, as findWord() does.
    connect(matching, &QButtonGroup::buttonClicked, this, &WordSearchPanel::searchNow);
    options->addWidget(allForms_);
    options->addWidget(exactForm_);
    options->addStretch(1);
    layout->addLayout(options);

    scope_ = new ScopeChooser(books_, contents);
    connect(scope_, &ScopeChooser::scopeChanged, this, &WordSearchPanel::searchNow);
    layout->addWidget(scope_);

    header_ = new QLabel(contents);
    header_->setObjectName(QStringLiteral("header"));
    QFont bold = header_->font();
    bold.setBold(true);
    header_->setFont(bold);
    layout->addWidget(header_);

    auto* split = new QSplitter(Qt::Vertical, contents);
    split->setObjectName(QStringLiteral("resultsSplit"));
    split->setChildrenCollapsible(false);
    chart_ = new BookBarChart(books_);
    auto* chartArea = new QScrollArea(split);
    chartArea->setObjectName(QStringLiteral("bookChartArea"));
    // The scroll area takes ownership of the chart, which was made without a parent.
    chartArea->setWidget(chart_);
    ui::nameForReaders(chartArea, QStringLiteral("Найдено по книгам"));
    chartArea->setWidgetResizable(true);
    chartArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As the splitter's children cannot collapse, this is also the least height a reader can drag
    // the chart to.
    chartArea->setMinimumHeight(fontMetrics().height() * 4);
    // The lambda reads model_ when a book is chosen, not now, so it may be connected before the
    // model is made below.
    connect(chart_, &BookBarChart::bookChosen, this, [this](int book) { model_->narrowToBook(book); });

    // A flat tree rather than a list: scrolling a verse at a time, it measures only the rows it
    // shows (and the last screenful, for the scroll bar), so tens of thousands of wrapped verses
    // cost no more than one screen of them. A list lays out every row first.
    results_ = new QTreeView(split);
    results_->setObjectName(QStringLiteral("results"));
    results_->setAccessibleName(QStringLiteral("Найденные стихи"));
    results_->setHeaderHidden(true);
    results_->setRootIsDecorated(false);
    results_->setItemsExpandable(false);
    results_->setUniformRowHeights(false);  // each verse as many lines as it takes
    results_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    model_ = new FoundVersesModel(search_, results_);
    results_->setModel(model_);
    ui::nameForReaders(results_, QStringLiteral("Найденные стихи"), QStringLiteral("Enter открывает стих в тексте"));
    results_->setItemDelegate(new MarkedTextDelegate(results_));
    results_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    results_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A scroll bar that came and went would change the width the rows were measured for.
    results_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    results_->setAlternatingRowColors(true);
    // Two filters, because keys arrive at the view itself while the resizes that matter for
    // wrapping arrive at its viewport.
    results_->installEventFilter(this);
    results_->viewport()->installEventFilter(this);
    // setModel() gives the view a new selection model, so this connection has to come after it;
    // made earlier it would listen to the wrong object.
    connect(results_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { emitVerse(current, false); });
    // Clicking the verse that is already current changes no current index, so the click is
    // reported too; a click on another verse is reported by both connections.
    connect(results_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) { emitVerse(index, false); });

    auto copyAction = [this](const char* name, const QString& caption, const QKeySequence& keys, bool withText) {
        auto* action = new QAction(caption, results_);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        // The shortcut works only while the list has the focus, which leaves Ctrl+C in the query
        // field to the field's own copying.
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, [this, withText] { copySelected(withText); });
        results_->addAction(action);
    };
    copyAction("copyReferences", QStringLiteral("Копировать ссылки"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
               false);
    copyAction("copyVerses", QStringLiteral("Копировать стихи с текстом"), QKeySequence(Qt::CTRL | Qt::Key_C), true);
    // The menu is made from the view's own actions, so whatever addListActions() adds appears in
    // it without further code.
    results_->setContextMenuPolicy(Qt::ActionsContextMenu);

    split->addWidget(chartArea);
    split->addWidget(results_);
    // The chart shows a dozen books before it scrolls; the verses take the rest.
    const int line = fontMetrics().height() + 2;
    // The sizes act as proportions of the height there is: with a font 18 pixels high, line is 20
    // and the parts ask for 240 and 600, two to five.
    split->setSizes({line * 12, line * 30});
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 1);
    return contents;
}

namespace {

// Both restorePlace() and storePlace() build their keys on this prefix; changing it on one side
// would lose the stored place.
const QString kPlaceKey = QStringLiteral("layout/wordSearchPanel/");

// The direction in which a dock's size can be chosen: height at the top and bottom, width for any
// other value, "no area" included.
Qt::Orientation across(Qt::DockWidgetArea area) {
    return area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea ? Qt::Vertical : Qt::Horizontal;
}

}  // namespace

// Only the first call in a run resizes the dock, so the old value of shownBefore_ is taken before
// it is set. A first showing that floats uses up that chance as well.
void WordSearchPanel::appear() {
    const bool first = !shownBefore_;
    shownBefore_ = true;
    show();
    raise();
    auto* window = qobject_cast<QMainWindow*>(parentWidget());
    if (!window || !first || isFloating()) return;
    // The window gives a new dock the least room; the first showing asks for the room the reader
    // left it, or for a verse of some fifty letters a line, whatever the font. Later the reader's
    // own size stays.
    const Qt::Orientation orientation = across(window->dockWidgetArea(this));
    // A stored 380 is used as it is; with 0 stored and letters 8 pixels wide the dock asks for 52
    // * 8 = 416.
    const int size = storedSize_ > 0 ? storedSize_ : fontMetrics().horizontalAdvance(QString(52, u'о'));
    window->resizeDocks({this}, {size}, orientation);
}

void WordSearchPanel::restorePlace(QMainWindow* window) {
    const ui::Preferences& stored = ui::preferences();
    auto area = static_cast<Qt::DockWidgetArea>(stored.value(kPlaceKey + "area", Qt::RightDockWidgetArea).toInt());
    // Areas are bit flags: a stored 0 (no area) or the top area shares no bit with the allowed
    // ones and falls back to the right.
    if (!(allowedAreas() & area)) area = Qt::RightDockWidgetArea;
    // This also makes the window the panel's parent, where appear() and storePlace() look for it.
    window->addDockWidget(area, this);
    hide();
    shownLastTime_ = stored.value(kPlaceKey + "shown", false).toBool();
    // A negative stored size becomes 0, which appear() takes as no size stored.
    storedSize_ = std::max(0, stored.value(kPlaceKey + "size", 0).toInt());
    const QRect floating = stored.value(kPlaceKey + "geometry").toRect();
    // Without a stored geometry the rectangle is null, hence invalid, and the panel stays docked
    // even if it is marked as floating.
    if (stored.value(kPlaceKey + "floating", false).toBool() && floating.isValid()) {
        setFloating(true);
        hide();  // floating makes it a window of its own, shown at once
        setGeometry(ui::geometryOnScreensNow(this, floating));
    }
}

// Relies on restorePlace() having run first; until then shownLastTime_ is false and nothing is
// shown.
void WordSearchPanel::reopen() {
    if (shownLastTime_) appear();
}

void WordSearchPanel::storePlace() {
    ui::Preferences& stored = ui::preferences();
    const auto* window = qobject_cast<const QMainWindow*>(parentWidget());
    // isVisible() is also false when the window around the panel is hidden, so the place must be
    // stored while that window still shows.
    stored.remember(kPlaceKey + "shown", isVisible());
    if (!window || !shownBefore_) return;  // never shown: where it was stays as it was
    const Qt::DockWidgetArea area = window->dockWidgetArea(this);
    stored.remember(kPlaceKey + "area", static_cast<int>(area));
    stored.remember(kPlaceKey + "floating", isFloating());
    // Only the value that fits the present state is written: a floating panel leaves the stored
    // docked size alone, and a docked one the stored geometry.
    if (isFloating())
        stored.remember(kPlaceKey + "geometry", geometry());
    else
        stored.remember(kPlaceKey + "size", across(area) == Qt::Vertical ? height() : width());
}

// Takes one start per model row, in row order. The early return also covers a panel whose window
// is hidden.
std::vector<text::Offset> WordSearchPanel::shownVerseStarts() const {
    std::vector<text::Offset> starts;
    if (!isVisible()) return starts;
    starts.reserve(static_cast<std::size_t>(model_->rowCount()));
    for (int row = 0; row < model_->rowCount(); ++row)
        starts.push_back(model_->index(row).data(FoundVersesModel::TextStartRole).toInt());
    return starts;
}

// The separator belongs to the list, but addActions() takes no ownership of the given actions: the
// caller keeps them alive.
void WordSearchPanel::addListActions(const QList<QAction*>& actions) {
    auto* separator = new QAction(results_);
    separator->setSeparator(true);
    results_->addAction(separator);
    results_->addActions(actions);
}

void WordSearchPanel::open() {
    appear();
    query_->setFocus();
    // With the old query selected, the first letter typed replaces it.
    query_->selectAll();
}

// setText() queues a search only if the text changes, so the same word asked for twice, or after a
// switch from the exact form, would get no answer without the explicit searchNow(). That call also
// cancels the queued one.
void WordSearchPanel::findWord(const QString& word) {
    allForms_->setChecked(true);
    query_->setText(word);
    appear();
    searchNow();
    results_->setFocus();
}

void WordSearchPanel::setCurrentBook(int book) { scope_->setCurrentBook(book); }

void WordSearchPanel::queueSearch() {
    // A search takes a few milliseconds, far less than between two keys, so it needs no pause:
    // it runs once the events already queued are handled, and letters typed in one burst (a
    // paste, keys faster than the search) give one search for all of them.
    if (searchQueued_) return;
    searchQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Calls can outnumber searches: a letter queues one, Enter answers it and clears the
            // flag, another letter queues a second. The first call then searches and clears the
            // flag, and the second does nothing.
            if (searchQueued_) searchNow();
        },
        Qt::QueuedConnection);  // unless answered meanwhile
}

// Each way out sets the list, the chart and the header together and emits resultsShown(), so
// listeners hear of emptied answers too.
void WordSearchPanel::searchNow() {
    // Cleared before any return, so that a call still queued finds its work done.
    searchQueued_ = false;
    // The length is counted in the QString's UTF-16 units, before conversion; a query of exactly
    // kLongestWordQuery still runs.
    if (static_cast<std::size_t>(query_->text().size()) > kLongestWordQuery) {
        model_->clear();
        chart_->showCounts({});
        header_->setText(QString::fromUtf16(kTooLongNotice).arg(kLongestWordQuery));
        emit resultsShown();
        return;
    }
    WordQuery query = parseWordQuery(ui::toCp1251(query_->text()));
    if (query.findsNothing()) {
        model_->clear();
        chart_->showCounts({});
        // A blank query leaves the header blank; one that has content but can find nothing gets
        // the hint.
        header_->setText(query.empty() ? QString() : QStringLiteral("Назовите слово, которое искать"));
        emit resultsShown();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    // The query is moved away here and must not be used below; the prepared form serves both the
    // search and the model.
    const PreparedQuery prepared =
        search_.prepare(std::move(query), exactForm_->isChecked() ? FormMatching::ExactForm : FormMatching::AllForms);
    const WordSearchResult found = search_.find(prepared, scope_->scope());
    // Nanoseconds to microseconds: 3,400,000 becomes 3400. The clock runs on, so the second time
    // in the log includes this one.
    const qint64 searched = clock.nsecsElapsed() / 1000;
    model_->show(prepared, found);
    chart_->showCounts(found.versesPerBook);
    header_->setText(ui::toQString(foundVersesCaption(static_cast<long long>(found.verses.size()), found.bookCount())));
    // Searched on the GUI thread between two letters: the log tells how long typing waited.
    qCDebug(ui::logSearch) << "Word search for" << query_->text() << "found" << found.verses.size() << "verses in"
                           << searched << "µs, shown in" << clock.nsecsElapsed() / 1000 << "µs";
    emit resultsShown();
}

// An invalid index, as when the list has no current verse, emits nothing.
void WordSearchPanel::emitVerse(const QModelIndex& index, bool open) {
    if (!index.isValid()) return;
    const int offset = index.data(FoundVersesModel::TextStartRole).toInt();
    const int length = index.data(FoundVersesModel::TextLengthRole).toInt();
    if (open)
        emit verseOpened(offset, length);
    else
        emit verseChosen(offset, length);
}

void WordSearchPanel::copySelected(bool withText) {
    QModelIndexList rows = results_->selectionModel()->selectedRows();
    // A verse can be current without being selected, for instance after Ctrl+click deselects it;
    // it is then copied alone. With neither, the clipboard keeps what it had.
    if (rows.isEmpty() && results_->currentIndex().isValid()) rows << results_->currentIndex();
    if (rows.isEmpty()) return;
    QGuiApplication::clipboard()->setText(model_->copyText(rows, withText));
}

bool WordSearchPanel::eventFilter(QObject* watched, QEvent* event) {
    // Only a change of width alters the wrapping, so a change of height alone costs no new layout.
    if (watched == results_->viewport() && event->type() == QEvent::Resize &&
        static_cast<QResizeEvent*>(event)->size().width() != static_cast<QResizeEvent*>(event)->oldSize().width())
        results_->doItemsLayout();  // the rows wrap anew: their heights are measured again as they show
    if (event->type() != QEvent::KeyPress) return QDockWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Enter is consumed even with no current verse, so the view never handles it itself.
    if (watched == results_ && enter) {
        emitVerse(results_->currentIndex(), true);
        return true;
    }
    if (watched == query_ && enter) {
        searchNow();
        return true;
    }
    // With no verses listed, Down is passed on to the field as usual.
    if (watched == query_ && key == Qt::Key_Down && model_->rowCount() > 0) {
        // From the query down into the answer, onto its first verse.
        results_->setFocus();
        // A current verse from before is kept. Setting the first one fires currentChanged, so
        // verseChosen is emitted for it.
        if (!results_->currentIndex().isValid()) results_->setCurrentIndex(model_->index(0));
        return true;
    }
    return QDockWidget::eventFilter(watched, event);
}

}  // namespace lexaro::search
