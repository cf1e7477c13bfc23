/*
 * Converts study marks and their labels to a JSON backup and back, and exports them as Markdown
 * for reading. In the JSON, marks name their labels by text instead of by number; the writer looks
 * the names up, and the reader turns them into numbers again, which is why it goes through the
 * label list before the marks. Reading is all or nothing: the first problem found ends it with a
 * Russian message saying which label or mark is at fault. The Markdown export has no reader here.
 */
#include "study/backup.h"

#include <algorithm>
#include <map>

#include "study/json.h"

namespace lexaro::study {
namespace {

// The three keys must stay those that readAddress looks for.
std::string address(const text::VerseAddress& verse) {
    return "{\"book\": " + std::to_string(verse.book) + ", \"chapter\": " + std::to_string(verse.chapter) +
           ", \"verse\": " + std::to_string(verse.verse) + "}";
}

// Checks the parsed JSON from the outside in: format and version, then labels, then marks. The
// helpers return false and leave the reason in problem_; run() adds the number of the mark and
// gives up.
class BackupReader {
public:
    ParsedBackup run(std::string_view text) {
        json::Parsed parsed = json::parse(text);
        if (!parsed.value) return {std::nullopt, "Файл не в формате JSON: " + parsed.problem + "."};
        // root and the pointers taken from it point into parsed, which therefore has to live until
        // the end of run().
        const json::Value& root = *parsed.value;
        if (root.type != json::Value::Type::Object) return refuse("это не резервная копия заметок Lexaro");
        const json::Value* format = root.find("format");
        if (!format || format->type != json::Value::Type::String || format->string != "lexaro-study")
            return refuse("это не резервная копия заметок Lexaro");
        const json::Value* version = root.find("version");
        if (!version || !version->integral || version->integer < 1)
            return refuse("у резервной копии нет номера версии");
        // Versions from 1 up to kBackupVersion are read by the same code below, so a change of
        // format has to keep the older ones readable here.
        if (version->integer > kBackupVersion)
            return refuse("резервная копия записана более новой версией Lexaro (версия " +
                          std::to_string(version->integer) + ")");
        Backup backup;
        std::map<std::string, LabelId> labelIds;
        // The list of labels may be missing altogether, unlike that of the marks.
        if (const json::Value* labels = root.find("labels")) {
            if (labels->type != json::Value::Type::Array) return refuse("«labels» не список");
            for (std::size_t k = 0; k < labels->items.size(); ++k) {
                const json::Value& item = labels->items[k];
                // Counted from 1 for the person reading the message: the item at index 0 is "метка
                // 1".
                const std::string place = "метка " + std::to_string(k + 1);
                const json::Value* name = item.find("name");
                if (item.type != json::Value::Type::Object || !name || name->type != json::Value::Type::String ||
                    name->string.empty())
                    return refuse(place + ": нет имени");
                Label label;
                label.id = static_cast<LabelId>(k + 1);
                label.name = name->string;
                if (const json::Value* colour = item.find("colour")) {
                    if (colour->type != json::Value::Type::String) return refuse(place + ": неверный цвет");
                    // An empty word means no colour and leaves the label's default; an unknown
                    // word refuses the backup.
                    if (!colour->string.empty()) {
                        const auto known = colourOfWord(colour->string);
                        if (!known) return refuse(place + ": неизвестный цвет «" + colour->string + "»");
                        label.colour = *known;
                    }
                }
                if (labelIds.emplace(label.name, label.id).second) backup.labels.push_back(label);
            }
        }
        const json::Value* marks = root.find("marks");
        if (!marks || marks->type != json::Value::Type::Array) return refuse("нет списка «marks»");
        for (std::size_t k = 0; k < marks->items.size(); ++k) {
            const std::string place = "отметка " + std::to_string(k + 1);
            Mark mark;
            // readMark may also add to labelIds and backup.labels, when a mark names a label that
            // was not listed.
            if (!readMark(marks->items[k], mark, labelIds, backup.labels)) return refuse(place + ": " + problem_);
            // Runs on the finished mark, since it judges the fields together after readMark has
            // checked them one by one.
            if (const auto problem = markProblem(mark)) return refuse(place + ": " + *problem);
            backup.marks.push_back(std::move(mark));
        }
        return {std::move(backup), {}};
    }

private:
    static ParsedBackup refuse(const std::string& why) {
        return {std::nullopt, "Резервная копия не прочитана: " + why + "."};
    }

    // Returns false so that a check can end in one expression, either as a return value or behind
    // an ||.
    bool bad(std::string why) {
        problem_ = std::move(why);
        return false;
    }

