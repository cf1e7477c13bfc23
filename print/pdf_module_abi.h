#pragma once
// The PDF writer module's interface, in plain C: lexaro-cli loads the module for its pdf command
// alone, so that no other command pays for loading Qt. Shared by the module and its loader.

extern "C" {

struct LexaroPdfVerse {
    int number;
    const char* body;  // cp1251, one line, NUL-terminated
};

struct LexaroPdfChapter {
    const char* heading;  // cp1251: "Евангелие от Иоанна, глава 3"
    const LexaroPdfVerse* verses;
    int verseCount;
};

// Writes the chapters to a PDF file at utf8Path in the default page style, starting Qt on the
// offscreen platform when no platform is chosen and no application runs. 1 when written; 0 with
// the reason (Russian, UTF-8, NUL-terminated, cut to errorSize bytes) otherwise.
typedef int (*LexaroWritePdf)(const LexaroPdfChapter* chapters, int chapterCount, const char* utf8Path, char* error,
                              int errorSize);
}

namespace lexaro::print {

inline constexpr const char* kPdfModule = "PdfWriter";
inline constexpr const char* kPdfExport = "lexaro_write_pdf";

}  // namespace lexaro::print
