#pragma once
// What the Bible-text search reads: where every pair of adjacent bytes of the upper-cased text
// occurs, and the reference line of a hit on each line. Prepared at build time and embedded for
// the Bible; built when first needed for any other text.

#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/scripture.h"

namespace lexaro::search {

template <template <typename> class Array>
struct SearchIndexArrays {
    // Each pair's places, ascending, grouped by pair (first byte * 256 + second): the gaps between
    // them in LEB128, 7 bits a byte, the first from 0. pairStarts holds where each group begins,
    // then the end.
    Array<std::uint32_t> pairStarts;
    Array<std::uint8_t> pairPlaces;
    // The reference line of a hit on each line ("Быт. 1   :1"), back to back.
    Array<std::uint32_t> lineReferenceStarts;
    Array<char> lineReferenceChars;
};

template <typename T>
using SearchOwnedArray = std::vector<T>;
template <typename T>
using SearchArrayView = std::span<const T>;
using SearchIndexTables = SearchIndexArrays<SearchOwnedArray>;
using SearchIndexView = SearchIndexArrays<SearchArrayView>;

// Calls visit(name, array...) for every array, the same one of each set, in the order above.
template <typename Visit, typename... Sets>
void forEachSearchArray(Visit&& visit, Sets&... sets) {
    visit("pairStarts", sets.pairStarts...);
    visit("pairPlaces", sets.pairPlaces...);
    visit("lineReferenceStarts", sets.lineReferenceStarts...);
    visit("lineReferenceChars", sets.lineReferenceChars...);
}

inline SearchIndexView viewOf(const SearchIndexTables& tables) {
    SearchIndexView view;
    forEachSearchArray(
        [](const char*, auto& viewed, const auto& owned) {
            viewed = {owned.data(), owned.size()};
        },
        view, tables);
    return view;
}

// "Быт. 1   :1": abbreviation, blank, chapter padded to four, colon, verse; "Исх. :" in a heading.
std::string referenceLine(const text::Scripture& scripture, text::Offset hit);

SearchIndexTables buildSearchIndex(const text::Scripture& scripture);

// The places of one pair, decoded as they are read.
class PairPlaces {
public:
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::uint32_t;
        using difference_type = std::ptrdiff_t;

        Iterator(const std::uint8_t* at, const std::uint8_t* end) : at_(at), end_(end) { read(); }
        std::uint32_t operator*() const { return place_; }
        Iterator& operator++() {
            read();
            return *this;
        }
        bool atEnd() const { return done_; }

    private:
        void read() {
            if (at_ == end_) {
                done_ = true;
                return;
            }
            std::uint32_t gap = 0;
            for (int shift = 0;; shift += 7) {
                const std::uint8_t byte = *at_++;
                gap |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
                if (byte < 0x80) break;
            }
            place_ += gap;
        }

        const std::uint8_t* at_;
        const std::uint8_t* end_;
        std::uint32_t place_ = 0;
        bool done_ = false;
    };

    explicit PairPlaces(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    Iterator begin() const { return {bytes_.data(), bytes_.data() + bytes_.size()}; }
    // The bytes the places take: what visiting them costs.
    std::size_t cost() const { return bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
};

inline PairPlaces pairPlaces(const SearchIndexView& index, char first, char second) {
    const std::size_t pair =
        static_cast<std::size_t>(static_cast<unsigned char>(first)) << 8 | static_cast<unsigned char>(second);
    return PairPlaces(
        index.pairPlaces.subspan(index.pairStarts[pair], index.pairStarts[pair + 1] - index.pairStarts[pair]));
}

}  // namespace lexaro::search
