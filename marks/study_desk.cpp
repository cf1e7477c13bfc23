/*
 * Stands between the views and the store of marks. Highlighting, removing a highlight and deleting
 * a mark run as steps on an undo stack, and each move of the stack's index leads to
 * marksChangedNow(); note texts, labels and opening go to the store directly and call it
 * themselves. That call empties the per-chapter cache and tells the listeners to read again.
 * open() comes first and only logs trouble, and tellStartProblem() later puts it to the reader
 * using the status open() left in opened_.
 */
#include "marks/study_desk.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QUndoStack>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "marks/highlight_colours.h"
#include "print/printed_passage.h"
#include "text/cp1251.h"
#include "ui/log.h"
#include "ui/message_box.h"

namespace lexaro::marks {
namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toUtf8(const QString& text) { return text.toUtf8().toStdString(); }

// True only for the button that starts a new base; closing the box in another way counts as
// leaving the file alone.
bool askWithDialog(QWidget* window, const QString& question) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("База заметок"), question, QMessageBox::NoButton, window);
    box.setObjectName(QStringLiteral("DamagedStudyQuestion"));
    QPushButton* fresh = box.addButton(QStringLiteral("Начать новую базу"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Оставить как есть"), QMessageBox::RejectRole);
    box.exec();
    return box.clickedButton() == fresh;
}

// Refreshes the marks when the window comes back: another reader may have changed them meanwhile.
class ActivationWatch : public QObject {
public:
    // The window is both parent and watched object, so the watch lives as long as the window and
    // nobody has to delete it.
    ActivationWatch(QWidget* window, std::function<void()> activated)
        : QObject(window), activated_(std::move(activated)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The event is only noticed here and passed on to the base class, so the window still
        // handles its own activation.
        if (event->type() == QEvent::WindowActivate) activated_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> activated_;
};

}  // namespace

// One step of the undo: the change itself and its way back. The first redo is the change the
// reader made; a step whose change fails is dropped.
class StudyDesk::Command : public QUndoCommand {
public:
    Command(const QString& text, std::function<bool()> redo, std::function<bool()> undo)
        : QUndoCommand(text), redo_(std::move(redo)), undo_(std::move(undo)) {}
    void redo() override {
        // QUndoStack deletes a command that is obsolete after its redo, so a false result leaves
        // no step to undo.
        if (!redo_()) setObsolete(true);
    }
    void undo() override { undo_(); }

private:
    std::function<bool()> redo_;
    std::function<bool()> undo_;
};

StudyDesk::StudyDesk(const text::Scripture& scripture, const text::BibleText& text, QWidget* window)
    : QObject(window), scripture_(scripture), text_(text), window_(window) {
    setObjectName(QStringLiteral("StudyDesk"));
    // askToStartAfresh and tell are replaceable members; these are only their defaults, which show
    // dialogs over the window.
    askToStartAfresh = [window](const QString& question) { return askWithDialog(window, question); };
    tell = [window](const QString& text) { ui::showMessage(window, text); };
    undo_ = new QUndoStack(this);
    // Qt accepts a limit only while the stack is empty, so it is set before any step is pushed.
    // After 100 steps the oldest is dropped.
    undo_->setUndoLimit(100);
    undoAction_ = undo_->createUndoAction(this, QStringLiteral("Отменить"));
    undoAction_->setObjectName(QStringLiteral("UndoMark"));
    undoAction_->setShortcutContext(Qt::WindowShortcut);
    window->addAction(undoAction_);
    // Push, undo and redo all move the index, which is why highlight(), removeHighlight() and
    // deleteMark() do not announce their changes themselves.
    connect(undo_, &QUndoStack::indexChanged, this, [this] { marksChangedNow(); });
    new ActivationWatch(window, [this] {
        if (store_.isOpen() && store_.changedElsewhere()) marksChangedNow();
    });
}

StudyDesk::~StudyDesk() = default;

QString StudyDesk::defaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("study.sqlite"));
}

void StudyDesk::open(const QString& path) {
    opened_ = store_.open(QFile::encodeName(path).toStdString());
    if (!opened_.message.empty()) qCWarning(ui::logStorage).noquote() << fromUtf8(opened_.message);
    if (store_.isOpen()) store_.changedElsewhere();  // from now on, only another's change counts
    marksChangedNow();
}

