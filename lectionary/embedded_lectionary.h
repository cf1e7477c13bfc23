#pragma once
// The reading table (lectionary.tsv) and the feasts' table (feasts.tsv), checked against the Bible
// and embedded at build time.

#include <string_view>

#include "lectionary/feast_table.h"
#include "lectionary/reading_table.h"

namespace lexaro::lectionary::embedded {

// The table's text as the build embedded it (UTF-8).
std::string_view lectionaryText();

// The table read from that text, once.
const ReadingTable& readingTable();

// The feasts' table's text as the build embedded it (UTF-8), and the table read from it, once.
std::string_view feastsText();
const FeastTable& feastTable();

}  // namespace lexaro::lectionary::embedded