    bool readInteger(const json::Value& object, std::string_view name, std::int64_t& out, bool required) {
        const json::Value* value = object.find(name);
        // A missing optional field gives true and leaves out as it was; a missing required one
        // goes on to bad(), whose false becomes the result.
        if (!value) return !required || bad("нет «" + std::string(name) + "»");
        if (!value->integral) return bad("«" + std::string(name) + "» не целое число");
        out = value->integer;
        return true;
    }

    // out is written only after the three numbers have passed, so a failure leaves it unchanged.
    bool readAddress(const json::Value& object, std::string_view name, text::VerseAddress& out) {
        const json::Value* value = object.find(name);
        if (!value || value->type != json::Value::Type::Object) return bad("нет «" + std::string(name) + "»");
        std::int64_t book = 0, chapter = 0, verse = 0;
        if (!readInteger(*value, "book", book, true) || !readInteger(*value, "chapter", chapter, true) ||
            !readInteger(*value, "verse", verse, true))
            return false;
        // Must come before the casts: 4294967297 cut to a 32-bit int would become 1 and pass for a
        // real verse. The bounds are coarse, with 0 let through.
        if (book < 0 || book > 1000 || chapter < 0 || chapter > 1000 || verse < 0 || verse > 1000)
            return bad("стих вне Библии");
        out = {static_cast<int>(book), static_cast<int>(chapter), static_cast<int>(verse)};
        return true;
    }

    // Fills mark as it goes, so after a false it is half filled and must be dropped, as run()
    // does.
    bool readMark(const json::Value& item, Mark& mark, std::map<std::string, LabelId>& labelIds,
                  std::vector<Label>& labels) {
        if (item.type != json::Value::Type::Object) return bad("не объект");
        const json::Value* kind = item.find("kind");
        if (!kind || kind->type != json::Value::Type::String || !kindOfKey(kind->string)) return bad("неизвестный вид");
        mark.kind = *kindOfKey(kind->string);
        // Set explicitly, so that a mark without a colour in the file has none, whatever a new
        // Mark starts with.
        mark.colour = Colour::None;
        if (const json::Value* colour = item.find("colour")) {
            if (colour->type != json::Value::Type::String) return bad("неверный цвет");
            if (!colour->string.empty()) {
                const auto known = colourOfWord(colour->string);
                if (!known) return bad("неизвестный цвет «" + colour->string + "»");
                mark.colour = *known;
            }
        }
        if (const json::Value* uid = item.find("uid")) {
            // Up to 64 lower-case hexadecimal digits. A missing or empty uid is accepted, capital
            // letters are not.
            if (uid->type != json::Value::Type::String || uid->string.size() > 64) return bad("неверный uid");
            for (const char c : uid->string)
                if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return bad("неверный uid");
            mark.uid = uid->string;
        }
        if (!readAddress(item, "first", mark.first) || !readAddress(item, "last", mark.last)) return false;
        if (const json::Value* note = item.find("note")) {
            if (note->type != json::Value::Type::String) return bad("заметка не строка");
            mark.note = note->string;
        }
        // Both times are optional and keep the values of a new Mark when absent.
        if (!readInteger(item, "created", mark.created, false) || !readInteger(item, "changed", mark.changed, false))
            return false;
        if (const json::Value* names = item.find("labels")) {
            if (names->type != json::Value::Type::Array) return bad("«labels» не список");
            for (const json::Value& name : names->items) {
                if (name.type != json::Value::Type::String || name.string.empty()) return bad("неверное имя метки");
                auto found = labelIds.find(name.string);
                if (found == labelIds.end()) {
                    // A label named by a mark but not listed: made without colour.
                    const LabelId id = static_cast<LabelId>(labels.size() + 1);
                    labels.push_back({id, name.string, Colour::None});
                    found = labelIds.emplace(name.string, id).first;
                }
                mark.labels.push_back(found->second);
            }
            // unique removes only neighbouring equals, so the sort has to come first: the numbers
            // 1, 2, 1 become 1, 1, 2 and then 1, 2.
            std::sort(mark.labels.begin(), mark.labels.end());
            mark.labels.erase(std::unique(mark.labels.begin(), mark.labels.end()), mark.labels.end());
        }
        return true;
    }

