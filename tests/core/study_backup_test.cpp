/*
 * Checks the way study marks leave a MarkStore and come back: backup() gathers marks and labels,
 * toJson writes them, parseBackup reads and checks the text, and import merges the result into a
 * store. The fixture opens a fresh database with four marks and two labels, and the counts
 * expected in the tests rest on those numbers. Other tests cover refused files, the JSON reader's
 * limits and the Markdown export.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "study/backup.h"
#include "study/json.h"
#include "study/mark_store.h"
#include "tests/support/study_files.h"

namespace lexaro::study {
namespace {

using text::VerseAddress;

// What a mark is, apart from the database's own number for it and its labels' numbers.
struct Portable {
    std::string uid, note;
    MarkKind kind;
    Colour colour;
    VerseAddress first, last;
    Moment created, changed;
    // Labels are held by name, because the same label may have another number in another database.
    std::vector<std::string> labels;
    // The defaulted comparison takes in every field, so a new one is compared at once, but
    // portable() has to fill it or it is equal on both sides.
    bool operator==(const Portable&) const = default;
};

// Marks stay in the store's order, so comparing two results checks the order as well.
std::vector<Portable> portable(const MarkStore& store) {
    std::vector<Portable> marks;
    for (const Mark& mark : store.marks()) {
        Portable copy{mark.uid,  mark.note,    mark.kind,    mark.colour, mark.first,
                      mark.last, mark.created, mark.changed, {}};
        for (const LabelId label : mark.labels) copy.labels.push_back(store.label(label)->name);
        // Sorted, so that two databases numbering their labels differently still compare equal.
        std::sort(copy.labels.begin(), copy.labels.end());
        marks.push_back(copy);
    }
    return marks;
}

class StudyBackup : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running on a store that cannot be
        // written.
        ASSERT_TRUE(store.open(dir.file("study.sqlite")).writable());
        const LabelId prayer = store.addLabel("Молитва", Colour::Blue).id;
        const LabelId group = store.addLabel("К воскресной группе").id;
        store.setLabels(store.addHighlight({54, 3, 16}, {54, 3, 18}, Colour::Green).id, {prayer});
        // The note runs from chapter 3 into chapter 4, and its text has what JSON must escape
        // (quotes, a backslash, a tab, a line break) and a character beyond 16 bits.
        store.setLabels(store.addNote({54, 3, 36}, {54, 4, 2}, "Через главу: \"кавычки\", \\ и\tтаб\nи 🙏").id,
                        {prayer, group});
        // Chapter 0 is the address of a preface verse, so a check that chapters start at 1 would
        // wrongly refuse this mark.
        store.addNote({27, 0, 1}, {27, 0, 1}, "Предисловие");
        store.addHighlight({1, 1, 1}, {1, 1, 1}, Colour::Violet);
    }
    // Members are destroyed in reverse order, so the store goes before the folder its database
    // lies in; keep dir declared first.
    testing::StudyDir dir;
    MarkStore store;
};

TEST_F(StudyBackup, AnExportImportedIntoAFreshDatabaseGivesBackTheSameMarks) {
    const std::string json = toJson(store.backup());
    const ParsedBackup parsed = parseBackup(json);
    ASSERT_TRUE(parsed.backup) << parsed.problem;
    MarkStore fresh;
    ASSERT_TRUE(fresh.open(dir.file("fresh.sqlite")).writable());
    const ImportReport report = fresh.import(*parsed.backup);
    ASSERT_TRUE(report.ok()) << report.problem;
    EXPECT_EQ(report.marksAdded, 4);
    EXPECT_EQ(report.labelsAdded, 2);
    EXPECT_EQ(portable(fresh), portable(store));
    EXPECT_EQ(fresh.labelNamed("Молитва")->colour, Colour::Blue);
    // Comparing the text of the two exports also catches changes in order, numbers or escaping
    // that the comparison of marks would miss.
    EXPECT_EQ(toJson(fresh.backup()), json);

    // Again: nothing doubles.
    const ImportReport again = fresh.import(*parsed.backup);
    EXPECT_EQ(again.marksAdded, 0);
    EXPECT_EQ(again.marksSkipped, 4);
    EXPECT_EQ(again.labelsAdded, 0);
    EXPECT_EQ(fresh.markCount(), 4);
}

TEST_F(StudyBackup, MergesByUidAndByContent) {
    Backup backup = store.backup();
    backup.marks[0].changed += 1000;  // edited later elsewhere
    // A highlight needs a colour and a note has none, so the edit follows the kind of whichever
    // mark comes first.
    backup.marks[0].colour = backup.marks[0].kind == MarkKind::Highlight ? Colour::Pink : Colour::None;
    backup.marks[0].note = backup.marks[0].kind == MarkKind::Note ? "позже" : "";
    // With a strange uid the mark can be recognised by its content alone, and must be skipped, not
    // doubled.
    backup.marks[1].uid = "00112233445566778899aabbccddeeff";  // the same mark copied by hand
    Mark added;
    added.kind = MarkKind::Note;
    added.colour = Colour::None;
    added.first = added.last = {51, 5, 3};
    added.note = "новая";
    // The number refers to the backup's own label list, which import has to translate into the
    // store's.
    added.labels = {backup.labels[0].id};
    backup.marks.push_back(added);
    backup.labels.push_back({99, "Новая метка", Colour::Orange});
    const ImportReport report = store.import(backup);
    ASSERT_TRUE(report.ok()) << report.problem;
    // Five marks come in: the first is updated, the second matches by content, the third and
    // fourth are unchanged, the fifth is new. That makes 1 updated, 3 skipped, 1 added, and 4 + 1
    // = 5 stored.
    EXPECT_EQ(report.marksAdded, 1);
    EXPECT_EQ(report.marksUpdated, 1);
    EXPECT_EQ(report.marksSkipped, 3);
    EXPECT_EQ(report.labelsAdded, 1);
    EXPECT_EQ(store.markCount(), 5);
    // The time of change comes from the backup, not from the moment of import; otherwise importing
    // the same file again could look like another edit.
    EXPECT_EQ(store.mark(backup.marks[0].id)->changed, backup.marks[0].changed);
}

TEST_F(StudyBackup, AnImportThatFailsStoresNothing) {
    Backup backup = store.backup();
    for (Mark& mark : backup.marks) mark.uid.clear();
    // John has 21 chapters, so 40:1 is no verse and this mark cannot be stored.
    backup.marks[2].first = backup.marks[2].last = {54, 40, 1};
    // With no uid and a changed note, the first mark matches nothing stored and would be added by
    // itself. The unchanged count below thus shows that one bad mark undoes the whole import.
    backup.marks[0].note = "изменено";
    const int before = store.markCount();
    const ImportReport report = store.import(backup);
    EXPECT_FALSE(report.ok());
    EXPECT_NE(report.problem.find("Не удалось сохранить импорт заметок: Ин.40:1: стих вне Библии"), std::string::npos)
        << report.problem;
    EXPECT_EQ(store.markCount(), before);
}

TEST(StudyBackupFile, RefusesWhatIsNoBackupSayingWhy) {
    struct Case {
        const char* json;
        const char* words;
    };
    // The cases go from text that is not JSON, through a wrong format or version, to faults within
    // a mark, and end with a raw byte 0xFF and a lone half of a surrogate pair. The expected words
    // are a part of the message, not its whole.
    const Case cases[] = {
        {"", "не в формате JSON"},
        {"{\"format\": \"lexaro-study\", \"version\": 1, \"marks\": [}", "не в формате JSON"},
        {"[1, 2]", "не резервная копия заметок Lexaro"},
        {"{\"format\": \"other\", \"version\": 1, \"marks\": []}", "не резервная копия заметок Lexaro"},
        {"{\"format\": \"lexaro-study\", \"marks\": []}", "нет номера версии"},
        {"{\"format\": \"lexaro-study\", \"version\": 2, \"marks\": []}", "более новой версией Lexaro (версия 2)"},
        {"{\"format\": \"lexaro-study\", \"version\": 1}", "нет списка «marks»"},
        {"{\"format\": \"lexaro-study\", \"version\": 1, \"marks\": [{\"kind\": \"note\"}]}", "отметка 1: нет «first»"},
        {"{\"format\": \"lexaro-study\", \"version\": 1, \"marks\": [{\"kind\": \"highlight\", \"colour\": "
         "\"black\"}]}",
         "неизвестный цвет «black»"},
        {"{\"format\": \"lexaro-study\", \"version\": 1, \"marks\": [{\"kind\": \"note\", \"first\": {\"book\": 54, "
         "\"chapter\": 3, \"verse\": 16}, \"last\": {\"book\": 54, \"chapter\": 3, \"verse\": 15}}]}",
         "последний стих раньше первого"},
        {"{\"format\": \"lexaro-study\", \"version\": 1, \"marks\": [], \"x\": \"\xFF\"}", "не в UTF-8"},
        {"{\"format\": \"lexaro-study\", \"version\": 1, \"marks\": [], \"x\": \"\\ud800\"}", "суррогатной"},
    };
    for (const Case& c : cases) {
        const ParsedBackup parsed = parseBackup(c.json);
        EXPECT_FALSE(parsed.backup) << c.json;
        EXPECT_NE(parsed.problem.find(c.words), std::string::npos) << c.json << "\n" << parsed.problem;
    }
    const ParsedBackup minimal = parseBackup(
        "{\"format\": \"lexaro-study\", \"version\": 1, \"unknown\": [1], \"marks\": [{\"kind\": \"note\", \"first\": "
        "{\"book\": 54, \"chapter\": 3, \"verse\": 16}, \"last\": {\"book\": 54, \"chapter\": 3, \"verse\": 16}, "
        "\"note\": \"\\u0416\\ud83d\\ude4f\", \"labels\": [\"Без списка\"]}]}");
    ASSERT_TRUE(minimal.backup) << minimal.problem;
    EXPECT_EQ(minimal.backup->marks[0].note, "Ж🙏");
    ASSERT_EQ(minimal.backup->labels.size(), 1u);
    EXPECT_EQ(minimal.backup->labels[0].name, "Без списка");
}

TEST(StudyJson, RefusesDeepNesting) {
    EXPECT_TRUE(json::parse(std::string(60, '[') + std::string(60, ']')).value);
    // Nesting has to be bounded, since a parser that calls itself for each bracket would run out
    // of stack at this depth. Sixty levels still pass.
    EXPECT_FALSE(json::parse(std::string(100000, '[') + std::string(100000, ']')).value);
    // JSON allows neither a leading zero nor a point without digits after it, though many number
    // readers accept both.
    EXPECT_FALSE(json::parse("01").value);
    EXPECT_FALSE(json::parse("1.").value);
    EXPECT_TRUE(json::parse(" -0.5e+3 ").value);
}

TEST_F(StudyBackup, MarkdownGivesReferenceVerseTextAndNote) {
    // Stands in for the Bible's text. The empty answer past verse 36 is what tells the export that
    // chapter 3 has ended and 4:1 comes next.
    const auto verseText = [](const VerseAddress& verse) -> std::string {
        if (verse.book == 54 && verse.chapter == 3 && verse.verse <= 36) return "стих " + std::to_string(verse.verse);
        if (verse.book == 54 && verse.chapter == 4 && verse.verse <= 54) return "стих 4:" + std::to_string(verse.verse);
        return {};
    };
    MarkFilter notes;
    notes.kind = MarkKind::Note;
    // Both conditions apply: the highlight of 3:16 has this label but is no note, and the preface
    // note has no label, so a single mark is left.
    notes.label = store.labelNamed("Молитва")->id;
    store.addLabel("Пустая");
    EXPECT_EQ(store.backup().labels.size(), 3u);
    EXPECT_EQ(store.backup(notes).labels.size(), 2u);  // only those its marks carry
    const std::string markdown = toMarkdown(store.backup(notes), verseText);
    // The verse lines give the verse number without its chapter, which stands in the heading
    // alone, and the note's own text follows unescaped.
    EXPECT_EQ(markdown,
              "# Мои заметки\n"
              "\n## Ин.3:36-4:2\n\n"
              "> 36 стих 36\n> 1 стих 4:1\n> 2 стих 4:2\n\n"
              "*Заметка. Метки: Молитва, К воскресной группе*\n"
              "\nЧерез главу: \"кавычки\", \\ и\tтаб\nи 🙏\n");
}

}  // namespace
}  // namespace lexaro::study
