#pragma once
// Tells the reader that a text was not found and offers to go on with the find dialog.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace lexaro::search {

class ConfirmFrm : public QDialog {
    Q_OBJECT
public:
    explicit ConfirmFrm(QWidget* parent = nullptr);

    // Shows Текст "text" не найден. without waiting; a second call replaces the question.
    void ShowConf(const QString& text);

    QLabel* Question() const { return Question_; }
    QPushButton* Button1() const { return Button1_; }
    QPushButton* Button2() const { return Button2_; }

signals:
    // "Нет": the find dialog is to be hidden too.
    void findDialogDismissed();

public slots:
    void Button1Click();
    void Button2Click();

private:
    // Sizes the window and its controls to the question, the captions and the window's caption.
    void fitToTexts();

    QFrame* Panel1_ = nullptr;
    QLabel* Question_ = nullptr;
    QPushButton* Button1_ = nullptr;
    QPushButton* Button2_ = nullptr;
};

}  // namespace lexaro::search