// Three outcomes: a read-only base gives just its message; a damaged file, one that is not a
// regular file or one with a newer schema leads to the question; other failures add that nothing
// is saved in this session. Call it after open(), which sets the status.
void StudyDesk::tellStartProblem() {
    const study::OpenStatus status = opened_.status;
    if (status == study::OpenStatus::Opened || status == study::OpenStatus::Created) return;
    const QString what = fromUtf8(opened_.message);
    const bool canStartAfresh = status == study::OpenStatus::Damaged || status == study::OpenStatus::NotRegularFile ||
                                status == study::OpenStatus::NewerSchema;
    if (!canStartAfresh) {
        tell(status == study::OpenStatus::ReadOnly
                 ? what
                 : what + QStringLiteral("\nВыделения и заметки в этом сеансе не сохраняются."));
        return;
    }
    const QString question = what + QStringLiteral(
                                        "\n\nОтложить этот файл в сторону (к его имени добавится дата) и начать новую "
                                        "базу заметок? Если нет, файл останется как есть, а выделения и заметки в этом "
                                        "сеансе сохраняться не будут.");
    if (!askToStartAfresh(question)) return;
    // Reached only after the reader's consent, since it moves their file. The result replaces
    // opened_, and the change check is called again so that later answers are measured from the
    // new base.
    opened_ = store_.moveAsideAndStartNew();
    if (store_.isOpen()) store_.changedElsewhere();
    if (!opened_.message.empty()) tell(fromUtf8(opened_.message));
    marksChangedNow();
}

// The cache is emptied before the signal, because listeners may call chapterMarks() while
// answering it and would get the old marks. References returned by chapterMarks() must not be kept
// past this call.
void StudyDesk::marksChangedNow() {
    chapters_.clear();
    emit marksChanged();
}

// For changes the reader asked for directly: a failure is both logged and shown. saveNote() only
// logs, as its caller shows the problem.
void StudyDesk::report(const study::Saved& saved) {
    if (saved.ok) return;
    qCWarning(ui::logStorage).noquote() << fromUtf8(saved.problem);
    tell(fromUtf8(saved.problem));
}

// The marks of one chapter merged by verse, in ascending order, read from the store once and kept
// until marksChangedNow(). A chapter without marks is kept too, as an empty list, so it is not
// read again.
const std::vector<StudyDesk::VerseMarks>& StudyDesk::chapterMarks(int book, int chapter) {
    const auto key = std::pair{book, chapter};
    if (const auto found = chapters_.find(key); found != chapters_.end()) return found->second;
    std::map<int, VerseMarks> verses;
    const int count = scripture_.verseCount(book, chapter);
    for (const study::Mark& mark : store_.marksOfChapters(book, chapter, chapter)) {
        // Cuts the mark to this chapter. A mark on 3:16-5:2 covers 16 to the end in chapter 3, all
        // verses in chapter 4, and 1-2 in chapter 5. The upper bound never passes the number of
        // verses this scripture has.
        const int from = mark.first.chapter == chapter ? mark.first.verse : 1;
        const int to = mark.last.chapter == chapter ? std::min(mark.last.verse, count) : count;
        for (int verse = from; verse <= to; ++verse) {
            VerseMarks& marks = verses[verse];
            marks.verse = verse;
            if (mark.kind == study::MarkKind::Highlight)
                marks.colour = mark.colour;  // the later of two highlights shows
            else
                marks.note = true;
        }
    }
    std::vector<VerseMarks>& shown = chapters_[key];
    for (const auto& [verse, marks] : verses) shown.push_back(marks);
    return shown;
}

// An invalid colour is returned for a verse without marks.
QColor StudyDesk::shadeOf(const text::VerseAddress& address) {
    for (const VerseMarks& marks : chapterMarks(address.book, address.chapter))
        if (marks.verse == address.verse) return highlightShade(marks.colour);
    return {};
}

// Oldest first, with notes of equal time left in the store's order; openFor() relies on this when
// it takes the front one for a single verse.
std::vector<study::Mark> StudyDesk::notesAt(const text::VerseAddress& address) const {
    std::vector<study::Mark> notes;
    for (study::Mark& mark : store_.marksOfChapters(address.book, address.chapter, address.chapter))
        if (mark.kind == study::MarkKind::Note && study::covers(mark, address)) notes.push_back(std::move(mark));
    std::stable_sort(notes.begin(), notes.end(),
                     [](const study::Mark& a, const study::Mark& b) { return a.created < b.created; });
    return notes;
}

