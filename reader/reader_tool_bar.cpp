/*
 * The constructor lays the tool bar out from left to right, so the order of its calls is the order
 * on screen. Its button helper keeps each action together with its picture in one list, from which
 * the spoken names are set and the icons are drawn for the theme. The two other methods complete a
 * finished bar: one puts the reference box at a place remembered during construction, the other
 * rewrites the tool tips so that they tell the keys of each command.
 */
#include "reader/reader_tool_bar.h"

#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "forms/icons.h"
#include "goto/reference_box.h"
#include "platform/global_hotkeys.h"
#include "reader/font_size_box.h"
#include "ui/accessibility.h"
#include "ui/theme.h"

namespace lexaro::reader {
namespace {

// The gap is a label without text, held at a fixed width so that the layout can neither stretch
// nor squeeze it.
QWidget* spacer(const char* name, int width, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFixedWidth(width);
    ui::markDecorative(label);
    return label;
}

}  // namespace

ReaderToolBar::ReaderToolBar(QWidget* parent) : QToolBar(parent) {
    setObjectName(QStringLiteral("ToolBar1"));
    ui::nameForReaders(this, QStringLiteral("Панель инструментов"));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(16, 16));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    QFont barFont = font();
    barFont.setPixelSize(11);
    setFont(barFont);

    // No icon is set here: the action goes into pictures_, and the theme handler at the end of the
    // constructor draws it. A button added without this helper gets neither that icon nor the
    // spoken name set from the list.
    auto button = [this](const char* name, forms::Icon image, const QString& hint) {
        QAction* action = addAction(hint);
        action->setObjectName(QString::fromLatin1(name));
        pictures_.push_back({action, image});
        return action;
    };
    Undo = button("Undo", forms::Icon::Undo, QStringLiteral("Назад"));
    Redo = button("Redo", forms::Icon::Redo, QStringLiteral("Вперед"));
    addWidget(spacer("Label1", 24, this));
    ToolButton1 = button("ToolButton1", forms::Icon::Find, QStringLiteral("Найти текст"));
    addWidget(spacer("Label3", 24, this));
    ToolButton11 = button("ToolButton11", forms::Icon::GoTo, QStringLiteral("Перейти к стиху"));
    ToolButton2 = button("ToolButton2", forms::Icon::PreviousChapter, QStringLiteral("предыдущая глава"));
    ToolButton4 = button("ToolButton4", forms::Icon::NextChapter, QStringLiteral("следующая глава"));
    // Keys that walk the history and step chapters wherever the focus is in the window.
    Undo->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    Redo->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    ToolButton2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    ToolButton4->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    // The action of this gap is kept because insertWidget takes the action to insert before, so
    // the reference box can later land between the chapter steps and the gap.
    afterChapterSteps_ = addWidget(spacer("Label5", 24, this));
    ToolButton6 = button("ToolButton6", forms::Icon::Bookmarks, QStringLiteral("Закладки"));
    ToolButton6->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    // The line break remains in the tool tip, while simplified() folds it into a space for the
    // spoken name.
    ToolButton8 = button("ToolButton8", forms::Icon::Copy, QStringLiteral("Копировать выделенный\nфрагмент в буфер"));

    FontSize = new FontSizeBox(this);
    addWidget(FontSize);
    ui::nameForReaders(FontSize, QStringLiteral("Размер шрифта"), QStringLiteral("Ctrl+плюс, Ctrl+минус, Ctrl+0"));

    // "Настройки": its arrow opens the colour menu; pressing the button itself does nothing.
    PopupMenu4 = new QMenu(this);
    PopupMenu4->setObjectName(QStringLiteral("PopupMenu4"));
    N3 = PopupMenu4->addAction(QStringLiteral("Цвет фона"));
    N3->setObjectName(QStringLiteral("N3"));
    N10 = PopupMenu4->addAction(QStringLiteral("Цвет шрифта"));
    N10->setObjectName(QStringLiteral("N10"));
    // This button is a widget of its own and not an entry of pictures_, so its tool tip, spoken
    // name and icon are each set separately, here, in the theme handler and in nameKeys.
    ToolButton13 = new QToolButton(this);
    ToolButton13->setObjectName(QStringLiteral("ToolButton13"));
    ToolButton13->setToolTip(QStringLiteral("Настройки"));
    ui::nameForReaders(ToolButton13, QStringLiteral("Настройки"),
                       QStringLiteral("Цвет фона и шрифта, параметры, экспорт и импорт закладок"));
    PopupMenu4->setAccessibleName(QStringLiteral("Настройки"));
    ToolButton13->setMenu(PopupMenu4);
    ToolButton13->setPopupMode(QToolButton::MenuButtonPopup);
    addWidget(ToolButton13);

