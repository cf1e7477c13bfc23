// The main window as a window of the desktop: hot keys, hiding with its secondary windows,
// the notification-area icon, closing, colours and help.

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QUrl>

#include "forms/icons.h"
#include "ui/colour_value.h"
#include "reader/contents_tree.h"
#include "reader/main_form.h"
#include "ui/message_box.h"
#include "reader/text_view.h"

namespace lexaro::reader {
namespace {

// Handles the window's life on the desktop: hiding and showing, the notification-area icon, hot
// keys, closing, colours and help. The icon's click, its menu and the toggle key all go through
// one command, which hides a window in view and otherwise brings it back. Hiding notes which
// secondary windows were open, and showing reopens just those and empties the note. While either
// runs, a flag stops the state-change handler from answering changes they cause themselves. Chosen
// colours are applied at once but reach the settings file only when the window closes.
constexpr auto kHelpFile = "Lexaro.html";

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette colours = widget->palette();
    colours.setColor(role, colour);
    widget->setPalette(colours);
}

}  // namespace

void MainForm::buildTrayIcon() {
    PopupMenu3_ = new QMenu(this);
    PopupMenu3_->setObjectName(QStringLiteral("PopupMenu3"));
    N1_ = PopupMenu3_->addAction(forms::icon(forms::Icon::Settings), QStringLiteral("Свернуть"), this,
                                 &MainForm::minimiseCommand);
    N1_->setObjectName(QStringLiteral("N1"));
    N1_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    // Shown as a reminder only. The context keeps the menu from claiming the key for the whole
    // window.
    N1_->setShortcutContext(Qt::WidgetShortcut);
    QAction* about = PopupMenu3_->addAction(forms::icon(forms::Icon::Help), QStringLiteral("О программе"), this,
                                            &MainForm::AboutClick);
    about->setObjectName(QStringLiteral("N4"));
    PopupMenu3_->addSeparator()->setObjectName(QStringLiteral("N5"));
    QAction* quit = PopupMenu3_->addAction(forms::icon(forms::Icon::Exit), QStringLiteral("Выйти"), this, &QWidget::close);
    quit->setObjectName(QStringLiteral("N2"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X));
    quit->setShortcutContext(Qt::WidgetShortcut);
    // The caption is chosen at each opening by the same test minimiseCommand uses, so it names
    // what the click will do.
    connect(PopupMenu3_, &QMenu::aboutToShow, this, [this] {
        N1_->setText(isVisible() && !isMinimized() ? QStringLiteral("Свернуть") : QStringLiteral("Развернуть"));
    });

    // Without a notification area the window minimises as usual instead of vanishing.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    trayIcon_ = new QSystemTrayIcon(forms::icon(forms::Icon::Program), this);
    trayIcon_->setToolTip(QStringLiteral("Lexaro 1.4"));
    trayIcon_->setContextMenu(PopupMenu3_);
    connect(trayIcon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Only a plain click toggles the window. A right click also arrives here, with another
        // reason, and just opens the menu.
        if (reason == QSystemTrayIcon::Trigger) minimiseCommand();
    });
    trayIcon_->show();
}

// Keys that act on the text are ignored while the window is hidden or minimised. The toggle alone
// works then, since it must be able to bring the window back.
void MainForm::onHotKey(platform::HotKey key) {
    const bool shown = isVisible() && !isMinimized();
    switch (key) {
        case platform::HotKey::Close:
            if (shown) close();
            break;
        case platform::HotKey::CopyVerse:
            if (!shown) break;
            // The menu may never have been opened at this caret, so the verse is prepared first,
            // and the item's enabled state then tells whether there is one to copy.
            PopupMenu1Popup();
            if (menuItem("N11")->isEnabled()) N11Click();
            break;
        case platform::HotKey::ToggleWindow:
            minimiseCommand();
            break;
        case platform::HotKey::Find:
            if (shown) FindClick();
            break;
        case platform::HotKey::GoTo:
            if (shown) ToolButton11Click();
            break;
    }
}

void MainForm::minimiseCommand() {
    if (isVisible() && !isMinimized()) hideWithSecondaryWindows();
    else showWithSecondaryWindows();
}

