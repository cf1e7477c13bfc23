#pragma once
// The window "Метки": the reader's labels, each with its colour; new ones are added, named anew,
// coloured and removed here. Removing a label leaves its marks as they are.

#include <QDialog>

class QListWidget;
class QPushButton;

namespace lexaro::marks {

class StudyDesk;

class LabelsForm : public QDialog {
    Q_OBJECT
public:
    LabelsForm(StudyDesk& desk, QWidget* parent = nullptr);

    // The name for a new or renamed label, by a dialog unless a test gives its own (empty: cancelled).
    std::function<QString(const QString& title, const QString& current)> askName;

public slots:
    void addLabel();
    void renameLabel();
    void removeLabel();

private:
    void showLabels(qint64 current = 0);
    qint64 currentId() const;

    StudyDesk& desk_;
    QListWidget* list_ = nullptr;
    QPushButton* rename_ = nullptr;
    QPushButton* colour_ = nullptr;
    QPushButton* remove_ = nullptr;
};

}  // namespace lexaro::marks