QString StudyDesk::noteTip(const text::VerseAddress& address) const {
    QStringList tips;
    for (const study::Mark& note : notesAt(address)) {
        // Escaped before the tags are added, so a "<" typed in a note shows as a character; line
        // breaks become <br> only afterwards, or they would be escaped too.
        const QString preview = fromUtf8(study::notePreview(note.note)).toHtmlEscaped();
        tips << QStringLiteral("<b>%1</b><br>%2")
                    .arg(fromUtf8(study::markReference(note)).toHtmlEscaped(),
                         preview.isEmpty() ? QStringLiteral("(пустая заметка)")
                                           : QString(preview).replace(u'\n', QStringLiteral("<br>")));
    }
    return tips.join(QStringLiteral("<hr>"));
}

text::VerseRange StudyDesk::rangeOf(const study::Mark& mark) {
    return {mark.first.book, mark.first.chapter, mark.first.verse, mark.last.chapter, mark.last.verse};
}

// Stays within the book. From 4:1 it goes to the last verse of chapter 3, passing over chapters
// that have no verses; at the book's beginning there is nothing.
std::optional<text::VerseAddress> StudyDesk::verseBefore(const text::VerseAddress& address) const {
    if (address.verse > 1) return text::VerseAddress{address.book, address.chapter, address.verse - 1};
    for (int chapter = address.chapter - 1; chapter >= 0; --chapter)
        if (const int count = scripture_.verseCount(address.book, chapter); count > 0)
            return text::VerseAddress{address.book, chapter, count};
    return std::nullopt;
}

// Past a chapter's last verse it looks only at the next chapter, so 3:36 in a chapter of 36 verses
// gives 4:1, and the book's last verse gives nothing.
std::optional<text::VerseAddress> StudyDesk::verseAfter(const text::VerseAddress& address) const {
    if (address.verse < scripture_.verseCount(address.book, address.chapter))
        return text::VerseAddress{address.book, address.chapter, address.verse + 1};
    if (scripture_.verseCount(address.book, address.chapter + 1) > 0)
        return text::VerseAddress{address.book, address.chapter + 1, 1};
    return std::nullopt;
}

// What is left of old highlights once the range is cut out. An old 3:1-3:10 with the range 3:4-3:6
// leaves 3:1-3:3 and 3:7-3:10, both with the old colour and labels; one lying wholly inside leaves
// nothing.
std::vector<study::Mark> StudyDesk::partsOutside(const std::vector<study::Mark>& old, const text::VerseAddress& first,
                                                 const text::VerseAddress& last) const {
    std::vector<study::Mark> parts;
    auto part = [&parts](study::Mark mark, const text::VerseAddress& from, const text::VerseAddress& to) {
        // One mark can yield two parts, so neither may keep its identity; the original, still held
        // by the caller, keeps it for the undo.
        mark.id = 0;
        mark.uid.clear();
        mark.first = from;
        mark.last = to;
        parts.push_back(std::move(mark));
    };
    for (const study::Mark& mark : old) {
        if (mark.first < first)
            if (const auto before = verseBefore(first)) part(mark, mark.first, *before);
        if (last < mark.last)
            if (const auto after = verseAfter(last)) part(mark, *after, mark.last);
    }
    return parts;
}

// QUndoStack::push() runs redo at once, so the change is already tried when this returns.
void StudyDesk::push(const QString& text, std::function<bool()> redo, std::function<bool()> undo) {
    undo_->push(new Command(text, std::move(redo), std::move(undo)));
    emit undoableDone();
}

void StudyDesk::highlight(const text::VerseRange& verses, study::Colour colour) {
    const text::VerseAddress first{verses.book, verses.firstChapter, verses.firstVerse};
    const text::VerseAddress last{verses.book, verses.lastChapter, verses.lastVerse};
    // What the step took away and put in, for its way back.
    auto removed = std::make_shared<std::vector<study::Mark>>();
    // Both lists are shared pointers because redo and undo are separate closures: redo fills them
    // and undo must see the same contents.
    auto added = std::make_shared<std::vector<study::MarkId>>();
    push(
        QStringLiteral("выделение"),
        [this, first, last, colour, removed, added] {
            std::string problem;
            *removed = store_.removeHighlights(first, last, &problem);
            // Redo can run again after an undo, and the pieces then get stored anew, so ids from
            // the earlier run must not remain.
            added->clear();
            if (!problem.empty()) {
                tell(fromUtf8(problem));
                return false;
            }
            // Green over verses 4-6 of a yellow 1-10 ends as yellow 1-3, green 4-6 and yellow
            // 7-10. A part that cannot be stored is reported and does not stop the step.
            for (study::Mark part : partsOutside(*removed, first, last))
                if (const study::Saved saved = store_.add(std::move(part)); saved)
                    added->push_back(saved.id);
                else
                    report(saved);
            const study::Saved saved = store_.addHighlight(first, last, colour);
            report(saved);
            if (saved) added->push_back(saved.id);
            return saved.ok;
        },
        [this, removed, added] {
            // The new marks go before the old ones return, so that a restored highlight does not
            // overlap the pieces cut from it.
            for (const study::MarkId id : *added) report(store_.remove(id));
            for (const study::Mark& mark : *removed) report(store_.restore(mark));
            return true;
        });
}

