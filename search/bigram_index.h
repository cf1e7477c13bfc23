#pragma once
// Where every pair of adjacent bytes occurs in a text, grouped by pair: a search visits only
// the places where the rarest pair of its text stands.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace lexaro::search {

class BigramIndex {
public:
    explicit BigramIndex(std::string_view text);

    // Offsets of the pair's first byte, ascending.
    std::span<const std::uint32_t> positions(char first, char second) const;

private:
    static std::size_t key(char first, char second) {
        return static_cast<std::size_t>(static_cast<unsigned char>(first)) << 8 | static_cast<unsigned char>(second);
    }

    std::vector<std::uint32_t> bucketStarts_;  // 65,536 pairs and an end
    std::vector<std::uint32_t> positions_;
};

}  // namespace lexaro::search
