#pragma once
// "Экспорт закладок…" and "Импорт закладок…": the strip's bookmarks to and from an XBEL file,
// to carry them to another machine.

#include <QObject>
#include <QString>
#include <functional>

#include "storage/xbel.h"
#include "text/scripture.h"

class QAction;
class QWidget;

namespace lexaro::reader {

class BookmarkBar;

class BookmarkExchange : public QObject {
    Q_OBJECT
public:
    static constexpr char16_t kTooLargeNotice[] =
        u"Файл слишком велик для файла закладок (больше 4 МБ). Закладки не изменились.";
    static constexpr char16_t kUnreadableNotice[] = u"Не удается прочитать файл. Закладки не изменились.";
    static constexpr char16_t kRefusedNotice[] =
        u"Файл поврежден или не является файлом закладок этой программы. Закладки не изменились.";
    static constexpr char16_t kNotWrittenNotice[] = u"Не удается записать файл закладок.";

    // Where the bookmarks go (saving) or come from; empty when the reader changed their mind.
    using ChooseFile = std::function<QString(QWidget* parent, bool saving)>;

    BookmarkExchange(const text::Scripture& scripture, BookmarkBar& bar, QWidget* dialogParent);

    QAction* exportAction() const { return ExportZakl_; }
    QAction* importAction() const { return ImportZakl_; }

    // The file dialog by default; a test gives a path of its own.
    ChooseFile chooseFile;

    // What the reader is told after an import.
    static QString importReport(const storage::ImportCount& count);

public slots:
    void ExportZaklClick();
    void ImportZaklClick();

private:
    const text::Scripture& scripture_;
    BookmarkBar& bar_;
    QWidget* dialogParent_;
    QAction* ExportZakl_ = nullptr;
    QAction* ImportZakl_ = nullptr;
};

}  // namespace lexaro::reader
