/*
 * Shows a text in an information box titled with the program's name, or hands it to the sink when
 * one is set, so that no box opens. Setting an empty function brings the boxes back.
 */
#include "ui/message_box.h"

#include <QMessageBox>

#include "lexaro_version.h"

namespace lexaro::ui {
namespace {

std::function<void(const QString&)>& sink() {
    static std::function<void(const QString&)> current;
    return current;
}

}  // namespace

void showMessage(QWidget* parent, const QString& text) {
    if (sink()) {
        sink()(text);
        return;
    }
    QMessageBox::information(parent, QString::fromUtf8(kProgramTitle), text);
}

void showNotice(QWidget* parent, const QString& text) {
    if (sink()) {
        sink()(text);
        return;
    }
    auto* box =
        new QMessageBox(QMessageBox::Information, QString::fromUtf8(kProgramTitle), text, QMessageBox::Ok, parent);
    // Nothing here keeps the pointer once the box is shown, so it deletes itself on closing.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->setAccessibleName(text);
    box->show();
}

void setMessageSink(std::function<void(const QString&)> newSink) { sink() = std::move(newSink); }

}  // namespace lexaro::ui
