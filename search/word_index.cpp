#include "search/word_index.h"

#include <algorithm>

#include "search/embedded_word_index.h"

namespace lexaro::search {
namespace {

// The ids of a sorted string table, compared by their strings.
struct SortedStrings {
    std::span<const char> chars;
    std::span<const std::uint32_t> starts;

    std::size_t size() const { return starts.size() - 1; }
    std::string_view at(std::size_t index) const {
        return {chars.data() + starts[index], starts[index + 1] - starts[index]};
    }
    // The first id whose string is not below value, under compare(string, value).
    template <typename Less>
    std::size_t lowerBound(std::string_view value, Less less) const {
        std::size_t first = 0, count = size();
        while (count > 0) {
            const std::size_t half = count / 2;
            if (less(at(first + half), value)) {
                first += half + 1;
                count -= half + 1;
            } else {
                count = half;
            }
        }
        return first;
    }
};

bool below(std::string_view a, std::string_view b) { return a < b; }

}  // namespace

const WordIndex& WordIndex::bible() {
    static const WordIndex index(embedded::wordIndex());
    return index;
}

std::optional<FormId> WordIndex::formOf(std::string_view folded) const {
    const SortedStrings forms{arrays_.formChars, arrays_.formStarts};
    const std::size_t at = forms.lowerBound(folded, below);
    if (at == forms.size() || forms.at(at) != folded) return std::nullopt;
    return static_cast<FormId>(at);
}

std::pair<FormId, FormId> WordIndex::formsBeginning(std::string_view folded) const {
    const SortedStrings forms{arrays_.formChars, arrays_.formStarts};
    const std::size_t first = forms.lowerBound(folded, below);
    // Past the forms that begin so: those that sort below the prefix or begin with it.
    const std::size_t last = forms.lowerBound(
        folded, [](std::string_view form, std::string_view prefix) { return form.substr(0, prefix.size()) <= prefix; });
    return {static_cast<FormId>(first), static_cast<FormId>(std::max(first, last))};
}

std::span<const FormId> WordIndex::formsOfStem(std::string_view stem) const {
    const SortedStrings stems{arrays_.stemChars, arrays_.stemStarts};
    const std::size_t at = stems.lowerBound(stem, below);
    if (at == stems.size() || stems.at(at) != stem) return {};
    return runAt(arrays_.stemForms, arrays_.stemFormStarts, at);
}

int WordIndex::bookOf(VerseId verse) const {
    const auto& firsts = arrays_.bookFirstVerses;
    // The last book starting at or before the verse; books without verses start where the next does.
    return static_cast<int>(std::upper_bound(firsts.begin(), firsts.end() - 1, verse) - firsts.begin());
}

}  // namespace lexaro::search
