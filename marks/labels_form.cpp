/*
 * Lets the reader add, rename, recolour and remove labels. Each action works on the current row's
 * id, changes the store, reports the outcome to the desk and fills the list anew from the store,
 * so the list shows what is really kept even when a change failed. The id travels in the item's
 * UserRole, with 0 for no label.
 */
#include "marks/labels_form.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "marks/highlight_colours.h"
#include "marks/study_desk.h"
#include "ui/accessibility.h"

namespace lexaro::marks {
namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

LabelsForm::LabelsForm(StudyDesk& desk, QWidget* parent) : QDialog(parent), desk_(desk) {
    setObjectName(QStringLiteral("LabelsForm"));
    setWindowTitle(QStringLiteral("Метки"));
    // Set as a member and called only when a name is needed, so it can be replaced after
    // construction. A name of blanks is trimmed to empty and so counts as cancelled.
    askName = [this](const QString& title, const QString& current) {
        bool accepted = false;
        const QString name =
            QInputDialog::getText(this, title, QStringLiteral("Имя метки:"), QLineEdit::Normal, current, &accepted);
        return accepted ? name.trimmed() : QString();
    };
    auto* layout = new QHBoxLayout(this);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("Labels"));
    ui::nameForReaders(list_, QStringLiteral("Метки"));
    layout->addWidget(list_, 1);
    auto* buttons = new QVBoxLayout;
    auto button = [this, buttons](const char* name, const QString& caption) {
        auto* push = new QPushButton(caption, this);
        push->setObjectName(QString::fromLatin1(name));
        // In a dialog a push button is otherwise auto-default, and Enter could press it.
        push->setAutoDefault(false);
        // The spoken name loses the ellipsis and the shortcut mark: "&Добавить…" is read as
        // "Добавить".
        ui::nameForReaders(push, QString(caption).remove(u'…').remove(u'&'));
        buttons->addWidget(push);
        return push;
    };
    QPushButton* add = button("AddLabel", QStringLiteral("&Добавить…"));
    rename_ = button("RenameLabel", QStringLiteral("&Переименовать…"));
    colour_ = button("LabelColour", QStringLiteral("&Цвет"));
    remove_ = button("RemoveLabel", QStringLiteral("&Удалить"));
    buttons->addStretch();
    QPushButton* close = button("CloseLabels", QStringLiteral("Закрыть"));
    layout->addLayout(buttons);

    auto* colours = new QMenu(colour_);
    colours->addAction(QStringLiteral("Без цвета"), this, [this] {
        // Without a current label the id is 0 and the store is left alone.
        if (const qint64 id = currentId()) desk_.report(desk_.store().recolourLabel(id, study::Colour::None));
        showLabels(currentId());
    });
    // Each action captures its colour by value, because the loop variable is gone when the menu is
    // used.
    for (const study::Colour colour : study::kColours)
        colours->addAction(highlightIcon(colour), highlightName(colour), this, [this, colour] {
            if (const qint64 id = currentId()) desk_.report(desk_.store().recolourLabel(id, colour));
            showLabels(currentId());
        });
    colour_->setMenu(colours);

    connect(add, &QPushButton::clicked, this, &LabelsForm::addLabel);
    connect(rename_, &QPushButton::clicked, this, &LabelsForm::renameLabel);
    connect(remove_, &QPushButton::clicked, this, &LabelsForm::removeLabel);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Connected before the first showLabels, so the row chosen there already sets the buttons.
    connect(list_, &QListWidget::currentRowChanged, this, [this] {
        const bool chosen = currentId() != 0;
        for (QPushButton* push : {rename_, colour_, remove_}) push->setEnabled(chosen);
    });
    showLabels();
    resize(420, 300);
}

// Since 0 means that no row is current, a label stored under id 0 could not be edited here.
qint64 LabelsForm::currentId() const {
    const QListWidgetItem* item = list_->currentItem();
    return item ? item->data(Qt::UserRole).toLongLong() : 0;
}

// Refills the list and selects the label with the id current. Callers that want to keep the
// selection pass currentId(), which is read before the clear below empties the list.
void LabelsForm::showLabels(qint64 current) {
    list_->clear();
    for (const study::Label& label : desk_.store().labels()) {
        auto* item = new QListWidgetItem(fromUtf8(label.name), list_);
        if (label.colour != study::Colour::None) item->setIcon(highlightIcon(label.colour));
        item->setData(Qt::UserRole, static_cast<qlonglong>(label.id));
        if (label.id == current) list_->setCurrentItem(item);
    }
    // With no id given, or one that is no longer in the store, the first row is chosen.
    if (!list_->currentItem() && list_->count() > 0) list_->setCurrentRow(0);
    const bool chosen = currentId() != 0;
    // A list that was empty and stays empty reports no row change, so the buttons are set here as
    // well.
    for (QPushButton* push : {rename_, colour_, remove_}) push->setEnabled(chosen);
    desk_.marksChangedNow();
}

void LabelsForm::addLabel() {
    const QString name = askName(QStringLiteral("Новая метка"), {});
    if (name.isEmpty()) return;
    const study::Saved saved = desk_.store().addLabel(name.toStdString());
    desk_.report(saved);
    // A successful addition selects the new label; a failed one keeps the earlier selection.
    showLabels(saved ? saved.id : currentId());
}

void LabelsForm::renameLabel() {
    const qint64 id = currentId();
    // A nonzero id also means that there is a current item, which the line below dereferences.
    if (id == 0) return;
    const QString name = askName(QStringLiteral("Переименовать метку"), list_->currentItem()->text());
    if (name.isEmpty()) return;
    desk_.report(desk_.store().renameLabel(id, name.toStdString()));
    showLabels(id);
}

void LabelsForm::removeLabel() {
    const qint64 id = currentId();
    if (id == 0) return;
    desk_.report(desk_.store().removeLabel(id));  // the marks that carried it stay
    // No id is passed because the removed one is gone; the selection falls to the first row.
    showLabels();
}

}  // namespace lexaro::marks