void MainForm::hideWithSecondaryWindows() {
    switching_ = true;
    // One entry for each secondary window, in the same order, so that the index links the two
    // lists when the windows come back.
    secondaryWereVisible_.assign(secondaryWindows_.size(), false);
    for (std::size_t i = 0; i < secondaryWindows_.size(); ++i) {
        secondaryWereVisible_[i] = secondaryWindows_[i]->isVisible();
        if (secondaryWereVisible_[i]) secondaryWindows_[i]->hide();
    }
    // With an icon to return by, the window leaves the task bar altogether. Without one it is
    // minimised, unless the title bar's button has already done that.
    if (trayIcon_) hide();
    else if (!isMinimized()) showMinimized();
    switching_ = false;
}

void MainForm::showWithSecondaryWindows() {
    switching_ = true;
    // Clears the minimised bit alone, so a maximised window comes back maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    // The found-word list first, then the other three, all on top.
    for (std::size_t i = 0; i < secondaryWindows_.size() && i < secondaryWereVisible_.size(); ++i) {
        if (!secondaryWereVisible_[i]) continue;
        secondaryWindows_[i]->show();
        secondaryWindows_[i]->raise();
    }
    // An empty list means that no hiding is waiting to be undone. changeEvent relies on this to
    // tell whether there is anything to bring back.
    secondaryWereVisible_.clear();
    switching_ = false;
}

void MainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Without the switching test, the showMinimized and show calls in the two methods above would
    // lead back into them from here.
    if (event->type() != QEvent::WindowStateChange || switching_) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    // The event carries the old state and the window the new one. Both are needed, since going
    // from normal to maximised also arrives here and must do nothing.
    const bool wasMinimised = change->oldState() & Qt::WindowMinimized;
    if (isMinimized() && !wasMinimised) hideWithSecondaryWindows();  // the title bar's minimise button
    else if (!isMinimized() && wasMinimised && !secondaryWereVisible_.empty()) showWithSecondaryWindows();
}

void MainForm::closeEvent(QCloseEvent* event) {
    if (!closed_) {  // every way of closing comes here; the files are written once
        // Set before saving, so a second close event that arrives meanwhile skips the block.
        closed_ = true;
        saveBookmarks();
        saveSettings();
        if (trayIcon_) trayIcon_->hide();
        emit windowClosed();
    }
    event->accept();
}

void MainForm::N3Click() {
    // Both colour commands share this starting colour, so the dialog opens on the last colour
    // picked by either of them.
    const auto chosen = pickColour(lastColour_);
    if (!chosen) return;
    lastColour_ = *chosen;
    for (QWidget* control : {static_cast<QWidget*>(r_), static_cast<QWidget*>(Prl_), static_cast<QWidget*>(T_)})
        setColour(control, QPalette::Base, *chosen);
    // Kept for saveSettings, which writes this value and does not read the widgets' palettes.
    backgroundValue_ = ui::valueOf(*chosen);
}

void MainForm::N10Click() {
    r_->setFocus();
    const auto chosen = pickColour(lastColour_);
    if (!chosen) return;
    lastColour_ = *chosen;
    T_->setFocus();
    setColour(r_, QPalette::Text, *chosen);
    r_->placeCaret(0);
    setColour(T_, QPalette::Text, *chosen);
    setColour(Prl_, QPalette::Text, *chosen);
    // The text colour goes straight into the settings record, because saveSettings copies that
    // record and replaces only some other fields.
    settings_.textColour = ui::valueOf(*chosen);
}

void MainForm::AboutClick() {
    // The help page in the current directory, or else the one installed beside the program.
    for (const QString& folder : {QDir::currentPath(), QCoreApplication::applicationDirPath()}) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(kHelpFile));
        // The test for a regular file passes over a folder of the same name, and the search goes
        // on to the next place.
        if (QFileInfo(path).isFile()) {
            openHelpFile(path);
            return;
        }
    }
    ui::showMessage(this, QStringLiteral("Не удается обнаружить файл помощи Lexaro.html"));
}

std::optional<QColor> MainForm::pickWithColourDialog(const QColor& initial) {
    const QColor chosen = QColorDialog::getColor(initial, this);
    // The dialog returns an invalid colour when cancelled. The empty result tells the callers to
    // leave every colour as it is.
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
}

}  // namespace lexaro::reader
