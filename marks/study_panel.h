#pragma once
// The study panel "Мои заметки": the reader's marks in Bible order or by date, filtered by label,
// colour or kind and searched in the notes' text as the reader types; the header counts what is
// shown. The panel shows the rows it is given and says what the reader asks; the store answers.

#include <QDockWidget>
#include <QIcon>
#include <QStringList>
#include <optional>
#include <vector>

#include "study/mark.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QToolButton;

namespace lexaro::marks {

class StudyPanel : public QDockWidget {
    Q_OBJECT
public:
    enum class Kind { All, Highlights, Notes };
    struct Filter {
        QString search;  // in the notes' text; empty: every mark
        Kind kind = Kind::All;
        std::optional<study::Colour> colour;  // nothing: every colour
        QString label;                        // empty: every label
        bool byDate = false;                  // newest first, else in Bible order
    };
    struct Row {
        QString reference;
        QString text;  // the kind and colour, the note's first line, the labels
        QString tip;   // the note's first lines
        QIcon icon;
    };

    explicit StudyPanel(QWidget* parent = nullptr);

    Filter filter() const;
    // The labels to filter by; the choice stays when the label does.
    void setLabels(const QStringList& labels);
    // The rows, and why they may be fewer than asked (a damaged part of the database).
    void showRows(const std::vector<Row>& rows, const QString& shortBecause = {});
    // The row the list's cursor is on, -1 for none.
    int currentRow() const;
    // "Показано: 3 отметки"; empty until the first rows come.
    QString header() const;
    // The panel's menu "Действия": export, import, labels, printing.
    QMenu* actionsMenu() const { return actions_; }

public slots:
    // Shows the panel with the search field ready for typing.
    void open();

signals:
    // The reader changed the search, a filter or the order.
    void filterChanged();
    // A row was clicked or Enter pressed on it.
    void rowChosen(int row);
    // Delete on a row.
    void rowDeleteRequested(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* search_ = nullptr;
    QComboBox* kind_ = nullptr;
    QComboBox* colour_ = nullptr;
    QComboBox* label_ = nullptr;
    QComboBox* order_ = nullptr;
    QLabel* header_ = nullptr;
    QListWidget* list_ = nullptr;
    QToolButton* more_ = nullptr;
    QMenu* actions_ = nullptr;
};

}  // namespace lexaro::marks
