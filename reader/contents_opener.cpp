#include "reader/contents_opener.h"

#include "commentary/module_loader.h"
#include "commentary/module_table.h"
#include "commentary/tolkov_form.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"

namespace lexaro::reader {

ContentsOpener::ContentsOpener() : moduleDirectory_(commentary::programDirectory()) {}

void ContentsOpener::setModuleDirectory(std::string directory) {
    moduleDirectory_ = std::move(directory);
    if (viewer_) viewer_->setModuleDirectory(moduleDirectory_);
}

void ContentsOpener::attachViewer(commentary::TolkovForm* viewer) {
    viewer_ = viewer;
    if (viewer_) viewer_->setModuleDirectory(moduleDirectory_);
}

bool ContentsOpener::open(const navigation::ContentsChoice& choice, QWidget* window, const QColor& paper) {
    switch (choice.action) {
        case navigation::ContentsAction::ShowMap: {  // the modules show maps and texts; the view stays
            std::string moduleFile;
            if (!commentary::showMap(moduleDirectory_, commentary::maps()[choice.index - 1].name, window, moduleFile))
                ui::showMessage(window, QStringLiteral("Невозможно загрузить ") + QString::fromStdString(moduleFile));
            return true;
        }
        case navigation::ContentsAction::OpenText:
            if (viewer_) {
                const auto& entry = commentary::texts()[choice.index - 1];
                viewer_->openText(ui::toQString(entry.label), entry.module, entry.exportName, paper);
            }
            return true;
        default: return false;
    }
}

}  // namespace lexaro::reader
