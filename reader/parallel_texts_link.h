#pragma once
// Keeps the parallel texts level with the main view: the caret's verse (or, while the caret is
// scrolled out of sight, the first verse at the view's top) stands at the same height in every
// column as in the view, and the caret's verse is marked there. It follows every announced place
// and every scroll of the view.

#include <QObject>
#include <optional>

#include "text/address.h"
#include "text/scripture.h"

namespace lexaro::texts {
class ParallelTextsPanel;
}

namespace lexaro::reader {

struct PlaceChange;
class TextView;

class ParallelTextsLink : public QObject {
    Q_OBJECT
public:
    ParallelTextsLink(const text::Scripture& scripture, TextView* view, texts::ParallelTextsPanel* panel,
                      QObject* parent);

public slots:
    void followPlace(const lexaro::reader::PlaceChange& change);
    // Puts the columns level with the view as it stands.
    void follow();

private:
    // The view's top edge of a text line, in the view's page (negative above it); only the lines
    // of the paragraphs on the page have a place.
    int lineTop(int line) const;
    // Some of the line shows below highest.
    bool lineShown(int line, int highest) const;

    const text::Scripture& scripture_;
    TextView* view_;
    texts::ParallelTextsPanel* panel_;
    bool queued_ = false;
};

}  // namespace lexaro::reader
