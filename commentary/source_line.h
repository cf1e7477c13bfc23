#pragma once
// The line that says where a module text comes from and, for a known edition, its tradition
// ("… — протестантское издание, не святоотеческое толкование"), shown above the text wherever the
// reader meets it: the viewer and the «Толкование» panel.

#include <QLabel>
#include <string_view>

namespace lexaro::commentary {

class SourceLine : public QLabel {
    Q_OBJECT
public:
    SourceLine(const QString& objectName, QWidget* parent);
    // The origin of a text as its module gave it; hidden when the text names none.
    void showOriginOf(std::string_view text, bool html);
};

}  // namespace lexaro::commentary
