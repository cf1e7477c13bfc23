/*
 * Builds an HTML credit from a text's UTF-8 details and shows it in a dialog that outlives the
 * call that opens it. Each value is escaped before it joins the markup, so the details show as
 * plain characters. The dialog keeps its own copy of the result and does not need the details
 * afterwards.
 */
#include "texts/text_credits.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/accessibility.h"

namespace lexaro::texts {
namespace {

QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Escaping comes first, or the inserted breaks would be escaped too: "a<b", a newline and "c" give
// "a&lt;b<br>c".
QString paragraphs(const std::string& text) {
    return fromUtf8(text).toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
}

}  // namespace

QString creditsHtml(const text::TextInfo& info) {
    QString html = QStringLiteral("<h3>") + fromUtf8(info.name).toHtmlEscaped() + QStringLiteral("</h3>");
    if (!info.description.empty())
        html += QStringLiteral("<p>") + paragraphs(info.description) + QStringLiteral("</p>");
    html += QStringLiteral("<p>Язык: ") + fromUtf8(info.language).toHtmlEscaped() +
            QStringLiteral("; нумерация стихов: ") + fromUtf8(info.versification).toHtmlEscaped() +
            QStringLiteral("</p>");
    // Pointers avoid copying the strings; an empty part loses its heading as well, unlike the
    // language line above, which is always written.
    const std::pair<const char16_t*, const std::string*> parts[] = {
        {u"О тексте", &info.about}, {u"Условия распространения", &info.licence}, {u"Источник", &info.source}};
    for (const auto& [title, text] : parts)
        if (!text->empty())
            html += QStringLiteral("<p><b>") + QString::fromUtf16(title) + QStringLiteral("</b><br>") +
                    paragraphs(*text) + QStringLiteral("</p>");
    return html;
}

void showTextCredits(QWidget* parent, const text::TextInfo& info) {
    auto* window = new QDialog(parent);
    window->setObjectName(QStringLiteral("TextCredits"));
    // Nothing here keeps the pointer, so the dialog deletes itself on closing instead of piling up
    // under its parent.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("О тексте ") + fromUtf8(info.name));
    auto* layout = new QVBoxLayout(window);
    auto* credits = new QTextBrowser(window);
    credits->setObjectName(QStringLiteral("TextCreditsText"));
    credits->setOpenExternalLinks(false);
    credits->setHtml(creditsHtml(info));
    ui::nameForReaders(credits, QStringLiteral("О тексте ") + fromUtf8(info.name));
    layout->addWidget(credits);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Закрыть"));
    // The Close button has the reject role, so it emits rejected, never accepted.
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::reject);
    layout->addWidget(buttons);
    window->resize(520, 420);
    // Returns at once, without waiting for the reader to close the window.
    window->open();
    credits->setFocus();
}

}  // namespace lexaro::texts
