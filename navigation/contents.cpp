/*
 * Lays out the contents tree as a flat list and decides what a chosen node opens. Labels are the
 * link between the two halves: buildNodes takes them from the book, map and text tables, and
 * chooseContents looks the chosen label up in those tables again. Changing a label on one side
 * only would break that match.
 */
#include "navigation/contents.h"

#include "commentary/module_table.h"
#include "text/cp1251.h"

namespace lexaro::navigation {
namespace {

// These bounds split the book numbers into 1-50, 51-55, 56-62, 63-76 and 77.
constexpr int kOldTestamentBooks = 50;
constexpr int kFirstCatholicLetter = 56;
constexpr int kFirstPaulineLetter = 63;
constexpr int kRevelation = 77;

constexpr auto kOldTestament = cp1251::literal("Ветхий Завет");
constexpr auto kNewTestament = cp1251::literal("Новый Завет Господа Нашего Иисуса Христа");
constexpr auto kCatholicLetters = cp1251::literal("Соборные послания апостолов");
constexpr auto kPaulineLetters = cp1251::literal("Послания апостола Павла");
constexpr auto kSupplements = cp1251::literal("Дополнения");
constexpr auto kReadings = cp1251::literal("Чтения дня");

std::vector<ContentsNode> buildNodes() {
    const auto books = text::BookTable::bibleEntries();
    std::vector<ContentsNode> nodes;
    // The order of the calls fixes each node's absolute index, so a node put in between shifts all
    // those after it.
    auto add = [&nodes](std::string label, int level, NodeImage image = ClosedBookImage) {
        nodes.push_back({std::move(label), level, image});
    };
    // Book numbers start at 1 and the table at 0. Texts belonging to the book follow it one level
    // deeper.
    auto addBook = [&](int book, int level) {
        add(books[book - 1].title, level);
        for (const auto& text : commentary::texts())
            if (text.book == book) add(text.label, level + 1);
    };

    add(kOldTestament.str(), 0);
    for (int book = 1; book <= kOldTestamentBooks; ++book) add(books[book - 1].title, 1);

    add(kNewTestament.str(), 0);
    for (int book = kOldTestamentBooks + 1; book < kFirstCatholicLetter; ++book) addBook(book, 1);
    add(kCatholicLetters.str(), 1);
    for (int book = kFirstCatholicLetter; book < kFirstPaulineLetter; ++book) addBook(book, 2);
    add(kPaulineLetters.str(), 1);
    for (int book = kFirstPaulineLetter; book < kRevelation; ++book) addBook(book, 2);
    addBook(kRevelation, 1);

    add(kSupplements.str(), 0);
    for (const auto& map : commentary::maps()) add(map.label, 1, MapImage);
    // Texts with book 0 belong to no book and are listed here instead.
    for (const auto& text : commentary::texts())
        if (text.book == 0) add(text.label, 1);
    add(kReadings.str(), 1);
    return nodes;
}

}  // namespace

const std::vector<ContentsNode>& contentsNodes() {
    static const std::vector<ContentsNode> nodes = buildNodes();
    return nodes;
}

ContentsChoice chooseContents(std::string_view label, int absoluteIndex, const text::BookTable& books) {
    // Index 0 is the first root added, and -1 means no selection; neither does anything.
    if (absoluteIndex <= 0) return {};
    // A lookup result of 0 falls through to the next table, so a label found in two of them goes
    // to the earlier one.
    if (int map = commentary::mapOfLabel(label)) return {ContentsAction::ShowMap, map};
    if (int text = commentary::textOfLabel(label)) return {ContentsAction::OpenText, text};
    if (int book = books.bookOfTitle(label)) return {ContentsAction::OpenBook, book};
    if (label == kReadings.view()) return {ContentsAction::Readings, 0};
    return {ContentsAction::StayAndPush, 0};
}

}  // namespace lexaro::navigation