// Works like highlight() without the new colour: removing 4-6 from 1-10 leaves 1-3 and 7-10.
void StudyDesk::removeHighlight(const text::VerseRange& verses) {
    const text::VerseAddress first{verses.book, verses.firstChapter, verses.firstVerse};
    const text::VerseAddress last{verses.book, verses.lastChapter, verses.lastVerse};
    auto removed = std::make_shared<std::vector<study::Mark>>();
    auto added = std::make_shared<std::vector<study::MarkId>>();
    push(
        QStringLiteral("снятие выделения"),
        [this, first, last, removed, added] {
            std::string problem;
            *removed = store_.removeHighlights(first, last, &problem);
            added->clear();
            if (!problem.empty()) tell(fromUtf8(problem));
            // Here the step counts as done if at least one highlight was taken away, so using it
            // on plain verses adds no empty step to the undo.
            if (removed->empty()) return false;  // nothing to undo
            for (study::Mark part : partsOutside(*removed, first, last))
                if (const study::Saved saved = store_.add(std::move(part)); saved)
                    added->push_back(saved.id);
                else
                    report(saved);
            return true;
        },
        [this, removed, added] {
            for (const study::MarkId id : *added) report(store_.remove(id));
            for (const study::Mark& mark : *removed) report(store_.restore(mark));
            return true;
        });
}

// An id that is no longer stored does nothing, so a late click is harmless.
void StudyDesk::deleteMark(study::MarkId id) {
    const auto note = store_.mark(id);
    if (!note) return;
    push(
        note->kind == study::MarkKind::Note ? QStringLiteral("удаление заметки") : QStringLiteral("удаление выделения"),
        [this, id] {
            const study::Saved saved = store_.remove(id);
            report(saved);
            return saved.ok;
        },
        [this, mark = *note] {
            // The whole mark was copied into this closure before the removal; once it is gone from
            // the store, this copy is what the undo has to work from.
            report(store_.restore(mark));
            return true;
        });
}

// Writes straight to the store, so a save during typing adds no undo step. A new note with only
// blanks returns success with id 0 and stays unstored, while an existing note is written even when
// emptied.
study::Saved StudyDesk::saveNote(study::MarkId id, const text::VerseRange& verses, const QString& text) {
    study::Saved saved;
    if (id == 0) {
        if (text.trimmed().isEmpty()) return {true, 0, {}};  // nothing to keep yet
        saved = store_.addNote({verses.book, verses.firstChapter, verses.firstVerse},
                               {verses.book, verses.lastChapter, verses.lastVerse}, toUtf8(text));
    } else {
        saved = store_.setNote(id, toUtf8(text));
        // The caller keeps the returned id for its next save, so a successful update must hand
        // back the note's own id.
        if (saved) saved.id = id;
    }
    if (!saved) qCWarning(ui::logStorage).noquote() << fromUtf8(saved.problem);
    if (saved) marksChangedNow();
    return saved;
}

QStringList StudyDesk::labelNames() const {
    QStringList names;
    for (const study::Label& label : store_.labels()) names << fromUtf8(label.name);
    return names;
}

QStringList StudyDesk::labelNamesOf(const study::Mark& mark) const {
    QStringList names;
    for (const study::Label& label : store_.labels())
        if (std::find(mark.labels.begin(), mark.labels.end(), label.id) != mark.labels.end())
            names << fromUtf8(label.name);
    return names;
}

// Replaces the mark's whole set of labels. Names the store does not know are passed over, and a
// repeated name counts once because the loop goes over the stored labels.
void StudyDesk::setMarkLabels(study::MarkId id, const QStringList& names) {
    std::vector<study::LabelId> ids;
    for (const study::Label& label : store_.labels())
        if (names.contains(fromUtf8(label.name))) ids.push_back(label.id);
    std::sort(ids.begin(), ids.end());
    report(store_.setLabels(id, ids));
    // Runs after a failure too, so views that already show the reader's choice go back to what is
    // stored.
    marksChangedNow();
}

std::string StudyDesk::verseText(const text::VerseAddress& address) const { return text_.verse(address).text; }

}  // namespace lexaro::marks
