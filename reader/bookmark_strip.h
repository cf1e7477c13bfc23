#pragma once
// The bookmark strip "Zakl": one tab per bookmark along the bottom of the text. Unlike a plain
// tab bar it can have no tab selected (as after start-up), and then draws none as selected; it
// tells the reader's own picks apart from the program's, and a right press selects the tab under
// it before the strip's menu opens, so that the menu acts on that tab.

#include <QTabBar>

class QLineEdit;

namespace lexaro::reader {

class BookmarkStrip : public QTabBar {
    Q_OBJECT
public:
    explicit BookmarkStrip(QWidget* parent = nullptr);

    int selectedTab() const { return selected_; }             // -1: none
    void appendTab(const QString& label);                     // selects nothing
    void selectTab(int index);                                // as the program does: no change signal
    void removeBookmarkTab(int index);                        // leaves no tab selected
    void insertBookmarkTab(int index, const QString& label);  // selects nothing
    void setBookmarkLabel(int index, const QString& label);
    // A field over the tab holding its name: Enter or leaving the field renames it, Esc keeps it.
    void editTab(int index);

signals:
    void ZaklChange();                           // the reader picked another tab
    void ZaklMouseDown(Qt::MouseButton button);  // a press on the strip
    void tabRenamed(int index, const QString& label);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void initStyleOption(QStyleOptionTab* option, int tabIndex) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finishEditing(bool keep);

    QLineEdit* name_ = nullptr;
    int edited_ = -1;  // the tab being renamed
    int selected_ = -1;
    bool quiet_ = false;  // the program is changing the tabs
};

}  // namespace lexaro::reader
