#pragma once
// The reading table (lectionary.tsv) and the feasts' table (feasts.tsv), checked against the Bible
// and embedded at build time. The program's data (program/program_data.h) reads them once.

#include <string_view>

namespace lexaro::lectionary::embedded {

// The table's text as the build embedded it (UTF-8).
std::string_view lectionaryText();

// The feasts' table's text as the build embedded it (UTF-8).
std::string_view feastsText();

}  // namespace lexaro::lectionary::embedded
