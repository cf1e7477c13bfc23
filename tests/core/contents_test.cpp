/*
 * Pins the contents tree, a flat list of nodes in which order and level together say what lies
 * under what. Fixed places come first; then the labels are held against the Bible's book titles
 * and the commentary module table. The last test hands labels and positions to chooseContents and
 * checks the action and index that come back. Labels stay in CP1251 when compared with those
 * tables and are turned into UTF-8 for the literals here.
 */
#include "navigation/contents.h"

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "commentary/module_table.h"
#include "text/cp1251.h"
#include "text/scripture.h"

namespace lexaro::navigation {
namespace {

// The index is not checked, so callers must stay within the 118 nodes.
std::string label(int index) { return cp1251::toUtf8(contentsNodes()[index].label); }

TEST(Contents, HoldsTheFixedNodesInTheirPlaces) {
    const auto& nodes = contentsNodes();
    ASSERT_EQ(nodes.size(), 118u);
    std::map<int, int> perLevel;
    for (const auto& node : nodes) ++perLevel[node.level];
    // The levels add up to the whole list: 3 + 67 + 28 + 20 = 118. A node at an unexpected level
    // would show up as an extra map entry.
    EXPECT_EQ(perLevel, (std::map<int, int>{{0, 3}, {1, 67}, {2, 28}, {3, 20}}));

    EXPECT_EQ(label(0), "Ветхий Завет");
    EXPECT_EQ(label(1), "Бытие");
    EXPECT_EQ(label(50), "Третья книга Ездры *");
    EXPECT_EQ(label(51), "Новый Завет Господа Нашего Иисуса Христа");
    EXPECT_EQ(label(53), "Толкование на Евангелие от Матфея");
    EXPECT_EQ(label(62), "Соборные послания апостолов");
    EXPECT_EQ(label(77), "Послания апостола Павла");
    EXPECT_EQ(label(102), "Послание к Филимону");
    EXPECT_EQ(label(103), "Послание к Евреям");
    EXPECT_EQ(label(105), "Откровение Иоанна Богослова (Апокалипсис)");
    EXPECT_EQ(label(106), "Толкование на Апокалипсис Сорвина");
    EXPECT_EQ(label(108), "Дополнения");
    EXPECT_EQ(label(109), "Древний Восток времен Ветхого Завета");
    EXPECT_EQ(label(116), "Хронология жизни апостола Павла");
    EXPECT_EQ(label(117), "Чтения дня");
    EXPECT_EQ(nodes[109].image, MapImage);
    EXPECT_EQ(nodes[111].image, MapImage);
    EXPECT_EQ(nodes[112].image, ClosedBookImage);
    EXPECT_EQ(nodes[102].level, 2);
    EXPECT_EQ(nodes[104].level, 3);
    EXPECT_EQ(nodes[105].level, 1);
}

TEST(Contents, EveryBookTitleLabelsExactlyOneNode) {
    const auto& books = text::Scripture::bible().books();
    for (int book = 1; book <= books.count(); ++book) {
        int found = 0;
        // The comparison adds 1 for a match, so a missing title ends at 0 and a doubled one at 2
        // or more.
        for (const auto& node : contentsNodes()) found += node.label == books.book(book).title;
        EXPECT_EQ(found, 1) << book;
    }
}

TEST(Contents, EveryModuleTextSitsOnceUnderItsBookOrTheSupplements) {
    const auto& nodes = contentsNodes();
    const auto& books = text::Scripture::bible().books();
    for (const auto& text : commentary::texts()) {
        const auto labelled = [&](const ContentsNode& node) { return node.label == text.label; };
        EXPECT_EQ(std::count_if(nodes.begin(), nodes.end(), labelled), 1) << text.exportName;
        const auto node = std::find_if(nodes.begin(), nodes.end(), labelled);
        ASSERT_NE(node, nodes.end()) << text.exportName;
        // Nodes are read here without a parent link: the parent is the nearest earlier node
        // exactly one level up. From a node at level 3 the walk passes its level 3 siblings and
        // stops at the first level 2 node.
        auto parent = node;
        while (parent != nodes.begin() && parent->level != node->level - 1) --parent;
        // Book number 0 marks a text that belongs to no book.
        EXPECT_EQ(cp1251::toUtf8(parent->label), text.book ? cp1251::toUtf8(books.book(text.book).title) : "Дополнения")
            << text.exportName;
    }
}

TEST(Contents, OpeningANodeDependsOnItsLabel) {
    const auto& books = text::Scripture::bible().books();
    auto choose = [&](int index) { return chooseContents(contentsNodes()[index].label, index, books); };
    EXPECT_EQ(choose(0).action, ContentsAction::Nothing);
    EXPECT_EQ(chooseContents("", -1, books).action, ContentsAction::Nothing);
    for (int group : {51, 62, 77, 108}) EXPECT_EQ(choose(group).action, ContentsAction::StayAndPush) << group;
    EXPECT_EQ(choose(1).action, ContentsAction::OpenBook);
    // The index numbers the thing opened, not the node: node 102 opens book 75, node 110 shows map
    // 2.
    EXPECT_EQ(choose(1).index, 1);
    EXPECT_EQ(choose(102).index, 75);  // Philemon, the Pauline letter without a commentary
    EXPECT_EQ(choose(53).action, ContentsAction::OpenText);
    EXPECT_EQ(choose(53).index, 1);
    EXPECT_EQ(choose(110).action, ContentsAction::ShowMap);
    EXPECT_EQ(choose(110).index, 2);
    EXPECT_EQ(choose(117).action, ContentsAction::Readings);

    int modules = 0;
    for (int i = 0; i < 118; ++i) {
        auto action = choose(i).action;
        modules += action == ContentsAction::ShowMap || action == ContentsAction::OpenText;
    }
    EXPECT_EQ(modules, 35);
}

}  // namespace
}  // namespace lexaro::navigation
