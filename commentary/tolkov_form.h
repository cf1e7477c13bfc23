#pragma once
// The commentary viewer: one commentary or supplement at a time, read from its module.

#include <QTextBrowser>
#include <QWidget>
#include <functional>
#include <string>

#include "ui/text_font.h"

class QMenu;
class QStatusBar;

namespace lexaro::text {
class BibleText;
class Scripture;
}  // namespace lexaro::text

namespace lexaro::commentary {

class SourceLine;

// A read-only view that never follows a link or fetches a resource.
class CommentaryView : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl& name) override;
};

class CommentaryPage;
class ViewerZoom;

class TolkovForm : public QWidget {
    Q_OBJECT
public:
    explicit TolkovForm(QWidget* parent = nullptr);

    // Where the modules are: the program's own folder unless a test says otherwise.
    void setModuleDirectory(std::string directory) { moduleDirectory_ = std::move(directory); }

    // Reads the text from its module and shows it with the label as caption, on the given
    // background. A module that cannot be loaded gives its message; no text shows nothing.
    void openText(const QString& label, const std::string& module, const std::string& exportName,
                  const QColor& background);

    // Searches from just after the viewer's selection or from its caret (from the start of the
    // text with fromTop). True when found: the hit is selected, shown and focused.
    bool FindPril(const QString& text, bool fromTop = false, bool matchCase = true);
    // Whether the text occurs anywhere in the viewer.
    bool containsText(const QString& text, bool matchCase = true) const;

    // Visible and not minimised: the find dialog then searches here.
    bool shown() const { return isVisible() && !isMinimized(); }
    // The frame the viewer's first place keeps clear of (the find dialog's), in screen
    // coordinates; the design place is moved, and cut down if need be, to lie beside it.
    std::function<QRect()> firstPlaceKeepsClearOf;

    // From then on a commentary's references are links and it can be shown at a verse.
    // text: the scripture's own, which a hovered reference's verses are read from.
    void attachScripture(const text::Scripture& scripture, const text::BibleText& text);
    CommentaryPage* page() const { return page_; }

    CommentaryView* TolR() const { return TolR_; }
    QMenu* PopupMenu1() const { return PopupMenu1_; }

public slots:
    // The text follows the size of the given font (the Bible text's) unless the reader zoomed
    // the viewer on its own.
    void setTextSize(const QFont& like);
    // The Bible text's family and line spacing, the viewer's texts opened later included.
    void setTextFont(const lexaro::ui::TextFontChoice& choice);

signals:
    void findRequested();           // "Найти текст" in the viewer's menu
    void shownChanged(bool shown);  // shown() became true or false

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void tellShown();

    bool placed_ = false;    // the first place is taken at the first show only
    bool wasShown_ = false;  // what shownChanged last said
    std::string moduleDirectory_;
    ui::TextFontChoice fontChoice_;
    QStatusBar* StatusBar1_ = nullptr;
    SourceLine* TolSource_ = nullptr;  // where the text comes from, under the caption
    CommentaryView* TolR_ = nullptr;
    QMenu* PopupMenu1_ = nullptr;
    ViewerZoom* zoom_ = nullptr;
    CommentaryPage* page_ = nullptr;
};

}  // namespace lexaro::commentary
