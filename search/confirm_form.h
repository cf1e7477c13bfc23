#pragma once
// Tells the reader that a text was not found, or that the search reached the end of the text,
// and offers to go on.

#include <QDialog>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;

namespace lexaro::search {

class ConfirmFrm : public QDialog {
    Q_OBJECT
public:
    explicit ConfirmFrm(QWidget* parent = nullptr);

    // Says Текст "text" не найден. and asks whether to go on searching, without waiting; a second
    // call replaces the question.
    void ShowConf(const QString& text);
    // Asks, without waiting, whether to search for text again from the start; "Да" says so.
    void askToGoOnFromTop(const QString& text);
    // The frame the question keeps clear of when it is shown (the find dialog's), in screen
    // coordinates; none by default.
    std::function<QRect()> keepClearOf;

    QLabel* Question() const { return Question_; }
    QPushButton* Button1() const { return Button1_; }
    QPushButton* Button2() const { return Button2_; }

signals:
    // "Нет": the find dialog is to be hidden too.
    void findDialogDismissed();
    // "Да" to the question of askToGoOnFromTop.
    void goOnFromTop(const QString& text);

public slots:
    void Button1Click();
    void Button2Click();

private:
    void ask(const QString& question);
    // Sizes the window and its controls to the question, the captions and the window's caption.
    void fitToTexts();

    QString goOnText_;  // what "Да" searches from the start again; empty after a plain "not found"
    QFrame* Panel1_ = nullptr;
    QLabel* Question_ = nullptr;
    QPushButton* Button1_ = nullptr;
    QPushButton* Button2_ = nullptr;
};

}  // namespace lexaro::search
