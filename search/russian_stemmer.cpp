#include "search/russian_stemmer.h"

#include <libstemmer.h>
#include <memory>
#include <stdexcept>

#include "text/cp1251.h"

namespace lexaro::search {
namespace {

struct StemmerDeleter {
    void operator()(sb_stemmer* stemmer) const { sb_stemmer_delete(stemmer); }
};
using Stemmer = std::unique_ptr<sb_stemmer, StemmerDeleter>;

// A stemmer keeps its work area inside, so each thread has its own.
sb_stemmer& threadStemmer() {
    thread_local const Stemmer stemmer(sb_stemmer_new("russian", "UTF_8"));
    if (!stemmer) throw std::runtime_error("the Snowball Russian stemmer could not be created");
    return *stemmer;
}

}  // namespace

std::string russianStem(std::string_view foldedWord) {
    // The stemmer reads UTF-8 (or KOI8-R), not cp1251.
    const std::string utf8Word = cp1251::toUtf8(foldedWord);
    sb_stemmer& stemmer = threadStemmer();
    const sb_symbol* stem = sb_stemmer_stem(&stemmer, reinterpret_cast<const sb_symbol*>(utf8Word.data()),
                                            static_cast<int>(utf8Word.size()));
    if (!stem) throw std::bad_alloc();
    return cp1251::fromUtf8(
        std::string_view(reinterpret_cast<const char*>(stem), static_cast<std::size_t>(sb_stemmer_length(&stemmer))));
}

}  // namespace lexaro::search
