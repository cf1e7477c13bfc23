#include "ui/message_box.h"

#include <QMessageBox>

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
    QMessageBox::information(parent, QStringLiteral("Lexaro 1.4"), text);
}

void setMessageSink(std::function<void(const QString&)> newSink) { sink() = std::move(newSink); }

}  // namespace lexaro::ui
