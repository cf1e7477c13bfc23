/*
 * Reads the marks that match the panel's filter into shown_ and turns them into rows, one per mark
 * in the same order, so a row number from the panel is an index into shown_. Row actions go to the
 * desk, whose marksChanged signal brings control back to refresh(), which replaces shown_. Reading
 * is put off while the panel is hidden, with dirty_ remembering that it is due. Printing uses the
 * list as shown, while the exports ask the store again with the same filter.
 */
#include "marks/panel_keeper.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QWidget>

#include "marks/highlight_colours.h"
#include "marks/labels_form.h"
#include "marks/study_desk.h"
#include "marks/study_panel.h"
#include "print/passage_printer.h"
#include "print/printed_passage.h"
#include "storage/file_io.h"
#include "study/backup.h"
#include "text/cp1251.h"
#include "text/russian_plural.h"
#include "ui/log.h"
#include "ui/message_box.h"

namespace lexaro::marks {
namespace {

// 64 MiB (67,108,864 bytes), the limit handed to the file reader, so a huge file chosen by mistake
// is not loaded whole before parsing.
constexpr std::size_t kLargestBackup = 64u << 20;

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Qt's own encoding for file names, not plain UTF-8, so names with Russian letters reach the file
// functions in the form the platform expects.
std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Returns an empty string when the reader cancels. When saving, the default suffix comes from the
// suggested name: with "Мои заметки.json" suggested, typing "копия" gives "копия.json".
QString chooseWithDialog(QWidget* parent, bool saving, const QString& title, const QString& filter,
                         const QString& suggested) {
    QFileDialog dialog(parent, title, QDir::homePath());
    dialog.setObjectName(QStringLiteral("StudyFileDialog"));
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters({filter, QStringLiteral("Все файлы (*)")});
    if (saving) {
        dialog.setDefaultSuffix(QFileInfo(suggested).suffix());
        dialog.selectFile(suggested);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

// "выделение, жёлтый · Молитва" or the note's first line · its labels.
QString rowText(const study::Mark& mark, const QStringList& labels) {
    // A highlight has no text of its own, so its kind and colour stand in for it; a note gives a
    // preview limited by the arguments 1 and 80.
    QString shown =
        mark.kind == study::MarkKind::Highlight
            ? fromUtf8(study::kindName(mark.kind)) + QStringLiteral(", ") + fromUtf8(study::colourName(mark.colour))
            : fromUtf8(study::notePreview(mark.note, 1, 80));
    if (shown.isEmpty()) shown = QStringLiteral("(пустая заметка)");
    if (!labels.isEmpty()) shown += QStringLiteral(" · ") + labels.join(QStringLiteral(", "));
    return shown;
}

}  // namespace

PanelKeeper::PanelKeeper(StudyDesk& desk, StudyPanel* panel, QWidget* window)
    : QObject(panel), desk_(desk), panel_(panel), window_(window) {
    setObjectName(QStringLiteral("PanelKeeper"));
    // Set as a plain member so that a caller can replace the dialog with its own answer;
    // exportAs() and importJson() go through it alone.
    chooseFile = [this](bool saving, const QString& title, const QString& filter, const QString& suggested) {
        return chooseWithDialog(window_, saving, title, filter, suggested);
    };
    print::PassagePrinter::Sources sources;
    // Builds the document anew at each call from shown_, so the print holds the marks of the last
    // refresh in the panel's order, one section per mark.
    sources.document = [this] {
        print::PrintedDocument document;
        document.title = cp1251::literal("Мои заметки").str();
        document.notes.push_back(cp1251::fromUtf8(panel_->header().toStdString()));
        for (const study::Mark& mark : shown_) {
            print::PrintedChapter section;
            section.book = mark.first.book;
            section.chapter = mark.first.chapter;
            section.heading = cp1251::fromUtf8(study::markReference(mark) + " — " +
                                               rowText(mark, desk_.labelNamesOf(mark)).toStdString());
            // A note's heading is cut down to the reference, because its whole text is added below
            // as the section's last entry; a highlight keeps its colour and labels in the heading.
            if (mark.kind == study::MarkKind::Note) section.heading = cp1251::fromUtf8(study::markReference(mark));
            for (print::PrintedChapter& chapter :
                 print::printedChapters(desk_.text(), desk_.scripture().books(), {StudyDesk::rangeOf(mark)}))
                for (print::PrintedVerse& verse : chapter.verses) {
                    // The section itself names only the first chapter. For a mark on 3:16-4:2 the
                    // verses therefore carry 3 or 4 themselves, or verse 1 of chapter 4 could not
                    // be told from one of chapter 3.
                    if (mark.first.chapter != mark.last.chapter) verse.chapter = chapter.chapter;
                    section.verses.push_back(std::move(verse));
                }
            if (mark.kind == study::MarkKind::Note && !mark.note.empty())
                section.verses.push_back({0, cp1251::fromUtf8(mark.note), 0});
            document.sections.push_back(std::move(section));
        }
        return document;
    };
    sources.style = [this] { return print::PageStyle{window_->font(), window_->palette().color(QPalette::Text)}; };
    printer_ = new print::PassagePrinter(desk_.text(), desk_.scripture().books(), panel_, std::move(sources));
    printer_->setObjectName(QStringLiteral("StudyPrinter"));
    printer_->printAction()->setShortcut({});  // Ctrl+P stays the reader's chapter
    printer_->printAction()->setText(QStringLiteral("Печать списка…"));
    printer_->printAction()->setObjectName(QStringLiteral("PrintStudyList"));
    printer_->pdfAction()->setText(QStringLiteral("Сохранить список в PDF…"));
    printer_->pdfAction()->setObjectName(QStringLiteral("StudyListPdf"));

    QMenu* menu = panel_->actionsMenu();
    auto item = [this, menu](const char* name, const QString& caption, void (PanelKeeper::*slot)()) {
        QAction* action = menu->addAction(caption, this, slot);
        action->setObjectName(QString::fromLatin1(name));
    };
    rowLabels_ = menu->addMenu(QStringLiteral("Метки отметки"));
    rowLabels_->setObjectName(QStringLiteral("MarkLabels"));
    rowLabels_->menuAction()->setObjectName(QStringLiteral("MarkLabelsItem"));
    // Only the id goes to the desk, as a copy: the deletion ends in refresh(), which replaces
    // shown_ and leaves the mark pointer dangling.
    deleteMark_ = menu->addAction(QStringLiteral("Удалить отметку"), this, [this] {
        if (const study::Mark* mark = currentMark()) desk_.deleteMark(mark->id);
    });
    deleteMark_->setObjectName(QStringLiteral("DeleteMark"));
    deleteMark_->setShortcut(QKeySequence(Qt::Key_Delete));
    deleteMark_->setShortcutVisibleInContextMenu(true);
    // The label submenu and the enabled state depend on the current row, so they are made anew
    // each time the menu opens.
    connect(menu, &QMenu::aboutToShow, this, &PanelKeeper::prepareRowItems);
    connect(panel_, &StudyPanel::rowDeleteRequested, this, [this](int row) {
        // The row number comes from the panel and may be -1 or past the end, so it is checked
        // before it indexes shown_.
        if (row >= 0 && row < static_cast<int>(shown_.size()))
            desk_.deleteMark(shown_[static_cast<std::size_t>(row)].id);
    });
    menu->addSeparator();
    item("EditLabels", QStringLiteral("Метки…"), &PanelKeeper::editLabels);
    menu->addSeparator();
    item("ExportMarkdown", QStringLiteral("Экспорт в Markdown…"), &PanelKeeper::exportMarkdown);
    item("ExportJson", QStringLiteral("Экспорт в JSON (резервная копия)…"), &PanelKeeper::exportJson);
    item("ImportJson", QStringLiteral("Импорт из JSON…"), &PanelKeeper::importJson);
    menu->addSeparator();
    menu->addActions({printer_->printAction(), printer_->pdfAction()});

    connect(panel_, &StudyPanel::filterChanged, this, &PanelKeeper::refresh);
    // dirty_ is set first, because refresh() returns early while the panel is hidden. The flag
    // then stays true and the visibility handler below does the reading; if the panel shows,
    // refresh() clears it at once.
    connect(&desk_, &StudyDesk::marksChanged, this, [this] {
        dirty_ = true;
        refresh();
    });
    connect(panel_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible && dirty_) refresh();
    });
    connect(panel_, &StudyPanel::rowChosen, this, [this](int row) {
        if (row >= 0 && row < static_cast<int>(shown_.size())) emit versesChosen(shown_[static_cast<std::size_t>(row)]);
    });
}

// Fields the panel leaves open stay at the filter's defaults. The panel knows labels by name and
// the store by id; a name the store does not find leaves the label unset, so the list is not
// narrowed by it.
study::MarkFilter PanelKeeper::storeFilter() const {
    const StudyPanel::Filter asked = panel_->filter();
    study::MarkFilter filter;
    if (asked.kind == StudyPanel::Kind::Highlights) filter.kind = study::MarkKind::Highlight;
    if (asked.kind == StudyPanel::Kind::Notes) filter.kind = study::MarkKind::Note;
    filter.colour = asked.colour;
    if (!asked.label.isEmpty())
        if (const auto label = desk_.store().labelNamed(asked.label.toStdString())) filter.label = label->id;
    filter.text = asked.search.toStdString();
    filter.order = asked.byDate ? study::MarkOrder::Date : study::MarkOrder::Bible;
    return filter;
}

void PanelKeeper::refresh() {
    if (!panel_->isVisible()) return;  // read when it shows: the start reads no list
    dirty_ = false;
    panel_->setLabels(desk_.labelNames());
    // The rows built below must keep this order and count, since the row handlers and
    // currentMark() index shown_ by row.
    shown_ = desk_.store().marks(storeFilter());
    const QString shortBecause = fromUtf8(desk_.store().readProblem());
    // Read once for the whole list; labelNamesOf() would ask the store for all labels again at
    // every row.
    const std::vector<study::Label> labels = desk_.store().labels();
    std::vector<StudyPanel::Row> rows;
    rows.reserve(shown_.size());
    for (const study::Mark& mark : shown_) {
        QStringList names;
        for (const study::Label& label : labels)
            if (std::find(mark.labels.begin(), mark.labels.end(), label.id) != mark.labels.end())
                names << fromUtf8(label.name);
        StudyPanel::Row row;
        row.reference = fromUtf8(study::markReference(mark));
        row.text = rowText(mark, names);
        if (mark.kind == study::MarkKind::Note) row.tip = fromUtf8(study::notePreview(mark.note));
        row.icon = mark.kind == study::MarkKind::Highlight ? highlightIcon(mark.colour) : noteIcon();
        rows.push_back(std::move(row));
    }
    panel_->showRows(rows, shortBecause);
}

// The pointer leads into shown_ and is good only until the next refresh(). Null when no row is
// current.
const study::Mark* PanelKeeper::currentMark() const {
    const int row = panel_->currentRow();
    return row >= 0 && row < static_cast<int>(shown_.size()) ? &shown_[static_cast<std::size_t>(row)] : nullptr;
}

void PanelKeeper::prepareRowItems() {
    const study::Mark* mark = currentMark();
    deleteMark_->setEnabled(mark != nullptr);
    rowLabels_->clear();
    rowLabels_->setEnabled(mark != nullptr);
    if (!mark) return;
    const QStringList chosen = desk_.labelNamesOf(*mark);
    const QStringList all = desk_.labelNames();
    if (all.isEmpty()) rowLabels_->addAction(QStringLiteral("Меток пока нет: «Метки…» создаёт их"))->setEnabled(false);
    for (const QString& label : all) {
        QAction* item = rowLabels_->addAction(label);
        item->setCheckable(true);
        item->setChecked(chosen.contains(label));
        // Connected after setChecked(), so filling the menu changes nothing. The id and the chosen
        // names are copied because the mark may be gone by the time of the click. The desk takes
        // the full set: with "Молитва" chosen, ticking "Вера" sends both, and unticking "Молитва"
        // sends an empty list.
        connect(item, &QAction::toggled, this, [this, id = mark->id, chosen, label](bool on) {
            QStringList labels = chosen;
            if (on)
                labels << label;
            else
                labels.removeAll(label);
            desk_.setMarkLabels(id, labels);
        });
    }
}

void PanelKeeper::exportMarkdown() { exportAs(false); }

void PanelKeeper::exportJson() { exportAs(true); }

void PanelKeeper::exportAs(bool json) {
    const QString path =
        chooseFile(true, json ? QStringLiteral("Резервная копия заметок") : QStringLiteral("Экспорт заметок"),
                   json ? QStringLiteral("JSON (*.json)") : QStringLiteral("Markdown (*.md)"),
                   json ? QStringLiteral("Мои заметки.json") : QStringLiteral("Мои заметки.md"));
    if (path.isEmpty()) return;
    // Taken after the dialog closes, from the panel's present filter, so a narrowed list gives a
    // narrowed backup, in JSON too.
    study::MarkFilter filter = storeFilter();
    const study::Backup backup = desk_.store().backup(filter);
    // The JSON is made from the backup alone, while the Markdown also asks the desk for verse
    // texts by address.
    const std::string bytes =
        json
            ? study::toJson(backup)
            : study::toMarkdown(backup, [this](const text::VerseAddress& address) { return desk_.verseText(address); });
    if (!storage::replaceFile(localPath(path), bytes)) {
        qCWarning(ui::logStorage) << "could not write the marks to" << path;
        desk_.tell(QStringLiteral("Не удалось записать файл %1.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    // The three forms follow Russian counting: 1 отметка, 2 отметки, 5 отметок.
    desk_.tell(
        QStringLiteral("Записано в %1: %2.")
            .arg(QDir::toNativeSeparators(path), fromUtf8(text::countedNoun(static_cast<long long>(backup.marks.size()),
                                                                            "отметка", "отметки", "отметок"))));
}

// Nothing reaches the store until the file has been read and parsed; a failure before that tells
// the reader and leaves the marks as they were. The import goes to the store directly, not through
// the undo stack.
void PanelKeeper::importJson() {
    const QString path = chooseFile(false, QStringLiteral("Импорт заметок"), QStringLiteral("JSON (*.json)"), {});
    if (path.isEmpty()) return;
    const storage::ReadResult read = storage::readWholeFile(localPath(path), kLargestBackup);
    if (read.status != storage::ReadStatus::Read) {
        desk_.tell(QStringLiteral("Не удалось прочитать файл %1.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    const study::ParsedBackup parsed = study::parseBackup(read.bytes);
    if (!parsed.backup) {
        desk_.tell(
            QStringLiteral("Файл %1 не принят: %2").arg(QDir::toNativeSeparators(path), fromUtf8(parsed.problem)));
        return;
    }
    const study::ImportReport report = desk_.store().import(*parsed.backup);
    // Comes before the report is checked, so the views are read again whether the import succeeded
    // or not, and before the message is shown.
    desk_.marksChangedNow();
    if (!report.ok()) {
        desk_.tell(QStringLiteral("Импорт не выполнен: %1").arg(fromUtf8(report.problem)));
        return;
    }
    // Three new marks and one new label give "Добавлено: 3 отметки, меток: 1."; the updated and
    // skipped counts are added only when above zero.
    QString told = QStringLiteral("Добавлено: %1, меток: %2.")
                       .arg(fromUtf8(text::countedNoun(report.marksAdded, "отметка", "отметки", "отметок")))
                       .arg(report.labelsAdded);
    if (report.marksUpdated > 0) told += QStringLiteral(" Обновлено: %1.").arg(report.marksUpdated);
    if (report.marksSkipped > 0) told += QStringLiteral(" Уже были: %1.").arg(report.marksSkipped);
    desk_.tell(told);
}

// open() returns without waiting for the reader, so the form lives on the heap and deletes itself
// on closing.
void PanelKeeper::editLabels() {
    auto* form = new LabelsForm(desk_, window_);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->open();
}

}  // namespace lexaro::marks
