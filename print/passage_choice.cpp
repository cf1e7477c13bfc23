/*
 * Asks which of three passages to take, with a radio button for each offer, and gives the answer
 * as a PassageSource. ask() runs the whole course: it builds the dialog, waits for it and reads
 * chosen() only after it was accepted. The index of a button stands for the source throughout, so
 * the offers must come in the order of the enumerators.
 */
#include "print/passage_choice.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lexaro::print {
namespace {

QString captionOf(PassageSource source) {
    switch (source) {
        case PassageSource::Chapter: return QStringLiteral("Текущая глава");
        case PassageSource::Selection: return QStringLiteral("Выделенные стихи");
        case PassageSource::SearchResults: return QStringLiteral("Результаты поиска");
    }
    return {};
}

}  // namespace

PassageChoiceDialog::PassageChoiceDialog(const QString& title, const QString& question,
                                         const std::array<PassageOffer, 3>& offers, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("PassageChoice"));
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(question, this));
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const PassageOffer& offer = offers[i];
        const QString caption = captionOf(offer.source);
        // "12 стихов" for the search results gives "Результаты поиска: 12 стихов"; an empty text
        // leaves the bare caption on a disabled button. Both places are filled in one pass, so a
        // "%1" inside the texts would stay as it is.
        auto* button =
            new QRadioButton(offer.what.isEmpty() ? caption : QStringLiteral("%1: %2").arg(caption, offer.what), this);
        button->setEnabled(!offer.what.isEmpty());
        button->setObjectName(QStringLiteral("PassageChoice%1").arg(i));
        layout->addWidget(button);
        buttons_[i] = button;
    }
    // The selection is the likeliest wish when there is one: it was made for a reason.
    for (const int preferred : {1, 0, 2})
        if (buttons_[preferred]->isEnabled()) {
            // The numbers are indexes into buttons_: selection, chapter, search results. The break
            // keeps the first enabled one; with none enabled nothing is checked.
            buttons_[preferred]->setChecked(true);
            break;
        }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Продолжить"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // as large as the texts need, no larger
}

PassageSource PassageChoiceDialog::chosen() const {
    // The cast holds only while buttons_ follows the enumerators: index 1 is Selection. The source
    // field of an offer serves for its caption alone.
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->isChecked()) return static_cast<PassageSource>(i);
    // Reached when no button is checked, which happens when every offer was empty.
    return PassageSource::Chapter;
}

std::optional<PassageSource> PassageChoiceDialog::ask(const QString& title, const QString& question,
                                                      const std::array<PassageOffer, 3>& offers, QWidget* parent) {
    PassageChoiceDialog dialog(title, question, offers, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.chosen();
}

}  // namespace lexaro::print
