/*
 * Carries the main window's place, tree width and strip between runs through the preferences.
 * restore reads them before the window is shown, so the tree width waits in treeWidth_ until
 * firstShow can divide the splitter. save reads the live widgets, not the fields.
 */
#include "reader/window_layout.h"

#include <QMainWindow>
#include <QScreen>
#include <QSplitter>
#include <algorithm>

#include "reader/contents_tree.h"
#include "ui/preferences.h"
#include "ui/remembered_place.h"

namespace lexaro::reader {
namespace {

const QString kGeometryKey = QStringLiteral("layout/mainWindow");
const QString kMaximisedKey = QStringLiteral("layout/maximised");
const QString kTreeWidthKey = QStringLiteral("layout/treeWidth");
const QString kStripKey = QStringLiteral("layout/bookmarkStrip");

constexpr int kTreeShareOfWindow = 4;  // the first tree takes at most a quarter of the window

}  // namespace

WindowLayout::WindowLayout(QMainWindow* window, QSplitter* splitter, ContentsTree* tree, QWidget* strip)
    : window_(window), splitter_(splitter), tree_(tree), strip_(strip) {}

void WindowLayout::restore() {
    ui::Preferences& stored = ui::preferences();
    maximised_ = stored.value(kMaximisedKey, true).toBool();
    const QRect geometry = stored.value(kGeometryKey).toRect();
    // A missing geometry reads as an invalid rectangle, and the window then keeps its place.
    if (geometry.isValid()) window_->setGeometry(ui::geometryOnScreensNow(window_, geometry));
    treeWidth_ = std::max(0, stored.value(kTreeWidthKey, 0).toInt());
    strip_->setVisible(stored.value(kStripKey, false).toBool());
}

void WindowLayout::firstShow() {
    int windowWidth = window_->width();
    if (window_->isMaximized() || window_->isFullScreen())
        if (const QScreen* screen = window_->screen()) windowWidth = screen->availableGeometry().width();
    // In a window 1200 wide, a stored 700 is cut to 600; with none stored, titles 450 wide get
    // 300.
    const int width = treeWidth_ > 0 ? std::min(treeWidth_, windowWidth / 2)
                                     : std::min(tree_->wholeTitlesWidth(), windowWidth / kTreeShareOfWindow);
    const QList<int> sizes = splitter_->sizes();
    int total = 0;
    for (const int size : sizes) total += size;
    // width is at most half the window, so the second part stays positive.
    splitter_->setSizes({width, std::max(total, windowWidth) - width});
}

void WindowLayout::save() const {
    ui::Preferences& stored = ui::preferences();
    stored.remember(kMaximisedKey, window_->isMaximized());
    // The place from before maximising, so that leaving that state can return to it.
    stored.remember(kGeometryKey, window_->normalGeometry());
    const int treeWidth = splitter_->sizes().value(0);
    if (treeWidth > 0) stored.remember(kTreeWidthKey, treeWidth);  // none while reading full-screen
    // Asks for the strip's own state, which holds even when the window is already hidden.
    stored.remember(kStripKey, strip_->isVisibleTo(window_));
}

}  // namespace lexaro::reader