    // Meaningful only right after a helper has returned false.
    std::string problem_;
};

}  // namespace

// Written by hand with keys in a fixed order, while texts go through json::quoted for their
// escapes. The key names must match those BackupReader looks up.
std::string toJson(const Backup& backup) {
    std::map<LabelId, std::string> names;
    std::string out =
        "{\n  \"format\": \"lexaro-study\",\n  \"version\": " + std::to_string(kBackupVersion) + ",\n  \"labels\": [";
    for (std::size_t k = 0; k < backup.labels.size(); ++k) {
        const Label& label = backup.labels[k];
        // Collected while the labels are written, for the marks below; the numbers themselves do
        // not go into the file.
        names[label.id] = label.name;
        // The comma goes before an item instead of after it, because JSON allows none behind the
        // last.
        out += k ? ",\n    " : "\n    ";
        out +=
            "{\"name\": " + json::quoted(label.name) + ", \"colour\": " + json::quoted(colourKey(label.colour)) + "}";
    }
    // An empty list closes on the line it was opened on, giving "labels": [].
    out += backup.labels.empty() ? "],\n  \"marks\": [" : "\n  ],\n  \"marks\": [";
    for (std::size_t k = 0; k < backup.marks.size(); ++k) {
        const Mark& mark = backup.marks[k];
        out += k ? ",\n    " : "\n    ";
        out += "{\"uid\": " + json::quoted(mark.uid) + ", \"kind\": " + json::quoted(kindKey(mark.kind)) +
               ", \"colour\": " + json::quoted(colourKey(mark.colour)) + ",\n     \"first\": " + address(mark.first) +
               ", \"last\": " + address(mark.last) + ",\n     \"note\": " + json::quoted(mark.note) +
               ",\n     \"labels\": [";
        // By name, so that the same marks give the same file whatever the labels' numbers.
        std::vector<std::string> labels;
        // A number that no label of the backup has is left out.
        for (const LabelId label : mark.labels)
            if (const auto name = names.find(label); name != names.end()) labels.push_back(name->second);
        std::sort(labels.begin(), labels.end());
        for (std::size_t n = 0; n < labels.size(); ++n) out += (n ? ", " : "") + json::quoted(labels[n]);
        out +=
            "], \"created\": " + std::to_string(mark.created) + ", \"changed\": " + std::to_string(mark.changed) + "}";
    }
    out += backup.marks.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

// A new reader for each call, so no problem text remains from an earlier one.
ParsedBackup parseBackup(std::string_view json) { return BackupReader().run(json); }

std::string toMarkdown(const Backup& backup, const VerseTextSource& verseText) {
    std::map<LabelId, std::string> names;
    for (const Label& label : backup.labels) names[label.id] = label.name;
    std::string out = "# Мои заметки\n";
    for (const Mark& mark : backup.marks) {
        out += "\n## " + markReference(mark) + "\n\n";
        // Without a source of verse texts the export still gives references, kinds, labels and
        // notes.
        if (verseText) {
            // Verse by verse within the chapters the mark covers; a chapter's end is where the text has no more.
            text::VerseAddress at = mark.first;
            int guard = 0;
            // The guard ends the walk after 2000 steps, counting those that merely move on to the
            // next chapter, should the last verse not be reached.
            while (!(mark.last < at) && guard++ < 2000) {
                const std::string verse = verseText(at);
                // For a mark from 3:35 to 4:2 where chapter 3 ends at 36, the text of 3:37 is
                // empty, so the walk goes on at 4:1 and ends after 4:2. An empty text in
                // mid-chapter would skip the rest of that chapter. The book stays that of the
                // first verse.
                if (verse.empty()) {
                    if (at.chapter >= mark.last.chapter) break;
                    at = {at.book, at.chapter + 1, 1};
                    continue;
                }
                out += "> ";
                // A single verse already has its number in the heading.
                if (mark.first != mark.last) out += std::to_string(at.verse) + " ";
                out += verse + "\n";
                ++at.verse;
            }
            // The blank line ends the quotation; Markdown would otherwise draw the next line into
            // it.
            out += "\n";
        }
        std::string about = mark.kind == MarkKind::Highlight ? "Выделение: " + std::string(colourName(mark.colour))
                                                             : std::string("Заметка");
        std::string labels;
        // In the order of the mark's label numbers, not by name as in the JSON.
        for (const LabelId label : mark.labels)
            if (const auto name = names.find(label); name != names.end())
                labels += (labels.empty() ? "" : ", ") + name->second;
        if (!labels.empty()) about += ". Метки: " + labels;
        out += "*" + about + "*\n";
        // Adds a line end only where the note lacks one, so the next heading starts on a line of
        // its own.
        if (!mark.note.empty()) out += "\n" + mark.note + (mark.note.back() == '\n' ? "" : "\n");
    }
    return out;
}

}  // namespace lexaro::study
