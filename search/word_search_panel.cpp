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
#include <QListView>
#include <QMainWindow>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include "search/book_bar_chart.h"
#include "search/found_verses_caption.h"
#include "search/found_verses_model.h"
#include "search/marked_text_delegate.h"
#include "search/scope_chooser.h"
#include "ui/accessibility.h"
#include "ui/log.h"
#include "ui/qt_text.h"

namespace lexaro::search {

WordSearchPanel::WordSearchPanel(const WordSearch& search, const text::BookTable& books, QWidget* parent)
    : QDockWidget(QStringLiteral("Поиск по словам"), parent), search_(search), books_(books) {
    setObjectName(QStringLiteral("WordSearchPanel"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    typingPause_ = new QTimer(this);
    typingPause_->setSingleShot(true);
    typingPause_->setInterval(kTypingPauseMs);
    connect(typingPause_, &QTimer::timeout, this, &WordSearchPanel::searchNow);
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
    // Each letter typed restarts the pause, so the search runs once the reader stops typing.
    connect(query_, &QLineEdit::textChanged, typingPause_, qOverload<>(&QTimer::start));

    auto* options = new QHBoxLayout;
    allForms_ = new QRadioButton(QStringLiteral("Все формы слова"), contents);
    allForms_->setObjectName(QStringLiteral("allForms"));
    allForms_->setChecked(true);
    exactForm_ = new QRadioButton(QStringLiteral("Точная форма"), contents);
    exactForm_->setObjectName(QStringLiteral("exactForm"));
    auto* matching = new QButtonGroup(contents);
    matching->addButton(allForms_);
    matching->addButton(exactForm_);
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
    chartArea->setWidget(chart_);
    ui::nameForReaders(chartArea, QStringLiteral("Найдено по книгам"));
    chartArea->setWidgetResizable(true);
    chartArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chartArea->setMinimumHeight(fontMetrics().height() * 4);
    connect(chart_, &BookBarChart::bookChosen, this, [this](int book) { model_->narrowToBook(book); });

    results_ = new QListView(split);
    results_->setObjectName(QStringLiteral("results"));
    model_ = new FoundVersesModel(search_, results_);
    results_->setModel(model_);
    ui::nameForReaders(results_, QStringLiteral("Найденные стихи"), QStringLiteral("Enter открывает стих в тексте"));
    results_->setItemDelegate(new MarkedTextDelegate(results_));
    results_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    results_->setResizeMode(QListView::Adjust);
    results_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A scroll bar that came and went would change the width the rows were measured for.
    results_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    results_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Tens of thousands of verses are laid out a batch at a time, so the first rows show at once.
    results_->setLayoutMode(QListView::Batched);
    results_->setBatchSize(50);
    results_->setAlternatingRowColors(true);
    results_->installEventFilter(this);
    connect(results_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { emitVerse(current, false); });
    connect(results_, &QListView::clicked, this, [this](const QModelIndex& index) { emitVerse(index, false); });

    auto copyAction = [this](const char* name, const QString& caption, const QKeySequence& keys, bool withText) {
        auto* action = new QAction(caption, results_);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, [this, withText] { copySelected(withText); });
        results_->addAction(action);
    };
    copyAction("copyReferences", QStringLiteral("Копировать ссылки"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
               false);
    copyAction("copyVerses", QStringLiteral("Копировать стихи с текстом"), QKeySequence(Qt::CTRL | Qt::Key_C), true);
    results_->setContextMenuPolicy(Qt::ActionsContextMenu);

    split->addWidget(chartArea);
    split->addWidget(results_);
    // The chart shows a dozen books before it scrolls; the verses take the rest.
    const int line = fontMetrics().height() + 2;
    split->setSizes({line * 12, line * 30});
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 1);
    return contents;
}

void WordSearchPanel::appear() {
    const bool first = !shownBefore_;
    shownBefore_ = true;
    show();
    raise();
    // The window gives a new dock the least room; the first showing asks for room for a verse of
    // some fifty letters a line, whatever the font. Later the reader's own width stays.
    if (auto* window = qobject_cast<QMainWindow*>(parentWidget()); window && first && !isFloating())
        window->resizeDocks({this}, {fontMetrics().horizontalAdvance(QString(52, u'о'))}, Qt::Horizontal);
}

void WordSearchPanel::open() {
    appear();
    query_->setFocus();
    query_->selectAll();
}

void WordSearchPanel::findWord(const QString& word) {
    allForms_->setChecked(true);
    query_->setText(word);
    appear();
    searchNow();
    results_->setFocus();
}

void WordSearchPanel::setCurrentBook(int book) { scope_->setCurrentBook(book); }

void WordSearchPanel::searchNow() {
    typingPause_->stop();
    WordQuery query = parseWordQuery(ui::toCp1251(query_->text()));
    if (query.findsNothing()) {
        model_->clear();
        chart_->showCounts({});
        header_->setText(query.empty() ? QString() : QStringLiteral("Назовите слово, которое искать"));
        emit resultsShown();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    const PreparedQuery prepared =
        search_.prepare(std::move(query), exactForm_->isChecked() ? FormMatching::ExactForm : FormMatching::AllForms);
    const WordSearchResult found = search_.find(prepared, scope_->scope());
    const qint64 searched = clock.nsecsElapsed() / 1000;
    model_->show(prepared, found);
    chart_->showCounts(found.versesPerBook);
    header_->setText(ui::toQString(foundVersesCaption(static_cast<long long>(found.verses.size()), found.bookCount())));
    // Searched on the GUI thread between two letters: the log tells how long typing waited.
    qCDebug(ui::logSearch) << "Word search for" << query_->text() << "found" << found.verses.size() << "verses in"
                           << searched << "µs, shown in" << clock.nsecsElapsed() / 1000 << "µs";
    emit resultsShown();
}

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
    if (rows.isEmpty() && results_->currentIndex().isValid()) rows << results_->currentIndex();
    if (rows.isEmpty()) return;
    QGuiApplication::clipboard()->setText(model_->copyText(rows, withText));
}

bool WordSearchPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QDockWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == results_ && enter) {
        emitVerse(results_->currentIndex(), true);
        return true;
    }
    if (watched == query_ && enter) {
        searchNow();
        return true;
    }
    if (watched == query_ && key == Qt::Key_Down && model_->rowCount() > 0) {
        // From the query down into the answer, onto its first verse.
        results_->setFocus();
        if (!results_->currentIndex().isValid()) results_->setCurrentIndex(model_->index(0));
        return true;
    }
    return QDockWidget::eventFilter(watched, event);
}

}  // namespace lexaro::search
