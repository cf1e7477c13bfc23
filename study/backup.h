#pragma once
// The marks out of the database and back: JSON for a backup (everything, in a stable format with
// a version), Markdown for sharing (reference, verse text, note).
//
// The JSON, UTF-8:
//   {"format": "lexaro-study", "version": 1,
//    "labels": [{"name": "Молитва", "colour": "blue"}, ...],
//    "marks": [{"uid": "32 hex digits", "kind": "highlight" | "note", "colour": "yellow" | ... | "",
//               "first": {"book": 43, "chapter": 3, "verse": 16}, "last": {...},
//               "note": "Markdown", "labels": ["Молитва"], "created": MS, "changed": MS}, ...]}
// Readers of a later version keep reading version 1; unknown members are ignored.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "study/mark.h"

namespace lexaro::study {

inline constexpr int kBackupVersion = 1;

// The marks with the labels they name: in a backup, Mark::labels are ids of Backup::labels.
struct Backup {
    std::vector<Label> labels;
    std::vector<Mark> marks;
};

std::string toJson(const Backup& backup);

// A backup read from JSON; the Russian reason when it is none (not JSON, another format, a later
// version, a mark outside the Bible), naming the place.
struct ParsedBackup {
    std::optional<Backup> backup;
    std::string problem;
};
ParsedBackup parseBackup(std::string_view json);

// The verse text of an address (UTF-8), empty when there is none.
using VerseTextSource = std::function<std::string(const text::VerseAddress&)>;

// Markdown for sharing: for each mark a heading with its reference, the verses' text quoted (when
// verseText is given), its colour or labels, then the note.
std::string toMarkdown(const Backup& backup, const VerseTextSource& verseText);

}  // namespace lexaro::study
