#pragma once
// The reading table (lectionary.tsv), checked against the Bible and embedded at build time.

#include <string_view>

#include "lectionary/reading_table.h"

namespace lexaro::lectionary::embedded {

// The table's text as the build embedded it (UTF-8).
std::string_view lectionaryText();

// The table read from that text, once.
const ReadingTable& readingTable();

}  // namespace lexaro::lectionary::embedded
