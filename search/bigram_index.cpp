/*
 * Builds the pair table in two passes over the text and answers a lookup with a view into it, so
 * the returned span is good only while the index lives.
 */
#include "search/bigram_index.h"

namespace lexaro::search {

BigramIndex::BigramIndex(std::string_view text) : bucketStarts_(65536 + 1, 0) {
    // Without this, the size() - 1 below would wrap round for an empty text.
    if (text.size() < 2) return;
    // A counting sort: count each pair, turn counts into bucket starts, then place in text order.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) ++bucketStarts_[key(text[i], text[i + 1]) + 1];
    for (std::size_t k = 1; k < bucketStarts_.size(); ++k) bucketStarts_[k] += bucketStarts_[k - 1];
    positions_.resize(text.size() - 1);
    // A moving copy of the starts keeps bucketStarts_ intact for lookups: in "abab" the pair "ab"
    // receives 0, then 2, and "ba" receives 1.
    std::vector<std::uint32_t> next(bucketStarts_.begin(), bucketStarts_.end() - 1);
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        positions_[next[key(text[i], text[i + 1])]++] = static_cast<std::uint32_t>(i);
}

std::span<const std::uint32_t> BigramIndex::positions(char first, char second) const {
    if (positions_.empty()) return {};
    const std::size_t k = key(first, second);
    return std::span<const std::uint32_t>(positions_)
        .subspan(bucketStarts_[k], bucketStarts_[k + 1] - bucketStarts_[k]);
}

}  // namespace lexaro::search
