#pragma once
// Fills the panel "Мои заметки" from the store while it shows, and carries out its actions: the
// verse of a chosen row, the export of the marks shown (Markdown for sharing, JSON for backup),
// the import of a backup, the labels window, and printing the list or saving it as PDF.

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "study/mark_store.h"

class QAction;
class QMenu;
class QWidget;

namespace lexaro::print {
class PassagePrinter;
}

namespace lexaro::marks {

class StudyDesk;
class StudyPanel;

class PanelKeeper : public QObject {
    Q_OBJECT
public:
    PanelKeeper(StudyDesk& desk, StudyPanel* panel, QWidget* window);

    // The marks the panel shows, in its order.
    const std::vector<study::Mark>& shown() const { return shown_; }
    // The store's filter for what the panel asks.
    study::MarkFilter storeFilter() const;
    print::PassagePrinter& printer() const { return *printer_; }

    // The file to write or read, by a dialog unless a test gives its own (empty: cancelled).
    std::function<QString(bool saving, const QString& title, const QString& filter, const QString& suggested)>
        chooseFile;

public slots:
    // Reads what the panel asks for again, if it shows.
    void refresh();
    void exportMarkdown();
    void exportJson();
    void importJson();
    void editLabels();

signals:
    // A row was chosen: its mark's verses.
    void versesChosen(const study::Mark& mark);

private:
    void exportAs(bool json);
    // The mark of the list's current row, if any.
    const study::Mark* currentMark() const;
    // The actions menu's items for the current row: its labels and its deletion.
    void prepareRowItems();

    StudyDesk& desk_;
    StudyPanel* panel_;
    QWidget* window_;
    print::PassagePrinter* printer_ = nullptr;
    std::vector<study::Mark> shown_;
    QMenu* rowLabels_ = nullptr;
    QAction* deleteMark_ = nullptr;
    bool dirty_ = true;  // changed while hidden: read again when shown
};

}  // namespace lexaro::marks
