#pragma once
// The question before printing or saving a PDF: the current chapter, the selected verses or the
// search results. What is not there (no selection, no search) is shown but cannot be chosen.

#include <QDialog>
#include <QString>
#include <array>
#include <optional>

class QRadioButton;

namespace lexaro::print {

enum class PassageSource { Chapter, Selection, SearchResults };

// One line of the question: what it prints in words, empty when there is nothing to print.
struct PassageOffer {
    PassageSource source = PassageSource::Chapter;
    QString what;  // "Евангелие от Иоанна, глава 3", "Ин. 3:16–18", "12 стихов"
};

class PassageChoiceDialog : public QDialog {
    Q_OBJECT
public:
    // title: "Печать" or "Сохранить в PDF"; offers in the order chapter, selection, search results.
    // The selection is checked first when there is one, else the chapter.
    PassageChoiceDialog(const QString& title, const QString& question, const std::array<PassageOffer, 3>& offers,
                        QWidget* parent);

    PassageSource chosen() const;

    // Asks modally; nothing when the reader cancels.
    static std::optional<PassageSource> ask(const QString& title, const QString& question,
                                            const std::array<PassageOffer, 3>& offers, QWidget* parent);

private:
    std::array<QRadioButton*, 3> buttons_{};
};

}  // namespace lexaro::print