    ParalBut = button("ParalBut", forms::Icon::Parallel, QStringLiteral("Параллельные места"));
    ParalBut->setCheckable(true);
    ParalBut->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    ParallelTexts = button("ParallelTexts", forms::Icon::ParallelTexts, QStringLiteral("Параллельные тексты"));
    ParallelTexts->setCheckable(true);
    ParallelTexts->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    ParallelTexts->setEnabled(false);  // until the window is given its texts
    Readings = button("Readings", forms::Icon::Readings, QStringLiteral("Чтения дня"));
    Readings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    addWidget(spacer("Label6", 10, this));
    ToolButton3 = button("ToolButton3", forms::Icon::Help, QStringLiteral("О программе"));
    ToolButton3->setShortcut(QKeySequence::HelpContents);
    ToolButton3->setShortcutContext(Qt::ApplicationShortcut);  // the help from any of the reader's windows
    addWidget(spacer("Label2", 10, this));
    ToolButton5 = button("ToolButton5", forms::Icon::Exit, QStringLiteral("Выход из программы"));

    // A reader hears each button's hint in one line; its keys come with the button's action.
    for (const auto& [action, image] : pictures_)
        if (QWidget* shown = widgetForAction(action)) shown->setAccessibleName(action->text().simplified());
    widgetForAction(Readings)->setAccessibleName(QStringLiteral("Чтения дня"));  // the key is told by the action

    // The pictures drawn for the bar's colour, the main window's frame, so that each shows in every theme.
    ui::followTheme(this, [this] {
        const QColor background = ui::currentTheme().frame;
        for (const auto& [action, image] : pictures_) action->setIcon(forms::icon(image, background));
        ToolButton13->setIcon(forms::icon(forms::Icon::Settings, background));
    });
}

namespace {

// Joins the hint and its keys: "Назад" with the one key Alt+Left gives "Назад (Alt+Left)" where
// the platform spells the key so, and several keys are parted by commas. Empty sequences are
// skipped, and with none left the hint comes back without brackets.
QString withKeys(const QString& hint, const QList<QKeySequence>& keys) {
    QStringList names;
    for (const QKeySequence& key : keys)
        if (!key.isEmpty()) names << key.toString(QKeySequence::NativeText);
    return names.isEmpty() ? hint : hint + QStringLiteral(" (") + names.join(QStringLiteral(", ")) + u')';
}

}  // namespace

// Every tool tip is built anew from the action's text or a fixed name, never from the previous
// tool tip, so a repeated call replaces the keys instead of piling them up.
void ReaderToolBar::nameKeys(const ElsewhereKeys& keys) {
    using platform::HotKey;
    // These keys are not set as shortcuts on the bar's own actions, so shortcuts() would not give
    // them and they are paired with their buttons here.
    const std::pair<QAction*, QKeySequence> hotKeys[] = {{ToolButton1, platform::hotKeySequence(HotKey::Find)},
                                                         {ToolButton11, platform::hotKeySequence(HotKey::GoTo)},
                                                         {ToolButton5, platform::hotKeySequence(HotKey::Close)},
                                                         {ToolButton8, keys.copy}};
    // The list also holds the actions that wrap the gaps and the added widgets. A tool tip set on
    // such a wrapper does not reach the widget inside, which is why the font-size box and the
    // settings button get theirs directly after the loop.
    for (QAction* action : actions()) {
        QList<QKeySequence> named = action->shortcuts();
        for (const auto& [button, key] : hotKeys)
            if (button == action) named << key;
        action->setToolTip(withKeys(action->text(), named));
    }
    FontSize->setToolTip(withKeys(QStringLiteral("Размер шрифта"), keys.fontSize));
    ToolButton13->setToolTip(withKeys(QStringLiteral("Настройки"), {keys.preferences}));
}

// Call this once, when the bar already has its parent widget: the parent is used without a check,
// and a second call would make another action with the same Ctrl+L.
void ReaderToolBar::addReferenceBox(go::ReferenceBox* box) {
    insertWidget(afterChapterSteps_, box);
    focusReferenceBox = new QAction(QStringLiteral("Перейти к ссылке"), this);
    focusReferenceBox->setObjectName(QStringLiteral("FocusReferenceBox"));
    focusReferenceBox->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    focusReferenceBox->setShortcutContext(Qt::WindowShortcut);
    // Adding the action to the parent instead of the bar gives it a working shortcut without a
    // button, and it also keeps it out of the loop in nameKeys.
    parentWidget()->addAction(focusReferenceBox);
    connect(focusReferenceBox, &QAction::triggered, box, &go::ReferenceBox::takeFocus);
}

}  // namespace lexaro::reader
